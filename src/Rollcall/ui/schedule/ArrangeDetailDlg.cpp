/*
 * Shows one person's stored schedule for editing and writes it back through SchedulePersons().
 * LoadPersonArrange() fills the controls and m_advancedParam, CollectArrange() builds an
 * ArrangeParam from them again, and IsArrangeChanged() compares that with what the manager holds.
 * Closing the dialog and switching tabs both pass through SettleEdit(), so a changed daily
 * schedule is saved, discarded or kept open first. While the person follows the department, the
 * date edits show the department's dates and m_ownDates keeps the person's own.
 */
#include "ui/schedule/ArrangeDetailDlg.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/InAttendance.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/Scheduling.h"
#include "logical/schedule/ShiftManager.h"
#include "ui/common/Fields.h"
#include "ui/common/Messages.h"
#include "ui/schedule/FramePeriods.h"
#include "ui/schedule/Refusals.h"
#include "ui/schedule/TempAdvancedDlg.h"
#include "ui_ArrangeDetailDlg.h"

namespace Rollcall {

namespace {

/// A value too long for the label's share of the line is shortened, and shown whole in the tool tip.
void AppendValue(QLabel* label, const QString& value)
{
    const QString text = label->text() + ": " + value;
    // The style may still change the font, so the label is polished before its text is measured.
    label->ensurePolished();
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->minimumWidth()));
    if (label->text() != text)
        label->setToolTip(HalvexGUIToolkit::PlainToolTip(value));
}

} // namespace

ArrangeDetailDlg::ArrangeDetailDlg(const StaffDetailInfo& info, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui_ArrangeDetailDlg>()), m_staffID(info.PersonID)
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(794, 650);
    SetTitle(tr("Shift Schedule Details"));
    SetConfirmBtnText(tr("Save"));
    SetCancelBtnText(tr("Close"));
    AppendValue(m_ui->label_name, info.PersonName);
    AppendValue(m_ui->label_jobNo, QString::number(info.JobNumber));
    AppendValue(m_ui->label_depart, info.DepartmentName);
    AppendColon({m_ui->label_shift, m_ui->label_dailyDate1});
    // Removing a tab loses its caption, so it is kept here for OnRefreshUI(), which may add the
    // tab back.
    m_tempTabText = m_ui->tabWidget->tabText(TemporaryTab);

    // The list must be filled before LoadPersonArrange() selects an entry in it.
    m_ui->comboBox_shift->FillForPerson(GetDepartArrangeOfPerson(m_staffID));
    m_ui->frame_dailyShift->SetTimePopupDelBtnVisible(false);
    m_ui->tab_temp->ShowPerson(m_staffID);
    LoadPersonArrange();

    using Dialog = ArrangeDetailDlg;
    connect(m_ui->tabWidget, &CTabWidgetSignal::SignalOtherTabClicked, this, &Dialog::OnOtherTabClicked);
    connect(m_ui->toolButton_rule, &QAbstractButton::clicked, this, &Dialog::OnRuleBtnClicked);
    connect(m_ui->checkBox_checkAttendance, &QCheckBox::clicked, this, &Dialog::OnRefreshUI);
    connect(m_ui->comboBox_shift, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Dialog::OnShiftComboBoxChanged);
    ReConnect(GetConfirmBtn(), this, &Dialog::OnConfirmBtnClicked);
}

// Defined here, where Ui_ArrangeDetailDlg is complete; the header only forward-declares it, and
// the unique_ptr needs the full type to delete it.
ArrangeDetailDlg::~ArrangeDetailDlg() = default;

// Also serves to discard an edit, so it must overwrite all state an edit can leave behind. The
// combo box is silenced while it is set, and its handler is called once at the end, when the dates
// it may have to remember are already in place.
void ArrangeDetailDlg::LoadPersonArrange()
{
    const PersonArrangeParam stored = CPersonArrangeManager::Instance()->GetPersonArrange(m_staffID);
    const QSignalBlocker silence(m_ui->comboBox_shift);
    m_ui->comboBox_shift->Select(stored);
    m_ui->checkBox_checkAttendance->setChecked(stored.AttendanceValid);
    ShowDates(stored);
    CopyAdvancedFlags(stored, m_advancedParam);
    m_advancedParam.SmartPeriods = stored.TimePeriods;
    // Without this, dates remembered from the discarded edit would be put back by
    // OnShiftComboBoxChanged() when the stored schedule is a shift of the person's own.
    m_ownDates.reset();
    OnShiftComboBoxChanged();
}

