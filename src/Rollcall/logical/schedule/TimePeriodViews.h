#pragma once

#include "logical/schedule/ScheduleParams.h"

#include <QDateTime>
#include <QPair>

// A time period as the time-period editor and the overlap checks see it: times of day, and the window from the
// earliest sign-in to the latest sign-out in which a swipe belongs to it.
namespace Rollcall {

/// A time period as times of day, to the minute.
struct TimePeriodView
{
    std::string ID;
    QTime StartTime;
    QTime EndTime; ///< earlier than StartTime for a period that crosses midnight
    QTime EarliestSignIn;
    QTime LatestSignOut;
};

/// Begin and end, both included. They are readings of the wall clock, held as UTC so that clock changes leave
/// them alone.
using TimePeriodWindow = QPair<QDateTime, QDateTime>;

/// From the earliest sign-in to the latest sign-out of a period that is planned on the date.
TimePeriodWindow GetTimePeriodWindow(const TimePeriodView& view, const QDate& date);
/// The same on a day of a cycle, counted from 0.
TimePeriodWindow GetTimePeriodWindow(const TimePeriodView& view, int day);

/// Windows that only touch intersect too: a swipe at that minute would belong to both.
bool Intersect(const TimePeriodWindow& a, const TimePeriodWindow& b);

/// A punch that is not required has no window of its own. A window that closes at 24:00 stays on its day, at 23:59.
TimePeriodView MakeTimePeriodView(const TimePeriodParam& period);
/// The view of the period's current version.
TimePeriodView MakeTimePeriodView(const std::string& id);

/// From 0 for 00:00; seconds are dropped.
int MinuteOfDay(TimeT time);

} // namespace Rollcall
