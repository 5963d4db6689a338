#include "Fondel/FileUtil.h"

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

} // namespace Fondel::FileUtil
