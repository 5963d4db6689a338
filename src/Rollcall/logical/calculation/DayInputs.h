#pragma once

#include "logical/calculation/DayEvaluation.h"

namespace Rollcall {

/// A day next to the one being calculated, some period of which reaches into it: its periods may take some of the
/// punches of a rest day.
struct NeighbourDay
{
    DaySetting Setting;
    DaySchedules Schedules;
    Interval Reach; ///< where the swipes lie that its periods need to decide what they take of the day
};

/// All that is stored and bears on one day's results.
struct DayInputs
{
    DaySetting Setting;
    DaySchedules Schedules;
    /// The day before and the day after, loaded by LoadNeighbours; the records below then cover theirs too.
    std::optional<std::vector<NeighbourDay>> Neighbours;
    Interval SwipeSpan; ///< of the swipes loaded
    RecordsByPerson<Swipe> Swipes;
    RecordsByPerson<Swipe> FillChecks;
    RecordsByPerson<Interval> Leave;

    PersonRecords RecordsOf(const std::string& personID) const;
};

/// Adds the time periods in force on the day, placed on it, by ID.
[[nodiscard]] bool LoadPlacedPeriods(TimeT day, std::map<std::string, PlacedPeriod>& out);

/// Reads the day with a few statements, however many persons there are.
[[nodiscard]] bool LoadDayInputs(TimeT day, DayInputs& out);

/// Reads the days around, and the swipes that their periods need, once: for the first person whose punches make
/// work of a rest day.
[[nodiscard]] bool LoadNeighbours(DayInputs& inputs);

/// The days whose stored swipes a calculation of the day may read, in calendar order: the day, those that the windows
/// of the periods in force on it reach into, and, where rest days count overtime, those that the neighbours' periods
/// which reach into the day need; no further than two days on either side.
[[nodiscard]] bool LoadDaysOfSwipes(TimeT day, std::vector<TimeT>& out);

} // namespace Rollcall
