#include "logical/calculation/Punches.h"

#include <algorithm>

namespace Rollcall {

namespace {

WorkStatus JudgeCheckIn(TimeT time, const PeriodWindows& windows)
{
    if (time <= windows.LateLimit)
        return WorkStatus::Normal;
    return time <= windows.CheckInCloses ? WorkStatus::Late : WorkStatus::NoValidPunch;
}

WorkStatus JudgeCheckOut(TimeT time, const PeriodWindows& windows)
{
    if (time >= windows.EarlyLimit)
        return WorkStatus::Normal;
    return time >= windows.CheckOutOpens ? WorkStatus::EarlyLeave : WorkStatus::NoValidPunch;
}

/// A punch that would be normal is marked as filled; a late or early one stays what it is.
WorkStatus AsFilled(WorkStatus status, WorkStatus filled)
{
    return status == WorkStatus::Normal ? filled : status;
}

Punch FindCheckIn(const PeriodInput& input)
{
    if (input.Arrange.FreeSignIn || !input.Period.Param.MustSignIn)
        return {WorkStatus::NotRequired};

    const PeriodWindows& windows = input.Period.Windows;
    const TimeT swipe = FirstCheckIn(input.Records.Swipes, windows.Whole());
    const TimeT fill = FirstCheckIn(input.Records.FillChecks, windows.Whole());
    if (fill != 0 && (swipe == 0 || fill < swipe))
        return {AsFilled(JudgeCheckIn(fill, windows), WorkStatus::FilledCheckIn), fill};
    return swipe != 0 ? Punch{JudgeCheckIn(swipe, windows), swipe} : Punch{};
}

Punch FindCheckOut(const PeriodInput& input, TimeT checkIn)
{
    if (input.Arrange.FreeSignOut || !input.Period.Param.MustSignOut)
        return {WorkStatus::NotRequired};

    const PeriodWindows& windows = input.Period.Windows;
    const TimeT swipe = LastCheckOut(input.Records.Swipes, windows.Whole());
    const TimeT fill = LastCheckOut(input.Records.FillChecks, windows.Whole());
    if (fill > checkIn && fill > swipe)
        return {AsFilled(JudgeCheckOut(fill, windows), WorkStatus::FilledCheckOut), fill};
    // The check-in itself may be the last swipe, at a reader for both directions.
    return swipe != 0 && swipe >= checkIn ? Punch{JudgeCheckOut(swipe, windows), swipe} : Punch{};
}

} // namespace

bool Punches::IsCheckOut(TimeT moment, Interval checkOutWindow) const
{
    const bool hasBothOrNone = (In.Time == 0) == (Out.Time == 0);
    return hasBothOrNone ? checkOutWindow.Contains(moment) : Out.Time != 0;
}

std::optional<Interval> Punches::Taken(Interval work) const
{
    // A period that holds the person at all holds them in place of a side that it does not ask for, or judges missing,
    // from its start or up to its end: the check-in shows that the night was worked, whatever became of the check-out.
    const auto holds = [](const Punch& punch) { return punch.Status != WorkStatus::NoValidPunch; };
    if (!holds(In) && !holds(Out))
        return std::nullopt;
    const auto at = [&](const Punch& punch, TimeT inItsPlace) -> TimeT {
        return holds(punch) && punch.Status != WorkStatus::NotRequired ? punch.Time : inItsPlace;
    };
    // A punch beyond the other end, such as a late check-in after a short period's end, is held all the same.
    const TimeT in = at(In, work.Start);
    const TimeT out = at(Out, work.End);
    return Interval{std::min(in, out), std::max(in, out)};
}

Punches FindPunches(const PeriodInput& input)
{
    const Punch checkIn = FindCheckIn(input);
    return {checkIn, FindCheckOut(input, checkIn.Time)};
}

} // namespace Rollcall
