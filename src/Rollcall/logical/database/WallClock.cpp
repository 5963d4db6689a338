#include "logical/database/WallClock.h"

namespace Rollcall {

namespace {

/// A wall clock may gain this much on the time that has passed: more is no correction, but a wrong date.
constexpr std::chrono::seconds LargestGain = std::chrono::hours(24);

ClockReading ReadClocks()
{
    return {Fondel::TimeUtil::Now(), Fondel::TimeUtil::SecondsSinceBoot()};
}

} // namespace

bool CClockCheck::IsRight(ClockReading reading)
{
    const TimeT gain = reading.Wall - RealTime(reading);
    if (gain > LargestGain.count())
        return false;
    // A clock put far back is no wrong clock of this kind, but no reference either: putting it right again must not
    // pass for a jump.
    if (gain >= -LargestGain.count())
        m_reference = reading;
    return true;
}

TimeT CClockCheck::RealTime(ClockReading reading) const
{
    return m_reference.Wall + (reading.SinceBoot - m_reference.SinceBoot);
}

CWallClock::CWallClock() : m_check(ReadClocks()) {}

CWallClock::Reading CWallClock::Read()
{
    const std::lock_guard lock(m_mutex);
    const ClockReading reading = ReadClocks();
    const bool isRight = m_check.IsRight(reading);
    return {reading.Wall, isRight ? reading.Wall : m_check.RealTime(reading), isRight};
}

TimeT CWallClock::RealToday()
{
    return StartOfDay(Read().Real);
}

} // namespace Rollcall
