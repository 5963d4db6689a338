#pragma once

#include <functional>
#include <string>

namespace Tryssel {

/// Creates, upgrades and restores attendance databases. Every operation is all or nothing: after a failure the
/// files are as they were, and GetLastErrorMsg gives the reason in one line.
class CDBUpdate
{
public:
    /// Writes a new database with the built-in settings.
    [[nodiscard]] bool Create(const std::string& path);

    /// Gives the existing database `target` the current tables with the rows of `source`, which may be older.
    /// Naming one file twice brings it up to date. A damaged, foreign or newer source is refused.
    [[nodiscard]] bool ImportData(const std::string& source, const std::string& target);

    /// How far an Install came. GetLastErrorMsg names the step that failed, also when the draft was installed.
    struct Installed
    {
        bool Replaced = false; ///< the draft is the database now; otherwise the database is the one that was there
        bool Settled = false;  ///< the draft's folder holds nothing of that one any more, and may be removed
        std::string Former;    ///< the folder that holds the replaced files; empty when nothing was replaced
    };

    /// Moves the database `draft`, which nobody writes any more, to `target` on the same file system. Whatever is
    /// there, sound or not, goes into the new folder `replacedFolder`; with nothing there, no folder is left. The
    /// draft's folder holds the replaced files meanwhile, so that a process killed at any moment leaves either
    /// database whole, and a power cut too. When a step fails, what the draft's folder still holds is the only copy
    /// of some of those files: only SettleInstall may remove it.
    [[nodiscard]] Installed Install(const std::string& draft, const std::string& target,
                                    const std::string& replacedFolder);
    /// Finishes what an Install that was cut short left in the draft's folder, and removes the folder: a database that
    /// was replaced goes into the new folder `replacedFolder`, and one that stayed gets back what it lent.
    [[nodiscard]] bool SettleInstall(const std::string& draftFolder, const std::string& target,
                                     const std::string& replacedFolder);

    const std::string& GetLastErrorMsg() const { return m_lastError; }

private:
    bool Attempt(const std::string& path, const std::function<void()>& work);

    std::string m_lastError;
};

/// The first of the folders "replaced-1", "replaced-2" and so on that does not exist in the folder.
std::string UnusedReplacedFolder(const std::string& folder);

} // namespace Tryssel
