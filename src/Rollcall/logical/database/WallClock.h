#pragma once

#include "Fondel/Singleton.h"
#include "logical/database/DateHelpers.h"

#include <mutex>

namespace Rollcall {

/// The wall clock, and the seconds since the machine started, suspended time included. Nobody sets the second one, so
/// it tells how much time has really passed between two readings.
struct ClockReading
{
    TimeT Wall = 0;
    std::int64_t SinceBoot = 0;
};

/// Tells a wall clock that was set wrongly forward from a right one. The reference is the first reading, or a later
/// one at which the clock had been put back by less than a day; a clock put forward never moves it, so that small
/// steps cannot add up. A clock more than a day ahead of the reference and the time that has really passed since is
/// wrong, until it agrees again. A clock that was wrong at the first reading passes for right.
class CClockCheck
{
public:
    explicit CClockCheck(ClockReading first) : m_reference(first) {}

    bool IsRight(ClockReading reading);
    /// What the wall clock would show if it were right: the reading itself, unless it is too far ahead.
    TimeT RealTime(ClockReading reading) const;

private:
    TimeT PassedSinceReference(ClockReading reading) const;

    ClockReading m_reference;
};

/// The machine's clocks, for any thread. Build it when the program starts: a jump before is not seen.
class CWallClock : public Fondel::CSingleton<CWallClock>
{
public:
    struct Reading
    {
        TimeT Wall = 0;
        TimeT Real = 0; ///< what the wall clock would show if it were right
        bool IsRight = true;
    };

    CWallClock();

    Reading Read();
    /// The day that really is today, also while the wall clock is wrong.
    TimeT RealToday();

private:
    std::mutex m_mutex;
    CClockCheck m_check;
};

} // namespace Rollcall
