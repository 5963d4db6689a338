/*
 * Defines the working hours of each pattern as a cycle of days and finds the entry for a date. The
 * cycles are built once and returned by reference, so they stay valid for the whole run.
 */
#include "SampleSite/WorkPattern.h"

#include "logical/database/DateHelpers.h"

#include <map>

namespace SampleSite {

namespace {

constexpr int DaysPerWeek = 7;

// Hours may pass 24: Clock(24 + 6) is 1800, 06:00 on the next day.
constexpr int Clock(int hour, int minute = 0)
{
    return hour * Rollcall::MinutesPerHour + minute;
}

std::vector<WorkDay> MondayToFriday(const WorkDay& work)
{
    return {work, work, work, work, work, {}, {}};
}

} // namespace

const std::vector<WorkDay>& CycleOf(WorkPattern pattern)
{
    static const WorkDay early = {{"Early", Clock(6), Clock(14)}};
    static const WorkDay late = {{"Late", Clock(14), Clock(22)}};
    static const std::map<WorkPattern, std::vector<WorkDay>> cycles = {
        {WorkPattern::Office, MondayToFriday({{"Office hours", Clock(9), Clock(17, 30)}})},
        {WorkPattern::Split, MondayToFriday({{"Morning", Clock(8), Clock(12)}, {"Afternoon", Clock(14), Clock(18)}})},
        {WorkPattern::Night, MondayToFriday({{"Night", Clock(22), Clock(24 + 6)}})},
        {WorkPattern::Rotating, {early, early, late, late, {}, {}}}};
    return cycles.at(pattern);
}

const WorkDay& WorkOfDay(WorkPattern pattern, Fondel::TimeT day, Fondel::TimeT firstDay)
{
    const std::vector<WorkDay>& cycle = CycleOf(pattern);
    // Ten days after the first day, 10 % 6 = 4 picks a day off.
    if (pattern == WorkPattern::Rotating)
        return cycle[Rollcall::DaysBetween(day, firstDay) % cycle.size()];
    // Shifts the weekday so that Monday, 1, becomes index 0; Sunday becomes 6 whether it is
    // counted as 0 or 7.
    return cycle[(Rollcall::GetWeekday(day) + DaysPerWeek - 1) % DaysPerWeek];
}

} // namespace SampleSite
