#include "logical/database/WallClock.h"

namespace Rollcall {

namespace {

/// A wall clock may gain this much on the time that has passed: more is no correction, but a wrong date.
constexpr std::chrono::seconds LargestGain = std::chrono::hours(24);

ClockReading ReadClocks()
{
    return {std::chrono::system_clock::now().time_since_epoch(), Fondel::TimeUtil::TimeSinceBoot()};
}

TimeT Seconds(std::chrono::nanoseconds time)
{
    return std::chrono::floor<std::chrono::seconds>(time).count();
}

} // namespace

bool CClockCheck::IsRight(ClockReading reading) const
{
    return std::chrono::round<std::chrono::seconds>(reading.Wall - WallTimeIfRight(reading)) <= LargestGain;
}

TimeT CClockCheck::RealTime(ClockReading reading) const
{
    return Seconds(IsRight(reading) ? reading.Wall : WallTimeIfRight(reading));
}

std::chrono::nanoseconds CClockCheck::WallTimeIfRight(ClockReading reading) const
{
    return m_reference.Wall + (reading.SinceBoot - m_reference.SinceBoot);
}

CWallClock::CWallClock() : m_check(ReadClocks()) {}

CWallClock::Reading CWallClock::Read()
{
    const std::lock_guard lock(m_mutex);
    const ClockReading reading = ReadClocks();
    return {Seconds(reading.Wall), m_check.RealTime(reading), m_check.IsRight(reading)};
}

TimeT CWallClock::RealToday()
{
    return StartOfDay(Read().Real);
}

} // namespace Rollcall
