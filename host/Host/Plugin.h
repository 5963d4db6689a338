#pragma once

#include "Fondel/Singleton.h"
#include "corvane/AppUI.h"
#include "corvane/ClientAppPluginAPI.h"

#include <string>

namespace Host {

/// The plug-in, from its start-up to its shut-down. Failures are thrown as std::runtime_error.
class CPlugin : private Fondel::CNoncopyable
{
public:
    /// What the plug-in is started for, which a failure to start names.
    enum class Purpose
    {
        ShowPage,
        Restore
    };

    /// The plug-in finds its database in the program folder. A restore names the folder of its own, where the plug-in
    /// makes the new database.
    explicit CPlugin(Purpose purpose = Purpose::ShowPage, const std::string& folder = {});
    ~CPlugin();

    /// Null when the plug-in has no page to show.
    corvane::IAbstractWidget* CreatePage();
    /// Imports a saved database into the one in the program folder, and returns the file name of the latter.
    std::string Import(const QString& savedDatabase);

private:
    corvane::IClientAppPluginAPI* m_api;
};

} // namespace Host
