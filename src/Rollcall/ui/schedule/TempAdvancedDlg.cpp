/*
 * Edits a copy of the advanced options in its controls and writes them back to the caller's record
 * in one assignment. The constructor fills the controls from the record, and the smart check box
 * decides whether the panel of periods is visible and how tall the dialog is. Confirming checks
 * the entries first, so a refused entry leaves both the record and the open dialog as they are.
 */
#include "ui/schedule/TempAdvancedDlg.h"

#include "ui/common/Messages.h"
#include "ui_TempAdvancedDlg.h"

namespace Rollcall {

namespace {

constexpr QSize SizeWithSmartPanel(500, 435);
constexpr QSize SizeWithoutSmartPanel(500, 200);

} // namespace

// The record must not be null, as it is read at once, and it must outlive the dialog, which keeps
// the pointer for confirming.
TempAdvancedDlg::TempAdvancedDlg(TempAdvancedParam* param, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui_TempAdvancedDlg>()), m_param(param)
{
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Advance Settings"));
    SetCancelBtnText(tr("Close"));

    m_ui->checkBox_freeIn->setChecked(param->FreeSignIn);
    m_ui->checkBox_freeOut->setChecked(param->FreeSignOut);
    m_ui->checkBox_OT->setChecked(param->OvertimeValid);
    m_ui->checkBox_holiday->setChecked(param->HolidayValid);
    m_ui->checkBox_smart->setChecked(param->SmartValid);
    m_ui->widget_smartTF->SetChosen(param->SmartPeriods);
    // Called directly because setChecked does not emit clicked, the signal that later keeps the
    // panel up to date.
    OnRefreshUI();

    connect(m_ui->checkBox_smart, &QCheckBox::clicked, this, &TempAdvancedDlg::OnRefreshUI);
    ReConnect(GetConfirmBtn(), this, &TempAdvancedDlg::OnConfirmBtnClicked);
}

TempAdvancedDlg::~TempAdvancedDlg() = default;

void TempAdvancedDlg::OnRefreshUI()
{
    const bool isSmart = m_ui->checkBox_smart->isChecked();
    m_ui->widget_smartTF->setVisible(isSmart);
    // The size is fixed, so it has to be set anew each time the panel appears or goes: 435 high
    // with it, 200 without.
    setFixedSize(isSmart ? SizeWithSmartPanel : SizeWithoutSmartPanel);
}

void TempAdvancedDlg::OnConfirmBtnClicked()
{
    const TempAdvancedParam entered{.FreeSignIn = m_ui->checkBox_freeIn->isChecked(),
                                    .FreeSignOut = m_ui->checkBox_freeOut->isChecked(),
                                    .OvertimeValid = m_ui->checkBox_OT->isChecked(),
                                    .HolidayValid = m_ui->checkBox_holiday->isChecked(),
                                    .SmartValid = m_ui->checkBox_smart->isChecked(),
                                    .SmartPeriods = m_ui->widget_smartTF->GetChosen()};
    // An empty choice is refused only while the smart option is on. With it off, whatever is
    // chosen in the hidden panel still goes into the record.
    if (entered.SmartValid && entered.SmartPeriods.empty())
        return ShowNotice(tr("Selected time period can not be empty."), parentWidget());

    *m_param = entered;
    ShowNotice(tr("Save successful."), parentWidget());
    accept();
}

} // namespace Rollcall
