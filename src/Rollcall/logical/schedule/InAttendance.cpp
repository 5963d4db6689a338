/*
 * Decides attendance from a person's schedule and the department's, where a null pointer means no
 * schedule.
 */
#include "logical/schedule/InAttendance.h"

namespace Rollcall {

bool IsInAttendance(const ArrangeParam* own, const ArrangeParam* department)
{
    if (!own)
        return true;
    if (!own->AttendanceValid)
        return false;
    return own->ArrangeType != ArrangeKind::FollowDepartment || !department || department->AttendanceValid;
}

} // namespace Rollcall
