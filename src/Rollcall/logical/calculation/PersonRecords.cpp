#include "logical/calculation/PersonRecords.h"

namespace Rollcall {

TimeT PunchTimes::FirstCheckIn(Interval range) const
{
    TimeT first = 0;
    for (const TimeT time : CheckIns) {
        if (range.Contains(time) && (first == 0 || time < first))
            first = time;
    }
    return first;
}

TimeT PunchTimes::LastCheckOut(Interval range) const
{
    TimeT last = 0;
    for (const TimeT time : CheckOuts) {
        if (range.Contains(time) && time > last)
            last = time;
    }
    return last;
}

} // namespace Rollcall
