/*
 * Guards the writes to shifts and time periods: each save, deletion and service request pairs a
 * check with a write and hands both to CheckedWrite, which runs them in one transaction. The check
 * asks the managers and returns the first refusal. A write of several steps chains them with &&,
 * so the first step that fails makes the whole write count as failed. CreateServiceShift stores
 * its periods first, because the shift's days refer to the IDs they get there, and the department
 * schedules in turn refer to the shift.
 */
#include "logical/schedule/ShiftStore.h"

#include "Fondel/GuidUtil.h"
#include "logical/StaffDirectory.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PeriodOverlap.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ScheduleColumns.h"
#include "logical/schedule/Scheduling.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"

#include <QString>

#include <algorithm>
#include <iterator>

namespace Rollcall {

namespace {

CShiftManager& Shifts()
{
    return *CShiftManager::Instance();
}

CTimePeriodManager& Periods()
{
    return *CTimePeriodManager::Instance();
}

// Reaching the limit exactly is allowed: with 9 stored and a limit of 10, one more passes and two
// are refused. The refusal carries the limit as its argument.
std::optional<FormRefusal> CheckRoom(std::size_t stored, int more, int most, FormRule rule)
{
    if (static_cast<int>(stored) + more > most)
        return FormRefusal{rule, {most}};
    return std::nullopt;
}

constexpr int YearsScheduledByService = 10;

// Tries the name as StoredName gives it, then the wished name with _1, _2 and so on until no
// stored period has it. With Day and Day_1 taken, the result is Day_2.
std::string UniquePeriodName(const std::string& wished)
{
    std::string name = StoredName(wished);
    for (int number = 1; Periods().HasTimePeriodName(name); ++number) {
        const std::string suffix = QString("_%1").arg(number).toStdString();
        // Each round cuts the wished name anew, because the suffix grows, as from _9 to _10. The
        // suffix is plain ASCII, so its size in bytes is also its number of characters.
        name = CutToCharacters(wished, MaxNameLength - suffix.size()) + suffix;
    }
    return name;
}

// Writes the new ID and name into the caller's period, where AddWorkingWeek reads the ID
// afterwards. Naming and storing go period by period, so that a second period of the same request
// with the same name meets the first and gets a suffix.
bool AddServicePeriod(TimePeriodParam& period)
{
    period.ID = Fondel::GuidUtil::CreateGuid();
    period.Name = UniquePeriodName(period.Name);
    return Periods().AddTimePeriod(period);
}

bool AddWorkingWeek(const std::string& shiftID, const std::string& name, const std::vector<TimePeriodParam>& periods)
{
    std::vector<std::string> periodIDs;
    std::ranges::transform(periods, std::back_inserter(periodIDs), &TimePeriodParam::ID);
    std::vector<ShiftDetailParam> days;
    // Qt counts Monday as 1 and Sunday as 7, so seven days are made: 1 to 5 list all the periods,
    // 6 and 7 get an empty list.
    for (std::uint16_t day = Qt::Monday; day <= Qt::Sunday; ++day)
        days.push_back({shiftID, day, day <= Qt::Friday ? periodIDs : std::vector<std::string>()});
    return Shifts().AddShift({.ID = shiftID, .Name = name, .StartDate = Today(), .PeriodType = CycleUnit::Week}, days);
}

// Passes on just the Stored flag, so schedules that could not be stored make the whole write of
// CreateServiceShift fail, shift and periods included.
bool ScheduleEveryDepartment(const std::string& shiftID)
{
    const TimeT today = Today();
    // addYears falls back to the last valid day where the target year lacks the date: from 29
    // February 2024 the schedule ends on 28 February 2034.
    const ArrangeParam arrange = {.ShiftID = shiftID,
                                  .StartDate = today,
                                  .EndDate = FromQDate(ToQDate(today).addYears(YearsScheduledByService)),
                                  .ArrangeType = ArrangeKind::Shift};
    std::vector<std::string> departmentIDs;
    CStaffDirectory::Instance()->GetSubDepartmentIDs({}, departmentIDs);
    return ScheduleDepartments({arrange}, departmentIDs).Stored;
}

/// Refused when two periods of the days meet, on one day or across two consecutive ones.
std::optional<FormRefusal> CheckShiftDays(const std::vector<ShiftDetailParam>& days)
{
    if (HasMeetingPeriods(PlanOfShift(days)))
        return FormRefusal{FormRule::PeriodsMeet};
    return std::nullopt;
}

} // namespace

std::optional<FormRefusal> CheckRoomForShifts(int more)
{
    return CheckRoom(Shifts().GetAllShifts().size(), more, MaxShifts, FormRule::TooManyShifts);
}

std::optional<FormRefusal> CheckRoomForTimePeriods(int more)
{
    return CheckRoom(Periods().GetAllTimePeriods().size(), more, MaxTimePeriods, FormRule::TooManyTimePeriods);
}

EntryOutcome SaveShift(const ShiftParam& shift)
{
    const ShiftBaseParam& base = shift.Base;
    const auto check = [&]() -> std::optional<FormRefusal> {
        if (auto refusal = CheckShift(base, Shifts().GetAllShifts()))
            return refusal;
        if (auto refusal = CheckShiftDays(shift.Details))
            return refusal;
        // The limit concerns a new ID alone, so a full store still lets its shifts be edited.
        return Shifts().HasShift(base.ID) ? std::nullopt : CheckRoomForShifts(1);
    };
    return EntryOutcome::CheckedWrite(check, [&] {
        return Shifts().HasShift(base.ID) ? Shifts().ModifyShift(base, shift.Details)
                                          : Shifts().AddShift(base, shift.Details);
    });
}

EntryOutcome SaveTimeFrame(const TimeFrameInput& input)
{
    const TimePeriodParam& period = input.Period;
    const auto check = [&]() -> std::optional<FormRefusal> {
        const std::optional<TimePeriodParam> storedVersion =
            Periods().HasTimePeriod(period.ID) ? std::optional(Periods().GetTimePeriod(period.ID)) : std::nullopt;
        if (auto refusal = CheckTimeFrame(input, Periods().GetAllTimePeriods(), storedVersion))
            return refusal;
        // A new period is done after the room check. The test below is for a stored one, whose
        // changed times could reach into other periods of the schedules that list it.
        if (!Periods().HasTimePeriod(period.ID))
            return CheckRoomForTimePeriods(1);
        if (IsTimePeriodOverlapping(period))
            return FormRefusal{FormRule::GrowsIntoNeighbour};
        return std::nullopt;
    };
    return EntryOutcome::CheckedWrite(check, [&] {
        return Periods().HasTimePeriod(period.ID) ? Periods().ModifyTimePeriod(period)
                                                  : Periods().AddTimePeriod(period);
    });
}

std::optional<FormRefusal> CheckShiftDeletion(const std::string& id)
{
    if (CPersonArrangeManager::Instance()->IsShiftArranged(id) ||
        CDepartArrangeManager::Instance()->IsShiftArranged(id))
        return FormRefusal{FormRule::ShiftInUse};
    return std::nullopt;
}

std::optional<FormRefusal> CheckTimePeriodDeletion(const std::string& id)
{
    if (Shifts().IsTimePeriodUsed(id) || CTempArrangeManager::Instance()->IsTimePeriodUsed(id) ||
        CPersonArrangeManager::Instance()->IsTimePeriodArranged(id) ||
        CDepartArrangeManager::Instance()->IsTimePeriodArranged(id))
        return FormRefusal{FormRule::TimeFrameInUse};
    return std::nullopt;
}

EntryOutcome DeleteUnusedShift(const std::string& id)
{
    return EntryOutcome::CheckedWrite([&] { return CheckShiftDeletion(id); },
                                      [&] {
                                          // The check has found no schedule working the shift, so
                                          // the two removals clear what the check does not count
                                          // as use.
                                          return Shifts().DeleteShift(id) &&
                                                 CPersonArrangeManager::Instance()->RemoveShiftFromArrangements(id) &&
                                                 CDepartArrangeManager::Instance()->RemoveShiftFromArrangements(id);
                                      });
}

EntryOutcome DeleteUnusedTimePeriod(const std::string& id)
{
    return EntryOutcome::CheckedWrite(
        [&] { return CheckTimePeriodDeletion(id); },
        [&] {
            // CTempArrangeManager does not count a smart list that is switched off as use, so the
            // period can still be on one here and has to be taken off.
            return Periods().DeleteTimePeriod(id) &&
                   CTempArrangeManager::Instance()->RemoveTimePeriodFromTempArranges(id) &&
                   CPersonArrangeManager::Instance()->RemoveTimePeriodFromArrangements(id) &&
                   CDepartArrangeManager::Instance()->RemoveTimePeriodFromArrangements(id);
        });
}

// Empty Periods pass too and give a shift with seven empty days. The periods are altered in place,
// so after a failed write some may already hold new IDs and names.
StoreOutcome<ServiceLimit> CreateServiceShift(ServiceShift& shift)
{
    using Outcome = StoreOutcome<ServiceLimit>;
    const auto check = [&]() -> std::optional<ServiceLimit> {
        // Counts the request as a whole: with room for two periods, a request for three is refused
        // before the first is stored.
        if (CheckRoomForTimePeriods(static_cast<int>(shift.Periods.size())))
            return ServiceLimit::TimePeriods;
        if (CheckRoomForShifts(1))
            return ServiceLimit::Shifts;
        return std::nullopt;
    };
    const std::string shiftID = Fondel::GuidUtil::CreateGuid();
    return Outcome::CheckedWrite(check, [&] {
        return std::ranges::all_of(shift.Periods, AddServicePeriod) &&
               AddWorkingWeek(shiftID, shift.Name, shift.Periods) &&
               (!shift.AllDepartments || ScheduleEveryDepartment(shiftID));
    });
}

} // namespace Rollcall
