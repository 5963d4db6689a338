#include "ui/report/builders/ReportSources.h"

#include <unordered_map>

namespace Rollcall {

bool CReportDataBuilder::BuildPunchReportRows(const DayRange& days, const PersonSet& persons,
                                              std::vector<PunchReportRow>& rows)
{
    {
        std::vector<PeriodDetail> details;
        if (!QueryPeriodDetails(days, persons, details) || !AddSwipes(persons, details))
            return false;

        std::unordered_map<std::string, std::unordered_map<TimeT, std::size_t>> rowOfPersonAndDay;
        CEmployeeLookup employees;
        for (PeriodDetail& source : details) {
            const AttendanceDetailParam& detail = source.Detail;
            const auto [row, isNew] =
                rowOfPersonAndDay[detail.PersonGUID].try_emplace(detail.AttendenceDate, rows.size());
            if (isNew)
                rows.push_back({employees.Get(detail.PersonGUID, detail.DepartmentGUID), detail.AttendenceDate});
            rows[row->second].Entries.push_back({std::move(source.Period), std::move(source.Swipes)});
        }
    }

    for (PunchReportRow& row : rows)
        std::ranges::sort(row.Entries, {}, [](const PunchEntry& entry) { return entry.Period.OnTime; });
    SortByEmployeeNumber(rows, [](const PunchReportRow& row) { return row.Date; });
    return true;
}

} // namespace Rollcall
