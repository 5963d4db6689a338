/*
 * Searches a person's unordered punches for the first check-in or last check-out in a range, with
 * 0 standing for none.
 */
#include "logical/calculation/PersonRecords.h"

namespace Rollcall {

TimeT FirstCheckIn(std::span<const Swipe> punches, Interval range)
{
    TimeT first = 0;
    for (const auto& [time, type] : punches) {
        // Without the test for 0, no time could be earlier than the initial value.
        if (CountsAsCheckIn(type) && range.Contains(time) && (first == 0 || time < first))
            first = time;
    }
    return first;
}

TimeT LastCheckOut(std::span<const Swipe> punches, Interval range)
{
    TimeT last = 0;
    for (const auto& [time, type] : punches) {
        if (CountsAsCheckOut(type) && range.Contains(time) && time > last)
            last = time;
    }
    return last;
}

} // namespace Rollcall
