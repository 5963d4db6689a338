#pragma once

#include "logical/StaffDirectory.h"
#include "logical/schedule/ScheduleParams.h"
#include "ui/report/builders/ReportDataBuilder.h"

#include <algorithm>
#include <functional>

// What the builders of the forms read, and how they order it.
namespace Rollcall {

/// Empty when the host has no organisation.
std::string GetRootDepartmentID();

/// What to pass as the person of the queries that together cover the chosen persons: each of a few, or the one empty
/// ID that stands for everybody. Nothing when the host has no organisation.
std::vector<std::string> GetPersonFilters(const PersonSet& persons);

/// Each person's details come with the latest day first.
[[nodiscard]] bool ForEachDetailOfPersons(const DayRange& days, const PersonSet& persons,
                                          const std::function<void(const AttendanceDetailParam&)>& visit);

/// An empty record for a person whom the host does not know.
PersonInfo FindPerson(const std::string& personID);
EmployeeColumns GetEmployeeColumns(const std::string& personID, const std::string& departmentID);
std::string GetDepartmentName(const std::string& departmentID);

/// A detail with its time period as it was on that day.
struct PeriodDetail
{
    AttendanceDetailParam Detail;
    PeriodColumns Period;
    TimeT WindowOpens = 0;  ///< the first moment of the check-in window
    TimeT WindowCloses = 0; ///< the last moment of the check-out window
    std::set<TimeT> Swipes; ///< see AddSwipes

    FirstInLastOutRow ToRow() const;
};

[[nodiscard]] bool QueryPeriodDetails(const DayRange& days, const PersonSet& persons, std::vector<PeriodDetail>& out);

/// Gives each detail the swipes within its window that were recorded under its department or one below it.
[[nodiscard]] bool AddSwipes(const PersonSet& persons, std::vector<PeriodDetail>& details);

/// Sorts by the value of the employee number, then by `laterKeys` of a row. Equal rows keep their order.
template <class Row, class Keys>
void SortByEmployeeNumber(std::vector<Row>& rows, Keys laterKeys)
{
    std::ranges::stable_sort(rows, {},
                             [&](const Row& row) { return std::pair(row.Employee.NumberValue, laterKeys(row)); });
}

template <class Row>
void SortByEmployeeNumber(std::vector<Row>& rows)
{
    SortByEmployeeNumber(rows, [](const Row&) { return 0; });
}

inline std::pair<TimeT, TimeT> DayAndOnTime(const FirstInLastOutRow& row)
{
    return {row.Date, row.Period.OnTime};
}

} // namespace Rollcall
