#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "ui/report/builders/ReportSources.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace Rollcall {

namespace {

/// Numbers each text in the order it is first met; once sorted, gives each number the rank of its text among them all.
class CTextRanks
{
public:
    int Number(const std::string& text) { return static_cast<int>(m_numbers.NumberOf(text)); }

    /// Call once every text has its number.
    void Sort()
    {
        std::vector<int> byRank(static_cast<std::size_t>(Count()));
        std::iota(byRank.begin(), byRank.end(), 0);
        std::ranges::sort(byRank, [&](int a, int b) { return TextOf(a) < TextOf(b); });
        m_ranks.resize(byRank.size());
        m_byRank.clear();
        for (int rank = 0; const int number : byRank) {
            m_ranks[number] = rank++;
            m_byRank.push_back(&TextOf(number));
        }
    }

    int Count() const { return static_cast<int>(m_numbers.Count()); }
    int Rank(int number) const { return m_ranks[number]; }
    const std::string& TextOfRank(int rank) const { return *m_byRank[rank]; }

private:
    const std::string& TextOf(int number) const { return m_numbers.TextOf(static_cast<std::uint32_t>(number)); }

    CTextNumbers m_numbers;
    std::vector<const std::string*> m_byRank;
    std::vector<int> m_ranks; ///< by number
};

/// What a line shows of a person in one department, as the numbers of its texts.
struct PersonInDepartment
{
    std::string PersonID;
    std::string DepartmentID;
    int Department = 0;
    int Name = 0;
    PersonInDepartment* Next = nullptr; ///< the one whose detail came after this one's last time
};

/// Numbers the texts of each detail's person. The details come day by day, each day's in the order of their persons, so
/// that a detail is most often of the person of the detail before, or of the one who came after that person before.
class CPersonTexts
{
public:
    const PersonInDepartment& Get(const std::string& personID, const std::string& departmentID)
    {
        if (m_last && m_last->PersonID == personID && m_last->DepartmentID == departmentID)
            return *m_last;
        PersonInDepartment* next = m_last ? m_last->Next : nullptr;
        if (!next || next->PersonID != personID || next->DepartmentID != departmentID) {
            next = &Find(personID, departmentID);
            if (m_last)
                m_last->Next = next;
        }
        m_last = next;
        return *next;
    }

    CTextRanks Departments;
    CTextRanks Names;

private:
    /// A person's details are nearly always filed under one department: only a move to another costs more.
    PersonInDepartment& Find(const std::string& personID, const std::string& departmentID)
    {
        PersonInDepartment*& ofPerson = m_lastOfPerson[personID];
        if (!ofPerson || ofPerson->DepartmentID != departmentID)
            ofPerson = &Add(personID, departmentID);
        return *ofPerson;
    }

    PersonInDepartment& Add(const std::string& personID, const std::string& departmentID)
    {
        const EmployeeColumns& employee = m_employees.Get(personID, departmentID);
        const auto [person, isNew] = m_ofEmployee.try_emplace(&employee);
        if (isNew) {
            person->second = {.PersonID = personID,
                              .DepartmentID = departmentID,
                              .Department = Departments.Number(employee.Department),
                              .Name = Names.Number(employee.Name)};
        }
        return person->second;
    }

    CEmployeeLookup m_employees; ///< whose records stay where they are, one for each person and department
    std::unordered_map<const EmployeeColumns*, PersonInDepartment> m_ofEmployee;
    std::unordered_map<std::string, PersonInDepartment*> m_lastOfPerson; ///< in the department of their latest detail
    PersonInDepartment* m_last = nullptr;
};

/// A detail as the form keeps it until the lines are in order: its texts by their numbers, and then by their ranks.
struct DutyEntry
{
    std::tuple<int, int, TimeT, int, int> Key; ///< department, name, day, shift and period
    std::size_t Place = 0;                     ///< among the details as they were read, so that equal keys keep it
    TimeT CheckIn = 0;
    TimeT CheckOut = 0;

