#pragma once

#include <string>

namespace Fondel::FileUtil {

/// The program folder, with a trailing slash: the site folder, which holds the database and the log.
std::string GetCurExeDirUtf8();

/// Names the program folder. The host calls it once, before it starts a thread or loads a plug-in.
void SetCurExeDirUtf8(const std::string& folder);

/// Makes the latest changes of names in the folder survive a power cut. False, with errno set, when that fails.
[[nodiscard]] bool SyncFolder(const std::string& folder);

} // namespace Fondel::FileUtil
