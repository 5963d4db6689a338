#pragma once

#include "logical/calculation/Punches.h"

namespace Rollcall {

/// The leave that falls into the time by which a person came late, or left early.
struct Excuse
{
    TimeT Seconds = 0;
    bool IsPartial = false; ///< some of that time is without leave
};

/// How a period's paid time was spent, in seconds.
struct Durations
{
    TimeT Attended = 0; ///< present within the paid time, and not on leave
    TimeT OnLeave = 0;
    TimeT Absent = 0; ///< neither attended nor on leave, nor counted as lateness or early leave
    TimeT Lack = 0;   ///< by how much lateness and early leave cut into the period's least working time
    Excuse LateLeave;
    Excuse EarlyLeave;
    bool LeaveCoversStart = false;
    bool LeaveCoversEnd = false;
};

Durations CalcDuration(const PeriodInput& input, const Punches& punches);

} // namespace Rollcall
