#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"
#include "logical/calculation/PeriodInput.h"

namespace Rollcall {

/// How well a period, or a day, went; the better state comes first.
enum class DayState
{
    Normal = 0,
    LateOrEarly = 1,
    Absent = 2
};

/// The rows of one period. They do not say yet whose they are, or of which day. The period is judged as its anomalies
/// are, even where the detail shows leave in place of a lateness, an early leave or a missing punch.
struct PeriodResult
{
    AttendanceDetailParam Detail;
    std::vector<AbnormalStatisticsParam> Anomalies;
    DayState Fit = DayState::Normal;   ///< by the punches and the leave alone
    DayState State = DayState::Normal; ///< once the rules have turned missing punches into lateness or early leave
    std::optional<Interval> Taken;     ///< of the punches, as Punches::Taken
};

PeriodResult CalcTimePeriod(const PeriodInput& input);

} // namespace Rollcall
