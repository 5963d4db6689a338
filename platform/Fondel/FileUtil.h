#pragma once

#include <string>

namespace Fondel::FileUtil {

/// The program folder, with a trailing slash: the site folder, which holds the database and the log.
std::string GetCurExeDirUtf8();

/// Names the program folder. The host calls it before it starts a thread or loads a plug-in, and a restore names the
/// folder in which the plug-in makes the new database for as long as the plug-in runs.
void SetCurExeDirUtf8(const std::string& folder);

/// Why an entry that is a link is refused, after the words that name it: nothing is written through a link, lest a
/// planted one lead outside the site.
inline constexpr char IsALink[] = "is a link, and no file is written through a link";
/// The refusal of the entry, as a sentence that names it.
std::string LinkRefusal(const std::string& path);

/// Opens the folder `relative` below `base`, making it and the folders on the way, readable by their owner alone, where
/// they are missing. Each is opened from the one before it without following a link, so that what is then made,
/// renamed or deleted relative to the descriptor stays in that folder, even should a link take its place meanwhile.
/// An entry on the way that is a link, or no folder, is refused; so is a folder that cannot be made. The descriptor,
/// which the caller closes, or -1 with the reason, which names the entry.
[[nodiscard]] int OpenFolderBelow(const std::string& base, const std::string& relative, std::string& reason);

/// Makes the latest changes of names in the folder survive a power cut. False, with errno set, when that fails.
[[nodiscard]] bool SyncFolder(const std::string& folder);

} // namespace Fondel::FileUtil
