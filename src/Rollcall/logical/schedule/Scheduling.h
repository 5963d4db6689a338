#pragma once

#include "logical/schedule/ArrangeValidation.h"
#include "logical/schedule/StoreOutcome.h"

// Giving schedules to departments and persons. Each function stores all of its changes, from today on, or none.
namespace Rollcall {

using ArrangeOutcome = StoreOutcome<ArrangeRefusal>;

/// Gives each department the schedule, if it passes CheckArrange. With DefaultArrange, their persons who take part
/// in attendance and have no schedule follow it from now on.
[[nodiscard]] ArrangeOutcome ScheduleDepartments(DepartArrangeParam arrange,
                                                 const std::vector<std::string>& departmentIDs);

/// Gives each person the schedule, if it passes CheckArrange. One who is to follow the department keeps the dates
/// and options stored for them.
[[nodiscard]] ArrangeOutcome SchedulePersons(const ArrangeParam& arrange, const std::vector<std::string>& personIDs);

/// A person's attendance flags as the host's service sets them.
struct AttendanceFlags
{
    bool AttendanceValid = true;
    bool FreeSignIn = false;
    bool FreeSignOut = false;
    bool OvertimeValid = true;
    bool HolidayValid = true;
    bool FollowDepartment = false;
};

/// The host's service's variant of SchedulePersons: stores the flags in the person's schedule from today on, a
/// person without one getting a schedule dated today. It leaves out the rules of the schedule dialogs, as the host sets
/// flags and no dates: the schedule is not checked, and following the department keeps the person's shift, to which
/// they return once they stop following.
[[nodiscard]] bool SetAttendanceFlags(const std::string& personID, const AttendanceFlags& flags);

/// Gives a new department a copy of its parent's schedule, if that is meant for sub-departments.
[[nodiscard]] bool InheritParentSchedule(const std::string& departmentID);

} // namespace Rollcall
