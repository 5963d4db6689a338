#include "Fondel/Log.h"
#include "Fondel/PlainText.h"
#include "Fondel/TimeUtil.h"
#include "HalvexGUIToolkit/Theme.h"
#include "Host/Options.h"
#include "Host/Plugin.h"
#include "Host/QuitOnSignal.h"
#include "Host/Restore.h"
#include "Host/ShownPage.h"
#include "Host/Site.h"
#include "Pellucor/PublicClientController.h"

#include <QApplication>

#include <sys/stat.h>

#include <iostream>

using namespace Host;

namespace {

/// The text may quote the site's files. A terminal would obey the control characters in it, a line break would split
/// the line, and a character such as U+202E would show the rest of it reversed.
void PrintLine(const QString& text)
{
    QString line = text;
    for (QChar& character : line) {
        if (character.category() == QChar::Other_Control)
            character = u' ';
    }
    std::cerr << "rollcall-host: " + Fondel::EscapeDirectionControls(line.toStdString()) + '\n';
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
    QObject::connect(CPublicClientController::Instance(), &CPublicClientController::SignalProblem, qApp, PrintLine);
    const CShownPage page(plugin, watcher);
    QApplication::exec();
}

void Report(const Restored& restored)
{
    if (!restored.Done.empty())
        std::cout << restored.Done << '\n';
    if (!restored.Warning.empty())
        PrintLine(QString::fromStdString(restored.Warning));
}

void Run(const Options& options, char** argv)
{
    CSite site(options.Site.toStdString());
    if (options.Restore)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    qInstallMessageHandler(OnQtStartUpMessage);
    int programNameOnly = 1;
    const QApplication application(programNameOnly, argv);
    qInstallMessageHandler(OnQtMessage);
    QuitOnSignal();

    site.Open(options.Rights);
    if (!options.Restore)
        ShowPage(site.Watcher());
    else
        Report(Restore(site.Folder(), *options.Restore));
}

} // namespace

int main(int argc, char** argv)
{
    // The site holds personal data: whatever the program makes, the database and its log files among it, is its
    // owner's alone.
    umask(077);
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
