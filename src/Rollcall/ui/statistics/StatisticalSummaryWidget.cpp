/*
 * Lists attendance summaries in a table whose last columns follow the configured leave types.
 * OnResetModelHead builds the columns at the start and again whenever the type manager reports a
 * change, and notes where the main types stand, which Report needs later. A query turns the
 * calculator's map into rows, and remembers separately whether that map was empty.
 */
#include "ui/statistics/StatisticalSummaryWidget.h"

#include "HalvexGUIToolkit/TextConversion.h"
#include "logical/StaffDirectory.h"

namespace Rollcall {
namespace {

// Covers the fixed columns only; those of the leave types follow from Overtime + 1 on.
enum Column
{
    JobNumber,
    Name,
    Department,
    Due,
    Actual,
    Late,
    Early,
    Absent,
    Overtime
};

// The report has 9 fixed columns, so this number is reached with eight main leave types.
constexpr int ReportColumnCount = 17;
constexpr int ReportCountWidth = 75;

} // namespace

StatisticalSummaryWidget::StatisticalSummaryWidget(QWidget* parent)
    : CQueryPage({.WindowLabel = tr("Attendance Date"),
                  .WindowDash = u'\u2014',
                  .TooEarlyText = tr("Only can search attendance statistic data in recent %1 months."),
                  .Export = {.Title = tr("Statistical Summary"), .Caption = tr("Export Statistical Summary")},
                  .SortColumn = JobNumber,
                  .SortOrder = Qt::AscendingOrder},
                 parent)
{
    OnResetModelHead();
    CVacateTypeManager::Instance()->RegisterObserver(this);
}

// Unregisters first, while the members that a notification would use still exist.
StatisticalSummaryWidget::~StatisticalSummaryWidget()
{
    CVacateTypeManager::Instance()->UnregisterObserver(this);
}

// Runs the rebuild in the page's own thread: at once when the change is reported there, otherwise
// queued to its event loop.
void StatisticalSummaryWidget::OnVacateTypeChanged(VacateTypeChange)
{
    QMetaObject::invokeMethod(this, &StatisticalSummaryWidget::OnResetModelHead);
}

void StatisticalSummaryWidget::OnResetModelHead()
{
    std::vector<ResultColumn> columns = {
        NumberColumn(tr("Due"), FieldOf(m_rows, &StatisticsSummaryParam::Due)),
        NumberColumn(tr("Actual"), FieldOf(m_rows, &StatisticsSummaryParam::Actual)),
        NumberColumn(tr("Late"), FieldOf(m_rows, &StatisticsSummaryParam::Late)),
        NumberColumn(tr("Early"), FieldOf(m_rows, &StatisticsSummaryParam::Early)),
        NumberColumn(tr("Absent"), FieldOf(m_rows, &StatisticsSummaryParam::Absent)),
        NumberColumn(tr("Overtime"), FieldOf(m_rows, &StatisticsSummaryParam::Overtime)),
    };

    // Due is column 3 and six count columns come first, so the first main type gets 3 + 6 = 9. If
    // it has two sub types, they take 10 and 11, and the next main type gets 12.
    m_mainTypeColumns.clear();
    for (const VacateTypeConfigParam& type : CVacateTypeManager::Instance()->GetAllVacateTypes()) {
        m_mainTypeColumns.push_back(Due + static_cast<int>(columns.size()));
        columns.push_back(LeaveColumn(type.VacateMainType));
        for (const std::string& subType : SplitSubTypes(type.VacateSubType))
            columns.push_back(LeaveColumn(subType));
    }
    InitTableView(m_rows, columns);
}

// The function keeps its own copy of the name, because it outlives the list of types it was built
// from. A type that a person has no count for shows 0.
ResultColumn StatisticalSummaryWidget::LeaveColumn(const std::string& leaveType) const
{
    return NumberColumn(HalvexGUIToolkit::ConvertToUnicode(leaveType), [this, leaveType](int row) {
        const auto& counts = m_rows[row].VacateCounts;
        const auto found = counts.find(leaveType);
        return found == counts.end() ? 0 : found->second;
    });
}

bool StatisticalSummaryWidget::QueryThread(const QueryCriteria& criteria)
{
    SummaryMap summaries;
    if (!CStatisticsSummaryCalculator::CalcSummary(criteria.DepartmentID, criteria.PersonID, criteria.Begin,
                                                   criteria.End, summaries))
        return false;

    m_rows.clear();
    // Taken before the filter below: when summaries exist but all their persons are unknown to the
    // directory, the list is empty and yet the search counts as having found something.
    m_foundNothing = summaries.empty();
    for (auto& [key, summary] : summaries) {
        if (CStaffDirectory::Instance()->HasPerson(summary.PersonGUID))
            m_rows.push_back(std::move(summary));
    }
    return true;
}

ListReport StatisticalSummaryWidget::Report() const
{
    using Fondel::TimeUtil::TimeT2StrDate;
    // Criteria() holds the dates of the listed search, not what the form shows now.
    const std::string days = TimeT2StrDate(Criteria().Begin) + " - " + TimeT2StrDate(Criteria().End);
    ListReport report{.Type = ReportType::StatisticalSummary,
                      .Title = {tr("Statistical Summary"), QString::fromStdString(days)},
                      .Columns = {{JobNumber, 85}, {Name, 170, 200}, {Department, 170, 200, true}, {Due, 70}},
                      .PaddedColumnCount = ReportColumnCount};
    for (const int column : {Actual, Late, Early, Absent, Overtime})
        report.Columns.push_back({column, ReportCountWidth});
    for (const int column : m_mainTypeColumns)
        report.Columns.push_back({column, ReportCountWidth});
    return report;
}

} // namespace Rollcall
