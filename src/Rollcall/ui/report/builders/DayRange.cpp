/*
 * Works out the first and last day of an attendance month that need not start on the first of a
 * calendar month.
 */
#include "ui/report/builders/DayRange.h"

namespace Rollcall {

namespace {

QDate BeginOfAttendanceMonth(const QDate& month, int startDateOfMonth)
{
    const QDate begin(month.year(), month.month(), startDateOfMonth);
    return begin.isValid() ? begin : QDate(month.year(), month.month(), 1).addMonths(1);
}

} // namespace

DayRange GetAttendanceMonth(const QDate& month, int startDateOfMonth)
{
    // Start day 30 and January give January 30 to the last day of February: February has no 30th,
    // so the next month begins on March 1.
    return {FromQDate(BeginOfAttendanceMonth(month, startDateOfMonth)),
            FromQDate(BeginOfAttendanceMonth(month.addMonths(1), startDateOfMonth).addDays(-1))};
}

} // namespace Rollcall
