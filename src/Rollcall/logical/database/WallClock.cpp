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
    const TimeT gain = reading.Wall - PassedSinceReference(reading);
    if (gain > LargestGain.count())
        return false;
    // A clock put back is no wrong clock of this kind. Put back by less than a day, it lowers the mark that gains are
    // judged by; put back further, it is no reference either: putting it right again must not pass for a jump.
    if (gain < 0 && gain >= -LargestGain.count())
        m_reference = reading;
    return true;
}

TimeT CClockCheck::RealTime(ClockReading reading) const
{
    const TimeT passed = PassedSinceReference(reading);
    return reading.Wall - passed > LargestGain.count() ? passed : reading.Wall;
}

TimeT CClockCheck::PassedSinceReference(ClockReading reading) const
{
    return m_reference.Wall + (reading.SinceBoot - m_reference.SinceBoot);
}

CWallClock::CWallClock() : m_check(ReadClocks()) {}

CWallClock::Reading CWallClock::Read()
{
    const std::lock_guard lock(m_mutex);
    const ClockReading reading = ReadClocks();
    const bool isRight = m_check.IsRight(reading);
    return {reading.Wall, m_check.RealTime(reading), isRight};
}

TimeT CWallClock::RealToday()
{
    return StartOfDay(Read().Real);
}

} // namespace Rollcall
