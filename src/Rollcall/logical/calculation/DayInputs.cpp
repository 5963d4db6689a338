#include "logical/calculation/DayInputs.h"

#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/records/FillCheckManager.h"
#include "logical/records/VacateInfoManager.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {

namespace {

bool LoadSetting(TimeT day, DaySetting& out)
{
    const CAttendanceConfigManager& config = *CAttendanceConfigManager::Instance();
    out.Day = day;
    out.IsHoliday = CHolidayConfigManager::Instance()->IsHoliday(day);
    out.IsWeekEnd = config.IsWeekEnd(GetWeekday(day));
    out.Rules = config.GetAttendanceRuleConfig();

    std::map<std::string, TimePeriodParam> periods;
    if (!CTimePeriodManager::QueryTimePeriodsAtDate(day, periods))
        return false;
    for (const auto& [id, period] : periods)
        out.Periods.emplace(id, PlaceOnDay(period, day));
    return true;
}

/// Results show a shift under the name that it has now, or had last.
bool LoadShifts(TimeT day, std::map<std::string, ShiftParam>& out)
{
    if (!CShiftManager::QueryShiftsAtDate(day, out))
        return false;
    for (auto& [id, shift] : out) {
        if (std::string name = CShiftManager::Instance()->GetShiftName(id); !name.empty())
            shift.Base.Name = std::move(name);
    }
    return true;
}

bool LoadSchedules(const DaySetting& setting, DaySchedules& out)
{
    out.Day = setting.Day;
    out.IsHoliday = setting.IsHoliday;
    return CTempArrangeManager::QueryTempArrangesAtDate(out.Day, out.Temporary) &&
           CPersonArrangeManager::QueryPersonArrangesAtDate(out.Day, out.OfPersons) &&
           CDepartArrangeManager::QueryDepartArrangesAtDate(out.Day, out.OfDepartments) &&
           LoadShifts(out.Day, out.Shifts);
}

/// The day itself, and as much of its neighbours as some period reaches into.
Interval SwipeSpan(const DaySetting& setting)
{
    Interval span{setting.Day, EndOfDay(setting.Day)};
    for (const auto& [id, period] : setting.Periods) {
        span.Start = std::min(span.Start, period.Windows.CheckInOpens);
        span.End = std::max(span.End, period.Windows.CheckOutCloses);
    }
    return span;
}

bool LoadSwipes(DayInputs& inputs)
{
    const Interval span = SwipeSpan(inputs.Setting);
    RecordsByPerson<Swipe> swipes;
    if (!COriginalRecordManager::GetSwipesOfSpan(span.Start, span.End, swipes))
        return false;

    for (const auto& [personID, ofPerson] : swipes) {
        PunchTimes& times = inputs.Records[personID].Swipes;
        for (const Swipe& swipe : ofPerson) {
            if (CountsAsCheckIn(swipe.type))
                times.CheckIns.push_back(swipe.time);
            if (CountsAsCheckOut(swipe.type))
                times.CheckOuts.push_back(swipe.time);
        }
    }
    return true;
}

bool AddFillChecks(TimeT day, DayInputs& inputs)
{
    RecordsByPerson<FillCheckRecord> fillChecks;
    if (!CFillCheckManager::GetFillChecksOfDay(day, fillChecks))
        return false;

    for (const auto& [personID, ofPerson] : fillChecks) {
        PunchTimes& times = inputs.Records[personID].FillChecks;
        for (const FillCheckRecord& fill : ofPerson) {
            auto& side = fill.FillCheckType == FillCheckType::CheckIn ? times.CheckIns : times.CheckOuts;
            side.push_back(fill.FillCheckDateTime);
        }
    }
    return true;
}

bool AddLeave(TimeT day, DayInputs& inputs)
{
    RecordsByPerson<VacateInfoRecord> vacates;
    if (!CVacateInfoManager::GetVacatesOfDay(day, vacates))
        return false;

    for (const auto& [personID, ofPerson] : vacates) {
        Intervals& leave = inputs.Records[personID].Leave;
        for (const VacateInfoRecord& vacate : ofPerson)
            leave.push_back({vacate.StartTime, vacate.EndTime});
        leave = MergeVacateIntervals(std::move(leave));
    }
    return true;
}

} // namespace

bool LoadDayInputs(TimeT day, DayInputs& out)
{
    out = {};
    return LoadSetting(day, out.Setting) && LoadSchedules(out.Setting, out.Schedules) && LoadSwipes(out) &&
           AddFillChecks(AddDays(day, -1), out) && AddFillChecks(day, out) && AddFillChecks(NextDay(day), out) &&
           AddLeave(day, out) && AddLeave(NextDay(day), out);
}

} // namespace Rollcall
