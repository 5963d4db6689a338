#pragma once

#include "logical/calculation/DayEvaluation.h"

namespace Rollcall {

/// What a day next to the one being calculated may claim of its swipes.
struct NeighbourDay
{
    DaySchedules Schedules;
    std::map<std::string, PlacedPeriod> Periods; ///< those in force on that day, placed on it, by ID
};

/// All that is stored and bears on one day's results.
struct DayInputs
{
    DaySetting Setting;
    DaySchedules Schedules;
    std::vector<NeighbourDay> Neighbours; ///< the day before and the day after, only where rest days count overtime
    RecordsByPerson<Swipe> Swipes;
    RecordsByPerson<Swipe> FillChecks;
    RecordsByPerson<Interval> Leave;

    PersonRecords RecordsOf(const std::string& personID) const;
};

/// Adds the time periods in force on the day, placed on it, by ID.
[[nodiscard]] bool LoadPlacedPeriods(TimeT day, std::map<std::string, PlacedPeriod>& out);

/// Reads the day with a few statements, however many persons there are.
[[nodiscard]] bool LoadDayInputs(TimeT day, DayInputs& out);

} // namespace Rollcall
