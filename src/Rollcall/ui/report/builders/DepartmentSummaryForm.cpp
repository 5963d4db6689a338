/*
 * Sums attendance statistics into one row per department. The calculator delivers summaries keyed
 * by person and department; those sharing a department are added up, and the name and head count
 * are filled in afterwards. A department without any summary gets no row.
 */
#include "logical/AttendanceStatistics/StatisticsSummaryCalculator.h"
#include "ui/report/builders/ReportSources.h"

namespace Rollcall {

namespace {

void Add(DepartmentSummaryRow& row, const StatisticsSummaryParam& summary)
{
    row.DueCount += summary.Due;
    row.ActualCount += summary.Actual;
    row.LateCount += summary.Late;
    row.EarlyCount += summary.Early;
    row.AbsentCount += summary.Absent;
    row.OvertimeCount += summary.Overtime;
    // A kind of leave not yet in the row starts from zero, so departments can differ in the kinds
    // they list.
    for (const auto& [leave, count] : summary.VacateCounts)
        row.VacateCounts[leave] += count;
}

// Stays 0 when there is no organisation manager to ask.
int CountPersons(const std::string& departmentID)
{
    std::vector<PersonInfo> persons;
    if (const auto* organisation = CStaffDirectory::Instance()->GetOrgnizationExManager())
        organisation->GetDepartmentPersons(persons, departmentID, false);
    return static_cast<int>(persons.size());
}

} // namespace

bool CReportDataBuilder::BuildDepartmentSummaryRows(const DayRange& days, const std::string& departmentID,
                                                    std::vector<DepartmentSummaryRow>& rows)
{
    SummaryMap summaries;
    if (!CStatisticsSummaryCalculator::CalcSummary(departmentID, {}, days.First, days.Last, summaries))
        return false;

    std::map<std::string, DepartmentSummaryRow> rowOfDepartment;
    for (const auto& [personAndDepartment, summary] : summaries)
        Add(rowOfDepartment[personAndDepartment.second], summary);

    for (auto& [id, row] : rowOfDepartment) {
        row.DepartmentName = GetDepartmentName(id);
        // Counts the persons of the department itself, not those that happen to have a summary in
        // the period.
        row.PersonCount = CountPersons(id);
        rows.push_back(std::move(row));
    }
    std::ranges::stable_sort(rows, {}, &DepartmentSummaryRow::DepartmentName);
    return true;
}

} // namespace Rollcall
