#pragma once

#include "logical/database/DateHelpers.h"

namespace Rollcall {

inline constexpr int MaxDaysOfMonth = 31;

/// Calendar days, each given by its first moment. The last one belongs to the range.
struct DayRange
{
    TimeT First = 0;
    TimeT Last = 0;

    std::vector<TimeT> Days() const { return DaysOfRange(First, Last); }
    /// 0 for the first day.
    int IndexOf(TimeT day) const { return static_cast<int>(DaysBetween(day, First)); }
};

/// The attendance month that begins on day `startDateOfMonth` of the calendar month, or right after a calendar
/// month that is too short for it. It ends where the next one begins.
DayRange GetAttendanceMonth(const QDate& month, int startDateOfMonth);

} // namespace Rollcall
