#pragma once

#include "ui/report/builders/ReportDataBuilder.h"

#include <QCoreApplication>
#include <QStringList>

namespace Rollcall {

/// The two data sources of a form, in the layout that its template in reports/ expects.
struct FormData
{
    QString Heading;
    QStringList Lines;
};

/// Puts the rows of the statistical forms into words.
class CFormLayout
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::StatisticsReportWidget)

public:
    // Previewed: PreviewLayouts.cpp
    static FormData MonthOvertimeStatistics(const DayRange& month, const std::vector<MonthOvertimeStatisticsRow>& rows);
    static FormData MonthOvertimeDetail(const DayRange& month, const std::vector<MonthOvertimeDetailRow>& rows);
    static FormData MonthDutySummary(const DayRange& month, const std::vector<MonthDutySummaryRow>& rows);
    static FormData StaffDuty(const DayRange& days, const std::vector<StaffDutyRow>& rows);
    static FormData DepartmentSummary(const DayRange& days, const std::vector<DepartmentSummaryRow>& rows);

    // Written to Excel: WorkbookLayouts.cpp
    static FormData Punch(const DayRange& days, const std::vector<PunchReportRow>& rows);
    static FormData Daily(const DayRange& days, const std::vector<DailyReportRow>& rows);
    static FormData FirstInLastOut(const DayRange& days, const std::vector<FirstInLastOutRow>& rows);
    static FormData Continuous(ContinuousKind kind, const DayRange& days, const std::vector<ContinuousRow>& rows);
    static FormData MonthlyPerformance(const DayRange& month, const std::vector<MonthlyPerformanceRow>& rows);

private:
    /// The number within its calendar month of each day, filled up to MaxDaysOfMonth fields.
    static QStringList DayNumbers(const DayRange& month, const QString& filler);
};

} // namespace Rollcall
