/*
 * Supplies the base page with the columns, the query and the report of the overtime list. A search
 * replaces m_rows on a worker thread, and the column functions then read their cells from it by
 * row number. With the base page's default order, descending by date, the latest overtime comes
 * first.
 */
#include "ui/statistics/OvertimeQueryWidget.h"

#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"

namespace Rollcall {
namespace {

using Overtime = OvertimeStatisticsParam;

// Starts with the three person columns of InitTableView and goes on in the order of the columns
// passed to it, so a column added there needs its number here too.
enum Column
{
    JobNumber,
    Name,
    Department,
    Date,
    Duration,
    Type
};

constexpr int TypeWidth = 190;

} // namespace

OvertimeQueryWidget::OvertimeQueryWidget(QWidget* parent)
    : CQueryPage({.WindowLabel = tr("Attendance Date"),
                  .TooEarlyText = tr("Only can search attendance overtime data in recent %1 months."),
                  .Export = {.Title = tr("Overtime Record"), .Caption = tr("Export Overtime Record")},
                  .SortColumn = Date},
                 parent)
{
    // Looks the row up in m_rows at each call, because every search replaces the records while the
    // columns stay.
    const auto type = [this](int row) { return GetOvertimeTypeText(m_rows[row].OvertimeType); };
    InitTableView(m_rows, {
                              DateColumn(tr("Date"), FieldOf(m_rows, &Overtime::OvertimeDate)),
                              MinutesColumn(tr("Overtime Duration"), FieldOf(m_rows, &Overtime::Duration)),
                              TextColumn(tr("Overtime Type"), type, TypeWidth),
                          });
}

// Without a default branch, a value outside the enumeration leaves the switch and gives an empty
// text.
QString OvertimeQueryWidget::GetOvertimeTypeText(OvertimeType type)
{
    switch (type) {
    case OvertimeType::Workday:
        return tr("Weekday Overtime");
    case OvertimeType::Weekend:
        return tr("Weekend Overtime");
    case OvertimeType::Holiday:
        return tr("Holiday Overtime");
    case OvertimeType::RestDay:
        return tr("Weekday Overtime(Nonworkday)");
    }
    return {};
}

bool OvertimeQueryWidget::QueryThread(const QueryCriteria& criteria)
{
    return COvertimeStatisticsManager::QueryOvertimeStatistics(criteria.DepartmentID, criteria.PersonID, criteria.Begin,
                                                               criteria.End, m_rows);
}

ListReport OvertimeQueryWidget::Report() const
{
    return {.Type = ReportType::OvertimeStatistics,
            .Title = {tr("Overtime Record")},
            .Columns = {{JobNumber, 104},
                        {Name, 232, 210},
                        {Department, 226, 210, true},
                        {Date, 99},
                        {Duration, 128},
                        {Type, 260}},
            .WeekendDateColumn = Date};
}

} // namespace Rollcall
