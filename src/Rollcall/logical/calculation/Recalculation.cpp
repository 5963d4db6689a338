/*
 * Stores a change and recalculates the attendance of the days it touches as one unit, so that
 * either both are kept or neither is. StoreAndRecalculate does not filter its days, so
 * RecalculableDays or RecalculableDaysOfRange is what narrows them beforehand. Its outcome then
 * feeds the text functions, which name the failed days or the days on which moved persons were
 * left alone.
 */
#include "logical/calculation/Recalculation.h"

#include "logical/calculation/AttendanceCalculator.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/database/WallClock.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <set>

namespace Rollcall {

namespace {

constexpr std::size_t MaxNamedDays = 3;

QStringList NamedDays(const std::vector<TimeT>& days)
{
    QStringList named;
    for (std::size_t i = 0; i < std::min(days.size(), MaxNamedDays); ++i)
        named << QString::fromStdString(Fondel::TimeUtil::TimeT2StrDate(days[i]));
    return named;
}

} // namespace

RecalcOutcome StoreAndRecalculate(const std::function<bool()>& change, const std::vector<TimeT>& days)
{
    // Kept outside the transaction, since its result alone cannot tell a failed calculation from a
    // failed change or commit.
    bool calcFailed = false;
    std::map<TimeT, std::vector<std::string>> moved;
    const bool stored = InTransaction([&] {
        // In a bracket of its own, the change also fails when it overlooks a failed statement.
        if (!InTransaction(change))
            return false;
        // Stops at the first day that fails. Without days all_of is true, so only the change
        // decides the outcome.
        calcFailed = !std::ranges::all_of(days, [&](TimeT day) {
            std::vector<std::string> ofDay;
            if (!CAttendanceCalculator::Instance()->CalcDay(day, ofDay))
                return false;
            // Only days with such persons get an entry, so an empty map means that nobody was left
            // alone.
            if (!ofDay.empty())
                moved[StartOfDay(day)] = std::move(ofDay);
            return true;
        });
        // False here undoes the change as well, together with the days that were already
        // calculated.
        return !calcFailed;
    });

    // Must come before the check of stored, which is false in this case too. All days are
    // reported, not just the one that failed, since none of their results was kept.
    if (calcFailed)
        return {RecalcOutcome::Status::CalcFailed, days};
    if (!stored)
        return {RecalcOutcome::Status::NotSaved, {}};
    return {RecalcOutcome::Status::Stored, {}, std::move(moved)};
}

// Not the wall clock's today: set wrongly forward, it would offer days to come, which the calculation refuses, and so
// fail the change.
bool IsRecalculable(TimeT day)
{
    return GetThreeMonthsAgo() <= day && day < CWallClock::Instance()->RealToday();
}

std::vector<TimeT> RecalculableDays(const std::vector<TimeT>& days)
{
    // The set sorts the days and merges moments of the same day, as each is stored as its start.
    std::set<TimeT> chosen;
    for (const TimeT day : days) {
        if (IsRecalculable(day))
            chosen.insert(StartOfDay(day));
    }
    return {chosen.begin(), chosen.end()};
}

std::vector<TimeT> RecalculableDaysOfRange(TimeT first, TimeT last)
{
    // The end is one less than the start of today, which matches the strict comparison in
    // IsRecalculable and keeps today out.
    return DaysOfRange(std::max(first, GetThreeMonthsAgo()), std::min(last, CWallClock::Instance()->RealToday() - 1));
}

QString FailedDaysText(const std::vector<TimeT>& days)
{
    const QStringList named = NamedDays(days);
    // With five days the longer text names the first three and counts the other 2.
    if (days.size() <= MaxNamedDays)
        return QCoreApplication::translate("Recalculation", "Calculate attendance of %1 failed.").arg(named.join(", "));
    return QCoreApplication::translate("Recalculation", "Calculate attendance of %1 and other %2 days failed.")
        .arg(named.join(", "))
        .arg(days.size() - MaxNamedDays);
}

std::vector<TimeT> DaysLeftForMoves(const RecalcOutcome& outcome, const std::vector<std::string>& personIDs)
{
    if (outcome.MovedWithoutResults.empty())
        return {};
    const std::set<std::string> corrected(personIDs.begin(), personIDs.end());
    std::vector<TimeT> days;
    for (const auto& [day, persons] : outcome.MovedWithoutResults) {
        if (std::ranges::any_of(persons, [&](const std::string& person) { return corrected.contains(person); }))
            days.push_back(day);
    }
    // Already in calendar order, since the map is walked by ascending day.
    return days;
}

QString MovedReasonText(std::size_t days)
{
    return days == 1 ? QCoreApplication::translate(
                           "Recalculation",
                           "The person has moved to another department since, and has no results of that day.")
                     : QCoreApplication::translate(
                           "Recalculation",
                           "The person has moved to another department since, and has no results of those days.");
}

QString MovedDaysText(const std::vector<TimeT>& days)
{
    const QStringList named = NamedDays(days);
    const QString reason = MovedReasonText(days.size());
    if (days.size() <= MaxNamedDays)
        return QCoreApplication::translate("Recalculation", "Attendance of %1 was not recalculated. %2")
            .arg(named.join(", "), reason);
    return QCoreApplication::translate("Recalculation", "Attendance of %1 and other %2 days was not recalculated. %3")
        .arg(named.join(", "))
        .arg(days.size() - MaxNamedDays)
        .arg(reason);
}

} // namespace Rollcall
