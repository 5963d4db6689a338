#pragma once

#include "corvane/AppUI.h"

#include <QMainWindow>
#include <QStringList>

namespace Host {

class CNoticeLabel;

/// Shows the plug-in's page, which it owns, and below it the host's latest problem. A problem stays until it is
/// dismissed or withdrawn; one that was covered by a later problem comes back when that one goes.
class CHostWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CHostWindow(corvane::IAbstractWidget* page);

    void ShowProblem(const QString& problem);
    /// Takes the problem away, whether it is shown or covered by a later one.
    void WithdrawProblem(const QString& problem);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowLatest();

    corvane::IAbstractWidget* m_page;
    CNoticeLabel* m_problem;
    /// As shown, the latest last.
    QStringList m_problems;
};

} // namespace Host
