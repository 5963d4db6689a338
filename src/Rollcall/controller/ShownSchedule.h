#pragma once

#include "logical/schedule/ScheduleParams.h"

#include <QString>

// How schedules are worded in the staff list and in the dialogs.
namespace Rollcall {

/// The schedule that applies to a person now.
struct ShownSchedule
{
    QString Text;
    ArrangeKind Source = ArrangeKind::None;
    // Empty unless a shift is worked.
    QString ShiftID;
    QString StartDate;
    QString EndDate;
};

ShownSchedule ShowPersonSchedule(const std::string& personID, const std::string& departmentID);

QString NoScheduleText();

/// The choice of following a department with this schedule. Unlike the staff list, it names the shift.
QString FollowDepartmentText(const DepartArrangeParam& department);

} // namespace Rollcall
