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

#include <algorithm>

namespace Rollcall {

namespace {

bool LoadSetting(TimeT day, DaySetting& out)
{
    const CAttendanceConfigManager& config = *CAttendanceConfigManager::Instance();
    out.Day = day;
    out.IsHoliday = CHolidayConfigManager::Instance()->IsHoliday(day);
    out.IsWeekEnd = config.IsWeekEnd(GetWeekday(day));
    out.Rules = config.GetAttendanceRuleConfig();
    return LoadPlacedPeriods(day, out.Periods);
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

bool LoadSchedules(TimeT day, bool isHoliday, DaySchedules& out)
{
    out.Day = day;
    out.IsHoliday = isHoliday;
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

bool HasSmartSchedule(const DaySchedules& schedules)
{
    const auto isSmart = [](const auto& entry) { return entry.second.SmartValid; };
    return std::ranges::any_of(schedules.Temporary, isSmart) || std::ranges::any_of(schedules.OfPersons, isSmart) ||
           std::ranges::any_of(schedules.OfDepartments, isSmart);
}

/// A neighbour none of whose periods reaches into the day takes nothing of it. What one of its periods takes depends
/// on the swipes in its own windows, unless a smart schedule chooses among the periods by the whole day.
bool LoadNeighbour(TimeT near, const DaySetting& setting, std::vector<NeighbourDay>& out)
{
    const Interval day{setting.Day, EndOfDay(setting.Day)};
    NeighbourDay neighbour;
    if (!LoadSetting(near, neighbour.Setting))
        return false;
    std::optional<Interval> reach;
    for (const auto& [id, period] : neighbour.Setting.Periods) {
        const Interval window = period.Windows.Whole();
        if (window.Start <= day.End && day.Start <= window.End)
            reach = reach ? Interval{std::min(reach->Start, window.Start), std::max(reach->End, window.End)} : window;
    }
    if (!reach)
        return true;
    if (!LoadSchedules(near, neighbour.Setting.IsHoliday, neighbour.Schedules))
        return false;
    neighbour.Reach = HasSmartSchedule(neighbour.Schedules) ? SwipeSpan(neighbour.Setting) : *reach;
    out.push_back(std::move(neighbour));
    return true;
}

/// The neighbours, on either side, some period of which reaches into the day.
bool LoadNeighbourDays(const DaySetting& setting, std::vector<NeighbourDay>& out)
{
    return LoadNeighbour(AddDays(setting.Day, -1), setting, out) && LoadNeighbour(NextDay(setting.Day), setting, out);
}

/// The span together with the swipes that the neighbours' periods need.
Interval WithReachOf(const std::vector<NeighbourDay>& neighbours, Interval span)
{
    for (const NeighbourDay& neighbour : neighbours)
        span = {std::min(span.Start, neighbour.Reach.Start), std::max(span.End, neighbour.Reach.End)};
    return span;
}

/// Adds the swipes of the span to those already loaded.
bool LoadMoreSwipes(TimeT start, TimeT end, RecordsByPerson<Swipe>& out)
{
    if (end < start)
        return true;
    RecordsByPerson<Swipe> more;
    if (!COriginalRecordManager::GetSwipesOfSpan(start, end, more))
        return false;
    for (auto& [personID, swipes] : more) {
        std::vector<Swipe>& ofPerson = out[personID];
        ofPerson.insert(ofPerson.end(), swipes.begin(), swipes.end());
    }
    return true;
}

/// The days whose fill checks and leave bear on the day, and on its neighbours where rest days count overtime.
Interval EvaluatedDays(const DaySetting& setting)
{
    if (!setting.Rules.NonworkdaysCountOvertime)
        return {setting.Day, setting.Day};
    return {AddDays(setting.Day, -1), NextDay(setting.Day)};
}

/// Of each evaluated day, and of the day before and after it.
bool LoadFillChecks(Interval days, RecordsByPerson<Swipe>& out)
{
    for (TimeT near = AddDays(days.Start, -1); near <= NextDay(days.End); near = NextDay(near)) {
        RecordsByPerson<FillCheckRecord> fillChecks;
        if (!CFillCheckManager::GetFillChecksOfDay(near, fillChecks))
            return false;
        for (const auto& [personID, ofPerson] : fillChecks) {
            for (const FillCheckRecord& fill : ofPerson) {
                const bool isIn = fill.FillCheckType == FillCheckType::CheckIn;
                out[personID].push_back(
                    {fill.FillCheckDateTime, isIn ? CheckPointType::CheckIn : CheckPointType::CheckOut});
            }
        }
    }
    return true;
}

/// Of each evaluated day, and of the day after it.
bool LoadLeave(Interval days, RecordsByPerson<Interval>& out)
{
    for (TimeT near = days.Start; near <= NextDay(days.End); near = NextDay(near)) {
        RecordsByPerson<VacateInfoRecord> vacates;
        if (!CVacateInfoManager::GetVacatesOfDay(near, vacates))
            return false;
        for (const auto& [personID, ofPerson] : vacates) {
            for (const VacateInfoRecord& vacate : ofPerson)
                out[personID].push_back({vacate.StartTime, vacate.EndTime});
        }
    }
    return true;
}

template <class Record>
const std::vector<Record>& OfPerson(const RecordsByPerson<Record>& records, const std::string& personID)
{
    static const std::vector<Record> none;
    const auto found = records.find(personID);
    return found != records.end() ? found->second : none;
}

} // namespace

PersonRecords DayInputs::RecordsOf(const std::string& personID) const
{
    return {OfPerson(Swipes, personID), OfPerson(FillChecks, personID),
            MergeVacateIntervals(OfPerson(Leave, personID))};
}

bool LoadPlacedPeriods(TimeT day, std::map<std::string, PlacedPeriod>& out)
{
    std::map<std::string, TimePeriodParam> periods;
    if (!CTimePeriodManager::QueryTimePeriodsAtDate(day, periods))
        return false;
    for (const auto& [id, period] : periods)
        out.emplace(id, PlaceOnDay(period, day));
    return true;
}

bool LoadDayInputs(TimeT day, DayInputs& out)
{
    out = {};
    if (!LoadSetting(day, out.Setting) || !LoadSchedules(day, out.Setting.IsHoliday, out.Schedules))
        return false;
    out.SwipeSpan = SwipeSpan(out.Setting);
    return COriginalRecordManager::GetSwipesOfSpan(out.SwipeSpan.Start, out.SwipeSpan.End, out.Swipes) &&
           LoadFillChecks(EvaluatedDays(out.Setting), out.FillChecks) &&
           LoadLeave(EvaluatedDays(out.Setting), out.Leave);
}

bool LoadNeighbours(DayInputs& inputs)
{
    if (inputs.Neighbours)
        return true;
    std::vector<NeighbourDay> neighbours;
    if (!LoadNeighbourDays(inputs.Setting, neighbours))
        return false;
    const Interval span = WithReachOf(neighbours, inputs.SwipeSpan);
    if (!LoadMoreSwipes(span.Start, inputs.SwipeSpan.Start - 1, inputs.Swipes) ||
        !LoadMoreSwipes(inputs.SwipeSpan.End + 1, span.End, inputs.Swipes))
        return false;
    inputs.SwipeSpan = span;
    inputs.Neighbours = std::move(neighbours);
    return true;
}

bool LoadDaysOfSwipes(TimeT day, std::vector<TimeT>& out)
{
    DaySetting setting;
    if (!LoadSetting(day, setting))
        return false;
    Interval span = SwipeSpan(setting);
    if (setting.Rules.NonworkdaysCountOvertime) {
        std::vector<NeighbourDay> neighbours;
        if (!LoadNeighbourDays(setting, neighbours))
            return false;
        span = WithReachOf(neighbours, span);
    }
    // A window lies within a day of its period, and a period ends by the next day: only a damaged row reaches further.
    constexpr int FarthestDays = 2;
    out = DaysOfRange(std::max(StartOfDay(span.Start), AddDays(day, -FarthestDays)),
                      std::min(StartOfDay(span.End), AddDays(day, FarthestDays)));
    return true;
}

} // namespace Rollcall
