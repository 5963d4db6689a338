#include "ui/statistics/QueryPage.h"

#include "logical/database/DateHelpers.h"
#include "ui/common/Fields.h"
#include "ui/common/Messages.h"
#include "ui/common/SearchCondition.h"
#include "ui/common/Waiting.h"
#include "ui_QueryPage.h"

namespace Rollcall {

CQueryPage::CQueryPage(Setup setup, QWidget* parent)
    : QWidget(parent), m_setup(std::move(setup)), m_ui(std::make_unique<Ui_QueryPage>()),
      m_pModel(new CResultListModel(this))
{
    m_ui->setupUi(this);
    m_ui->label_7->setText(m_setup.WindowLabel);
    m_ui->label_6->setText(m_setup.WindowDash);
    AppendColon({m_ui->label_7, m_ui->label_8, m_ui->label_9});
    SetUpNameCriterion(m_ui->lineEdit_name);
    if (m_setup.Kind == Window::Dates) {
        for (QDateTimeEdit* edit : {m_ui->dateTimeEdit_begin, m_ui->dateTimeEdit_end})
            edit->setDisplayFormat("yyyy-MM-dd");
    }
    ResetWindow();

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

void CQueryPage::AddCriterion(const QString& label, QWidget* input)
{
    QGridLayout* grid = m_ui->criteriaLayout;
    const int row = grid->rowCount();
    grid->setRowMinimumHeight(row, m_ui->label_7->minimumHeight());
    grid->addWidget(new QLabel(label + ':'), row, 0);
    grid->addWidget(input, row, 1, 1, grid->columnCount() - 1);
}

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
    if (const QString refusal = CheckWindow(); !refusal.isEmpty()) {
        ShowNotice(refusal, this);
        return;
    }

    const auto moment = [this](const QDateTimeEdit* edit) -> TimeT {
        return m_setup.Kind == Window::Dates ? FromQDate(edit->date()) : edit->dateTime().toSecsSinceEpoch();
    };
    QueryCriteria criteria{.Begin = moment(m_ui->dateTimeEdit_begin), .End = moment(m_ui->dateTimeEdit_end)};
    if (GetSearchCondition(m_ui->comboBox_depart, m_ui->lineEdit_name, criteria.DepartmentID, criteria.PersonID))
        Search(criteria);
}

void CQueryPage::OnResetClicked()
{
    m_ui->comboBox_depart->SelectRoot();
    m_ui->lineEdit_name->clear();
    ResetWindow();
    m_pModel->SetRowCount(0);
}

QString CQueryPage::CheckOrder(const QDateTime& begin, const QDateTime& end) const
{
    return begin.date() > end.date() ? tr("Start date cannot be later than the end date.") : QString();
}

void CQueryPage::SetColumns(std::vector<ResultColumn> columns)
{
    m_pModel->SetColumns(std::move(columns));
    List().SetSortingEnabled(true, m_setup.SortColumn);
    List().GetTableView()->sortByColumn(m_setup.SortColumn, m_setup.SortOrder);
    m_pModel->SizeColumns(List().GetTableView());
}

void CQueryPage::ResetWindow()
{
    m_ui->dateTimeEdit_begin->setDateTime(QDateTime::fromSecsSinceEpoch(Today()));
    m_ui->dateTimeEdit_end->setDateTime(QDateTime::fromSecsSinceEpoch(EndOfDay(Today())));
}

QString CQueryPage::CheckWindow() const
{
    const QDateTime begin = m_ui->dateTimeEdit_begin->dateTime();
    if (QString refusal = CheckOrder(begin, m_ui->dateTimeEdit_end->dateTime()); !refusal.isEmpty())
        return refusal;
    const bool isTooEarly = begin.date() < QDate::currentDate().addMonths(-m_setup.Months);
    return isTooEarly ? m_setup.TooEarlyText.arg(m_setup.Months) : QString();
}

void CQueryPage::Search(const QueryCriteria& criteria)
{
    m_pModel->SetRowCount(0);
    m_company.Forget();
    m_criteria = criteria;
    if (!RunBehindWaitDialog(this, [this] { return QueryThread(m_criteria); })) {
        ShowQueryFailed(this);
        return;
    }

    m_pModel->SetRowCount(RecordCount());
    if (FoundNothing())
        ShowNotice(tr("No result."), this);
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
