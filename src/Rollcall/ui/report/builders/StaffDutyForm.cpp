#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "ui/report/builders/ReportSources.h"

#include <numeric>
#include <tuple>
#include <unordered_map>

namespace Rollcall {

namespace {

/// Numbers each text in the order it is first met, and then gives each number the rank of its text among them all.
class CTextRanks
{
public:
    int Number(const std::string& text)
    {
        const auto [entry, isNew] = m_numbers.try_emplace(text, static_cast<int>(m_texts.size()));
        if (isNew)
            m_texts.push_back(&entry->first);
        return entry->second;
    }

    const std::string& Text(int number) const { return *m_texts[number]; }

    /// By the number of each text.
    std::vector<int> Ranks() const
    {
        std::vector<int> byRank(m_texts.size());
        std::iota(byRank.begin(), byRank.end(), 0);
        std::ranges::sort(byRank, [&](int a, int b) { return *m_texts[a] < *m_texts[b]; });
        std::vector<int> ranks(m_texts.size());
        for (int rank = 0; const int number : byRank)
            ranks[number] = rank++;
        return ranks;
    }

private:
    std::unordered_map<std::string, int> m_numbers;
    std::vector<const std::string*> m_texts; ///< by number; the map's keys stay where they are
};

/// What a line shows of a person in one department, as the numbers of its texts.
struct PersonInDepartment
{
    std::string DepartmentID;
    const EmployeeColumns* Employee = nullptr;
    int Department = 0;
    int Name = 0;
};

/// A detail as the form keeps it until the lines are in order: its texts by their numbers.
struct DutyEntry
{
    const PersonInDepartment* Person = nullptr;
    TimeT Date = 0;
    int Shift = 0;
    int Period = 0;
    TimeT CheckIn = 0;
    TimeT CheckOut = 0;
};

/// Finds each person's texts with one look-up by the person, since a person's details are nearly always filed under
/// one department; only a move to another costs more.
class CPersonTexts
{
public:
    const PersonInDepartment& Get(const std::string& personID, const std::string& departmentID)
    {
        PersonInDepartment*& last = m_lastOfPerson[personID];
        if (!last || last->DepartmentID != departmentID)
            last = &Find(personID, departmentID);
        return *last;
    }

    CTextRanks Departments;
    CTextRanks Names;

private:
    PersonInDepartment& Find(const std::string& personID, const std::string& departmentID)
    {
        const EmployeeColumns& employee = m_employees.Get(personID, departmentID);
        const auto [person, isNew] = m_ofEmployee.try_emplace(&employee);
        if (isNew) {
            person->second = {.DepartmentID = departmentID,
                              .Employee = &employee,
                              .Department = Departments.Number(employee.Department),
                              .Name = Names.Number(employee.Name)};
        }
        return person->second;
    }

    CEmployeeLookup m_employees; ///< whose records stay where they are, one for each person and department
    std::unordered_map<const EmployeeColumns*, PersonInDepartment> m_ofEmployee;
    std::unordered_map<std::string, PersonInDepartment*> m_lastOfPerson;
};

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
        entries.push_back({.Person = &persons.Get(detail.PersonGUID, detail.DepartmentGUID),
                           .Date = detail.AttendenceDate,
                           .Shift = shifts.Number(detail.Shift),
                           .Period = period->second,
                           .CheckIn = detail.CheckInTime,
                           .CheckOut = detail.CheckOutTime});
    };
    const bool read =
        CAttendanceDetailManager::ForEachAttendanceDetail(departmentID, {}, days.First, days.Last, addEntry);

    const std::vector<int> departmentRanks = persons.Departments.Ranks(), nameRanks = persons.Names.Ranks(),
                           shiftRanks = shifts.Ranks(), periodRanks = periodNames.Ranks();
    // The place of each entry breaks ties, so that equal keys keep their order.
    using Key = std::tuple<int, int, TimeT, int, int>;
    std::vector<std::pair<Key, std::size_t>> order;
    order.reserve(entries.size());
    for (std::size_t at = 0; const DutyEntry& entry : entries) {
        order.emplace_back(Key{departmentRanks[entry.Person->Department], nameRanks[entry.Person->Name], entry.Date,
                               shiftRanks[entry.Shift], periodRanks[entry.Period]},
                           at++);
    }
    std::ranges::sort(order);

    rows.reserve(rows.size() + order.size());
    for (const auto& [key, at] : order) {
        const DutyEntry& entry = entries[at];
        rows.push_back({.Department = entry.Person->Employee->Department,
                        .Name = entry.Person->Employee->Name,
                        .Date = entry.Date,
                        .Shift = shifts.Text(entry.Shift),
                        .PeriodName = periodNames.Text(entry.Period),
                        .CheckIn = entry.CheckIn,
                        .CheckOut = entry.CheckOut});
    }
    return read;
}

} // namespace Rollcall
