/*
 * Finds stretches of consecutive calendar days on which a person was absent, came late or left
 * early. Details that match the asked kind are gathered as a set of days per person and
 * department, and the runs found in that set become rows. If reading the details fails, the rows
 * built from what was read are still added, and only the return value tells.
 */
#include "ui/report/builders/ReportSources.h"

namespace Rollcall {

namespace {

bool Counts(ContinuousKind kind, const AttendanceDetailParam& detail)
{
    switch (kind) {
    case ContinuousKind::Absent:
        // One missing punch of the two is enough for the day to count.
        return detail.StartWorkStatus == WorkStatus::NoValidPunch || detail.EndWorkStatus == WorkStatus::NoValidPunch;
    case ContinuousKind::Late:
        return detail.StartWorkStatus == WorkStatus::Late;
    case ContinuousKind::EarlyGoing:
        return detail.EndWorkStatus == WorkStatus::EarlyLeave;
    }
    return false;
}

std::vector<DayRange> FindRuns(const std::set<TimeT>& days)
{
    // The set yields its days ascending and without duplicates, so comparing with the end of the
    // latest run is enough. Days 3, 4, 5 and 8 give the runs 3-5 and 8-8, and the second is
    // dropped below as a single day.
    std::vector<DayRange> runs;
    for (const TimeT day : days) {
        if (!runs.empty() && DaysBetween(day, runs.back().Last) == 1)
            runs.back().Last = day;
        else
            runs.push_back({day, day});
    }
    std::erase_if(runs, [](const DayRange& run) { return run.First == run.Last; });
    return runs;
}

} // namespace

bool CReportDataBuilder::BuildContinuousRows(ContinuousKind kind, const DayRange& days, const PersonSet& persons,
                                             std::vector<ContinuousRow>& rows)
{
    std::map<std::pair<std::string, std::string>, std::set<TimeT>> daysOfPersonInDepartment;
    const bool read = ForEachDetailOfPersons(days, persons, [&](const AttendanceDetailParam& detail) {
        if (Counts(kind, detail))
            daysOfPersonInDepartment[{detail.PersonGUID, detail.DepartmentGUID}].insert(detail.AttendenceDate);
    });

    for (const auto& [key, countingDays] : daysOfPersonInDepartment) {
        for (const DayRange& run : FindRuns(countingDays))
            rows.push_back({GetEmployeeColumns(key.first, key.second), run});
    }
    SortByEmployeeNumber(rows, [](const ContinuousRow& row) { return row.Days.First; });
    return read;
}

} // namespace Rollcall
