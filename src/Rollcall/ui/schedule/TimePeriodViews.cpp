/*
 * Turns a time period into the times of a schedule view, reckoning in minutes of the day and
 * converting back at the end.
 */
#include "ui/schedule/TimePeriodViews.h"

#include "logical/database/DateHelpers.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {

namespace {

constexpr int Midnight = 24 * MinutesPerHour;

/// Minutes outside the day wrap around.
QTime TimeAtMinute(int minute)
{
    return QTime(0, 0).addSecs(minute * SecondsPerMinute);
}

} // namespace

TimePeriodView MakeTimePeriodView(const TimePeriodParam& period)
{
    const int on = MinuteOfDay(period.OnTime);
    const int off = MinuteOfDay(period.OffTime);
    // Can be negative: an on time of 00:10 with a window of 30 minutes gives -20, which
    // TimeAtMinute turns into 23:40.
    const int earliest = on - (period.MustSignIn ? period.BeginSignInTime : 0);
    const int latest = off + (period.MustSignOut ? period.EndSignOutTime : 0);
    // 23:30 plus 30 minutes is exactly 1440, which would wrap to 00:00, so it becomes 23:59. From
    // 1441 on the time does wrap, to 00:01.
    return {.ID = period.ID,
            .StartTime = TimeAtMinute(on),
            .EndTime = TimeAtMinute(off),
            .EarliestSignIn = TimeAtMinute(earliest),
            .LatestSignOut = TimeAtMinute(latest == Midnight ? Midnight - 1 : latest)};
}

TimePeriodView MakeTimePeriodView(const std::string& id)
{
    TimePeriodView view = MakeTimePeriodView(CTimePeriodManager::Instance()->GetTimePeriod(id));
    view.ID = id;
    return view;
}

int MinuteOfDay(TimeT time)
{
    const QTime timeOfDay = ToQTime(time);
    return timeOfDay.hour() * MinutesPerHour + timeOfDay.minute();
}

} // namespace Rollcall