void ArrangeDetailDlg::ShowDates(const ArrangeParam& arrange)
{
    m_ui->dateEdit_begin->setDate(ToQDate(arrange.HasDates() ? arrange.StartDate : Today()));
    m_ui->dateEdit_end->setDate(ToQDate(arrange.HasDates() ? arrange.EndDate : Today()));
}

void ArrangeDetailDlg::ShowShift(const ArrangeParam& arrange)
{
    // `days` stays empty when the schedule works no shift, and the frame is then cleared instead
    // of showing the previous shift.
    ShiftBaseParam shift;
    std::vector<ShiftDetailParam> days;
    if (arrange.WorksShift())
        CShiftManager::Instance()->GetShift(arrange.ShiftID, shift, days);
    if (days.empty())
        return m_ui->frame_dailyShift->ResetFrame();
    PlaceShiftDays(*m_ui->frame_dailyShift, days);
    ShowCycle(*m_ui->frame_dailyShift, shift.PeriodType, shift.PeriodCount);
}

// The dates are read from the edits as shown, so they are the department's while the person
// follows it. The smart periods and flags have no controls here and come from m_advancedParam.
ArrangeParam ArrangeDetailDlg::CollectArrange() const
{
    ArrangeParam arrange{.ShiftID = m_ui->comboBox_shift->GetShiftID(),
                         .StartDate = FromQDate(m_ui->dateEdit_begin->date()),
                         .EndDate = FromQDate(m_ui->dateEdit_end->date()),
                         .ArrangeType = m_ui->comboBox_shift->GetKind(),
                         .AttendanceValid = m_ui->checkBox_checkAttendance->isChecked(),
                         .TimePeriods = m_advancedParam.SmartPeriods};
    CopyAdvancedFlags(m_advancedParam, arrange);
    return arrange;
}

// With the department followed, the date edits hold the department's dates, which may differ from
// the stored ones without any edit. Only the kind and the attendance tick are compared then; for
// an own shift, a changed end date alone is enough.
bool ArrangeDetailDlg::IsArrangeChanged() const
{
    const ArrangeParam entered = CollectArrange();
    const ArrangeParam stored = CPersonArrangeManager::Instance()->GetPersonArrange(m_staffID);
    // Dates and options matter only to a shift of the person's own.
    if (entered.ArrangeType == ArrangeKind::Shift)
        return entered != stored;
    return entered.ArrangeType != stored.ArrangeType || entered.AttendanceValid != stored.AttendanceValid;
}

bool ArrangeDetailDlg::SavePersonArrange()
{
    // A refusal means the entry broke a rule and is explained at the control concerned; a failure
    // to store is reported separately. Either one gives false, which keeps SettleEdit() from going
    // on.
    const ArrangeOutcome outcome = SchedulePersons(CollectArrange(), {m_staffID});
    if (outcome.Refusal) {
        ShowRefusal(*outcome.Refusal);
        return false;
    }
    if (!ReportIfFailed(outcome.Stored, this))
        return false;
    ShowNotice(tr("Save successful."), parentWidget());
    return true;
}

void ArrangeDetailDlg::ShowRefusal(ArrangeRefusal refusal)
{
    switch (refusal) {
    case ArrangeRefusal::StartBeforeToday:
        return ShowHint(m_ui->dateEdit_begin, RefusalText(refusal, ArrangeForm::Details));
    case ArrangeRefusal::StartAfterEnd:
        return ShowNotice(RefusalText(refusal, ArrangeForm::Details), this);
    case ArrangeRefusal::NoSmartPeriod:
        ShowNotice(RefusalText(refusal, ArrangeForm::Details), this);
        // The smart periods are chosen in the rules dialog, so it opens right after the notice.
        return OnRuleBtnClicked();
    }
}

