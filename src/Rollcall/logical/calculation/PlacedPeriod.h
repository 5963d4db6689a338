#pragma once

#include "logical/calculation/Intervals.h"
#include "logical/schedule/ScheduleParams.h"

namespace Rollcall {

/// The moments by which a period's punches are judged.
struct PeriodWindows
{
    TimeT On = 0;
    TimeT Off = 0;
    TimeT CheckInOpens = 0;
    TimeT LateLimit = 0; ///< the last moment that is not late
    TimeT CheckInCloses = 0;
    TimeT CheckOutOpens = 0;
    TimeT EarlyLimit = 0; ///< the first moment that is not early
    TimeT CheckOutCloses = 0;

    Interval CheckIn() const { return {CheckInOpens, CheckInCloses}; }
    Interval CheckOut() const { return {CheckOutOpens, CheckOutCloses}; }
    /// Everything in which a punch belongs to the period.
    Interval Whole() const { return {CheckInOpens, CheckOutCloses}; }
};

/// A time period on one calendar day.
struct PlacedPeriod
{
    TimePeriodParam Param;
    PeriodWindows Windows;
    Interval Work;          ///< from the on-work to the off-work time
    Intervals WorkSegments; ///< the same without the unpaid rests
};

/// A period that crosses midnight ends at its wall-clock time on the next day, however long that night is.
PlacedPeriod PlaceOnDay(const TimePeriodParam& period, TimeT day);

} // namespace Rollcall
