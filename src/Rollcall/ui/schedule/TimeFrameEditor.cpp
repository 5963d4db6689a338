/*
 * Connects the shared entry editor to time frames: the overrides here look up, load, compare,
 * store and delete one kind of record for the base class. Lookups go to the time period manager,
 * row changes to the time period model, and the form's contents pass through the page. LoadStored
 * and a successful Store keep a snapshot in m_unchanged, against which IsContentChanged compares
 * the form. A successful store or deletion is announced with SignalTimeFramesChanged.
 */
#include "ui/schedule/TimeFrameEditor.h"

#include "controller/ModelMananger.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/TimePeriodManager.h"
#include "ui/schedule/TimeFramePage.h"

#include <QLineEdit>

namespace Rollcall {

namespace {

CTimePeriodManager& Periods()
{
    return *CTimePeriodManager::Instance();
}

CTimePeriodModel* Model()
{
    return CModelMananger::Instance()->GetTimePeriodModel();
}

/// All of its times are 00:00.
TimePeriodParam MakeDefaultPeriod(const AttendanceRuleConfigParam& rules)
{
    // The sign-in and sign-out settings come from the attendance rules; ID, name, time rate and
    // rounding unit are left for the caller to fill.
    TimePeriodParam period;
    period.OnTime = period.OffTime = FromQTime(QTime(0, 0));
    period.BeginNoSalaryPeriod1 = period.BeginNoSalaryPeriod2 = period.BeginNoSalaryPeriod3 = period.OnTime;
    period.EndNoSalaryPeriod1 = period.EndNoSalaryPeriod2 = period.EndNoSalaryPeriod3 = period.OnTime;
    period.MustSignIn = rules.MustCheckIn;
    period.BeginSignInTime = rules.BeforeCheckIn;
    period.EndSignInTime = rules.AfterCheckIn;
    period.LateTime = rules.CountLateMinutes;
    period.MustSignOut = rules.MustCheckOut;
    period.BeginSignOutTime = rules.BeforeCheckOut;
    period.EndSignOutTime = rules.AfterCheckOut;
    period.LeaveEarlyTime = rules.CountLeaveEarlyMinutes;
    return period;
}

} // namespace

CTimeFrameEditor::CTimeFrameEditor(const Controls& controls, CTimeFramePage* page, QWidget* dialog)
    : CEntryEditor(controls, Model(),
                   {.IDRole = CTimePeriodModel::IDRole,
                    .DefaultName = tr("New Time Period"),
                    .NothingChosenText = tr("Please select a time frame."),
                    .SavedText = tr("Save time frame successful.")},
                   dialog),
      m_page(page)
{
}

bool CTimeFrameEditor::IsStored(const std::string& id) const
{
    return Periods().HasTimePeriod(id);
}

bool CTimeFrameEditor::IsNameStored(const std::string& name) const
{
    return Periods().HasTimePeriodName(name);
}

std::optional<FormRefusal> CTimeFrameEditor::CheckRoom(int more) const
{
    return CheckRoomForTimePeriods(more);
}

std::optional<FormRefusal> CTimeFrameEditor::CheckDeletion(const std::string& id) const
{
    return CheckTimePeriodDeletion(id);
}

void CTimeFrameEditor::AppendNewRow()
{
    Model()->AddNewTimePeriod();
}

void CTimeFrameEditor::RemoveRow(int row)
{
    Model()->RemoveTimePeriod(row);
}

void CTimeFrameEditor::LoadStored(const std::string& id)
{
    m_page->LoadTimePeriodToForm(Periods().GetTimePeriod(id));
    // The snapshot is read back from the form, not taken from the stored record, because the form
    // can alter a value: a time rate is shown with three significant digits and a name is trimmed.
    // Otherwise an untouched record could count as changed.
    m_unchanged = m_page->CollectTimePeriodFromForm().Period;
}

void CTimeFrameEditor::LoadNew(const std::string& id, const std::string& name)
{
    // Read before LoadTimePeriodToForm overwrites the form, so that the new entry takes over the
    // time rate and rounding unit shown last.
    const TimePeriodParam previous = m_page->CollectTimePeriodFromForm().Period;
    TimePeriodParam period = MakeDefaultPeriod(CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig());
    period.ID = id;
    period.Name = name;
    period.TimeRate = previous.TimeRate;
    period.RoundingUnit = previous.RoundingUnit;
    m_page->LoadTimePeriodToForm(period);
    // With the whole default name selected, the first key typed replaces it.
    m_page->GetField(FormField::Name)->setFocus();
    m_page->GetField(FormField::Name)->selectAll();
}

bool CTimeFrameEditor::IsContentChanged()
{
    return m_page->CollectTimePeriodFromForm().Period != m_unchanged;
}

bool CTimeFrameEditor::Store(Occasion occasion)
{
    const TimeFrameInput input = m_page->CollectTimePeriodFromForm();
    const TimePeriodParam& period = input.Period;
    const EntryOutcome outcome = SaveTimeFrame(input);
    // Stays null if nothing was refused or the refusal concerns no single field.
    QLineEdit* field = outcome.Refusal ? m_page->GetField(outcome.Refusal->Field) : nullptr;
    if (field && outcome.Refusal->Rule == FormRule::NumberOutOfRange) {
        // The number stays as it was typed, ready to be put right.
        field->setFocus();
        field->selectAll();
    }
    if (!Succeeded(outcome, field))
        return false;

    // Reached only after a success, so a refused save leaves the old snapshot and the input still
    // counts as changed.
    m_unchanged = period;
    emit SignalTimeFramesChanged(occasion == Occasion::Leaving);
    return true;
}

EntryOutcome CTimeFrameEditor::DeleteStored(const std::string& id)
{
    const EntryOutcome outcome = DeleteUnusedTimePeriod(id);
    if (outcome.Stored)
        emit SignalTimeFramesChanged(true);
    return outcome;
}

} // namespace Rollcall
