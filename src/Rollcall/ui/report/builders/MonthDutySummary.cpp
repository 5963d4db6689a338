/*
 * Builds a month grid with one mark per day for a person in a department. Details are reduced to
 * marks while they are read, and the highest mark of a day wins. Rows are then made from the list
 * of chosen persons rather than from the details, so a person without any detail still appears.
 * Someone with details in two departments gets two rows.
 */
#include "logical/AttendanceStatistics/DetailMeaning.h"
#include "ui/report/builders/ReportSources.h"

#include <algorithm>
#include <tuple>

namespace Rollcall {

namespace {

/// The highest mark, in the rank that DutyMark declares, of those whose flag is set.
DutyMark GetMark(const AttendanceDetailParam& detail)
{
    const DetailMeaning meaning = MeaningOf(detail);
    const std::pair<DutyMark, bool> flagOfMark[] = {{DutyMark::Normal, meaning.Attended},
                                                    {DutyMark::Overtime, meaning.Overtime},
                                                    {DutyMark::Leave, meaning.Leave},
                                                    {DutyMark::LackOfTime, meaning.LackOfTime},
                                                    {DutyMark::LateOrEarly, meaning.Late || meaning.Early},
                                                    {DutyMark::Absent, meaning.Absent}};
    // The flags do not exclude one another, so the whole table is compared instead of stopping at
    // the first hit.
    DutyMark mark = DutyMark::None;
    for (const auto& [candidate, set] : flagOfMark) {
        if (set)
            mark = std::max(mark, candidate);
    }
    return mark;
}

} // namespace

bool CReportDataBuilder::BuildMonthDutySummaryRows(const DayRange& month, const PersonSet& persons,
                                                   std::vector<MonthDutySummaryRow>& rows)
{
    using MarksOfDepartment = std::map<std::string, std::array<DutyMark, MaxDaysOfMonth>>;
    std::unordered_map<std::string, MarksOfDepartment> marksOfPerson;
    const bool read = ForEachDetailOfPersons(month, persons, [&](const AttendanceDetailParam& detail) {
        // The index goes straight into an array of MaxDaysOfMonth marks, so the month must not be
        // longer than that and the detail's day must lie within it.
        DutyMark& mark = marksOfPerson[detail.PersonGUID][detail.DepartmentGUID][month.IndexOf(detail.AttendenceDate)];
        mark = std::max(mark, GetMark(detail));
    });

    for (const std::string& personID : persons) {
        const PersonInfo person = FindPerson(personID);
        MarksOfDepartment& departments = marksOfPerson[personID];
        // No details were read for this person: a row in their own department, with untouched
        // marks, stands in.
        if (departments.empty())
            departments.try_emplace(person.DepartmentID);
        for (const auto& [departmentID, marks] : departments)
            rows.push_back({GetDepartmentName(departmentID), person.Name, marks});
    }
    // Department names come first, then person names; rows equal in both keep their order.
    std::ranges::stable_sort(rows, {},
                             [](const MonthDutySummaryRow& row) { return std::tie(row.Department, row.Name); });
    return read;
}

} // namespace Rollcall
