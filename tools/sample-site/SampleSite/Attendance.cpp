/*
 * Fills the attendance database of a sample site by handing data derived from a Plan to the
 * program's managers. SetUpAttendance has to run first: it applies the register, loads the store
 * and writes settings, shifts, schedules and leave in one transaction. StoreSwipes then adds the
 * swipes, and CalculatePastDays works through the past days one by one. The inner Store functions
 * report failure by returning false, and Require turns that into an exception for the caller.
 */
#include "SampleSite/Attendance.h"

#include "Pellucor/PublicClientController.h"
#include "controller/ModelMananger.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/Retention.h"
#include "logical/StaffDirectory.h"
#include "logical/Store.h"
#include "logical/calculation/AttendanceCalculator.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/CheckPointManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/records/VacateInfoManager.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TimePeriodManager.h"

namespace SampleSite {

namespace {

using namespace Rollcall;

constexpr int ScheduledYears = 10;
// The times drawn in Swipes.cpp fit these windows: people come at most 28 whole minutes late
// against 30 here, and stay at most 58 whole minutes longer against 60. Change the two places
// together.
constexpr int WindowMinutes = 30;
constexpr int OvertimeWindowMinutes = 60;
constexpr int GraceMinutes = 1;
constexpr int RestMinutes = 30;

// Doubles as the list of shifts to store, since StoreSchedules walks it. A new WorkPattern needs
// an entry here, or ShiftIDOf throws std::out_of_range.
const std::map<WorkPattern, std::string> ShiftNames = {{WorkPattern::Office, "Office week"},
                                                       {WorkPattern::Split, "Split week"},
                                                       {WorkPattern::Night, "Night week"},
                                                       {WorkPattern::Rotating, "Six-day rota"}};

void Require(bool stored, const std::string& what)
{
    if (!stored)
        throw std::runtime_error(what + " could not be stored; rollcall.log says why");
}

// The direction comes from the end of the reader's ID: "main-in" is a check-in, and an ID without
// that ending counts as a check-out.
CheckPointType TypeOfReader(const std::string& readerID)
{
    return readerID.ends_with("-in") ? CheckPointType::CheckIn : CheckPointType::CheckOut;
}

bool StoreSettings(const Plan& plan)
{
    CAttendanceConfigManager& config = *CAttendanceConfigManager::Instance();
    // Starting from the current settings keeps the values of the fields that are not set below.
    BaseConfigParam base = config.GetBaseConfig();
    base.CompanyName = plan.Company.Departments.front().Name;
    base.ReportColor = 0x2E75B6; // weekend rows of the forms in blue

    const auto addCheckPoint = [](const auto& reader) {
        return CCheckPointManager::Instance()->AddCheckPoint(
            {reader.ID, reader.DeviceName + " " + reader.Name, reader.DeviceName, {}, TypeOfReader(reader.ID)});
    };
    // The chain stops at the first step that returns false, so later steps are not tried after a
    // failure.
    return config.SetBaseConfig(base) && config.SetAllCardReaderValid(false) &&
           std::ranges::all_of(plan.Company.Readers, addCheckPoint) &&
           CHolidayConfigManager::Instance()->AddHolidayConfig({"Founders' Day", plan.Holiday, plan.Holiday});
}

// QTime wraps at midnight, so the end of the night shift, minute 1800, becomes 06:00.
TimeT TimeOfDay(int minutes)
{
    return FromQTime(QTime(0, 0).addSecs(minutes * SecondsPerMinute));
}

/// A day's only span has an unpaid rest in its middle.
TimePeriodParam PeriodOf(const WorkSpan& span, bool hasRest)
{
    // Centres the rest in the span. Office hours run from minute 540 to 1050, so the rest begins
    // at (540 + 1050 - 30) / 2 = 780, which is 13:00, and ends at 13:30. For the night the result
    // is 1545, which TimeOfDay wraps to 01:45.
    const int restBegins = (span.On + span.Off - RestMinutes) / 2;
    return {.ID = "period " + span.Name,
            .Name = span.Name,
            .OnTime = TimeOfDay(span.On),
            .OffTime = TimeOfDay(span.Off),
            .BeginSignInTime = WindowMinutes,
            .EndSignInTime = WindowMinutes,
            .BeginSignOutTime = WindowMinutes,
            .EndSignOutTime = OvertimeWindowMinutes,
            .LateTime = GraceMinutes,
            .LeaveEarlyTime = GraceMinutes,
            .BeginNoSalaryPeriod1 = TimeOfDay(hasRest ? restBegins : 0),
            .EndNoSalaryPeriod1 = TimeOfDay(hasRest ? restBegins + RestMinutes : 0),
            .BeginNoSalaryPeriod2 = TimeOfDay(0),
            .EndNoSalaryPeriod2 = TimeOfDay(0),
            .BeginNoSalaryPeriod3 = TimeOfDay(0),
            .EndNoSalaryPeriod3 = TimeOfDay(0),
            .NoSalaryPeriodValid = hasRest};
}

std::string ShiftIDOf(WorkPattern pattern)
{
    return "shift " + ShiftNames.at(pattern);
}

// Stores the periods of a pattern first and then the shift whose days refer to them by ID.
bool StoreShift(const Plan& plan, WorkPattern pattern)
{
    CTimePeriodManager& periods = *CTimePeriodManager::Instance();
    std::vector<ShiftDetailParam> days;
    for (const WorkDay& work : CycleOf(pattern)) {
        // Day numbers start at 1, as the size is read before the element is added. Days off get an
        // entry without periods, so they still count in the cycle.
        days.push_back({ShiftIDOf(pattern), static_cast<std::uint16_t>(days.size() + 1), {}});
        for (const WorkSpan& span : work) {
            // A day of two spans already has its gap between them, so only a day with a single
            // span gets a rest.
            const TimePeriodParam period = PeriodOf(span, work.size() == 1);
            // The same span recurs on several days of a cycle, so its period is added at the first
            // one and merely referred to afterwards.
            if (!periods.HasTimePeriod(period.ID) && !periods.AddTimePeriod(period))
                return false;
            days.back().TimePeriods.push_back(period.ID);
        }
    }

    // A weekly pattern is one unit of a week, with its seven days listed. The rota is counted in
    // days instead, six of them, so it drifts against the weekdays.
    const bool isWeekly = pattern != WorkPattern::Rotating;
    return CShiftManager::Instance()->AddShift({.ID = ShiftIDOf(pattern),
                                                .Name = ShiftNames.at(pattern),
                                                .StartDate = plan.FirstDay,
                                                .PeriodType = isWeekly ? CycleUnit::Week : CycleUnit::Day,
                                                .PeriodCount = static_cast<std::uint16_t>(isWeekly ? 1 : days.size())},
                                               days);
}

/// Every department works the shift of its pattern, and everybody follows their department.
bool StoreSchedules(const Plan& plan)
{
    const auto addShift = [&](const auto& named) { return StoreShift(plan, named.first); };
    const auto addDepartment = [&](const auto& department) {
        const ArrangeParam arrange{.ShiftID = ShiftIDOf(department.second),
                                   .StartDate = plan.FirstDay,
                                   .EndDate = FromQDate(ToQDate(plan.FirstDay).addYears(ScheduledYears)),
                                   .ArrangeType = ArrangeKind::Shift};
        return CDepartArrangeManager::Instance()->AddDepartArrange({arrange, department.first}, plan.FirstDay);
    };
    const auto addPerson = [&](const PersonInfo& person) {
        const ArrangeParam arrange{.ArrangeType = ArrangeKind::FollowDepartment};
        return CPersonArrangeManager::Instance()->AddPersonArrange({arrange, person.ID}, plan.FirstDay);
    };
    // Goes from the referred to the referring: shifts, then departments that name a shift by ID,
    // then persons who follow their department.
    return std::ranges::all_of(ShiftNames, addShift) && std::ranges::all_of(plan.PatternOfDepartment, addDepartment) &&
           std::ranges::all_of(plan.Company.Persons, addPerson);
}

/// The types are among those that the settings page writes into a new database.
VacateInfoRecord RecordOf(const Plan& plan, const PersonInfo& person, const Leave& leave)
{
    static const std::map<LeaveReason, std::pair<std::string, std::string>> types = {
        {LeaveReason::Sickness, {"Leave", "Sick Leave"}},
        {LeaveReason::Holiday, {"Leave", "Annual Leave"}},
        {LeaveReason::BusinessTrip, {"Go out on business", "Business Trip"}}};
    const auto& [type, cause] = types.at(leave.Reason);

    // The days of the night crew run from noon to noon.
    const bool worksNights = plan.PatternOfDepartment.at(person.DepartmentID) == WorkPattern::Night;
    // A night worker's leave must cover the whole shift, which crosses midnight. Leave from the
    // 3rd to the 4th runs from noon on the 3rd to just before noon on the 5th; for others it runs
    // from 00:00 on the 3rd to just before 00:00 on the 5th.
    const TimeT dayBegins = FromQTime(QTime(worksNights ? 12 : 0, 0));
    return {.PersonGUID = person.ID,
            .DepartmentGUID = person.DepartmentID,
            .VacateType = type,
            .VacateCause = cause,
            .StartTime = CombineDateAndTime(dayBegins, leave.FirstDay),
            .EndTime = CombineDateAndTime(dayBegins, NextDay(leave.LastDay)) - 1};
}

bool StoreLeave(const Plan& plan)
{
    std::vector<VacateInfoRecord> records;
    for (const PersonInfo& person : plan.Company.Persons) {
        if (const auto leave = plan.LeaveOfPerson.find(person.ID); leave != plan.LeaveOfPerson.end())
            records.push_back(RecordOf(plan, person, leave->second));
    }
    return CVacateInfoManager::AddVacateInfo(records);
}

} // namespace

void SetUpAttendance(const Plan& plan)
{
    CPublicClientController::Instance()->ApplyRegister(plan.Company);
    // LoadStore has to succeed before the transaction is begun. Inside it, a false from one of the
    // three steps skips those after it and becomes the result of the lambda.
    Require(LoadStore() &&
                InTransaction([&] { return StoreSettings(plan) && StoreSchedules(plan) && StoreLeave(plan); }),
            "the schedules");
    CModelMananger::Instance(); // fills the staff list
}

void StoreSwipes(const std::vector<Pellucor::Swipe>& swipes)
{
    std::vector<corvane::CardLogRecord> records;
    for (const Pellucor::Swipe& swipe : swipes) {
        // A swipe names only its person, so the department for the record is looked up in the
        // staff directory. The check type is derived from the reader, as it was for the check
        // points.
        PersonInfo person;
        CStaffDirectory::Instance()->GetPersonInfo(swipe.PersonID, person);
        records.push_back({person.DepartmentID, swipe.PersonID, swipe.Time, swipe.Card, swipe.Method,
                           static_cast<int>(TypeOfReader(swipe.ReaderID))});
    }
    Require(COriginalRecordManager::InsertOriginalRecords(records), "the swipes");
}

// As the nights have left them: each past day collected after it ended, and calculated.
void CalculatePastDays(const Plan& plan)
{
    // The swipes of these days must be stored by now. Each day is entered as collected before it
    // is calculated, and the purge waits until the last day is done.
    for (const TimeT day : DaysOfRange(plan.FirstDay, plan.LastDay)) {
        Require(Database().Exec("INSERT INTO CollectedDay VALUES (?)", {Fondel::TimeUtil::TimeT2StrDate(day)}),
                "the collected days");
        Require(CAttendanceCalculator::Instance()->CalcDay(day), "the results");
    }
    Require(DeleteOverdueRecords(), "the purge");
}

} // namespace SampleSite
