#pragma once

#include "corvane/AppUI.h"

#include <QMainWindow>

namespace Host {

class CNoticeLabel;

/// Shows the plug-in's page, which it owns, and below it the host's latest problem.
class CHostWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CHostWindow(corvane::IAbstractWidget* page);

    void ShowProblem(const QString& problem);
    /// Hides the problem if it is the one shown.
    void WithdrawProblem(const QString& problem);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    corvane::IAbstractWidget* m_page;
    CNoticeLabel* m_problem;
};

} // namespace Host
