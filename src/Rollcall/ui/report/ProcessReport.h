#pragma once

#include <QCoreApplication>
#include <QStringList>

class QWidget;

namespace Rollcall {

enum class ReportType
{
    OriginalRecord = 0,
    AbnormalStatistics = 1,
    OvertimeStatistics = 2,
    AttendanceDetail = 3,
    Leave = 4,
    FillCheck = 5,
    StatisticalSummary = 6,
    MonthOvertimeStatistics = 7,
    MonthOvertimeDetail = 8,
    StaffDuty = 9,
    DepartmentSummary = 10,
    MonthDutySummary = 11,
    Punch = 12,
    Daily = 13,
    FirstInLastOut = 14,
    ContinuousAbsentee = 15,
    ContinuousLate = 16,
    ContinuousEarlyGoing = 17,
    MonthlyPerformance = 18,
    Count ///< of the types above; no report
};

/// Runs a report's template: into a preview window, or into an Excel file in the site folder that is then opened.
class CProcessReport
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::CProcessReport)

public:
    /// The first data source holds the heading line, the second one line per record; see ReportEngine::JoinFields.
    /// A failure is logged and shown to the user.
    static void ProcessReport(const QStringList& dataSource1, const QStringList& dataSource2, ReportType type,
                              QWidget* parent);
};

} // namespace Rollcall
