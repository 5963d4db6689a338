#pragma once

#include "logical/schedule/ScheduleParams.h"
#include "schedule/TimePeriodView.h"

namespace Rollcall {

using HalvexGUIToolkit::TimePeriodView;

/// A punch that is not required has no window of its own. A window that closes at 24:00 stays on its day, at 23:59.
TimePeriodView MakeTimePeriodView(const TimePeriodParam& period);
/// The view of the period's current version.
TimePeriodView MakeTimePeriodView(const std::string& id);

/// From 0 for 00:00; seconds are dropped.
int MinuteOfDay(TimeT time);

} // namespace Rollcall
