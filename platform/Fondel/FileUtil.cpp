/*
 * Keeps the program folder's path in one string for the whole process, and opens or syncs folders
 * through descriptors, handing failures back as a reason or errno.
 */
#include "Fondel/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Fondel::FileUtil {

namespace {
std::string programFolder = "./";
}

std::string GetCurExeDirUtf8()
{
    return programFolder;
}

void SetCurExeDirUtf8(const std::string& folder)
{
    // The empty last part gives the trailing slash, and normalising resolves dots: "x/../a" in
    // /srv becomes "/srv/a/".
    programFolder = (std::filesystem::absolute(folder) / "").lexically_normal().string();
}

std::string LinkRefusal(const std::string& path)
{
    return path + " " + IsALink;
}

int OpenFolderBelow(const std::string& base, const std::string& relative, std::string& reason)
{
    std::filesystem::path path = base;
    // The base may itself be a link; only the entries below it are opened with O_NOFOLLOW.
    int folder = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // `path` grows with the loop, so the reason names the entry that failed, not the whole target.
    const auto fail = [&](int error) {
        reason = error == ELOOP ? LinkRefusal(path.string())
                                : "cannot create " + path.string() + ": " + std::generic_category().message(error);
        if (folder >= 0)
            close(folder);
        return -1;
    };
    if (folder < 0)
        return fail(errno);
    for (const std::filesystem::path& name : std::filesystem::path(relative)) {
        path /= name;
        // An entry that exists is no failure yet: openat decides whether it is a folder.
        if (mkdirat(folder, name.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(errno);
        const int next = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            // Linux says that a link is no folder.
            const int error = errno;
            struct stat entry = {};
            const bool isLink =
                fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode);
            return fail(isLink ? ELOOP : error);
        }
        // Closes the parent only once the child is open, so that `fail` has one descriptor to
        // close.
        close(std::exchange(folder, next));
    }
    return folder;
}

bool SyncFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    const int error = errno;
    close(descriptor);
    errno = error;
    return synced;
}

} // namespace Fondel::FileUtil
