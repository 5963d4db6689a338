#include "logical/schedule/PeriodOverlap.h"

#include "logical/database/DateHelpers.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"

#include <algorithm>

namespace Rollcall {

namespace {

using PeriodIDs = std::vector<std::string>;
/// Consecutive days have consecutive numbers.
using PeriodsByDay = std::map<int, PeriodIDs>;

/// The windows of the stored periods, each read once.
class CWindows
{
public:
    void Replace(const TimePeriodView& view) { m_views[view.ID] = view; }

    TimePeriodWindow Of(const std::string& id, int day)
    {
        if (!m_views.contains(id))
            Replace(MakeTimePeriodView(id));
        return GetTimePeriodWindow(m_views[id], day);
    }

    /// Whether a window of one day is still open when one of the next day opens.
    bool RunsIntoNextDay(const PeriodIDs& day, const PeriodIDs& nextDay)
    {
        for (const std::string& earlier : day) {
            for (const std::string& later : nextDay) {
                if (Of(earlier, 0).second >= Of(later, 1).first)
                    return true;
            }
        }
        return false;
    }

private:
    std::map<std::string, TimePeriodView> m_views;
};

class COverlapCheck
{
public:
    explicit COverlapCheck(const TimePeriodParam& edited) : m_id(edited.ID)
    {
        const TimePeriodWindow stored = m_windows.Of(m_id, 0);
        m_windows.Replace(MakeTimePeriodView(edited));
        m_window = m_windows.Of(m_id, 0);
        m_beginsEarlier = m_window.first < stored.first;
        m_endsLater = m_window.second > stored.second;
    }

    bool HasGrown() const { return m_beginsEarlier || m_endsLater; }

    bool OverlapsIn(const PeriodsByDay& days)
    {
        for (const auto& [day, ids] : days) {
            if (std::ranges::count(ids, m_id) == 0)
                continue;
            if (OverlapsWithinDay(ids) || OverlapsDayBefore(days, day) || OverlapsDayAfter(days, day))
                return true;
        }
        return false;
    }

private:
    bool OverlapsWithinDay(const PeriodIDs& ids)
    {
        return std::ranges::any_of(
            ids, [this](const std::string& id) { return id != m_id && Intersect(m_window, m_windows.Of(id, 0)); });
    }

    bool OverlapsDayBefore(const PeriodsByDay& days, int day)
    {
        return m_beginsEarlier && days.contains(day - 1) && m_windows.RunsIntoNextDay(days.at(day - 1), {m_id});
    }

    bool OverlapsDayAfter(const PeriodsByDay& days, int day)
    {
        return m_endsLater && days.contains(day + 1) && m_windows.RunsIntoNextDay({m_id}, days.at(day + 1));
    }

    const std::string m_id;
    CWindows m_windows;
    TimePeriodWindow m_window;
    bool m_beginsEarlier = false;
    bool m_endsLater = false;
};

bool OverlapsInShifts(COverlapCheck& check)
{
    for (const auto& [id, shift] : CShiftManager::Instance()->GetShiftMap()) {
        PeriodsByDay days;
        for (const ShiftDetailParam& detail : shift.Details)
            days[detail.SerialNumber] = detail.TimePeriods;
        if (check.OverlapsIn(days))
            return true;
    }
    return false;
}

bool OverlapsInTempArranges(COverlapCheck& check)
{
    const TimeT today = Today();
    for (const auto& [staffID, arranges] : CTempArrangeManager::Instance()->GetTempArrangeMap()) {
        PeriodsByDay days;
        for (const auto& [date, arrange] : arranges)
            days[static_cast<int>(DaysBetween(date, today))] = arrange.TimePeriodArrange;
        if (check.OverlapsIn(days))
            return true;
    }
    return false;
}

void AddStoredPeriods(PlannedPeriods& plan, int day, const PeriodIDs& ids)
{
    for (const std::string& id : ids) {
        if (CTimePeriodManager::Instance()->HasTimePeriod(id))
            plan[day].push_back(MakeTimePeriodView(id));
    }
}

} // namespace

bool MeetsPlannedPeriod(const PlannedPeriods& plan, int day, const TimePeriodView& view)
{
    const TimePeriodWindow window = GetTimePeriodWindow(view, day);
    return std::ranges::any_of(plan, [&](const auto& dayAndViews) {
        return std::ranges::any_of(dayAndViews.second, [&](const TimePeriodView& other) {
            return Intersect(window, GetTimePeriodWindow(other, dayAndViews.first));
        });
    });
}

bool HasMeetingPeriods(const PlannedPeriods& plan)
{
    PlannedPeriods placed;
    for (const auto& [day, views] : plan) {
        for (const TimePeriodView& view : views) {
            if (MeetsPlannedPeriod(placed, day, view))
                return true;
            placed[day].push_back(view);
        }
    }
    return false;
}

PlannedPeriods PlanOfShift(const std::vector<ShiftDetailParam>& days)
{
    PlannedPeriods plan;
    for (const ShiftDetailParam& day : days)
        AddStoredPeriods(plan, day.SerialNumber, day.TimePeriods);
    return plan;
}

PlannedPeriods PlanOfTemporaryDays(const std::vector<TempArrangeParam>& days)
{
    PlannedPeriods plan;
    for (const TempArrangeParam& day : days) {
        const int number = static_cast<int>(DaysBetween(day.ArrangeDate, days.front().ArrangeDate));
        AddStoredPeriods(plan, number, day.TimePeriodArrange);
    }
    return plan;
}

bool IsConflictWithAdjacentDay(const std::string& staffID, const QDate& day, const std::vector<std::string>& periodIDs,
                               AdjacentDay side)
{
    const TempArrangesByDay stored = CTempArrangeManager::Instance()->GetTempArranges(staffID);
    const auto adjacent = stored.find(FromQDate(day.addDays(side == AdjacentDay::Before ? -1 : 1)));
    if (adjacent == stored.end())
        return false;

    const PeriodIDs& adjacentIDs = adjacent->second.TimePeriodArrange;
    return side == AdjacentDay::Before ? CWindows().RunsIntoNextDay(adjacentIDs, periodIDs)
                                       : CWindows().RunsIntoNextDay(periodIDs, adjacentIDs);
}

bool IsTimePeriodOverlapping(const TimePeriodParam& edited)
{
    COverlapCheck check(edited);
    if (!check.HasGrown())
        return false;
    return OverlapsInShifts(check) ||
           (CTempArrangeManager::Instance()->IsTimePeriodUsed(edited.ID) && OverlapsInTempArranges(check));
}

} // namespace Rollcall
