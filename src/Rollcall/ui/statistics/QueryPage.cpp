/*
 * Runs the cycle that the query pages share: the criteria are read from the form, the list is
 * emptied, the derived page's QueryThread replaces its records behind a wait dialog, and the list
 * then gets RecordCount rows. The records stay in the derived page, so the row count is what tells
 * the view which of them it may read. A derived page sets its columns through InitTableView, which
 * ends in SetColumns.
 */
#include "ui/statistics/QueryPage.h"

#include "ui/common/Fields.h"
#include "ui/common/Waiting.h"
#include "ui_QueryPage.h"

namespace Rollcall {

namespace {

/// Builds the page's form, and gives the widgets of its criteria.
CQueryCriteria::Widgets BuildForm(Ui_QueryPage& form, QWidget* page)
{
    form.setupUi(page);
    return {form.comboBox_depart, form.lineEdit_name, form.dateTimeEdit_begin, form.dateTimeEdit_end};
}

} // namespace

// The order of the members matters: m_criteriaForm is built from m_setup and from the widgets that
// BuildForm creates in m_ui, so both must be declared before it. CheckOrder is wrapped in a
// lambda, so that a later call reaches the derived page's override.
CQueryPage::CQueryPage(Setup setup, QWidget* parent)
    : QWidget(parent), m_setup(std::move(setup)), m_ui(std::make_unique<Ui_QueryPage>()),
      m_criteriaForm(
          BuildForm(*m_ui, this),
          {.Kind = m_setup.Kind,
           .Months = m_setup.Months,
           .TooEarlyText = m_setup.TooEarlyText,
           .CheckOrder = [this](const QDateTime& begin, const QDateTime& end) { return CheckOrder(begin, end); }}),
      m_pModel(new CResultListModel(this))
{
    m_ui->label_7->setText(m_setup.WindowLabel);
    m_ui->label_6->setText(m_setup.WindowDash);
    AppendColon({m_ui->label_7, m_ui->label_8, m_ui->label_9});
    m_criteriaForm.SetUp();

    List().SetModel(m_pModel);
    List().GetTableView()->setSelectionMode(QAbstractItemView::ExtendedSelection);

    connect(m_ui->pushButton_searchProcess, &QPushButton::clicked, this, &CQueryPage::OnSearchClicked);
    connect(m_ui->lineEdit_name, &QLineEdit::returnPressed, this, &CQueryPage::OnSearchClicked);
    connect(m_ui->pushButton_reset, &QPushButton::clicked, this, &CQueryPage::OnResetClicked);
    connect(m_ui->toolButton_exportProcess, &QToolButton::clicked, this, &CQueryPage::OnExportClicked);
    connect(m_ui->toolButton_formProcess, &QToolButton::clicked, this, &CQueryPage::OnFormClicked);
}

CQueryPage::~CQueryPage()
{
    // The page's records are gone already, and a view still reads cells while it is being hidden.
    m_pModel->SetRowCount(0);
}

// The row number is taken once, before the grid grows, so that label and input share a row. The
// input spans all columns but the label's: 3 in a grid of 4.
void CQueryPage::AddCriterion(const QString& label, QWidget* input)
{
    QGridLayout* grid = m_ui->criteriaLayout;
    const int row = grid->rowCount();
    grid->setRowMinimumHeight(row, m_ui->label_7->minimumHeight());
    // Level with the first line of an input that wraps.
    auto* name = new QLabel(label + ':');
    name->setMinimumHeight(m_ui->label_7->minimumHeight());
    grid->addWidget(name, row, 0, Qt::AlignTop);
    grid->addWidget(input, row, 1, 1, grid->columnCount() - 1);
}

// Inserting at the position of the report button moves that button one place on.
void CQueryPage::AddListButton(QWidget* button)
{
    m_ui->titleBarLayout->insertWidget(m_ui->titleBarLayout->indexOf(m_ui->toolButton_formProcess), button);
    setTabOrder(m_ui->pushButton_reset, button);
}

HalvexGUIToolkit::CMultiPageTableView& CQueryPage::List() const
{
    return *m_ui->m_pProcessListView;
}

void CQueryPage::OnSearchClicked()
{
    if (const std::optional<QueryCriteria> criteria = m_criteriaForm.Read(this))
        Search(*criteria);
}

// Only the row count drops to zero; the derived page keeps its records until the next query
// replaces them.
void CQueryPage::OnResetClicked()
{
    m_criteriaForm.Reset();
    m_pModel->SetRowCount(0);
}

// Ignores the time of day, so a window within a single day is in order whatever its times are.
QString CQueryPage::CheckOrder(const QDateTime& begin, const QDateTime& end) const
{
    return begin.date() > end.date() ? tr("Start date cannot be later than the end date.") : QString();
}

// The sort column is a position among the columns, the three about the person included, so the
// columns must be set before the list is sorted.
void CQueryPage::SetColumns(std::vector<ResultColumn> columns)
{
    m_pModel->SetColumns(std::move(columns));
    List().SetSortingEnabled(true, m_setup.SortColumn);
    List().GetTableView()->sortByColumn(m_setup.SortColumn, m_setup.SortOrder);
    m_pModel->SizeColumns(List().GetTableView());
}

void CQueryPage::Search(const QueryCriteria& criteria)
{
    // Must come before the query starts, or the view could read records while the worker thread
    // replaces them.
    m_pModel->SetRowCount(0);
    m_company.Forget();
    // Kept apart from the form, so that a report names the period of the listed result even after
    // the user has edited the inputs.
    m_criteria = criteria;
    const auto list = [this] {
        m_pModel->SetRowCount(RecordCount());
        return !FoundNothing();
    };
    SearchBehindWaitDialog(
        this, [this] { return QueryThread(m_criteria); }, list, tr("No result."));
}

void CQueryPage::OnExportClicked()
{
    ExportList(this, List(), m_setup.Export);
}

void CQueryPage::OnFormClicked()
{
    ReportList(this, List(), Report());
}

} // namespace Rollcall
