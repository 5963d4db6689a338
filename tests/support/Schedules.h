#pragma once

#include "logical/schedule/ScheduleParams.h"

// Schedule records for tests. Each is named like its ID.
namespace Testing {

/// Times are "HH:mm".
Rollcall::TimePeriodParam MakePeriod(const std::string& id, const std::string& on = "09:00",
                                     const std::string& off = "17:00");

/// The days of a cycle, each given as its time periods.
std::vector<Rollcall::ShiftDetailParam> MakeDays(const std::string& shiftID,
                                                 const std::vector<std::vector<std::string>>& days);

/// A schedule on the shift from 2026-03-01 to 2026-12-31.
Rollcall::ArrangeParam OnShift(const std::string& shiftID);

// These store through the process-wide managers.
void StoreShift(const std::string& id);
void StoreArrangeOfPerson(const std::string& personID, const Rollcall::ArrangeParam& arrange);
void StoreArrangeOfDepartment(const std::string& departmentID, const Rollcall::ArrangeParam& arrange);

} // namespace Testing
