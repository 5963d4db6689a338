/*
 * Edits a schedule in a form and stores it for one department or for a list of persons. The form
 * is loaded from the first ID, while saving applies the collected values to the whole list, or to
 * a department and, if ticked, its sub-departments. LoadSettings() and CollectArrange() are the
 * two directions between controls and ArrangeParam. OnShiftComboBoxChanged() uses both to swap the
 * person's settings with those of the department, and ends in OnRefreshUI(), which enables and
 * shows what applies.
 */
#include "ui/schedule/ArrangeDialog.h"

#include "controller/ModelMananger.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/Scheduling.h"
#include "ui/common/Fields.h"
#include "ui/common/Messages.h"
#include "ui/schedule/Refusals.h"
#include "ui_ArrangeDialog.h"

namespace Rollcall {

ArrangeDialog::ArrangeDialog(Type type, std::vector<std::string> ids, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui_ArrangeDialog>()), m_type(type), m_ids(std::move(ids))
{
    m_ui->setupUi(GetSetUpUiWidget());
    // Keeps the dialog at its size hint, so it grows and shrinks as OnRefreshUI() shows or hides
    // the smart periods.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetConfirmBtnText(tr("Save"));
    SetCancelBtnText(tr("Close"));
    AppendColon({m_ui->label_shift, m_ui->label_startDate, m_ui->label_endDate});

    if (m_type == Type::Department)
        LoadDepartArrange();
    else
        LoadPersonArrange();
    // Nothing is connected yet, so loading has triggered no handler; this one call brings the form
    // into its first state.
    OnShiftComboBoxChanged();

    // `clicked` comes from the user and not from setChecked(), so LoadSettings() can set the ticks
    // without running OnRefreshUI() midway.
    connect(m_ui->checkBox_checkAttendance, &QCheckBox::clicked, this, &ArrangeDialog::OnRefreshUI);
    connect(m_ui->checkBox_smart, &QCheckBox::clicked, this, &ArrangeDialog::OnRefreshUI);
    connect(m_ui->comboBox_shift, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ArrangeDialog::OnShiftComboBoxChanged);
    ReConnect(GetConfirmBtn(), this, &ArrangeDialog::OnSaveBtnClicked);
}

ArrangeDialog::~ArrangeDialog() = default;

void ArrangeDialog::LoadDepartArrange()
{
    SetTitle(tr("Department Shift Schedule"));
    m_ui->comboBox_shift->FillForDepartment();

    const DepartArrangeParam arrange = CDepartArrangeManager::Instance()->GetDepartArrange(m_ids.front());
    // LoadArrange() takes the part shared with persons; the two ticks that only departments have
    // are set after it.
    LoadArrange(arrange);
    m_ui->checkBox_default->setChecked(arrange.DefaultArrange);
    m_ui->checkBox_subSchedule->setChecked(arrange.IsSubSame);

    std::vector<DepartmentInfo> subDepartments;
    CModelMananger::Instance()->GetSubDepartments(subDepartments, m_ids.front());
    // Hiding the box does not change its tick, which SaveDepartments() still reads.
    m_ui->checkBox_subSchedule->setHidden(subDepartments.empty());
}

void ArrangeDialog::LoadPersonArrange()
{
    SetTitle(tr("Staff Shift Schedule"));
    // The department's schedule offered in the list is that of the first person, as are the values
    // loaded below.
    m_ui->comboBox_shift->FillForPerson(GetDepartArrangeOfPerson(m_ids.front()));
    m_ui->checkBox_default->hide();
    m_ui->checkBox_subSchedule->hide();
    LoadArrange(CPersonArrangeManager::Instance()->GetPersonArrange(m_ids.front()));
}

void ArrangeDialog::LoadArrange(const ArrangeParam& arrange)
{
    m_ui->checkBox_checkAttendance->setChecked(arrange.AttendanceValid);
    m_ui->comboBox_shift->Select(arrange);
    LoadSettings(arrange);
}

// Leaves the shift and the attendance tick alone, so OnShiftComboBoxChanged() can call it without
// changing the selection it reacts to. A schedule without dates shows today in both edits.
void ArrangeDialog::LoadSettings(const ArrangeParam& arrange)
{
    m_ui->timeEdit_start->setDate(ToQDate(arrange.HasDates() ? arrange.StartDate : Today()));
    m_ui->timeEdit_end->setDate(ToQDate(arrange.HasDates() ? arrange.EndDate : Today()));
    m_ui->checkBox_freeIn->setChecked(arrange.FreeSignIn);
    m_ui->checkBox_freeOut->setChecked(arrange.FreeSignOut);
    m_ui->checkBox_OT->setChecked(arrange.OvertimeValid);
    m_ui->checkBox_holiday->setChecked(arrange.HolidayValid);
    m_ui->checkBox_smart->setChecked(arrange.SmartValid);
    m_ui->widget_smartTF->SetChosen(arrange.TimePeriods);
}

ArrangeParam ArrangeDialog::CollectArrange() const
{
    return {.ShiftID = m_ui->comboBox_shift->GetShiftID(),
            .StartDate = FromQDate(m_ui->timeEdit_start->date()),
            .EndDate = FromQDate(m_ui->timeEdit_end->date()),
            .ArrangeType = m_ui->comboBox_shift->GetKind(),
            .AttendanceValid = m_ui->checkBox_checkAttendance->isChecked(),
            .FreeSignIn = m_ui->checkBox_freeIn->isChecked(),
            .FreeSignOut = m_ui->checkBox_freeOut->isChecked(),
            .OvertimeValid = m_ui->checkBox_OT->isChecked(),
            .HolidayValid = m_ui->checkBox_holiday->isChecked(),
            .SmartValid = m_ui->checkBox_smart->isChecked(),
            .TimePeriods = m_ui->widget_smartTF->GetChosen()};
}

// Works from the collected values, so it can be called after any change. The settings can be
// edited only for a shift worked in its own right; when the department is followed they are shown
// but locked.
void ArrangeDialog::OnRefreshUI()
{
    const ArrangeParam arrange = CollectArrange();
    m_ui->comboBox_shift->setEnabled(arrange.AttendanceValid);
    for (QWidget* setting : std::initializer_list<QWidget*>{
             m_ui->timeEdit_start, m_ui->timeEdit_end, m_ui->checkBox_freeIn, m_ui->checkBox_freeOut,
             m_ui->checkBox_holiday, m_ui->checkBox_OT, m_ui->checkBox_smart, m_ui->widget_smartTF})
        setting->setEnabled(arrange.WorksShift());

    // Following counts only if the department itself works a shift. With the smart tick set, a
    // follower of such a department sees the periods disabled; if the department has no shift,
    // they are hidden.
    const bool followsShift = arrange.AttendanceValid && arrange.ArrangeType == ArrangeKind::FollowDepartment &&
                              GetDepartArrangeOfPerson(m_ids.front()).WorksShift();
    m_ui->widget_smartTF->setVisible(arrange.SmartValid && (arrange.WorksShift() || followsShift));
}

void ArrangeDialog::OnShiftComboBoxChanged()
{
    if (m_ui->comboBox_shift->GetKind() == ArrangeKind::FollowDepartment) {
        // Collected before LoadSettings() overwrites the controls. A person who has free sign-in
        // ticked and moves to a department without it sees the tick vanish, and gets it back on
        // choosing a shift again. The exchange below empties the memory, so a later change between
        // shifts keeps what the user has entered since.
        m_rememberedSettings = CollectArrange();
        LoadSettings(GetDepartArrangeOfPerson(m_ids.front()));
    } else if (const auto own = std::exchange(m_rememberedSettings, std::nullopt)) {
        LoadSettings(*own);
    }
    OnRefreshUI();
}

void ArrangeDialog::OnSaveBtnClicked()
{
    // The dialog closes only once the schedule is stored. After a refusal or a failure it stays
    // open with the entries intact, so the user can correct them or try again.
    const ArrangeParam arrange = CollectArrange();
    const ArrangeOutcome outcome =
        m_type == Type::Department ? SaveDepartments(arrange) : SchedulePersons(arrange, m_ids);
    if (outcome.Refusal) {
        ShowRefusal(*outcome.Refusal);
    } else if (outcome.Stored) {
        // Shown over the parent, because this dialog closes next.
        ShowNotice(tr("Save successful."), parentWidget());
        accept();
    } else {
        ShowSaveFailed(this);
    }
}

void ArrangeDialog::ShowRefusal(ArrangeRefusal refusal)
{
    // Only a start date in the past has one control to point at; the other two refusals become a
    // plain notice.
    switch (refusal) {
    case ArrangeRefusal::StartBeforeToday:
        return ShowHint(m_ui->timeEdit_start, RefusalText(refusal, ArrangeForm::Schedule));
    case ArrangeRefusal::StartAfterEnd:
    case ArrangeRefusal::NoSmartPeriod:
        return ShowNotice(RefusalText(refusal, ArrangeForm::Schedule), parentWidget());
    }
}

ArrangeOutcome ArrangeDialog::SaveDepartments(const ArrangeParam& arrange) const
{
    DepartArrangeParam department = {arrange};
    department.DefaultArrange = m_ui->checkBox_default->isChecked();
    department.IsSubSame = m_ui->checkBox_subSchedule->isChecked();

    // m_ids is const, so the list is a copy. It starts with the department itself, and without the
    // tick that is all that gets scheduled.
    std::vector<std::string> departmentIDs = m_ids;
    if (department.IsSubSame)
        CModelMananger::Instance()->GetSubDepartmentIDs(m_ids.front(), departmentIDs);
    return ScheduleDepartments(department, departmentIDs);
}

} // namespace Rollcall
