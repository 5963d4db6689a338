/*
 * Holds an exclusive flock on the folder's descriptor from construction to destruction; a second
 * host fails at once, since LOCK_NB never waits.
 */
#include "Host/SiteLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace Host {

CSiteLock::CSiteLock(const std::string& folder) : m_folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_folder < 0)
        throw std::system_error(errno, std::generic_category(), folder);
    if (flock(m_folder, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws runs no destructor, so the descriptor is closed here, and the
        // error is kept first because close may change errno.
        const int error = errno;
        close(m_folder);
        if (error == EWOULDBLOCK)
            throw std::runtime_error(folder + ": another host is running on this site");
        throw std::system_error(error, std::generic_category(), folder + ": cannot be locked");
    }
    // The database's log, the program's log and the accepted register are all made in the site.
    if (faccessat(m_folder, ".", W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        close(m_folder);
        throw std::system_error(error, std::generic_category(), folder + ": cannot be written");
    }
}

CSiteLock::~CSiteLock()
{
    close(m_folder);
}

} // namespace Host
