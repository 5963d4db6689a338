#pragma once

#include "logical/schedule/ScheduleParams.h"

namespace Rollcall {

/// Whether a person's attendance is calculated, by their own schedule and that of their department, each as it stands
/// on the day in question: not where their own checks no attendance, nor where it follows a department whose schedule
/// checks none. Without a schedule of their own, or following a department without one, it is. The calculation and the
/// store of temporary days both ask this.
bool IsInAttendance(const ArrangeParam* own, const ArrangeParam* department);

} // namespace Rollcall
