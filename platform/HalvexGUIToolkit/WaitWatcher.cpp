#include "HalvexGUIToolkit/WaitWatcher.h"

#include "Fondel/Log.h"
#include "HalvexGUIToolkit/Widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMovie>
#include <QThreadPool>

#include <future>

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
    // Shared, because the pool's thread may still be inside set_value when this function returns.
    const auto outcome = std::make_shared<std::promise<bool>>();
    std::future<bool> result = outcome->get_future();
    QThreadPool::globalInstance()->start([&work, &dialog, outcome] {
        const bool ended = RunLoggingFailure(work);
        QMetaObject::invokeMethod(&dialog, &CChaseDialog::OnStopChaseByAccept, Qt::QueuedConnection);
        outcome->set_value(ended);
    });

    // Quitting the application ends every event loop, but the work still uses its caller's data.
    if (dialog.exec() != QDialog::Accepted)
        emit SignalQuitting();
    while (dialog.result() != QDialog::Accepted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    return result.get();
}

} // namespace HalvexGUIToolkit
