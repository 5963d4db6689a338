#pragma once

#include "logical/StaffDirectory.h"
#include "logical/schedule/ScheduleParams.h"
#include "ui/report/builders/ReportDataBuilder.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <unordered_map>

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
/// The same for a person already found.
EmployeeColumns GetEmployeeColumns(const PersonInfo& person, const std::string& departmentID);
std::string GetDepartmentName(const std::string& departmentID);

/// Looks each person in each department up once, for the many rows of one form.
class CEmployeeLookup
{
public:
    const EmployeeColumns& Get(const std::string& personID, const std::string& departmentID);

private:
    std::unordered_map<std::string, std::unordered_map<std::string, EmployeeColumns>> m_known;
};

struct PlacedPeriod;

/// A time period as it was placed on a day, and the window in which its swipes lie.
struct PeriodWindow
{
    PeriodColumns Period;
    TimeT Opens = 0;  ///< the first moment of the check-in window
    TimeT Closes = 0; ///< the last moment of the check-out window
};

PeriodWindow GetPeriodWindow(const PlacedPeriod& placed);

/// A detail with its time period as it was on that day.
struct PeriodDetail
{
    AttendanceDetailParam Detail;
    PeriodColumns Period;
    TimeT WindowOpens = 0;  ///< the first moment of the check-in window
    TimeT WindowCloses = 0; ///< the last moment of the check-out window
    std::set<TimeT> Swipes; ///< see AddSwipes

    FirstInLastOutRow ToRow(CEmployeeLookup& employees) const;
};

[[nodiscard]] bool QueryPeriodDetails(const DayRange& days, const PersonSet& persons, std::vector<PeriodDetail>& out);

/// Lets a map keyed by texts be searched with a view.
struct CTextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

using SwipeTimesOfPerson = std::unordered_map<std::string, std::vector<TimeT>, CTextHash, std::equal_to<>>;

/// Gives each person who has a key in `swipes` their swipes from `start` to `end`, in order, whatever department they
/// were recorded under. The same moment may come more than once.
[[nodiscard]] bool ReadSwipeTimes(const PersonSet& persons, TimeT start, TimeT end, SwipeTimesOfPerson& swipes);

/// Gives each detail the person's swipes within its window, whatever department they were recorded under.
[[nodiscard]] bool AddSwipes(const PersonSet& persons, std::vector<PeriodDetail>& details);

/// Puts the rows in the order of `keyed`, which holds each row's key with the row's place; equal keys keep their order.
/// Sorting the keys beside their places touches only that small contiguous vector; the rows are then moved once each.
template <class Row, class Key>
void SortRowsByKeyed(std::vector<Row>& rows, std::vector<std::pair<Key, std::size_t>>& keyed)
{
    std::sort(keyed.begin(), keyed.end());

    // The place `at` takes the row from keyed[at].second; each cycle of the order is followed once, and a place that
    // has its row is marked as its own.
    const auto from = [&](std::size_t at) -> std::size_t& { return keyed[at].second; };
    for (std::size_t first = 0; first < keyed.size(); ++first) {
        if (from(first) == first)
            continue;
        Row firstRow = std::move(rows[first]);
        std::size_t at = first;
        for (std::size_t next = from(at); next != first; next = from(at)) {
            rows[at] = std::move(rows[next]);
            from(at) = at;
            at = next;
        }
        rows[at] = std::move(firstRow);
        from(at) = at;
    }
}

/// Puts the rows in the order of their keys, one for each row; equal rows keep their order.
template <class Row, class Key>
void SortRowsByKeys(std::vector<Row>& rows, const std::vector<Key>& keys)
{
    std::vector<std::pair<Key, std::size_t>> keyed;
    keyed.reserve(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row)
        keyed.emplace_back(keys[row], row);
    SortRowsByKeyed(rows, keyed);
}

template <class Row, class KeyOf>
void SortRowsByKey(std::vector<Row>& rows, KeyOf keyOf)
{
    std::vector<std::pair<decltype(keyOf(rows.front())), std::size_t>> keyed;
    keyed.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        keyed.emplace_back(keyOf(rows[row]), row);
    SortRowsByKeyed(rows, keyed);
}

/// Sorts by the value of the employee number, then by `laterKeys` of a row. Equal rows keep their order.
template <class Row, class Keys>
void SortByEmployeeNumber(std::vector<Row>& rows, Keys laterKeys)
{
    SortRowsByKey(rows, [&](const Row& row) { return std::pair(row.Employee.NumberValue, laterKeys(row)); });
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
