/*
 * Joins, cuts and measures lists of time intervals, the arithmetic on which the durations of a
 * period rest.
 */
#include "logical/calculation/Intervals.h"

#include <algorithm>

namespace Rollcall {

namespace {

void AppendIntersection(Intervals& pieces, Interval range, const Intervals& intervals)
{
    for (const Interval& interval : intervals) {
        const Interval piece{std::max(interval.Start, range.Start), std::min(interval.End, range.End)};
        // Intervals that merely touch the range add no empty piece.
        if (piece.Start < piece.End)
            pieces.push_back(piece);
    }
}

} // namespace

Intervals MergeVacateIntervals(std::vector<Interval> leave)
{
    std::ranges::sort(leave);
    Intervals merged;
    // In order of start, only the last merged interval can meet the next one. The later end is
    // kept, as the next may lie wholly inside it.
    for (const Interval& interval : leave) {
        if (!merged.empty() && interval.Start <= merged.back().End + 1)
            merged.back().End = std::max(merged.back().End, interval.End);
        else
            merged.push_back(interval);
    }
    return merged;
}

Intervals IntersectIntervals(Interval range, const Intervals& intervals)
{
    Intervals pieces;
    AppendIntersection(pieces, range, intervals);
    return pieces;
}

// The ranges must not overlap, or the time they share would appear twice in the result and in its
// total length.
Intervals IntersectIntervals(const Intervals& ranges, const Intervals& intervals)
{
    Intervals pieces;
    for (const Interval& range : ranges)
        AppendIntersection(pieces, range, intervals);
    return pieces;
}

TimeT TotalLength(const Intervals& intervals)
{
    TimeT total = 0;
    for (const Interval& interval : intervals)
        total += interval.End - interval.Start;
    return total;
}

} // namespace Rollcall