    bool operator<(const DutyEntry& other) const { return std::tie(Key, Place) < std::tie(other.Key, other.Place); }
};

/// Moves the entries into the order of `rankOf` each, below `rankCount`; those of equal ranks keep their order.
template <class RankOf>
std::vector<DutyEntry> ByRank(const std::vector<DutyEntry>& entries, int rankCount, RankOf rankOf)
{
    std::vector<std::size_t> places(static_cast<std::size_t>(rankCount) + 1);
    for (const DutyEntry& entry : entries)
        ++places[rankOf(entry) + 1];
    std::partial_sum(places.begin(), places.end(), places.begin());
    std::vector<DutyEntry> ordered(entries.size());
    for (const DutyEntry& entry : entries)
        ordered[places[rankOf(entry)]++] = entry;
    return ordered;
}

/// By the keys, and by their places where the keys are equal. Many details share their department and name, so they
/// are put in order of those by counting, and the few of each department and name by sorting.
void SortEntries(std::vector<DutyEntry>& entries, int departmentCount, int nameCount)
{
    entries = ByRank(entries, nameCount, [](const DutyEntry& entry) { return std::get<1>(entry.Key); });
    entries = ByRank(entries, departmentCount, [](const DutyEntry& entry) { return std::get<0>(entry.Key); });
    const auto sameDepartmentAndName = [](const DutyEntry& a, const DutyEntry& b) {
        return std::get<0>(a.Key) == std::get<0>(b.Key) && std::get<1>(a.Key) == std::get<1>(b.Key);
    };
    for (auto first = entries.begin(); first != entries.end();) {
        const auto last = std::adjacent_find(first, entries.end(), std::not_fn(sameDepartmentAndName));
        const auto end = last == entries.end() ? last : std::next(last);
        std::sort(first, end);
        first = end;
    }
}

} // namespace

bool CReportDataBuilder::BuildStaffDutyRows(const DayRange& days, const std::string& departmentID,
                                            std::vector<StaffDutyRow>& rows)
{
    const CTimePeriodManager& periods = *CTimePeriodManager::Instance();

    // Many details share their texts: each text is numbered once, so that the details are put in order by comparing
    // small numbers, and each line is made once, in its place, where moving whole lines about would cost more.
    CPersonTexts persons;
    CTextRanks shifts, periodNames;
    std::unordered_map<std::string, int> periodNumbers;
    std::vector<DutyEntry> entries;
    const auto addEntry = [&](const AttendanceDetailParam& detail) {
        const auto [period, isNewPeriod] = periodNumbers.try_emplace(detail.Period);
        if (isNewPeriod)
            period->second = periodNames.Number(periods.GetTimePeriod(detail.Period).Name);
        const PersonInDepartment& person = persons.Get(detail.PersonGUID, detail.DepartmentGUID);
        entries.push_back({.Key = {person.Department, person.Name, detail.AttendenceDate, shifts.Number(detail.Shift),
                                   period->second},
                           .Place = entries.size(),
                           .CheckIn = detail.CheckInTime,
                           .CheckOut = detail.CheckOutTime});
    };
    const bool read =
        CAttendanceDetailManager::ForEachAttendanceDetail(departmentID, {}, days.First, days.Last, addEntry);

    for (CTextRanks* texts : {&persons.Departments, &persons.Names, &shifts, &periodNames})
        texts->Sort();
    for (DutyEntry& entry : entries) {
        auto& [department, name, day, shift, period] = entry.Key;
        department = persons.Departments.Rank(department);
        name = persons.Names.Rank(name);
        shift = shifts.Rank(shift);
        period = periodNames.Rank(period);
    }
    SortEntries(entries, persons.Departments.Count(), persons.Names.Count());

    rows.reserve(rows.size() + entries.size());
    for (const DutyEntry& entry : entries) {
        const auto& [department, name, day, shift, period] = entry.Key;
        rows.push_back({.Department = persons.Departments.TextOfRank(department),
                        .Name = persons.Names.TextOfRank(name),
                        .Date = day,
                        .Shift = shifts.TextOfRank(shift),
                        .PeriodName = periodNames.TextOfRank(period),
                        .CheckIn = entry.CheckIn,
                        .CheckOut = entry.CheckOut});
    }
    return read;
}

} // namespace Rollcall
