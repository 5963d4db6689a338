#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"
#include "ui/report/builders/DayRange.h"

#include <array>
#include <map>
#include <memory>
#include <set>

// The rows of the statistical forms. Lists of days count from the attendance month's first day.
// A check-in or check-out of 0 is none. Texts that the host no longer knows are empty.
namespace Rollcall {

/// Whom a row is about.
struct EmployeeColumns
{
    std::string Number;
    std::int64_t NumberValue = 0; ///< what the rows are sorted by
    std::string Name;
    std::string Department;
    std::string Designation;
    bool IsMale = false;
    TimeT JoiningDate = 0;
};

/// A time period as it was defined on a row's day.
struct PeriodColumns
{
    std::string Name;
    TimeT OnTime = 0;
    TimeT OffTime = 0;
};

/// A run of at least two days.
struct ContinuousRow
{
    EmployeeColumns Employee;
    DayRange Days;
};

struct FirstInLastOutRow
{
    std::shared_ptr<const EmployeeColumns> Employee; ///< one for all the rows of a person in one department
    TimeT Date = 0;
    PeriodColumns Period;
    TimeT CheckIn = 0;
    TimeT CheckOut = 0;
};

struct DailyReportRow : FirstInLastOutRow
{
    int WorkMinutes = 0;
    int OvertimeMinutes = 0;
    int LateMinutes = 0;
    int EarlyMinutes = 0;
    int AbsenceMinutes = 0;
    int LeaveMinutes = 0;
    std::string StatusCode;
    std::vector<TimeT> Swipes; ///< in order, each moment once
};

struct PunchEntry
{
    PeriodColumns Period;
    std::vector<TimeT> Swipes; ///< in order, each moment once
};

struct PunchReportRow
{
    std::shared_ptr<const EmployeeColumns> Employee; ///< one for all the rows of a person in one department
    TimeT Date = 0;
    std::vector<PunchEntry> Entries;
};

struct DepartmentSummaryRow
{
    std::string DepartmentName;
    int PersonCount = 0;
    int DueCount = 0;
    int ActualCount = 0;
    int LateCount = 0;
    int EarlyCount = 0;
    int AbsentCount = 0;
    int OvertimeCount = 0;
    std::map<std::string, int> VacateCounts; ///< by leave type or cause; a missing one is 0
};

template <class Amount>
struct OvertimeSums
{
    Amount Weekday = 0;
    Amount Weekend = 0;
    Amount Holiday = 0;
    Amount Total = 0;
};

struct MonthOvertimeDetailRow
{
    EmployeeColumns Employee;
    std::array<float, MaxDaysOfMonth> DayHours{};
    OvertimeSums<float> Hours;
};

struct MonthOvertimeStatisticsRow
{
    EmployeeColumns Employee;
    OvertimeSums<int> Counts;
};

/// In rising rank: the highest mark among a day's periods stands for the day.
enum class DutyMark
{
    None,
    Normal,
    Overtime,
    Leave,
    LackOfTime,
    LateOrEarly,
    Absent
};

struct MonthDutySummaryRow
{
    std::string Department;
    std::string Name;
    std::array<DutyMark, MaxDaysOfMonth> Days{};
};

/// One time period of a day.
struct PerformanceEntry
{
    TimeT CheckIn = 0;
    TimeT CheckOut = 0;
    int OvertimeMinutes = 0;
    int LateMinutes = 0;
    int EarlyMinutes = 0;
    int WorkedMinutes = 0; ///< with the overtime
    std::array<WorkStatus, 2> Statuses{};
};

struct PerformanceDay
{
    std::vector<PerformanceEntry> Entries;
    std::string Code; ///< without entries, only the day's prefix
};

struct PerformanceSummary
{
    int PresentDays = 0; ///< neither late nor early
    int WeekendDays = 0;
    int LeaveDays = 0;
    int ManualDays = 0;
    int OvertimeMinutes = 0;
    int OvertimeDays = 0;
    int WorkedMinutes = 0;
    int AbsentDays = 0;
    int LateComeDays = 0;
    int EarlyLeaveDays = 0;
};

struct MonthlyPerformanceRow
{
    EmployeeColumns Employee;
    std::vector<PerformanceDay> Days; ///< one for every day of the month
    PerformanceSummary Summary;

    /// Puts each day's entries in the order of their check-ins and check-outs.
    void SortDayEntries();
};

struct StaffDutyRow
{
    std::string Department;
    std::string Name;
    TimeT Date = 0;
    std::string Shift;
    std::string PeriodName;
    TimeT CheckIn = 0;
    TimeT CheckOut = 0;
};

} // namespace Rollcall
