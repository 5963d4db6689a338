#pragma once

#include <QDateTime>
#include <QPair>

#include <string>

namespace HalvexGUIToolkit {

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

/// "HH:mm"
QString FormatTimeOfDay(const QTime& time);
/// "HH:mm-HH:mm"
QString FormatTimeSpan(const QTime& begin, const QTime& end);

} // namespace HalvexGUIToolkit
