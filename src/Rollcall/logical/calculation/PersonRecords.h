#pragma once

#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/calculation/Intervals.h"

#include <span>

namespace Rollcall {

/// A view of what is on record for one person around the day being calculated. Punches come in any order.
struct PersonRecords
{
    std::span<const Swipe> Swipes;
    std::span<const Swipe> FillChecks; ///< as the swipes that they stand for
    Intervals Leave;
};

// Both ends of the range count; 0 when it holds no such punch.
TimeT FirstCheckIn(std::span<const Swipe> punches, Interval range);
TimeT LastCheckOut(std::span<const Swipe> punches, Interval range);

} // namespace Rollcall
