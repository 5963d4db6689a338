#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "ui/report/builders/ReportSources.h"

#include <map>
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

    // Many rows share their texts; comparing the ranks of the texts is quicker than comparing the texts.
    std::map<std::string, int> department, name, shift, period;
    for (const StaffDutyRow& row : rows) {
        department.try_emplace(row.Department);
        name.try_emplace(row.Name);
        shift.try_emplace(row.Shift);
        period.try_emplace(row.PeriodName);
    }
    for (auto* ranks : {&department, &name, &shift, &period}) {
        for (int rank = 0; auto& [text, rankOfText] : *ranks)
            rankOfText = rank++;
    }
    std::vector<std::tuple<int, int, TimeT, int, int>> keys;
    keys.reserve(rows.size());
    for (const StaffDutyRow& row : rows) {
        keys.emplace_back(department[row.Department], name[row.Name], row.Date, shift[row.Shift],
                          period[row.PeriodName]);
    }
    SortRowsByKeys(rows, keys);
    return read;
}

} // namespace Rollcall
