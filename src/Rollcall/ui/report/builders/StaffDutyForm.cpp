#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "ui/report/builders/ReportSources.h"

#include <tuple>
#include <unordered_map>

namespace Rollcall {

namespace {

using TextRanks = std::unordered_map<std::string, int>;

/// Numbers the texts in their order.
void Rank(TextRanks& ranks)
{
    std::vector<TextRanks::value_type*> texts;
    for (auto& entry : ranks)
        texts.push_back(&entry);
    std::ranges::sort(texts, {}, [](const auto* entry) -> const std::string& { return entry->first; });
    for (int rank = 0; auto* entry : texts)
        entry->second = rank++;
}

} // namespace

bool CReportDataBuilder::BuildStaffDutyRows(const DayRange& days, const std::string& departmentID,
                                            std::vector<StaffDutyRow>& rows)
{
    const CTimePeriodManager& periods = *CTimePeriodManager::Instance();
    CEmployeeLookup employees;
    std::unordered_map<std::string, std::string> periodNames;
    const auto periodName = [&](const std::string& periodID) -> const std::string& {
        const auto [name, isNew] = periodNames.try_emplace(periodID);
        if (isNew)
            name->second = periods.GetTimePeriod(periodID).Name;
        return name->second;
    };
    const auto addRow = [&](const AttendanceDetailParam& detail) {
        const EmployeeColumns& employee = employees.Get(detail.PersonGUID, detail.DepartmentGUID);
        rows.push_back({.Department = employee.Department,
                        .Name = employee.Name,
                        .Date = detail.AttendenceDate,
                        .Shift = detail.Shift,
                        .PeriodName = periodName(detail.Period),
                        .CheckIn = detail.CheckInTime,
                        .CheckOut = detail.CheckOutTime});
    };
    const bool read =
        CAttendanceDetailManager::ForEachAttendanceDetail(departmentID, {}, days.First, days.Last, addRow);

    // Many rows share their texts; comparing the ranks of the texts is quicker than comparing the texts.
    TextRanks department, name, shift, period;
    for (const StaffDutyRow& row : rows) {
        department.try_emplace(row.Department);
        name.try_emplace(row.Name);
        shift.try_emplace(row.Shift);
        period.try_emplace(row.PeriodName);
    }
    for (TextRanks* ranks : {&department, &name, &shift, &period})
        Rank(*ranks);
    std::vector<std::tuple<int, int, TimeT, int, int>> keys;
    keys.reserve(rows.size());
    for (const StaffDutyRow& row : rows) {
        keys.emplace_back(department.at(row.Department), name.at(row.Name), row.Date, shift.at(row.Shift),
                          period.at(row.PeriodName));
    }
    SortRowsByKeys(rows, keys);
    return read;
}

} // namespace Rollcall
