#include "ui/report/builders/ReportSources.h"

namespace Rollcall {

namespace {

DailyReportRow ToDailyRow(PeriodDetail&& source)
{
    const AttendanceDetailParam& detail = source.Detail;
    DailyReportRow row{source.ToRow()};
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
    std::vector<PeriodDetail> details;
    if (!QueryPeriodDetails(days, persons, details) || !AddSwipes(persons, details))
        return false;

    rows.reserve(details.size());
    for (PeriodDetail& detail : details)
        rows.push_back(ToDailyRow(std::move(detail)));
    SortByEmployeeNumber(rows, DayAndOnTime);
    return true;
}

} // namespace Rollcall
