#include "logical/calculation/PlacedPeriod.h"

#include <algorithm>

namespace Rollcall {

namespace {

/// The first moment of the day, or of the next one, that shows the time of day and does not precede `earliest`.
TimeT PlaceFrom(TimeT time, TimeT earliest, TimeT day)
{
    return CombineDateAndTime(time, time < earliest ? NextDay(day) : day);
}

PeriodWindows PlaceWindows(const TimePeriodParam& period, TimeT day)
{
    const TimeT on = CombineDateAndTime(period.OnTime, day);
    const TimeT opensAt = period.OnTime - Minutes(period.BeginSignInTime);
    // Each bound of the check-out moves to the next day on its own, when it would precede the check-in window.
    const auto afterOff = [&](int minutes) {
        return PlaceFrom(period.OffTime, opensAt - Minutes(minutes), day) + Minutes(minutes);
    };
    return {
        .On = on,
        .Off = afterOff(0),
        .CheckInOpens = on - Minutes(period.BeginSignInTime),
        .LateLimit = on + Minutes(period.LateTime),
        .CheckInCloses = on + Minutes(period.EndSignInTime),
        .CheckOutOpens = afterOff(-period.BeginSignOutTime),
        .EarlyLimit = afterOff(-period.LeaveEarlyTime),
        .CheckOutCloses = afterOff(period.EndSignOutTime),
    };
}

/// A rest that begins earlier in the day than the period lies on the next day, where only a night period meets it.
std::vector<Interval> PlaceRests(const TimePeriodParam& period, TimeT day)
{
    const Interval timesOfDay[] = {
        {period.BeginNoSalaryPeriod1, period.EndNoSalaryPeriod1},
        {period.BeginNoSalaryPeriod2, period.EndNoSalaryPeriod2},
        {period.BeginNoSalaryPeriod3, period.EndNoSalaryPeriod3},
    };
    std::vector<Interval> rests;
    for (const Interval& rest : timesOfDay) {
        if (!period.NoSalaryPeriodValid || rest.Start == rest.End)
            continue;
        const TimeT begin = PlaceFrom(rest.Start, period.OnTime, day);
        rests.push_back({begin, PlaceFrom(rest.End, rest.Start, begin)});
    }
    std::ranges::sort(rests);
    return rests;
}

Intervals GetWorkSegments(Interval work, const std::vector<Interval>& rests)
{
    Intervals between;
    TimeT start = work.Start;
    for (const Interval& rest : rests) {
        between.push_back({start, rest.Start});
        start = std::max({start, rest.Start, rest.End});
    }
    between.push_back({start, work.End});
    return IntersectIntervals(work, between);
}

} // namespace

PlacedPeriod PlaceOnDay(const TimePeriodParam& period, TimeT day)
{
    const Interval work{CombineDateAndTime(period.OnTime, day), PlaceFrom(period.OffTime, period.OnTime, day)};
    return {period, PlaceWindows(period, day), work, GetWorkSegments(work, PlaceRests(period, day))};
}

} // namespace Rollcall
