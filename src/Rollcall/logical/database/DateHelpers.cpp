/*
 * Does calendar arithmetic by turning a moment into local wall time, counting whole days there and
 * turning the result back, so that days of unusual length come out right. CalendarDay and
 * TimeOfDay split a moment into its two halves, and AddDays carries the functions that return the
 * start or end of a day. Boost serves for stepping by months, and Qt's dates are converted through
 * their Julian day number.
 */
#include "logical/database/DateHelpers.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <algorithm>

namespace Rollcall {

namespace {

using namespace Fondel::TimeUtil;
using std::chrono::days;
using std::chrono::local_days;

// Day 0 of local_days in Qt's count; 2 January 1970 is 2'440'589.
constexpr qint64 JulianDayOf1970 = 2'440'588;

local_days CalendarDay(TimeT moment)
{
    // Rounds towards the past, so a moment before 1970 also falls on its own day.
    return floor<days>(ToWallTime(moment));
}

std::chrono::seconds TimeOfDay(TimeT moment)
{
    const Fondel::WallTime reading = ToWallTime(moment);
    return reading - floor<days>(reading);
}

} // namespace

// Boost's month arithmetic takes the last day of a month to the last day of the target month; Qt's does not.
TimeT GetMonthsAgo(int count)
{
    const QDate today = ToQDate(Now());
    // From 30 April, one month back is 31 March.
    const auto then =
        boost::gregorian::date(today.year(), today.month(), today.day()) - boost::gregorian::months(count);
    return FromQDate(QDate(then.year(), then.month(), then.day()));
}

TimeT Today()
{
    return StartOfDay(Now());
}

TimeT StartOfDay(TimeT day)
{
    // Adding no days still drops the time of day.
    return AddDays(day, 0);
}

TimeT EndOfDay(TimeT day)
{
    return NextDay(day) - 1;
}

TimeT AddDays(TimeT day, std::int64_t count)
{
    return FromWallTime(CalendarDay(day) + days(count));
}

TimeT NextDay(TimeT day)
{
    return AddDays(day, 1);
}

std::int64_t DaysBetween(TimeT later, TimeT earlier)
{
    return (CalendarDay(later) - CalendarDay(earlier)).count();
}

std::int64_t DaysBetweenDates(std::string_view later, std::string_view earlier)
{
    return DaysBetween(StrDate2TimeT(later), StrDate2TimeT(earlier));
}

std::vector<TimeT> DaysOfRange(TimeT first, TimeT last)
{
    std::vector<TimeT> range;
    // `last` may be any moment of its day; the range is empty if its day precedes that of `first`.
    for (TimeT day = StartOfDay(first); day <= last; day = NextDay(day))
        range.push_back(day);
    return range;
}

TimeT GetThreeMonthsAgo()
{
    return GetMonthsAgo(RecalculableMonths);
}

TimeT GetTwelveMonthsAgo()
{
    return GetMonthsAgo(KeptMonths);
}

int GetWeekday(TimeT day)
{
    return static_cast<int>(std::chrono::weekday(CalendarDay(day)).c_encoding());
}

int GetWeekdayOfDate(std::string_view date)
{
    return IsDateString(date) ? GetWeekday(StrDate2TimeT(date)) : -1;
}

// Checks the form alone: lengths must match, and each letter of the pattern stands for a digit.
// "2024-1-05" fails.
bool IsDateString(std::string_view text)
{
    const auto fits = [](char character, char wanted) {
        return wanted == '-' ? character == '-' : character >= '0' && character <= '9';
    };
    return std::ranges::equal(text, std::string_view("yyyy-MM-dd"), fits);
}

bool IsCompareOperator(std::string_view text)
{
    return text == ">" || text == ">=" || text == "<" || text == "<=" || text == "=" || text == "!=";
}

TimeT CombineDateAndTime(TimeT time, TimeT day)
{
    // The date within `time` is ignored: 08:30 on 1 March with 5 March gives 08:30 on 5 March.
    return FromWallTime(CalendarDay(day) + TimeOfDay(time));
}

QDate ToQDate(TimeT day)
{
    return QDate::fromJulianDay(JulianDayOf1970 + CalendarDay(day).time_since_epoch().count());
}

TimeT FromQDate(const QDate& date)
{
    // An invalid date becomes 0.
    return date.isValid() ? FromWallTime(local_days(days(date.toJulianDay() - JulianDayOf1970))) : 0;
}

QTime ToQTime(TimeT time)
{
    return QTime(0, 0).addSecs(static_cast<int>(TimeOfDay(time).count()));
}

TimeT FromQTime(const QTime& time)
{
    // Goes through text, which drops milliseconds and leaves the choice of date to StrTime2TimeT.
    return StrTime2TimeT(time.toString("HH:mm:ss").toStdString());
}

} // namespace Rollcall
