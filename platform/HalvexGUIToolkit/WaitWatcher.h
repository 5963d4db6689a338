#pragma once

#include <QDialog>

#include <functional>

namespace HalvexGUIToolkit {

/// The modal wait dialog. The user cannot dismiss it.
class CChaseDialog : public QDialog
{
    Q_OBJECT

public:
    CChaseDialog(QWidget* parent, const QString& animation, const QString& text);

    void reject() override {}

public slots:
    void OnStopChaseByAccept();
};

class CWaitWatcher : public QObject
{
    Q_OBJECT

public:
    /// Runs the work on the global thread pool behind the wait dialog, and returns when it has ended: false when an
    /// exception ended it, which is logged. Meanwhile the GUI thread keeps delivering events. The work must not touch
    /// a widget or a model that is shown.
    [[nodiscard]] bool RunWithChaseDialog(const std::function<void()>& work, QWidget* parent, const QString& animation,
                                          const QString& text);

signals:
    /// The application was told to quit behind the wait dialog, and waits for the work to end.
    void SignalQuitting();
};

} // namespace HalvexGUIToolkit
