#include "Fondel/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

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
    programFolder = (std::filesystem::absolute(folder) / "").lexically_normal().string();
}

std::string LinkRefusal(const std::string& path)
{
    return path + " " + IsALink;
}

bool MakeFolderBelow(const std::string& base, const std::string& relative, std::string& reason)
{
    std::filesystem::path folder = base;
    for (const std::filesystem::path& name : std::filesystem::path(relative)) {
        folder /= name;
        struct stat entry = {};
        const bool isThere = lstat(folder.c_str(), &entry) == 0 ||
                             (errno == ENOENT && (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) &&
                              lstat(folder.c_str(), &entry) == 0);
        if (isThere && S_ISLNK(entry.st_mode)) {
            reason = LinkRefusal(folder.string());
            return false;
        }
        if (!isThere || !S_ISDIR(entry.st_mode)) {
            reason =
                "cannot create " + folder.string() + ": " + std::generic_category().message(isThere ? ENOTDIR : errno);
            return false;
        }
    }
    return true;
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
