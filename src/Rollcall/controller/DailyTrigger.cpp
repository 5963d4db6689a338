#include "controller/DailyTrigger.h"

#include <utility>

namespace Rollcall {

namespace {

/// A clock that is put back further than this showed a wrong date, whose days have yet to come.
constexpr std::chrono::hours LongestRepeat{12};

} // namespace

CDailyTrigger::CDailyTrigger(std::chrono::hours timeOfDay, Fondel::TimeT now)
    : m_timeOfDay(timeOfDay), m_latest(Fondel::TimeUtil::ToWallTime(now - 1))
{
}

bool CDailyTrigger::HasPassed(Fondel::TimeT now)
{
    const Fondel::WallTime reading = Fondel::TimeUtil::ToWallTime(now);
    if (reading <= m_latest && m_latest - reading <= LongestRepeat)
        return false;

    const auto lastDueDay = [this](Fondel::WallTime time) { return floor<std::chrono::days>(time - m_timeOfDay); };
    return lastDueDay(reading) > lastDueDay(std::exchange(m_latest, reading));
}

} // namespace Rollcall
