#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"
#include "logical/calculation/PeriodInput.h"

#include <optional>

namespace Rollcall {

struct Punch
{
    WorkStatus Status = WorkStatus::NoValidPunch;
    TimeT Time = 0; ///< 0 without a punch; one outside its window has a time and is not valid all the same
};

/// The check-in and the check-out of a period.
struct Punches
{
    Punch In;
    Punch Out;

    /// From the check-in to the check-out. A single punch serves as both ends; without any, both are 0.
    Interval Presence() const { return {In.Time ? In.Time : Out.Time, Out.Time ? Out.Time : In.Time}; }

    /// Whether a presence that is a single moment stands for the check-out rather than for the check-in.
    bool IsCheckOut(TimeT moment, Interval checkOutWindow) const;

    /// From the check-in to the check-out that the period takes as valid. A side that it does not ask for, or judges
    /// missing, stands at the start or the end of its work; a punch judged missing is not taken, though it may show in
    /// the row. Nothing where both sides are judged missing.
    std::optional<Interval> Taken(Interval work) const;
};

/// Picks the earliest check-in and the latest check-out among the swipes and the fill checks, and judges them.
Punches FindPunches(const PeriodInput& input);

} // namespace Rollcall
