/*
 * Shows the criteria that the chosen form needs, checks them and runs the form. A static table
 * ties each form's name to its criteria and to the method that generates it; the combo box is
 * filled from that table in order, so its current index is also the index of the row. Each
 * generating method hands Generate a report type, a range of days, a subject, a builder and a
 * layout. Generate builds the rows, lays them out as text and passes the lines on to
 * CProcessReport.
 */
#include "ui/report/StatisticsReportWidget.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "logical/config/AttendanceConfigManager.h"
#include "ui/common/Fields.h"
#include "ui/common/Messages.h"
#include "ui/report/FormLayout.h"
#include "ui/report/ProcessReport.h"
#include "ui_StatisticsReportWidget.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace Rollcall {

using Builder = CReportDataBuilder;

namespace {

// Decides which fields the page shows and which of them are checked. PersonsAndMonth takes its
// days from the month field, the other two from the begin and end dates.
enum class Criteria
{
    PersonsAndMonth,
    PersonsAndDays,
    DepartmentAndDays
};

/// `subject` is the persons or the department whose rows `build` makes.
template <class Row, class Subject>
void Generate(QWidget* page, ReportType type, const DayRange& days, const Subject& subject,
              bool (*build)(const DayRange&, const Subject&, std::vector<Row>&),
              FormData (*layOut)(const DayRange&, const std::vector<Row>&))
{
    // Row is deduced from both function pointers, so a builder and a layout for different rows do
    // not compile together.
    std::vector<Row> rows;
    // False stands for a failed query, an empty list for a query that found nothing; the user gets
    // a different notice for each.
    if (!build(days, subject, rows))
        return ShowQueryFailed(page);
    if (rows.empty())
        return ShowNotice(StatisticsReportWidget::tr("No record to generate form."), page);

    // The rows are let go before the report is made, which needs the memory of the lines alone.
    const FormData form = layOut(days, std::exchange(rows, {}));
    // The temporary that took over the rows lived only until the end of the statement above, so
    // their memory is free by now.
    CProcessReport::ProcessReport({form.Heading}, form.Lines, type, page);
}

// Early going is what remains after two tests, so a further kind would need a test of its own
// here.
ReportType ReportTypeOf(ContinuousKind kind)
{
    if (kind == ContinuousKind::Absent)
        return ReportType::ContinuousAbsentee;
    return kind == ContinuousKind::Late ? ReportType::ContinuousLate : ReportType::ContinuousEarlyGoing;
}

} // namespace

// A row of the table of forms.
struct StatisticsReportWidget::Form
{
    // The source text, only marked for translation in the table; the constructor translates it.
    const char* Name;
    Criteria Needs;
    // Takes no arguments: the method reads the criteria from the page when it runs.
    void (StatisticsReportWidget::*Generate)();
};

// The order is that of the combo box and has nothing to do with the numbers of ReportType: early
// going stands before late here and after it there. A new row appears on the page without a change
// to the constructor.
const StatisticsReportWidget::Form StatisticsReportWidget::Forms[] = {
    {QT_TR_NOOP("Month's Overtime Statistics Form"), Criteria::PersonsAndMonth,
     &StatisticsReportWidget::GenerateMonthOvertimeStatistics},
    {QT_TR_NOOP("Month's Overtime Detail Form"), Criteria::PersonsAndMonth,
     &StatisticsReportWidget::GenerateMonthOvertimeDetail},
    {QT_TR_NOOP("Month's Duty Summary Form"), Criteria::PersonsAndMonth,
     &StatisticsReportWidget::GenerateMonthDutySummary},
    {QT_TR_NOOP("Staff's On-Off Duty Form"), Criteria::DepartmentAndDays,
     &StatisticsReportWidget::GenerateStaffDutyForm},
    {QT_TR_NOOP("Department Attendance Summary Form"), Criteria::DepartmentAndDays,
     &StatisticsReportWidget::GenerateDepartmentSummaryForm},
    {QT_TR_NOOP("Punch Report"), Criteria::PersonsAndDays, &StatisticsReportWidget::GeneratePunchReport},
    {QT_TR_NOOP("Daily Report"), Criteria::PersonsAndDays, &StatisticsReportWidget::GenerateDailyReport},
    {QT_TR_NOOP("First-In Last-Out Report"), Criteria::PersonsAndDays,
     &StatisticsReportWidget::GenerateFirstInLastOutReport},
    {QT_TR_NOOP("Continuous Absentee Report"), Criteria::PersonsAndDays,
     &StatisticsReportWidget::GenerateContinuousReport<ContinuousKind::Absent>},
    {QT_TR_NOOP("Continuous Early Going Report"), Criteria::PersonsAndDays,
     &StatisticsReportWidget::GenerateContinuousReport<ContinuousKind::EarlyGoing>},
    {QT_TR_NOOP("Continuous Late Report"), Criteria::PersonsAndDays,
     &StatisticsReportWidget::GenerateContinuousReport<ContinuousKind::Late>},
    {QT_TR_NOOP("Monthly Performance Report"), Criteria::PersonsAndMonth,
     &StatisticsReportWidget::GenerateMonthlyPerformanceReport},
};

