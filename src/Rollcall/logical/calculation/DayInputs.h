#pragma once

#include "logical/calculation/DayEvaluation.h"

#include <unordered_map>

namespace Rollcall {

/// All that is stored and bears on one day's results.
struct DayInputs
{
    DaySetting Setting;
    DaySchedules Schedules;
    std::unordered_map<std::string, PersonRecords> Records; ///< by person; none for a person without any
};

/// Reads the day with a few statements, however many persons there are.
[[nodiscard]] bool LoadDayInputs(TimeT day, DayInputs& out);

} // namespace Rollcall
