#pragma once

#include "logical/database/DateHelpers.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Rollcall {

/// How a change and its recalculation ended. Unless it is Stored, nothing at all has changed.
struct RecalcOutcome
{
    enum class Status
    {
        Stored,
        NotSaved,  ///< the change, or the commit, failed
        CalcFailed ///< the results could not be calculated
    };

    Status Result = Status::Stored;
    std::vector<TimeT> FailedDays; ///< with CalcFailed: the days that were to be recalculated
    /// With Stored: each day with the persons whom it left alone, since they moved to another department after it
    /// and nothing stored names the department of then.
    std::map<TimeT, std::vector<std::string>> MovedWithoutResults;

    bool IsStored() const { return Result == Status::Stored; }
};

/// Runs the change and recalculates the days, as given, in one transaction. For any thread; with no days it only
/// stores the change.
[[nodiscard]] RecalcOutcome StoreAndRecalculate(const std::function<bool()>& change, const std::vector<TimeT>& days);

/// Whether a change recalculates the day: today is not over, and the swipes of days before the three-month window
/// are gone. Today is the real one, also while the clock is set wrongly forward.
bool IsRecalculable(TimeT day);

/// The recalculable days among the given ones, each once and in calendar order.
std::vector<TimeT> RecalculableDays(const std::vector<TimeT>& days);
/// The recalculable days from the first to the last, both included.
std::vector<TimeT> RecalculableDaysOfRange(TimeT first, TimeT last);

/// The message that names up to three days whose calculation failed and counts the others.
QString FailedDaysText(const std::vector<TimeT>& days);

/// The days of the outcome on which some of the persons were left alone for a move, in calendar order.
std::vector<TimeT> DaysLeftForMoves(const RecalcOutcome& outcome, const std::vector<std::string>& personIDs);
/// Why a person's days were left alone for a move, for so many days.
QString MovedReasonText(std::size_t days);
/// The message that names up to three such days, counts the others, and says why they were not recalculated.
QString MovedDaysText(const std::vector<TimeT>& days);

} // namespace Rollcall
