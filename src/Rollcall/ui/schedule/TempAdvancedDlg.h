#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"
#include "ui/schedule/TempAdvancedParam.h"

#include <memory>

class Ui_TempAdvancedDlg;

namespace Rollcall {

/// "Advance Settings". It stores nothing, and changes the caller's record only when the user confirms.
class TempAdvancedDlg : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    TempAdvancedDlg(TempAdvancedParam* param, QWidget* parent);
    ~TempAdvancedDlg() override;

private:
    void OnConfirmBtnClicked();
    void OnRefreshUI();

    const std::unique_ptr<Ui_TempAdvancedDlg> m_ui;
    TempAdvancedParam* const m_param;
};

} // namespace Rollcall
