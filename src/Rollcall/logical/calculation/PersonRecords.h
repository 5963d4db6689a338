#pragma once

#include "logical/calculation/Intervals.h"

namespace Rollcall {

/// Moments at which a person checked in, or out, in any order.
struct PunchTimes
{
    std::vector<TimeT> CheckIns;
    std::vector<TimeT> CheckOuts;

    // Both ends of the range count; 0 when it holds none.
    TimeT FirstCheckIn(Interval range) const;
    TimeT LastCheckOut(Interval range) const;
};

/// What is on record for one person around the day being calculated.
struct PersonRecords
{
    PunchTimes Swipes; ///< a swipe at a reader for both directions is in both lists
    PunchTimes FillChecks;
    Intervals Leave;
};

} // namespace Rollcall