StatisticsReportWidget::StatisticsReportWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::StatisticsReportWidget>())
{
    // Creates the child widgets, so nothing in m_ui can be used before it.
    m_ui->setupUi(this);
    // Without this attribute a subclass of QWidget does not paint the background that a style
    // sheet gives it.
    setAttribute(Qt::WA_StyledBackground);
    AppendColon({m_ui->label_formType, m_ui->label_depart, m_ui->label_person, m_ui->label_date, m_ui->label_month});
    m_ui->lineEdit_person->OmitLastSeparator();
    // Filled before the signals are connected, so that adding items does not call
    // OnFormTypeChanged while the box is incomplete.
    for (const Form& form : Forms)
        m_ui->comboBox_formType->AddItem(tr(form.Name), tr(form.Name));

    connect(m_ui->lineEdit_person, &QLineEdit::textChanged, this,
            [this](const QString& names) { m_ui->lineEdit_person->setToolTip(HalvexGUIToolkit::PlainToolTip(names)); });
    connect(m_ui->pushButton_generateForm, &QPushButton::clicked, this, &StatisticsReportWidget::OnGenerateForm);
    // In Qt 5 the signal also exists with a text as its argument, so the version with the index
    // has to be named.
    connect(m_ui->comboBox_formType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StatisticsReportWidget::OnFormTypeChanged);
    // Brings the fields into line with the form chosen at the start, for which no signal arrives.
    OnFormTypeChanged();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
StatisticsReportWidget::~StatisticsReportWidget() = default;

void StatisticsReportWidget::OnFormTypeChanged()
{
    const auto showIf = [](bool shown, std::initializer_list<QWidget*> widgets) {
        for (QWidget* widget : widgets)
            widget->setVisible(shown);
    };
    // The four calls are independent and together set every field that depends on the form.
    // PersonsAndDays, for instance, hides the department and the month, and shows the persons and
    // both dates.
    const Criteria needs = ChosenForm().Needs;
    showIf(needs == Criteria::DepartmentAndDays, {m_ui->label_depart, m_ui->comboBox_depart});
    showIf(needs != Criteria::DepartmentAndDays, {m_ui->label_person, m_ui->lineEdit_person});
    showIf(needs == Criteria::PersonsAndMonth, {m_ui->label_month, m_ui->dateEdit_month});
    showIf(needs != Criteria::PersonsAndMonth,
           {m_ui->label_date, m_ui->dateEdit_beginDate, m_ui->label_line, m_ui->dateEdit_endDate});
}

void StatisticsReportWidget::OnGenerateForm()
{
    // The user has already been told what is wrong.
    if (!CheckCriteria())
        return;
    // Override cursors form a stack, so this one needs exactly one restore; the guard sees to it
    // on every way out, an exception included.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard(QGuiApplication::restoreOverrideCursor);
    (this->*ChosenForm().Generate)();
}

// Stops at the first criterion that fails and tells the user of that one alone.
bool StatisticsReportWidget::CheckCriteria()
{
    // Only fields that the form shows are tested, since a hidden one may still hold anything. The
    // same day as begin and end passes.
    const Criteria needs = ChosenForm().Needs;
    if (needs != Criteria::DepartmentAndDays && m_ui->lineEdit_person->GetPersonIDs().empty())
        ShowHint(m_ui->lineEdit_person, tr("Please choose person."));
    else if (needs == Criteria::DepartmentAndDays && m_ui->comboBox_depart->GetDepartmentID().empty())
        ShowHint(m_ui->comboBox_depart, QObject::tr("Please select department."));
    else if (needs != Criteria::PersonsAndMonth && ChosenDays().First > ChosenDays().Last)
        ShowNotice(tr("Start date cannot be later than the end date."), this);
    else
        return true;
    return false;
}

const StatisticsReportWidget::Form& StatisticsReportWidget::ChosenForm() const
{
    // Needs a current item. The index counts from 0 in the order in which the constructor added
    // the rows, so 3 is the staff's on-off duty form.
    return Forms[m_ui->comboBox_formType->currentIndex()];
}

PersonSet StatisticsReportWidget::ChosenPersons() const
{
    const std::vector<std::string>& personIDs = m_ui->lineEdit_person->GetPersonIDs();
    return {personIDs.begin(), personIDs.end()};
}

DayRange StatisticsReportWidget::ChosenDays() const
{
    // The ends may be in the wrong order here; CheckCriteria compares them before a form uses
    // them.
    return {FromQDate(m_ui->dateEdit_beginDate->date()), FromQDate(m_ui->dateEdit_endDate->date())};
}

DayRange StatisticsReportWidget::ChosenMonth() const
{
    // The range depends on the configured StartDateOfMonth as well as on the month chosen.
    return GetAttendanceMonth(m_ui->dateEdit_month->date(),
                              CAttendanceConfigManager::Instance()->GetBaseConfig().StartDateOfMonth);
}

void StatisticsReportWidget::GenerateMonthOvertimeStatistics()
{
    // One range serves both the builder and the layout, so the heading names the days for which
    // the rows were made.
    Generate(this, ReportType::MonthOvertimeStatistics, ChosenMonth(), ChosenPersons(),
             Builder::BuildMonthOvertimeStatisticsRows, CFormLayout::MonthOvertimeStatistics);
}

void StatisticsReportWidget::GenerateMonthOvertimeDetail()
{
    Generate(this, ReportType::MonthOvertimeDetail, ChosenMonth(), ChosenPersons(),
             Builder::BuildMonthOvertimeDetailRows, CFormLayout::MonthOvertimeDetail);
}

void StatisticsReportWidget::GenerateMonthDutySummary()
{
    Generate(this, ReportType::MonthDutySummary, ChosenMonth(), ChosenPersons(), Builder::BuildMonthDutySummaryRows,
             CFormLayout::MonthDutySummary);
}

void StatisticsReportWidget::GenerateStaffDutyForm()
{
    // The subject is a department's ID here instead of a set of persons; its type has to match the
    // builder's parameter exactly, as Generate deduces it from both.
    Generate(this, ReportType::StaffDuty, ChosenDays(), m_ui->comboBox_depart->GetDepartmentID(),
             Builder::BuildStaffDutyRows, CFormLayout::StaffDuty);
}

void StatisticsReportWidget::GenerateDepartmentSummaryForm()
{
    Generate(this, ReportType::DepartmentSummary, ChosenDays(), m_ui->comboBox_depart->GetDepartmentID(),
             Builder::BuildDepartmentSummaryRows, CFormLayout::DepartmentSummary);
}

void StatisticsReportWidget::GeneratePunchReport()
{
    Generate(this, ReportType::Punch, ChosenDays(), ChosenPersons(), Builder::BuildPunchReportRows, CFormLayout::Punch);
}

void StatisticsReportWidget::GenerateDailyReport()
{
    Generate(this, ReportType::Daily, ChosenDays(), ChosenPersons(), Builder::BuildDailyReportRows, CFormLayout::Daily);
}

void StatisticsReportWidget::GenerateFirstInLastOutReport()
{
    Generate(this, ReportType::FirstInLastOut, ChosenDays(), ChosenPersons(), Builder::BuildFirstInLastOutRows,
             CFormLayout::FirstInLastOut);
}

// Serves three forms. The kind is a template argument so that the lambdas can use it without a
// capture, as a lambda that captures does not convert to a function pointer. Forms takes the
// addresses of the instances, so the definition belongs in the same source file.
template <ContinuousKind kind>
void StatisticsReportWidget::GenerateContinuousReport()
{
    const auto build = [](const DayRange& days, const PersonSet& persons, std::vector<ContinuousRow>& rows) {
        return Builder::BuildContinuousRows(kind, days, persons, rows);
    };
    const auto layOut = [](const DayRange& days, const std::vector<ContinuousRow>& rows) {
        return CFormLayout::Continuous(kind, days, rows);
    };
    // The unary plus turns each lambda into a function pointer, from which Generate can deduce
    // Row; from the lambda's own type it could not.
    Generate(this, ReportTypeOf(kind), ChosenDays(), ChosenPersons(), +build, +layOut);
}

void StatisticsReportWidget::GenerateMonthlyPerformanceReport()
{
    Generate(this, ReportType::MonthlyPerformance, ChosenMonth(), ChosenPersons(), Builder::BuildMonthlyPerformanceRows,
             CFormLayout::MonthlyPerformance);
}

} // namespace Rollcall
