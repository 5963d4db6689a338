#pragma once

#include "Host/HostWindow.h"
#include "Host/Plugin.h"
#include "Host/RegisterWatcher.h"

namespace Host {

/// While it lives, the plug-in's page is shown in the host's window and hears of changes to the register.
class CShownPage : private Fondel::CNoncopyable
{
public:
    CShownPage(CPlugin& plugin, CRegisterWatcher& watcher);
    ~CShownPage();

    CHostWindow& Window() { return m_window; }

private:
    CRegisterWatcher& m_watcher;
    CHostWindow m_window;
};

} // namespace Host
