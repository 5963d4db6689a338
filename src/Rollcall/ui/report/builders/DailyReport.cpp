/*
 * Builds the daily report with one row per period detail. The details are queried first, then
 * given their swipes, and only then turned into rows, because the conversion moves the swipes out
 * of them. A failure in either of the first two steps returns before any row is added.
 */
#include "ui/report/builders/ReportSources.h"

namespace Rollcall {

namespace {

DailyReportRow ToDailyRow(PeriodDetail&& source, CEmployeeLookup& employees)
{
    // Refers into the source, which stays intact until its swipes are moved out as the last step.
    const AttendanceDetailParam& detail = source.Detail;
    DailyReportRow row{source.ToRow(employees)};
    row.WorkMinutes = detail.AttendanceDuration;
    row.OvertimeMinutes = detail.OvertimeDuration;
    row.LateMinutes = detail.LateDuration;
    row.EarlyMinutes = detail.EarlyDuration;
    row.AbsenceMinutes = detail.AbsenceDuration;
    row.LeaveMinutes = detail.VacateDuration;
    row.StatusCode = CReportDataBuilder::GetDayStatusCode({detail.StartWorkStatus, detail.EndWorkStatus}, row.Date);
    row.Swipes = std::move(source.Swipes);
    return row;
}

} // namespace

bool CReportDataBuilder::BuildDailyReportRows(const DayRange& days, const PersonSet& persons,
                                              std::vector<DailyReportRow>& rows)
{
    {
        std::vector<PeriodDetail> details;
        if (!QueryPeriodDetails(days, persons, details) || !AddSwipes(persons, details))
            return false;

        // Shared by all rows of this call.
        CEmployeeLookup employees;
        rows.reserve(rows.size() + details.size());
        for (PeriodDetail& detail : details)
            rows.push_back(ToDailyRow(std::move(detail), employees));
    }
    SortByEmployeeNumber(rows, DayAndOnTime);
    return true;
}

} // namespace Rollcall
