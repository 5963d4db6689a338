#pragma once

#include "logical/schedule/TimePeriodViews.h"

namespace HalvexGUIToolkit {

// The editor refuses a period whose window meets another's by the same rule as the store.
using Rollcall::GetTimePeriodWindow;
using Rollcall::Intersect;
using Rollcall::TimePeriodView;
using Rollcall::TimePeriodWindow;

/// "HH:mm"
QString FormatTimeOfDay(const QTime& time);
/// "HH:mm-HH:mm"
QString FormatTimeSpan(const QTime& begin, const QTime& end);

} // namespace HalvexGUIToolkit
