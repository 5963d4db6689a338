#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"

namespace HalvexGUIToolkit {

/// A modal question. The answer is QDialog::Accepted when the user agrees.
class CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    /// Offers "OK" and "Cancel".
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent);
    /// Offers "Yes" and "No".
    static int ConfirmYesNoMessageInfo(const QString& title, const QString& text, QWidget* parent);

private:
    CWarningDlg(const QString& title, const QString& text, QWidget* parent);
};

} // namespace HalvexGUIToolkit
