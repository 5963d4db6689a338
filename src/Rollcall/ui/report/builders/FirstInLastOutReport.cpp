/*
 * Turns the period details of the chosen persons and days directly into rows, one per detail, and
 * sorts them by employee number, day and on-time. A failed query leaves the rows untouched.
 */
#include "ui/report/builders/ReportSources.h"

namespace Rollcall {

bool CReportDataBuilder::BuildFirstInLastOutRows(const DayRange& days, const PersonSet& persons,
                                                 std::vector<FirstInLastOutRow>& rows)
{
    {
        std::vector<PeriodDetail> details;
        if (!QueryPeriodDetails(days, persons, details))
            return false;

        CEmployeeLookup employees;
        rows.reserve(rows.size() + details.size());
        for (const PeriodDetail& detail : details)
            rows.push_back(detail.ToRow(employees));
    }
    SortByEmployeeNumber(rows, DayAndOnTime);
    return true;
}

} // namespace Rollcall
