#pragma once

#include "logical/database/DateHelpers.h"

#include <vector>

namespace Rollcall {

constexpr TimeT Minutes(int count)
{
    return TimeT{count} * SecondsPerMinute;
}

/// Drops the part of a minute that is left over.
constexpr int WholeMinutes(TimeT seconds)
{
    return static_cast<int>(seconds / SecondsPerMinute);
}

struct Interval
{
    TimeT Start = 0;
    TimeT End = 0;

    /// Both ends count as inside.
    bool Contains(TimeT moment) const { return Start <= moment && moment <= End; }

    auto operator<=>(const Interval&) const = default;
};

/// Intervals that do not overlap, in the order of their starts.
using Intervals = std::vector<Interval>;

/// Orders the intervals and joins those that overlap or lie at most a second apart, as leave until 11:59:59 and
/// leave from 12:00:00 do.
Intervals MergeVacateIntervals(std::vector<Interval> leave);

/// The parts of the intervals that lie inside the range; none when the range does not end after its start.
Intervals IntersectIntervals(Interval range, const Intervals& intervals);
/// The parts of the intervals that lie inside any of the ranges.
Intervals IntersectIntervals(const Intervals& ranges, const Intervals& intervals);

TimeT TotalLength(const Intervals& intervals);

} // namespace Rollcall
