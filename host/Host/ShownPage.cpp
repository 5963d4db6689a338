#include "Host/ShownPage.h"

#include "Fondel/Log.h"
#include "Pellucor/PublicClientController.h"

#include <QCoreApplication>

namespace Host {

CShownPage::CShownPage(CPlugin& plugin, CRegisterWatcher& watcher) : m_watcher(watcher), m_window(plugin.CreatePage())
{
    QObject::connect(CPublicClientController::Instance(), &CPublicClientController::SignalProblem, &m_window,
                     &CHostWindow::ShowProblem);
    QObject::connect(CPublicClientController::Instance(), &CPublicClientController::SignalProblemWithdrawn, &m_window,
                     &CHostWindow::WithdrawProblem);
    m_window.show();

    // Only now are all who follow the register listening.
    m_watcher.Start();
    Fondel::Log().Info("Host", "Started");
}

CShownPage::~CShownPage()
{
    // What has been announced must reach the plug-in, for it is not announced again.
    m_watcher.EndThread();
    QCoreApplication::sendPostedEvents();
}

} // namespace Host
