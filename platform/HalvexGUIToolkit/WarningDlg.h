#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"

namespace HalvexGUIToolkit {

/// A modal question. The answer is QDialog::Accepted when the user agrees.
class CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    /// The answer of a question that was closed, by Escape or its close button, before either button was pressed.
    static constexpr int Dismissed = 2;

    /// Offers "OK" and "Cancel"; closing the question cancels it.
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent);
    /// Offers "Yes" and "No"; closing the question answers Dismissed, which is neither.
    static int ConfirmYesNoMessageInfo(const QString& title, const QString& text, QWidget* parent);

    void reject() override;

private:
    CWarningDlg(const QString& title, const QString& text, QWidget* parent);

    int m_closedAnswer = QDialog::Rejected;
};

} // namespace HalvexGUIToolkit
