#include "ui/report/builders/ReportSources.h"

namespace Rollcall {

bool CReportDataBuilder::BuildFirstInLastOutRows(const DayRange& days, const PersonSet& persons,
                                                 std::vector<FirstInLastOutRow>& rows)
{
    std::vector<PeriodDetail> details;
    if (!QueryPeriodDetails(days, persons, details))
        return false;

    for (const PeriodDetail& detail : details)
        rows.push_back(detail.ToRow());
    SortByEmployeeNumber(rows, DayAndOnTime);
    return true;
}

} // namespace Rollcall
