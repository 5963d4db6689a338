#pragma once

#include "ui/report/builders/ReportRows.h"

namespace Rollcall {

using PersonSet = std::set<std::string>;

enum class ContinuousKind : char
{
    Absent = 'A',
    Late = 'L',
    EarlyGoing = 'E'
};

/// Turns stored results into the rows of the statistical forms; each form has a source file of its own.
///
/// A builder appends to `rows` and sorts them: by the value of the employee number and then by time, unless it says
/// otherwise. It returns false when the database could not be read. A month has at most MaxDaysOfMonth days.
class CReportDataBuilder
{
public:
    static std::string GetDayStatusCode(const std::vector<WorkStatus>& statuses, TimeT day);

    /// A change of department ends a run.
    [[nodiscard]] static bool BuildContinuousRows(ContinuousKind kind, const DayRange& days, const PersonSet& persons,
                                                  std::vector<ContinuousRow>& rows);

    // These three leave out a detail whose time period did not exist on its day.
    [[nodiscard]] static bool BuildDailyReportRows(const DayRange& days, const PersonSet& persons,
                                                   std::vector<DailyReportRow>& rows);
    [[nodiscard]] static bool BuildFirstInLastOutRows(const DayRange& days, const PersonSet& persons,
                                                      std::vector<FirstInLastOutRow>& rows);
    [[nodiscard]] static bool BuildPunchReportRows(const DayRange& days, const PersonSet& persons,
                                                   std::vector<PunchReportRow>& rows);

    // These two list every person whom the host knows, also without overtime, under their present department.
    [[nodiscard]] static bool BuildMonthOvertimeDetailRows(const DayRange& month, const PersonSet& persons,
                                                           std::vector<MonthOvertimeDetailRow>& rows);
    [[nodiscard]] static bool BuildMonthOvertimeStatisticsRows(const DayRange& month, const PersonSet& persons,
                                                               std::vector<MonthOvertimeStatisticsRow>& rows);

    /// Every person, once for each department that they were in; by department and name.
    [[nodiscard]] static bool BuildMonthDutySummaryRows(const DayRange& month, const PersonSet& persons,
                                                        std::vector<MonthDutySummaryRow>& rows);
    /// The persons who have details, under the department of the latest.
    [[nodiscard]] static bool BuildMonthlyPerformanceRows(const DayRange& month, const PersonSet& persons,
                                                          std::vector<MonthlyPerformanceRow>& rows);

    /// The department and each one below it that has details of its own; by name.
    [[nodiscard]] static bool BuildDepartmentSummaryRows(const DayRange& days, const std::string& departmentID,
                                                         std::vector<DepartmentSummaryRow>& rows);
    /// The details of the department and those below it; by department, name, day, shift and period.
    [[nodiscard]] static bool BuildStaffDutyRows(const DayRange& days, const std::string& departmentID,
                                                 std::vector<StaffDutyRow>& rows);
};

} // namespace Rollcall
