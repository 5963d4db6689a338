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

/// Gives a new department a copy of its parent's schedule, if that is meant for sub-departments.
[[nodiscard]] bool InheritParentSchedule(const std::string& departmentID);

} // namespace Rollcall
