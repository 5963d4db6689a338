#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "ui/report/builders/ReportSources.h"

#include <tuple>

namespace Rollcall {

bool CReportDataBuilder::BuildStaffDutyRows(const DayRange& days, const std::string& departmentID,
                                            std::vector<StaffDutyRow>& rows)
{
    const CTimePeriodManager& periods = *CTimePeriodManager::Instance();
    CEmployeeLookup employees;
    const auto addRow = [&](const AttendanceDetailParam& detail) {
        const EmployeeColumns& employee = employees.Get(detail.PersonGUID, detail.DepartmentGUID);
        rows.push_back({.Department = employee.Department,
                        .Name = employee.Name,
                        .Date = detail.AttendenceDate,
                        .Shift = detail.Shift,
                        .PeriodName = periods.GetTimePeriod(detail.Period).Name,
                        .CheckIn = detail.CheckInTime,
                        .CheckOut = detail.CheckOutTime});
    };
    const bool read =
        CAttendanceDetailManager::ForEachAttendanceDetail(departmentID, {}, days.First, days.Last, addRow);

    SortRowsByKey(rows, [](const StaffDutyRow& row) {
        return std::tie(row.Department, row.Name, row.Date, row.Shift, row.PeriodName);
    });
    return read;
}

} // namespace Rollcall
