/*
 * Finds time periods whose windows meet, within a day or across midnight. Plans map day numbers to
 * periods, and MeetsPlannedPeriod compares the windows placed on those days. HasMeetingPeriods and
 * IsConflictWithAdjacentDay use it to test plans, and IsTimePeriodOverlapping tests an edit of one
 * period against all shifts and temporary days. For the edit, one CChangedPeriod is passed through
 * both searches, so its views of the periods are shared between them.
 */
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

/// A period that is no longer stored takes no place on its day.
void AddStoredPeriods(PlannedPeriods& plan, int day, const PeriodIDs& ids)
{
    for (const std::string& id : ids) {
        if (CTimePeriodManager::Instance()->HasTimePeriod(id))
            plan[day].push_back(MakeTimePeriodView(id));
    }
}

/// A stored period as it would be after a change. Only a period that has grown can come to meet another one, and
/// only on the side where it has grown.
class CChangedPeriod
{
public:
    // The stored form is looked up by ID and compared with the edited one, so this has to run
    // before the edit is stored. If the window 08:00 to 12:00 becomes 07:00 to 12:00, only the
    // side of the day before has grown.
    explicit CChangedPeriod(const TimePeriodParam& edited) : m_view(MakeTimePeriodView(edited))
    {
        const TimePeriodWindow stored = GetTimePeriodWindow(MakeTimePeriodView(edited.ID), 0);
        const TimePeriodWindow changed = GetTimePeriodWindow(m_view, 0);
        m_grownOnDayBefore = changed.first < stored.first;
        m_grownOnDayAfter = changed.second > stored.second;
        // Entering the edited view under its own ID makes Add use it on neighbouring days too, so
        // the period is tested against its own new form there.
        m_views[m_view.ID] = m_view;
    }

    bool HasGrown() const { return m_grownOnDayBefore || m_grownOnDayAfter; }

    /// Whether it would meet another period of the days, or itself on a neighbouring one.
    bool MeetsAnotherIn(const PeriodsByDay& days)
    {
        for (const auto& [day, ids] : days) {
            // Days that do not use the edited period are passed over, as the edit cannot create a
            // meeting there.
            if (std::ranges::count(ids, m_view.ID) > 0 && MeetsPlannedPeriod(NeighboursOn(days, day), day, m_view))
                return true;
        }
        return false;
    }

private:
    /// The other periods of the day, and those of the neighbouring days on the sides where it has grown.
    PlannedPeriods NeighboursOn(const PeriodsByDay& days, int day)
    {
        PlannedPeriods neighbours;
        // The period itself is left out on its own day, where it would otherwise meet itself.
        for (const std::string& id : days.at(day)) {
            if (id != m_view.ID)
                Add(neighbours, day, id);
        }
        for (const auto& [side, grown] :
             {std::pair(day - 1, m_grownOnDayBefore), std::pair(day + 1, m_grownOnDayAfter)}) {
            // If a window of 22:00 to 06:00 grows to end at 09:00, the day after is added, and a
            // period starting there at 08:00 is met. The day before is not, as the start has not
            // moved.
            if (grown && days.contains(side)) {
                for (const std::string& id : days.at(side))
                    Add(neighbours, side, id);
            }
        }
        return neighbours;
    }

    /// A period that is no longer stored takes no place on its day, as in every plan.
    void Add(PlannedPeriods& plan, int day, const std::string& id)
    {
        auto found = m_views.find(id);
        if (found == m_views.end()) {
            if (!CTimePeriodManager::Instance()->HasTimePeriod(id))
                return;
            found = m_views.emplace(id, MakeTimePeriodView(id)).first;
        }
        plan[day].push_back(found->second);
    }

    const TimePeriodView m_view;
    std::map<std::string, TimePeriodView> m_views; ///< each read once
    bool m_grownOnDayBefore = false;
    bool m_grownOnDayAfter = false;
};

bool MeetsAnotherInShifts(CChangedPeriod& changed)
{
    // Each shift gets a plan of its own, so periods of different shifts are never compared.
    for (const auto& [id, shift] : CShiftManager::Instance()->GetShiftMap()) {
        PeriodsByDay days;
        for (const ShiftDetailParam& detail : shift.Details)
            days[detail.SerialNumber] = detail.TimePeriods;
        if (changed.MeetsAnotherIn(days))
            return true;
    }
    return false;
}

bool MeetsAnotherInTempArranges(CChangedPeriod& changed)
{
    const TimeT today = Today();
    for (const auto& [staffID, arranges] : CTempArrangeManager::Instance()->GetTempArrangeMap()) {
        PeriodsByDay days;
        // Today is only a common origin for the numbers: what counts is the distance between a
        // person's days, so past dates do no harm.
        for (const auto& [date, arrange] : arranges)
            days[static_cast<int>(DaysBetween(date, today))] = arrange.TimePeriodArrange;
        if (changed.MeetsAnotherIn(days))
            return true;
    }
    return false;
}

} // namespace

// The view must not be in the plan on the same day already, or it would be compared with itself.
// Only differences between day numbers matter, so a plan may start at any number.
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
    // Each period is compared only with those placed before it, which tests each pair once: with
    // three periods, the comparisons are none, one and two.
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
        // The first entry is day 0 and the others count from it. It is read inside the loop, so an
        // empty list simply gives an empty plan.
        const int number = static_cast<int>(DaysBetween(day.ArrangeDate, days.front().ArrangeDate));
        AddStoredPeriods(plan, number, day.TimePeriodArrange);
    }
    return plan;
}

// The day in question is number 0 and its neighbour is -1 or 1. Only the person's stored temporary
// arrangement for that neighbour is consulted, and without one there is no conflict. The given
// periods are not compared with each other.
bool IsConflictWithAdjacentDay(const std::string& staffID, const QDate& day, const std::vector<std::string>& periodIDs,
                               AdjacentDay side)
{
    const TempArrangesByDay stored = CTempArrangeManager::Instance()->GetTempArranges(staffID);
    const int adjacentDay = side == AdjacentDay::Before ? -1 : 1;
    const auto adjacent = stored.find(FromQDate(day.addDays(adjacentDay)));
    if (adjacent == stored.end())
        return false;

    PlannedPeriods adjacentPlan;
    AddStoredPeriods(adjacentPlan, adjacentDay, adjacent->second.TimePeriodArrange);
    return std::ranges::any_of(periodIDs, [&](const std::string& id) {
        return CTimePeriodManager::Instance()->HasTimePeriod(id) &&
               MeetsPlannedPeriod(adjacentPlan, 0, MakeTimePeriodView(id));
    });
}

bool IsTimePeriodOverlapping(const TimePeriodParam& edited)
{
    CChangedPeriod changed(edited);
    // A period that has shrunk or kept its window cannot cause a new meeting, so both searches are
    // spared.
    if (!changed.HasGrown())
        return false;
    // The temporary days of all persons are walked only if some of them use the period.
    return MeetsAnotherInShifts(changed) ||
           (CTempArrangeManager::Instance()->IsTimePeriodUsed(edited.ID) && MeetsAnotherInTempArranges(changed));
}

} // namespace Rollcall
