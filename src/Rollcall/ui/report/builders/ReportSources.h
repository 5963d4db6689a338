#pragma once

#include "logical/StaffDirectory.h"
#include "logical/schedule/ScheduleParams.h"
#include "ui/common/KeptByID.h"
#include "ui/report/builders/ReportDataBuilder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <string_view>
#include <type_traits>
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
/// The same queries, with the details of persons who were not chosen among them too, for a caller that tells them
/// apart as it looks its own rows up.
[[nodiscard]] bool ForEachDetailOfFilters(const DayRange& days, const PersonSet& persons,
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
    const EmployeeColumns& Get(const std::string& personID, const std::string& departmentID)
    {
        return *Shared(personID, departmentID);
    }
    /// The same columns, for rows that share them.
    const std::shared_ptr<const EmployeeColumns>& Shared(const std::string& personID, const std::string& departmentID);

private:
    std::unordered_map<std::string, std::unordered_map<std::string, std::shared_ptr<const EmployeeColumns>>> m_known;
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
    TimeT WindowOpens = 0;     ///< the first moment of the check-in window
    TimeT WindowCloses = 0;    ///< the last moment of the check-out window
    std::vector<TimeT> Swipes; ///< see AddSwipes

    FirstInLastOutRow ToRow(CEmployeeLookup& employees) const;
};

[[nodiscard]] bool QueryPeriodDetails(const DayRange& days, const PersonSet& persons, std::vector<PeriodDetail>& out);

/// Numbers the distinct texts in the order in which they come: many rows of a report share their texts, which are
/// then kept and compared once each.
class CTextNumbers
{
public:
    std::uint32_t NumberOf(const std::string& text)
    {
        const auto [known, isNew] = m_numbers.try_emplace(text, static_cast<std::uint32_t>(m_texts.size()));
        if (isNew)
            m_texts.push_back(&known->first);
        return known->second;
    }

    const std::string& TextOf(std::uint32_t number) const { return *m_texts[number]; }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(m_texts.size()); }

private:
    std::unordered_map<std::string, std::uint32_t> m_numbers;
    std::vector<const std::string*> m_texts;
};

/// Each person's swipes, found by the person's number or, as they are read, by the person's ID. Swipes come in the
/// order of time, so that one after another belongs to a different person: an ID is found in a flat table, where a
/// map would follow a chain of nodes to a new place of the memory each time.
class CSwipeTimesOfPersons
{
public:
    /// The person's number, the same for the same ID: the first is 0, and each new ID takes the next.
    std::uint32_t Add(const std::string& personID)
    {
        return m_numbers.Get(personID, [&](const std::string&) {
            m_swipes.emplace_back();
            return static_cast<std::uint32_t>(m_swipes.size() - 1);
        });
    }

    /// In order, each moment once, once ReadSwipeTimes has filled them.
    const std::vector<TimeT>& Of(std::uint32_t person) const { return m_swipes[person]; }
    std::vector<TimeT>& Of(std::uint32_t person) { return m_swipes[person]; }

    /// Null for a person who was not added.
    std::vector<TimeT>* Find(std::string_view personID)
    {
        const std::uint32_t* person = m_numbers.Find(personID);
        return person ? &m_swipes[*person] : nullptr;
    }

    std::uint32_t Count() const { return static_cast<std::uint32_t>(m_swipes.size()); }

private:
    CKeptByID<std::uint32_t> m_numbers;
    std::vector<std::vector<TimeT>> m_swipes;
};

/// Gives each person added to `swipes` their swipes from `start` to `end`, in order and each moment once, whatever
/// department they were recorded under.
[[nodiscard]] bool ReadSwipeTimes(const PersonSet& persons, TimeT start, TimeT end, CSwipeTimesOfPersons& swipes);

/// Gives each detail the person's swipes within its window, whatever department they were recorded under.
[[nodiscard]] bool AddSwipes(const PersonSet& persons, std::vector<PeriodDetail>& details);

/// Puts the rows in the order of their keys; equal keys keep their order. The keys are sorted beside the rows' places,
/// in a small contiguous vector, and the rows are then moved once each.
template <class Row, class KeyOf>
void SortRowsByKey(std::vector<Row>& rows, KeyOf keyOf)
{
    std::vector<std::pair<decltype(keyOf(rows.front())), std::size_t>> keyed;
    keyed.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        keyed.emplace_back(keyOf(rows[row]), row);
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

/// A row's employee columns, whether the row holds them or shares them.
template <class Row>
const EmployeeColumns& EmployeeOf(const Row& row)
{
    if constexpr (std::is_same_v<decltype(row.Employee), std::shared_ptr<const EmployeeColumns>>)
        return *row.Employee;
    else
        return row.Employee;
}

/// Sorts by the value of the employee number, then by `laterKeys` of a row. Equal rows keep their order.
template <class Row, class Keys>
void SortByEmployeeNumber(std::vector<Row>& rows, Keys laterKeys)
{
    SortRowsByKey(rows, [&](const Row& row) { return std::pair(EmployeeOf(row).NumberValue, laterKeys(row)); });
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
