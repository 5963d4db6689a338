/*
 * Shows one temporary arrangement in a day editor and stores the edited day on confirmation. The
 * confirm slot builds the records, checks them, and only then stores them. A refusal from either
 * step is shown over the dialog, which stays open for another try.
 */
#include "ui/schedule/ModifyTemporaryArrangeDlg.h"

#include "logical/calculation/Recalculation.h"
#include "ui/common/Messages.h"
#include "ui/schedule/Refusals.h"
#include "ui_ModifyTemporaryArrangeDlg.h"

namespace Rollcall {

ModifyTemporaryArrangeDlg::ModifyTemporaryArrangeDlg(const TempArrangeParam& arrangement, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui_ModifyTemporaryArrangeDlg>()),
      m_staffID(arrangement.StaffID)
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(765, 310);
    SetTitle(tr("Modify Temporary Shift Schedule"));
    SetConfirmBtnText(tr("Modify"));
    SetCancelBtnText(tr("Close"));
    m_ui->label_date->setText(ToQDate(arrangement.ArrangeDate).toString(Qt::ISODate));
    m_ui->frame_shift->SetVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_day = new CTemporaryDaysEditor(this, m_ui->widget_strip, m_ui->frame_shift, m_ui->toolButton_as);
    m_day->Load(arrangement);
    ReConnect(GetConfirmBtn(), this, &ModifyTemporaryArrangeDlg::OnConfirmBtnClicked);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
ModifyTemporaryArrangeDlg::~ModifyTemporaryArrangeDlg() = default;

void ModifyTemporaryArrangeDlg::OnConfirmBtnClicked()
{
    const TemporaryDays day = m_day->BuildTemporaryArrangeRecords({m_staffID});
    if (const std::optional<TemporaryRefusal> refusal = CheckTemporaryDays(day))
        return ShowRefusal(*refusal);
    // One person on one date is edited, so the first record's date is the only one to consider for
    // recalculation.
    const TemporaryOutcome outcome = m_day->Store(day, RecalculableDays({day.Days.front().ArrangeDate}));
    if (outcome.Refusal)
        return ShowRefusal(*outcome.Refusal, outcome.PassedOver);
    // With neither a refusal nor success, the dialog stays open and keeps the edit.
    if (outcome.Stored) {
        // The notice belongs to the parent window, since this dialog closes next.
        ShowNotice(tr("Modify temporary shift successful."), parentWidget());
        accept();
    }
}

void ModifyTemporaryArrangeDlg::ShowRefusal(const TemporaryRefusal& refusal,
                                            const std::vector<PassedOverDay>& passedOver)
{
    ShowNotice(RefusalText(refusal, TemporaryForm::Modify, passedOver), this);
}

} // namespace Rollcall
