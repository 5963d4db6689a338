/*
 * Makes writes fail for lack of room and lets them succeed again. The constructor tries to mount a
 * tmpfs over the site, and whether that worked decides how Fill and Free act and which reasons are
 * reported. With the mount, a filler file uses up the space for everyone; without it, a file size
 * limit is set on the one process given.
 */
#include "support/FullDisk.h"

#include "Fondel/FileUtil.h"
#include "support/SiteTest.h"

#include <QDir>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <system_error>

namespace Testing {

namespace {

constexpr char FileSystemSize[] = "size=16m";

QString SitePath(const QString& name = {})
{
    return QString::fromStdString(Fondel::FileUtil::GetCurExeDirUtf8()) + name;
}

QString FillerPath()
{
    return SitePath("filler");
}

/// The limit ends with the process.
void LimitFileSize(pid_t process, rlim_t size)
{
    rlimit limit = {};
    // A process that is already gone has no limit left to change, so Free may be called after it
    // ended.
    if (prlimit(process, RLIMIT_FSIZE, nullptr, &limit) != 0 && errno == ESRCH)
        return;
    // Only the soft limit moves, and no higher than the hard one, so that Free can raise it again
    // without privileges.
    limit.rlim_cur = std::min(size, limit.rlim_max);
    if (prlimit(process, RLIMIT_FSIZE, &limit, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "prlimit");
}

} // namespace

CFullDisk::CFullDisk()
{
    // A write beyond the limit fails with a reason, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (geteuid() != 0)
        return;

    const QDir site(SitePath());
    // The mount hides what lies beneath it, so the files are read before it and written back after
    // it.
    std::map<QString, std::string> files;
    for (const QString& name : site.entryList(QDir::Files | QDir::Hidden))
        files[name] = ReadFile(site.filePath(name));
    m_hasFileSystem = mount("tmpfs", qPrintable(site.path()), "tmpfs", 0, FileSystemSize) == 0;
    for (const auto& [name, content] : files)
        WriteFile(site.filePath(name), content);
}

CFullDisk::~CFullDisk()
{
    // Detaching works even while a program still has files open there, and brings the folder
    // beneath back into view.
    if (m_hasFileSystem)
        umount2(qPrintable(SitePath()), MNT_DETACH);
}

void CFullDisk::Fill(pid_t process, std::size_t room)
{
    if (!m_hasFileSystem)
        return LimitFileSize(process, room);

    const int filler = open(qPrintable(FillerPath()), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    off_t size = 0;
    for (ssize_t written = 0; (written = write(filler, block.data(), block.size())) > 0;)
        size += written;
    // Taken before ftruncate and close, which may change errno.
    const bool isFull = errno == ENOSPC;
    // Shortening the filler gives back the room: with 8192 it ends 8192 bytes earlier, which frees
    // two blocks of 4096.
    const bool leavesRoom = ftruncate(filler, std::max<off_t>(0, size - static_cast<off_t>(room))) == 0;
    close(filler);
    if (!isFull || !leavesRoom)
        throw std::system_error(errno, std::generic_category(), "cannot fill " + FillerPath().toStdString());
}

void CFullDisk::Free(pid_t process)
{
    if (m_hasFileSystem)
        QFile::remove(FillerPath());
    else
        LimitFileSize(process, RLIM_INFINITY);
}

std::string CFullDisk::Reason() const
{
    return std::generic_category().message(m_hasFileSystem ? ENOSPC : EFBIG);
}

std::string CFullDisk::DatabaseReason() const
{
    // SQLite has a code of its own for ENOSPC, but reports EFBIG as a general I/O error.
    return m_hasFileSystem ? "database or disk is full" : "disk I/O error";
}

} // namespace Testing
