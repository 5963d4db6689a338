#include "Fondel/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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
