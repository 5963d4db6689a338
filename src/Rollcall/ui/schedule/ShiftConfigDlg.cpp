/*
 * Joins two editors, one for each tab, under a single set of dialog buttons. Save, closing and
 * changing tabs all go to whichever editor belongs to the tab now on top. Closing and changing
 * tabs first ask that editor to settle an unsaved edit, and go ahead only if it returns true. A
 * change of time frames made on one tab reaches the strip on the other through a signal.
 */
#include "ui/schedule/ShiftConfigDlg.h"

#include "ui/schedule/ShiftEditor.h"
#include "ui/schedule/TimeFrameEditor.h"
#include "ui/schedule/TimeFrameStrip.h"
#include "ui_ShiftConfigDlg.h"

namespace Rollcall {

ShiftConfigDlg::ShiftConfigDlg(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui::ShiftConfigDlg>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(968, 648);
    SetTitle(tr("Shift Settings"));
    SetConfirmBtnText(tr("Save"));
    SetCancelBtnText(tr("Close"));

    m_shifts = new CShiftEditor(
        {m_ui->listView, m_ui->toolButton_add, m_ui->toolButton_remove, m_ui->stackedWidget_Shift}, m_ui->page, this);
    m_timeFrames = new CTimeFrameEditor(
        {m_ui->listView_1, m_ui->toolButton_add_1, m_ui->toolButton_remove_1, m_ui->stackedWidget_Time}, m_ui->page_3,
        this);
    m_shifts->ShowFirstEntry();
    m_timeFrames->ShowFirstEntry();

    ReConnect(GetConfirmBtn(), this, &ShiftConfigDlg::OnSaveBtnClicked);
    connect(m_ui->tabWidget, &CTabWidgetSignal::SignalOtherTabClicked, this, &ShiftConfigDlg::OnTableBarClicked);
    connect(&m_ui->page->GetStrip(), &CTimeFrameStrip::SignalTimeFrameManageClicked, this,
            [this] { OnTableBarClicked(TimeFrameTab); });
    connect(m_timeFrames, &CTimeFrameEditor::SignalTimeFramesChanged, this, &ShiftConfigDlg::OnTimeFramesChanged);
}

// Defaulted here and not in the header, because the unique_ptr needs the complete Ui class to
// delete it.
ShiftConfigDlg::~ShiftConfigDlg() = default;

void ShiftConfigDlg::SetCurrentTab(int index)
{
    m_ui->tabWidget->setCurrentIndex(index);
}

void ShiftConfigDlg::reject()
{
    // A false result leaves the dialog open with the edit still in the form.
    if (CurrentEditor().SaveIfChanged())
        CBaseDialogWithBottom::reject();
}

CEntryEditor& ShiftConfigDlg::CurrentEditor() const
{
    // Callers must ask before the tab index changes, since the answer depends on it.
    if (m_ui->tabWidget->currentIndex() == ShiftTab)
        return *m_shifts;
    return *m_timeFrames;
}

void ShiftConfigDlg::OnSaveBtnClicked()
{
    CurrentEditor().Save();
}

void ShiftConfigDlg::OnTableBarClicked(int index)
{
    // The index is still that of the tab being left, so it is that tab's edit which is settled
    // before SetCurrentTab moves on.
    if (CurrentEditor().SaveIfChanged())
        SetCurrentTab(index);
}

void ShiftConfigDlg::OnTimeFramesChanged(bool restartStrip)
{
    // The strip and the shift follow the time frames themselves; only where the strip starts is this dialog's.
    if (restartStrip)
        m_ui->page->GetStrip().RefreshShiftFrame(0);
}

} // namespace Rollcall
