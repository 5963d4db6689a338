/*
 * Lets the user tick check-in and check-out, and gives both ticks back as one choice; neither may
 * be ticked.
 */
#include "ui/statistics/AddRapidFillCheckDlg.h"

namespace Rollcall {

constexpr QSize DialogSize(260, 220);

AddRapidFillCheckDlg::AddRapidFillCheckDlg(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    m_ui.setupUi(GetSetUpUiWidget());
    SetTitle(tr("Fill check"));
    setFixedSize(DialogSize);
}

FillCheckChoice AddRapidFillCheckDlg::GetFillCheckType() const
{
    return {m_ui.checkBox_in->isChecked(), m_ui.checkBox_out->isChecked()};
}

} // namespace Rollcall
