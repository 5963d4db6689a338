#include "ui/report/builders/ReportSources.h"

#include <tuple>

namespace Rollcall {

namespace {

DutyMark GetMark(const AttendanceDetailParam& detail)
{
    using enum WorkStatus;
    const WorkStatus start = detail.StartWorkStatus;
    const WorkStatus end = detail.EndWorkStatus;
    const auto either = [&](WorkStatus status) { return start == status || end == status; };

    if (either(NoValidPunch))
        return DutyMark::Absent;
    if (start == Late || end == EarlyLeave)
        return DutyMark::LateOrEarly;
    if (detail.LackOfTime > 0)
        return DutyMark::LackOfTime;
    if (either(OnLeave))
        return DutyMark::Leave;
    if (either(Overtime))
        return DutyMark::Overtime;
    if (either(Normal) || either(NotRequired) || start == FilledCheckIn || end == FilledCheckOut)
        return DutyMark::Normal;
    return DutyMark::None;
}

} // namespace

bool CReportDataBuilder::BuildMonthDutySummaryRows(const DayRange& month, const PersonSet& persons,
                                                   std::vector<MonthDutySummaryRow>& rows)
{
    using MarksOfDepartment = std::map<std::string, std::array<DutyMark, MaxDaysOfMonth>>;
    std::unordered_map<std::string, MarksOfDepartment> marksOfPerson;
    const bool read = ForEachDetailOfPersons(month, persons, [&](const AttendanceDetailParam& detail) {
        DutyMark& mark = marksOfPerson[detail.PersonGUID][detail.DepartmentGUID][month.IndexOf(detail.AttendenceDate)];
        mark = std::max(mark, GetMark(detail));
    });

    for (const std::string& personID : persons) {
        const PersonInfo person = FindPerson(personID);
        MarksOfDepartment& departments = marksOfPerson[personID];
        if (departments.empty())
            departments.try_emplace(person.DepartmentID);
        for (const auto& [departmentID, marks] : departments)
            rows.push_back({GetDepartmentName(departmentID), person.Name, marks});
    }
    std::ranges::stable_sort(rows, {},
                             [](const MonthDutySummaryRow& row) { return std::tie(row.Department, row.Name); });
    return read;
}

} // namespace Rollcall
