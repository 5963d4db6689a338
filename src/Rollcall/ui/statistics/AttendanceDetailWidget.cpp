/*
 * Queries attendance details, lists them with their shift, period, statuses and durations, and
 * fills missing checks for selected rows. QueryThread puts the records into m_rows, from which the
 * columns, the status filter and the fill check all read by row number. The status boxes filter
 * the rows already loaded and start no new query. A fill check is planned from the selected rows,
 * stored together with the recalculation of its days, and then shown by searching again.
 */
#include "ui/statistics/AttendanceDetailWidget.h"

#include "HalvexGUIToolkit/FlowLayout.h"
#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "HalvexGUIToolkit/TextConversion.h"
#include "HalvexGUIToolkit/Widgets.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/calculation/Recalculation.h"
#include "logical/records/FillCheckManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "ui/common/Messages.h"
#include "ui/common/Waiting.h"
#include "ui/statistics/AddRapidFillCheckDlg.h"
#include "ui/statistics/WorkStatusColumn.h"

#include <QHBoxLayout>
#include <QRegularExpression>

#include <set>

namespace Rollcall {
namespace {

using Detail = AttendanceDetailParam;

// The values are places in the table, used by the sort column and the report. FirstDuration is the
// first of the duration columns that end the table.
enum Column
{
    JobNumber,
    Name,
    Department,
    Date,
    Shift,
    Period,
    StartStatus,
    EndStatus,
    CheckIn,
    CheckOut,
    FirstDuration
};

// Must equal the number of MinutesColumn entries in Columns(), because Report adds one column for
// each.
constexpr int DurationCount = 6;
constexpr int ShiftWidth = 240;
constexpr int PeriodWidth = 100;
constexpr int StatusBoxSpacing = 8;

ShownStatus StartStatusOf(const Detail& detail)
{
    return {detail.StartWorkStatus};
}

// Too little time worked is shown with the end status only; StartStatusOf leaves that part at its
// default.
ShownStatus EndStatusOf(const Detail& detail)
{
    return {detail.EndWorkStatus, detail.LackOfTime != 0};
}

} // namespace

AttendanceDetailWidget::AttendanceDetailWidget(QWidget* parent)
    : CQueryPage(
          {.WindowLabel = tr("Atendance Date"),
           .TooEarlyText = tr("Only can search attendance detail data in recent %1 months."),
           .Export = {.Title = tr("Attendance Detail"), .Caption = tr("Export Attendance Detail"), .InPieces = true},
           .SortColumn = Date},
          parent)
{
    InitTableView(m_rows, Columns());
    AddStatusBoxes();
    AddFillCheckButton();
}

std::vector<ResultColumn> AttendanceDetailWidget::Columns()
{
    // Reads m_rows at the time of the call, so the column follows each new query. It returns a
    // reference into m_periodNames, which holds only until QueryThread clears the names.
    const auto period = [this](int row) -> const QString& { return PeriodName(m_rows[row].Period); };
    return {
        DateColumn(tr("Date"), FieldOf(m_rows, &Detail::AttendenceDate)),
        StoredTextColumn(tr("Shift"), FieldOf(m_rows, &Detail::Shift), ShiftWidth),
        KeptTextColumn(tr("TimePeriod"), period, PeriodWidth),
        WorkStatusColumn(tr("Start Work Status"), FieldOf(m_rows, StartStatusOf)),
        WorkStatusColumn(tr("End Work Status"), FieldOf(m_rows, EndStatusOf)),
        TimeColumn(tr("Check In Time"), FieldOf(m_rows, &Detail::CheckInTime)),
        TimeColumn(tr("Check Out Time"), FieldOf(m_rows, &Detail::CheckOutTime)),
        MinutesColumn(tr("Late Duration"), FieldOf(m_rows, &Detail::LateDuration)),
        MinutesColumn(tr("Early Duration"), FieldOf(m_rows, &Detail::EarlyDuration)),
        MinutesColumn(tr("Attendance Duration"), FieldOf(m_rows, &Detail::AttendanceDuration)),
        MinutesColumn(tr("Absence Duration"), FieldOf(m_rows, &Detail::AbsenceDuration)),
        MinutesColumn(tr("Vacate Duration"), FieldOf(m_rows, &Detail::VacateDuration)),
        MinutesColumn(tr("Overtime Duration"), FieldOf(m_rows, &Detail::OvertimeDuration)),
    };
}

const QString& AttendanceDetailWidget::PeriodName(const std::string& periodID)
{
    // Found without a change to the names, so that several threads may read them once the list has kept them.
    if (const auto known = m_periodNames.find(periodID); known != m_periodNames.end())
        return known->second;
    // Reached once for each period ID after a query; later rows with the same period take the kept
    // name.
    const TimePeriodParam period = CTimePeriodManager::Instance()->GetTimePeriod(periodID);
    return m_periodNames.emplace(periodID, HalvexGUIToolkit::ConvertToUnicode(period.Name)).first->second;
}

void AttendanceDetailWidget::AddStatusBoxes()
{
    const std::tuple<WorkStatus, const char*, QString> boxes[] = {
        {WorkStatus::Normal, "m_pNormalCbx", tr("Normal")},
        {WorkStatus::NoValidPunch, "m_pAbsenteeCbx", tr("Absence")},
        {WorkStatus::Late, "m_pLateCbx", tr("Late")},
        {WorkStatus::EarlyLeave, "m_pEarlyCbx", tr("Early Leave")},
        {WorkStatus::Overtime, "m_pOvertimeCbx", tr("Overtime")},
        {WorkStatus::OnLeave, "m_pVacateCbx", tr("Vacate")},
        {WorkStatus::FilledCheckIn, "m_pFillcheckinCbx", tr("Fill Check In")},
        {WorkStatus::FilledCheckOut, "m_pFillcheckoutCbx", tr("Fill Check Out")},
        {WorkStatus::NotRequired, "m_pFreeFillcheckCbx", tr("Free Fill Check")},
    };

    // The boxes wrap on a narrow screen.
    auto* row = new QWidget(this);
    auto* layout = new HalvexGUIToolkit::CFlowLayout(row, StatusBoxSpacing);
    for (const auto& [status, objectName, text] : boxes) {
        auto* box = new HalvexGUIToolkit::CCheckBox(text, row);
        box->setObjectName(objectName);
        box->setFocusPolicy(Qt::ClickFocus);
        // Ticked before the signal is connected, so that building the boxes does not run the
        // filter while m_statusBoxes is still incomplete.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &AttendanceDetailWidget::OnFilterAttendanceType);
        layout->addWidget(box);
        m_statusBoxes[status] = box;
    }
    AddCriterion(tr("Attendance Status"), row);
}

void AttendanceDetailWidget::AddFillCheckButton()
{
    auto* button = new HalvexGUIToolkit::CToolPushButton(this);
    button->setObjectName("m_pToolButtonFillcheck");
    button->setText(tr("Fill check"));
    button->setIcon(QIcon(":/Corvane/Attendance/Images/Attendance/fill_check_in_statisticsUI.png"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setEnabled(false);
    AddListButton(button);

    const QItemSelectionModel* selection = List().GetTableView()->selectionModel();
    const auto followSelection = [button, selection] { button->setEnabled(selection->hasSelection()); };
    connect(selection, &QItemSelectionModel::selectionChanged, button, followSelection);
    // Qt clears the selection on a model reset without sending selectionChanged, so without this
    // connection the button could stay enabled with nothing selected.
    connect(selection->model(), &QAbstractItemModel::modelReset, button, followSelection);
    connect(button, &QToolButton::clicked, this, &AttendanceDetailWidget::OnFillcheckClicked);
}

// Two digits with a leading zero keep one token from being part of another: a status of 1 gives
// ATFilter01, which does not occur in ATFilter10, whereas ATFilter1 would.
QString AttendanceDetailWidget::GetFilterText(WorkStatus status)
{
    return QString("ATFilter%1").arg(static_cast<int>(status), 2, 10, QChar('0'));
}

void AttendanceDetailWidget::OnFilterAttendanceType()
{
    // The pattern begins with a text that no token holds, so that with every box cleared it lists nothing.
    QString pattern = "Filter All Attendance Type.";
    // Each ticked box adds an alternative to the pattern, so a status matches when its own box is
    // ticked.
    for (const auto& [status, box] : m_statusBoxes) {
        if (box->isChecked())
            pattern += '|' + GetFilterText(status);
    }
    // Matched once a status rather than twice a row.
    const QRegularExpression filter(pattern);
    std::set<WorkStatus> shown;
    for (const auto& [status, box] : m_statusBoxes) {
        if (filter.match(GetFilterText(status)).hasMatch())
            shown.insert(status);
    }
    // A row is listed when either of its statuses is chosen: one with a late start and a normal
    // end shows while Late or Normal is ticked. `shown` is captured by copy because the filter is
    // used after this function has returned.
    List().SetFilter([this, shown](int row) {
        return shown.contains(m_rows[row].StartWorkStatus) || shown.contains(m_rows[row].EndWorkStatus);
    });
}

void AttendanceDetailWidget::OnFillcheckClicked()
{
    AddRapidFillCheckDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The records are copied out of m_rows, so the plan does not depend on the list that the
    // search below replaces.
    std::vector<Detail> selected;
    for (const int row : List().GetSelectedRows())
        selected.push_back(m_rows[row]);

    RapidFillCheck fill;
    if (!PlanRapidFillCheck(selected, dialog.GetFillCheckType(), fill)) {
        ShowQueryFailed(this);
        return;
    }
    // Only defines the storing; it runs inside SaveBehindWaitDialog, together with the
    // recalculation of the planned days.
    const auto store = [&fill] { return CFillCheckManager::AddFillCheck(fill.Records); };
    // One entry for each record, so a person with several filled checks appears several times.
    std::vector<std::string> persons;
    for (const FillCheckRecord& record : fill.Records)
        persons.push_back(record.PersonGUID);
    // With nothing to fill, the function ends here without a wait dialog or a new search. A failed
    // save also leaves the list as it is.
    if (fill.Records.empty() ||
        !SaveBehindWaitDialog(this, store, RecalculableDays(fill.Days), WaitText::Processing, persons))
        return;

    // Remembered before the search, which fills the list anew, so that the user returns to the
    // same place afterwards.
    const auto place = List().GetPlace();
    OnSearchClicked();
    List().ShowPlace(place);
}

void AttendanceDetailWidget::OnResetClicked()
{
    CQueryPage::OnResetClicked();
    // Only a box that was cleared sends toggled here and runs the filter again; ticking a ticked
    // box does nothing.
    for (const auto& [status, box] : m_statusBoxes)
        box->setChecked(true);
}

bool AttendanceDetailWidget::QueryThread(const QueryCriteria& criteria)
{
    // Forgets the kept names, so that a period renamed since the last query shows its new name.
    m_periodNames.clear();
    return CAttendanceDetailManager::QueryAttendanceDetail(criteria.DepartmentID, criteria.PersonID, criteria.Begin,
                                                           criteria.End, m_rows);
}

ListReport AttendanceDetailWidget::Report() const
{
    ListReport report{.Type = ReportType::AttendanceDetail,
                      .Title = {tr("Attendance Detail")},
                      .Columns = {{JobNumber, 64},
                                  {Name, 140, 185},
                                  {Department, 145, 180, true},
                                  {Date, 64},
                                  {Shift, 87}, // whole: the shift's name comes last
                                  {Period, 87, 125},
                                  {StartStatus, 116, 155},
                                  {EndStatus, 110, 155},
                                  {CheckIn, 99},
                                  {CheckOut, 99}},
                      .WeekendDateColumn = Date};
    // Adds the duration columns behind CheckOut: FirstDuration is 10, so these are columns 10 to
    // 15, all of the same width.
    for (int duration = 0; duration < DurationCount; ++duration)
        report.Columns.push_back({FirstDuration + duration, 81});
    return report;
}

} // namespace Rollcall
