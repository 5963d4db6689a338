#include "Fondel/FileUtil.h"
#include "Fondel/Log.h"
#include "Fondel/TimeUtil.h"
#include "HalvexGUIToolkit/Theme.h"
#include "HostWindow.h"
#include "Options.h"
#include "Pellucor/PublicClientController.h"
#include "Plugin.h"
#include "QuitOnSignal.h"
#include "RegisterWatcher.h"
#include "Restore.h"
#include "SiteLock.h"

#include <QApplication>

#include <iostream>

using namespace Host;

namespace {

void PrintLine(const QString& text)
{
    std::cerr << "rollcall-host: " + QString(text).replace('\r', ' ').replace('\n', ' ').toStdString() + '\n';
}

/// Qt's warnings go to the log, so that the error output holds only what the user must act on.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        PrintLine(message);
    else
        Fondel::Log().Debug("Qt", message.toStdString());
}

/// Qt gives up with an abort when it finds no display.
void OnQtStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    PrintLine("cannot open a display; to run without one, set QT_QPA_PLATFORM=offscreen");
    std::_Exit(EXIT_FAILURE);
}

void ShowPage(CRegisterWatcher& watcher)
{
    CPlugin plugin;
    HalvexGUIToolkit::ApplyTheme();
    CHostWindow window(plugin.CreatePage());
    const CPublicClientController* controller = CPublicClientController::Instance();
    QObject::connect(controller, &CPublicClientController::SignalProblem, &window, &CHostWindow::ShowProblem);
    QObject::connect(controller, &CPublicClientController::SignalProblem, &window, PrintLine);
    window.show();

    // Only now are all who follow the register listening.
    watcher.Start();
    Fondel::Log().Info("Host", "Started");
    QApplication::exec();

    // What has been announced must reach the plug-in, for it is not announced again.
    watcher.EndThread();
    QApplication::sendPostedEvents();
}

void Run(const Options& options, char** argv)
{
    const CSiteLock lock(options.Site.toStdString());
    Fondel::FileUtil::SetCurExeDirUtf8(options.Site.toStdString());
    CRegisterWatcher watcher;
    if (options.Restore)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    qInstallMessageHandler(OnQtStartUpMessage);
    int programNameOnly = 1;
    const QApplication application(programNameOnly, argv);
    qInstallMessageHandler(OnQtMessage);
    QuitOnSignal();

    CPublicClientController::Instance()->SetRights(options.Rights);
    CPublicClientController::Instance()->ApplyRegister(watcher.Accepted());
    if (!options.Restore)
        ShowPage(watcher);
    else if (const std::string replaced = Restore(*options.Restore); !replaced.empty())
        std::cout << "Restored. The former database is kept in " << replaced << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    Fondel::TimeUtil::PinZone();
    int status = EXIT_SUCCESS;
    try {
        const Options options = ParseOptions(QStringList(argv, argv + argc));
        if (options.Help)
            std::cout << Usage;
        else
            Run(options, argv);
    } catch (const std::exception& error) {
        PrintLine(error.what());
        status = EXIT_FAILURE;
    }
    // The log ends with the other singletons, some of which outlive it.
    qInstallMessageHandler(nullptr);
    return status;
}