// True means the caller may go on. Dismissing the question also gives false, which leaves the edit
// on screen untouched.
bool ArrangeDetailDlg::SettleEdit()
{
    if (m_ui->tabWidget->currentIndex() != DailyTab || !IsArrangeChanged())
        return true;
    const Answer answer = AskYesNoOrBack(tr("Daily Shift changed, will save?"), this);
    if (answer == Answer::Dismissed)
        return false;
    if (answer == Answer::Yes)
        return SavePersonArrange();
    // The dialog may stay open after a tab switch, so the stored values have to return to the
    // controls.
    LoadPersonArrange();
    return true;
}

void ArrangeDetailDlg::reject()
{
    if (SettleEdit())
        CBaseDialogWithBottom::reject();
}

// The page is switched here, after the edit is settled. If discarding removed the temporary tab,
// index 1 meets a count of 1 and the click is dropped.
void ArrangeDetailDlg::OnOtherTabClicked(int index)
{
    // Discarding an edit may take the temporary tab away.
    if (!SettleEdit() || index >= m_ui->tabWidget->count())
        return;
    m_ui->tabWidget->setCurrentIndex(index);
    // Save covers the daily schedule alone. The attendance tick is locked on the other tab,
    // because clicking it runs OnRefreshUI(), which could remove the tab being viewed.
    GetConfirmBtn()->setVisible(index == DailyTab);
    m_ui->checkBox_checkAttendance->setEnabled(index == DailyTab);
}

void ArrangeDetailDlg::OnRuleBtnClicked()
{
    // The rules dialog gets a pointer to m_advancedParam, so what it writes there reaches the next
    // CollectArrange().
    TempAdvancedDlg rules(&m_advancedParam, this);
    rules.SetTitle(tr("Attendance Rule Settings"));
    rules.exec();
}

void ArrangeDetailDlg::OnRefreshUI()
{
    const ArrangeParam arrange = CollectArrange();
    m_ui->tab_daily->setEnabled(arrange.AttendanceValid);
    for (QWidget* setting :
         std::initializer_list<QWidget*>{m_ui->label_dailyDate1, m_ui->dateEdit_begin, m_ui->label_dailyDate2,
                                         m_ui->dateEdit_end, m_ui->toolButton_rule})
        setting->setEnabled(arrange.WorksShift());

    const DepartArrangeParam department = GetDepartArrangeOfPerson(m_staffID);
    const bool followsDepartment = arrange.AttendanceValid && arrange.ArrangeType == ArrangeKind::FollowDepartment;
    // A follower sees the department's shift. The cast copies just the ArrangeParam part, giving
    // both branches one type.
    ShowShift(followsDepartment ? ArrangeParam(department) : arrange);

    // A temporary day of a person out of attendance would not count.
    if (!IsInAttendance(&arrange, &department))
        m_ui->tabWidget->removeTab(TemporaryTab);
    else if (m_ui->tabWidget->indexOf(m_ui->tab_temp) < 0)
        m_ui->tabWidget->addTab(m_ui->tab_temp, m_tempTabText);
}

void ArrangeDetailDlg::OnConfirmBtnClicked()
{
    if (IsArrangeChanged())
        SavePersonArrange();
}

// The dates are remembered before the department's replace them, and handed back once on return.
// Own dates of 1 to 31 March give way to the department's 1 January to 31 December, and picking a
// shift again restores March. The exchange empties m_ownDates, so moving from one shift to another
// leaves newly typed dates alone.
void ArrangeDetailDlg::OnShiftComboBoxChanged()
{
    if (m_ui->comboBox_shift->GetKind() == ArrangeKind::FollowDepartment) {
        m_ownDates = CollectArrange();
        ShowDates(GetDepartArrangeOfPerson(m_staffID));
    } else if (const auto own = std::exchange(m_ownDates, std::nullopt)) {
        ShowDates(*own);
    }
    OnRefreshUI();
}

} // namespace Rollcall
