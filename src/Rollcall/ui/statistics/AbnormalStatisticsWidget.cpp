/*
 * Queries attendance anomalies for a department or person within a span of dates and times, and
 * lists them with their state, start, end and duration. The constructor describes the page to
 * CQueryPage and sets up columns that read from m_rows. QueryThread fills m_rows from the manager,
 * and Report gives the layout of the exported list by column number.
 */
#include "ui/statistics/AbnormalStatisticsWidget.h"

#include "logical/AttendanceStatistics/AbnormalStatisticsManager.h"
#include "logical/database/DateHelpers.h"

#include <QDateTime>

namespace Rollcall {
namespace {

using Anomaly = AbnormalStatisticsParam;

// InitTableView below gets its columns from State onwards. The values must match the places in the
// table, since the sort column and the report refer to them.
enum Column
{
    JobNumber,
    Name,
    Department,
    State,
    StartTime,
    EndTime,
    Duration
};

constexpr int StateWidth = 110;

// Whole minutes, rounded down but never less than one: 150 seconds show as 2, and 30 seconds as 1
// rather than 0.
qint64 ShownMinutes(const Anomaly& anomaly)
{
    return std::max<qint64>(1, (anomaly.EndTime - anomaly.StartTime) / SecondsPerMinute);
}

} // namespace

AbnormalStatisticsWidget::AbnormalStatisticsWidget(QWidget* parent)
    : CQueryPage({.Kind = Window::DatesAndTimes,
                  .WindowLabel = tr("Time"),
                  .TooEarlyText = tr("Only can search abnormal statistic data in recent %1 months."),
                  .Export = {.Title = tr("Attendance Anomaly Statistics"), .Caption = tr("Export Abnormal Statistics")},
                  .SortColumn = StartTime},
                 parent)
{
    InitTableView(m_rows,
                  {
                      StoredTextColumn(tr("Abnormal State"), FieldOf(m_rows, &Anomaly::AbnormalStatus), StateWidth),
                      TimeColumn(tr("Start Time"), FieldOf(m_rows, &Anomaly::StartTime)),
                      TimeColumn(tr("End Time"), FieldOf(m_rows, &Anomaly::EndTime)),
                      MinutesColumn(tr("Duration"), FieldOf(m_rows, ShownMinutes)),
                  });
}

QString AbnormalStatisticsWidget::CheckOrder(const QDateTime& begin, const QDateTime& end) const
{
    // Equal times are refused too, as they span nothing. An empty string means that the order is
    // accepted.
    return begin >= end ? tr("The start time should be earlier than the end time.") : QString();
}

bool AbnormalStatisticsWidget::QueryThread(const QueryCriteria& criteria)
{
    return CAbnormalStatisticsManager::QueryAbnormalStatistics(criteria.DepartmentID, criteria.PersonID, criteria.Begin,
                                                               criteria.End, m_rows);
}

ListReport AbnormalStatisticsWidget::Report() const
{
    return {.Type = ReportType::AbnormalStatistics,
            .Title = {tr("Attendance Anomaly Statistics")},
            .Columns = {{JobNumber, 93},
                        {Name, 227, 225},
                        {Department, 209, 210, true},
                        {State, 122, 120},
                        {StartTime, 122},
                        {EndTime, 116},
                        {Duration, 87}}};
}

} // namespace Rollcall
