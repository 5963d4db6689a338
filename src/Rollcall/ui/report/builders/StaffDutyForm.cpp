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

} // namespace

bool CReportDataBuilder::BuildStaffDutyRows(const DayRange& days, const std::string& departmentID,
                                            std::vector<StaffDutyRow>& rows)
{
    const CTimePeriodManager& periods = *CTimePeriodManager::Instance();
    CEmployeeLookup employees;

    // Many rows share their texts: each text is numbered once, as its row is made, so that the rows are put in order
    // by comparing small numbers, where comparing texts or looking each up again would cost more than the rest.
    CTextRanks departments, names, shifts, periodNames;
    struct PeriodNamed
    {
        std::string Name;
        int Number = 0;
    };
    std::unordered_map<std::string, PeriodNamed> periodsNamed;
    std::unordered_map<const EmployeeColumns*, std::pair<int, int>> employeeNumbers;
    using Key = std::tuple<int, int, TimeT, int, int>;
    std::vector<Key> keys;
    const auto addRow = [&](const AttendanceDetailParam& detail) {
        const EmployeeColumns& employee = employees.Get(detail.PersonGUID, detail.DepartmentGUID);
        const auto [numbers, isNewEmployee] = employeeNumbers.try_emplace(&employee);
        if (isNewEmployee)
            numbers->second = {departments.Number(employee.Department), names.Number(employee.Name)};
        const auto [period, isNewPeriod] = periodsNamed.try_emplace(detail.Period);
        if (isNewPeriod) {
            period->second.Name = periods.GetTimePeriod(detail.Period).Name;
            period->second.Number = periodNames.Number(period->second.Name);
        }
        keys.emplace_back(numbers->second.first, numbers->second.second, detail.AttendenceDate,
                          shifts.Number(detail.Shift), period->second.Number);
        rows.push_back({.Department = employee.Department,
                        .Name = employee.Name,
                        .Date = detail.AttendenceDate,
                        .Shift = detail.Shift,
                        .PeriodName = period->second.Name,
                        .CheckIn = detail.CheckInTime,
                        .CheckOut = detail.CheckOutTime});
    };
    const bool read =
        CAttendanceDetailManager::ForEachAttendanceDetail(departmentID, {}, days.First, days.Last, addRow);

    const std::vector<int> departmentRanks = departments.Ranks(), nameRanks = names.Ranks(),
                           shiftRanks = shifts.Ranks(), periodRanks = periodNames.Ranks();
    std::vector<std::pair<Key, std::size_t>> keyed;
    keyed.reserve(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const auto& [department, name, date, shift, period] = keys[row];
        keyed.emplace_back(
            Key{departmentRanks[department], nameRanks[name], date, shiftRanks[shift], periodRanks[period]}, row);
    }
    SortRowsByKeyed(rows, keyed);
    return read;
}

} // namespace Rollcall
