#pragma once

#include "logical/calculation/DayEvaluation.h"

namespace Rollcall {

/// All that is stored and bears on one day's results.
struct DayInputs
{
    DaySetting Setting;
    DaySchedules Schedules;
    RecordsByPerson<Swipe> Swipes;
    RecordsByPerson<Swipe> FillChecks;
    RecordsByPerson<Interval> Leave;

    PersonRecords RecordsOf(const std::string& personID) const;
};

/// Reads the day with a few statements, however many persons there are.
[[nodiscard]] bool LoadDayInputs(TimeT day, DayInputs& out);

} // namespace Rollcall
