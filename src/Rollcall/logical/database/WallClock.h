#pragma once

#include "Fondel/Singleton.h"
#include "logical/database/DateHelpers.h"

#include <chrono>
#include <mutex>

namespace Rollcall {

/// The wall clock, and the time since the machine started, suspended time included. Nobody sets the second one, so
/// it tells how much time has really passed between two readings. Both are read to the nanosecond: read in whole
/// seconds at two moments, a clock set on by a day seems a day and a second ahead at one reading and a day at the next.
struct ClockReading
{
    std::chrono::nanoseconds Wall{};
    std::chrono::nanoseconds SinceBoot{};
};

/// Tells a wall clock that was set wrongly forward from a right one. The reference is the first reading, and no
/// setting of the clock moves it: small steps forward cannot add up, and a clock put back and then right again is
/// right. A clock more than a day ahead of the reference and the time that has really passed since is wrong, until it
/// agrees again; the gain is taken to the nearest second. A clock that was wrong at the first reading passes for right.
class CClockCheck
{
public:
    explicit CClockCheck(ClockReading first) : m_reference(first) {}

    bool IsRight(ClockReading reading) const;
    /// What the wall clock would show if it were right: the reading itself, unless it is too far ahead.
    TimeT RealTime(ClockReading reading) const;

private:
    /// What a clock that was right at the reference shows at the reading: the reference's wall time and the time that
    /// has really passed since.
    std::chrono::nanoseconds WallTimeIfRight(ClockReading reading) const;

    const ClockReading m_reference;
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
