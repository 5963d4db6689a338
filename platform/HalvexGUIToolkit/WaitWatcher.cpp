#include "HalvexGUIToolkit/WaitWatcher.h"

#include "Fondel/Log.h"
#include "HalvexGUIToolkit/Widgets.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QMovie>
#include <QtConcurrentRun>

namespace HalvexGUIToolkit {

namespace {

bool RunLoggingFailure(const std::function<void()>& work)
{
    std::string reason = "unknown exception";
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Fondel::Log().Error("WaitWatcher", "Background work failed: " + reason);
    return false;
}

} // namespace

CChaseDialog::CChaseDialog(QWidget* parent, const QString& animation, const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    auto* movie = new QMovie(animation, {}, this);
    auto* spinner = new QLabel(this);
    spinner->setMovie(movie);
    movie->start();
    auto* label = new CLabel(this);
    label->setText(text);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(28, 20, 32, 20);
    row->setSpacing(14);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addWidget(spinner);
    row->addWidget(label);
    setCursor(Qt::BusyCursor);
}

void CChaseDialog::OnStopChaseByAccept()
{
    accept();
}

bool CWaitWatcher::RunWithChaseDialog(const std::function<void()>& work, QWidget* parent, const QString& animation,
                                      const QString& text)
{
    CChaseDialog dialog(parent, animation, text);
    QFutureWatcher<bool> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, &dialog, &CChaseDialog::OnStopChaseByAccept);
    watcher.setFuture(QtConcurrent::run([&work] { return RunLoggingFailure(work); }));
    dialog.exec();

    // Quitting the application ends every event loop, but the work still uses its caller's data.
    while (!watcher.future().isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    return watcher.result();
}

} // namespace HalvexGUIToolkit
