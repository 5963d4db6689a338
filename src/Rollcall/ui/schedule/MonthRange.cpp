/*
 * Clamps the edit that did not change to a month around the other, with its signals blocked so
 * that its own change handlers do not run.
 */
#include "ui/schedule/MonthRange.h"

#include <QDateEdit>

#include <algorithm>

namespace Rollcall {

void KeepWithinMonth(QDateEdit* begin, QDateEdit* end, const QDateEdit* changed)
{
    const QDate date = changed->date();
    QDateEdit* other = changed == begin ? end : begin;
    const QSignalBlocker silence(other);
    // A begin of 10 March allows an end from 10 March to 9 April.
    if (other == end)
        other->setDate(std::clamp(other->date(), date, date.addMonths(1).addDays(-1)));
    else
        other->setDate(std::clamp(other->date(), date.addMonths(-1).addDays(1), date));
}

} // namespace Rollcall
