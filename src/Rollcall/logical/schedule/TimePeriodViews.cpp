/*
 * Turns stored time periods into times of day and into dated windows that can be compared.
 * MakeTimePeriodView widens a period by its sign-in and sign-out margins, wrapping past midnight;
 * GetTimePeriodWindow recovers from the wrapped times which day each end falls on.
 */
#include "logical/schedule/TimePeriodViews.h"

#include "logical/database/DateHelpers.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {

namespace {

constexpr int Midnight = 24 * MinutesPerHour;

/// Minutes outside the day wrap around.
QTime TimeAtMinute(int minute)
{
    // Minute -10 becomes 23:50 and minute 1450 becomes 00:10.
    return QTime(0, 0).addSecs(minute * SecondsPerMinute);
}

} // namespace

TimePeriodWindow GetTimePeriodWindow(const TimePeriodView& view, const QDate& date)
{
    // An opening later than the start has wrapped: 23:50 for a start at 00:20 lies on the day
    // before. Likewise, a close at 07:00 for a start at 22:00 lies on the day after.
    const QDate firstDay = view.EarliestSignIn > view.StartTime ? date.addDays(-1) : date;
    const QDate lastDay = view.LatestSignOut < view.StartTime ? date.addDays(1) : date;
    return {QDateTime(firstDay, view.EarliestSignIn, Qt::UTC), QDateTime(lastDay, view.LatestSignOut, Qt::UTC)};
}

TimePeriodWindow GetTimePeriodWindow(const TimePeriodView& view, int day)
{
    // An arbitrary anchor, since only the distance between days matters when windows are compared.
    const QDate cycleStart(2000, 1, 1);
    return GetTimePeriodWindow(view, cycleStart.addDays(day));
}

bool Intersect(const TimePeriodWindow& a, const TimePeriodWindow& b)
{
    return a.first <= b.second && b.first <= a.second;
}

TimePeriodView MakeTimePeriodView(const TimePeriodParam& period)
{
    const int on = MinuteOfDay(period.OnTime);
    const int off = MinuteOfDay(period.OffTime);
    const int earliest = on - (period.MustSignIn ? period.BeginSignInTime : 0);
    const int latest = off + (period.MustSignOut ? period.EndSignOutTime : 0);
    // A period ending at 23:30 with 30 minutes to sign out reaches 1440, which would wrap to 00:00
    // and push the close to the next day; 1439 keeps it at 23:59.
    return {.ID = period.ID,
            .StartTime = TimeAtMinute(on),
            .EndTime = TimeAtMinute(off),
            .EarliestSignIn = TimeAtMinute(earliest),
            .LatestSignOut = TimeAtMinute(latest == Midnight ? Midnight - 1 : latest)};
}

TimePeriodView MakeTimePeriodView(const std::string& id)
{
    TimePeriodView view = MakeTimePeriodView(CTimePeriodManager::Instance()->GetTimePeriod(id));
    // Keeps the requested ID even where the manager has no such period and gives the default
    // record.
    view.ID = id;
    return view;
}

int MinuteOfDay(TimeT time)
{
    const QTime timeOfDay = ToQTime(time);
    return timeOfDay.hour() * MinutesPerHour + timeOfDay.minute();
}

} // namespace Rollcall
