#include "ui/schedule/ModifyTemporaryArrangeDlg.h"

#include "logical/calculation/Recalculation.h"
#include "logical/schedule/TempArrangeManager.h"
#include "ui/common/Messages.h"
#include "ui/common/Waiting.h"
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

ModifyTemporaryArrangeDlg::~ModifyTemporaryArrangeDlg() = default;

void ModifyTemporaryArrangeDlg::OnConfirmBtnClicked()
{
    if (!m_day->CheckAdjacentDays({m_staffID}))
        return;

    const TempArrangeParam record = m_day->BuildTemporaryArrangeRecords({m_staffID}).front();
    const auto store = [&] { return CTempArrangeManager::Instance()->AddTempArrange(record); };
    if (SaveBehindWaitDialog(this, store, RecalculableDays({record.ArrangeDate}))) {
        ShowNotice(tr("Modify temporary shift successful."), parentWidget());
        accept();
    }
}

} // namespace Rollcall
