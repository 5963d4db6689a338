#include "controller/ManualRecalculation.h"

#include "controller/AttendanceTimedTaskManager.h"
#include "logical/calculation/AttendanceCalculator.h"
#include "logical/calculation/Recalculation.h"
#include "logical/calculation/SwipeReadiness.h"

#include <QCoreApplication>

#include <set>

namespace Rollcall {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ManualRecalculation)
};

} // namespace

QString CheckManualCalcPeriod(const QDate& begin, const QDate& end)
{
    const QDate today = ToQDate(Today());
    // The same window as for saving leave and fill checks, where the swipes are still kept.
    if (begin < ToQDate(GetThreeMonthsAgo()))
        return Text::tr("Only can manual calculate attendance in recent %1 months.").arg(RecalculableMonths);
    if (begin > end)
        return Text::tr("Start date cannot be later than the end date.");
    if (end > today)
        return Text::tr("Can't manual calculate attendance after current date.");
    return {};
}

std::vector<TimeT> RecalculateManually(const QDate& begin, const QDate& end)
{
    CAttendanceTimedTaskManager& timedTask = *CAttendanceTimedTaskManager::Instance();
    std::set<TimeT> failedDays;

    // A check-in window of the first day may open on the day before it, and the last day's night shifts end on the
    // day after it.
    for (const TimeT day : DaysOfRange(FromQDate(begin.addDays(-1)), FromQDate(end.addDays(1)))) {
        const bool isCollected = timedTask.GetSwipingRecords(day);
        if (!isCollected)
            failedDays.insert(day);
    }
    const SwipeReadiness readiness = CheckSwipesCollected(DaysOfRange(FromQDate(begin), FromQDate(end)));
    for (const auto& [uncollected, readers] : readiness.Uncollected)
        failedDays.insert(readers.begin(), readers.end());
    for (const TimeT day : readiness.Ready) {
        const bool isCalculated = !timedTask.HasEnded() && CAttendanceCalculator::Instance()->CalcDay(day);
        if (!isCalculated)
            failedDays.insert(day);
    }
    return {failedDays.begin(), failedDays.end()};
}

QString ManualCalcResultText(const std::vector<TimeT>& failedDays)
{
    return failedDays.empty() ? Text::tr("Calculate attendance data succeeded.") : FailedDaysText(failedDays);
}

} // namespace Rollcall
