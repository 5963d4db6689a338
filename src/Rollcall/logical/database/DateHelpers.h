#pragma once

#include "Fondel/TimeUtil.h"

#include <QDate>
#include <QTime>

#include <vector>

// Days are local calendar days, which last 23 or 25 hours when the clocks change: never step by 86,400 seconds.
// A day is given by any of its moments and returned as its first one, which is 00:00:00 wherever that exists.
namespace Rollcall {

using Fondel::TimeT;

inline constexpr int SecondsPerMinute = 60;
inline constexpr int MinutesPerHour = 60;

TimeT Today();
TimeT StartOfDay(TimeT day);
/// The day's last second.
TimeT EndOfDay(TimeT day);
TimeT AddDays(TimeT day, std::int64_t count);
TimeT NextDay(TimeT day);

/// The calendar days by which `later` follows `earlier`; negative when it precedes it.
std::int64_t DaysBetween(TimeT later, TimeT earlier);
/// The same for two texts "yyyy-MM-dd".
std::int64_t DaysBetweenDates(std::string_view later, std::string_view earlier);

/// Every day from the first to the last, both included.
std::vector<TimeT> DaysOfRange(TimeT first, TimeT last);

/// How many months back swipes are kept and results may be recalculated.
inline constexpr int RecalculableMonths = 3;
/// How many months back results, leave and fill checks are kept.
inline constexpr int KeptMonths = 12;

/// 00:00 of the same day of the month, so many months before today; from the last day of a month, the last day of
/// the month then. Every window of months, for keeping and for changing, is counted so.
TimeT GetMonthsAgo(int count);
/// The first day for which swipes are kept and results may be recalculated.
TimeT GetThreeMonthsAgo();
/// The first day for which results, leave and fill checks are kept.
TimeT GetTwelveMonthsAgo();

/// 0 for Sunday to 6 for Saturday.
int GetWeekday(TimeT day);
/// The same for a text "yyyy-MM-dd"; -1 for any other text.
int GetWeekdayOfDate(std::string_view date);

/// Whether the whole text has the form "yyyy-MM-dd".
bool IsDateString(std::string_view text);
bool IsCompareOperator(std::string_view text);

/// The moment of `day` at which the wall clock shows the time of day of `time`.
TimeT CombineDateAndTime(TimeT time, TimeT day);

QDate ToQDate(TimeT day);
TimeT FromQDate(const QDate& date);
QTime ToQTime(TimeT time);
/// A time of day as the time periods hold it.
TimeT FromQTime(const QTime& time);

} // namespace Rollcall
