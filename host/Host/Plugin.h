#pragma once

#include "Fondel/Singleton.h"
#include "corvane/AppUI.h"
#include "corvane/ClientAppPluginAPI.h"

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

    explicit CPlugin(Purpose purpose = Purpose::ShowPage);
    ~CPlugin();

    /// Null when the plug-in has no page to show.
    corvane::IAbstractWidget* CreatePage();
    /// Imports a saved database into the one in the program folder, and returns the file name of the latter.
    std::string Import(const QString& savedDatabase);

private:
    corvane::IClientAppPluginAPI* m_api;
};

} // namespace Host
