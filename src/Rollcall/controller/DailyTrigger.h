#pragma once

#include "Fondel/TimeUtil.h"

namespace Rollcall {

/// Tells, once a day, that the wall clock has passed a time of day: however seldom it is asked, and also when a clock
/// change skips or repeats that time.
class CDailyTrigger
{
public:
    /// A time that has passed before `now` is not made up for.
    CDailyTrigger(std::chrono::hours timeOfDay, Fondel::TimeT now);

    bool HasPassed(Fondel::TimeT now);

private:
    const std::chrono::hours m_timeOfDay;
    Fondel::WallTime m_latest; ///< the latest reading seen
};

} // namespace Rollcall
