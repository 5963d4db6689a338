#pragma once

#include "Host/RegisterWatcher.h"
#include "Host/SiteLock.h"

#include <optional>
#include <set>

namespace Host {

/// The site folder, locked and made the program folder, with its register read and checked. It writes no file.
class CSite
{
public:
    /// Throws std::runtime_error when the folder is missing or in use, or a register file is refused.
    explicit CSite(const std::string& folder);

    /// Lets the plug-in see the company as it last knew it, and the user's rights. It needs an application object.
    void Open(const std::set<int>& rights);

    CRegisterWatcher& Watcher() { return *m_watcher; }
    /// The folder as the program folder names it, with a trailing slash.
    const std::string& Folder() const { return m_folder; }

private:
    CSiteLock m_lock;
    std::string m_folder;
    std::optional<CRegisterWatcher> m_watcher;
};

} // namespace Host
