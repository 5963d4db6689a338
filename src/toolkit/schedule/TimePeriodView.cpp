#include "schedule/TimePeriodView.h"

namespace HalvexGUIToolkit {

TimePeriodWindow GetTimePeriodWindow(const TimePeriodView& view, const QDate& date)
{
    const QDate firstDay = view.EarliestSignIn > view.StartTime ? date.addDays(-1) : date;
    const QDate lastDay = view.LatestSignOut < view.StartTime ? date.addDays(1) : date;
    return {QDateTime(firstDay, view.EarliestSignIn, Qt::UTC), QDateTime(lastDay, view.LatestSignOut, Qt::UTC)};
}

TimePeriodWindow GetTimePeriodWindow(const TimePeriodView& view, int day)
{
    const QDate cycleStart(2000, 1, 1);
    return GetTimePeriodWindow(view, cycleStart.addDays(day));
}

bool Intersect(const TimePeriodWindow& a, const TimePeriodWindow& b)
{
    return a.first <= b.second && b.first <= a.second;
}

QString FormatTimeOfDay(const QTime& time)
{
    return time.toString("HH:mm");
}

QString FormatTimeSpan(const QTime& begin, const QTime& end)
{
    return FormatTimeOfDay(begin) + '-' + FormatTimeOfDay(end);
}

} // namespace HalvexGUIToolkit
