/*
 * Lists the check points in a table and adds, modifies and deletes them through the check point
 * manager. FillTable loads m_checkPoints and the model together, and row numbers taken from the
 * table serve as indexes into that vector, so it has to run again after a stored change. The check
 * box that makes all card readers valid is stored as soon as it is clicked, and the table is
 * disabled while it is set.
 */
#include "ui/settings/CheckPointWidget.h"

#include "HalvexGUIToolkit/TreeViewModel.h"
#include "Pellucor/PublicClientController.h"
#include "corvane/ZentDevice.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/CheckPointManager.h"
#include "logical/config/SettingsStore.h"
#include "logical/database/Rows.h"
#include "ui/common/Messages.h"
#include "ui/settings/CheckPointConfigDlg.h"
#include "ui/settings/ListPage.h"
#include "ui_CheckPointWidget.h"

namespace Rollcall {

using namespace HalvexGUIToolkit;

namespace {

// These number the columns from 0, so their order has to match the texts in Headers.
enum Column
{
    NameColumn,
    TypeColumn,
    DoorColumn,
    ReaderColumn,
    DescriptionColumn
};

QStringList Headers()
{
    return {QObject::tr("Check Point Name"), QObject::tr("Check Point Type"), QObject::tr("Door Position"),
            QObject::tr("Card Reader Name"), QObject::tr("Attendance Checking Point Description")};
}

QString ReaderName(const std::string& readerID)
{
    // Starts out empty. An ID still empty after the lookup is taken to mean that the reader is
    // offline or deleted.
    corvane::CardReaderInfo reader;
    CPublicClientController::Instance()->GetZentDeviceManager()->GetCardReaderInfo(reader, readerID);
    return reader.ID.empty() ? CheckPointWidget::tr("Card Reader offline or deleted")
                             : QString::fromStdString(reader.Name);
}

std::unique_ptr<CTreeViewItem> RowOf(const CheckPointParam& checkPoint)
{
    auto row = std::make_unique<CTreeViewItem>();
    row->SetText(NameColumn, QString::fromStdString(checkPoint.CheckPointName));
    row->SetText(TypeColumn, CheckPointTypeText(checkPoint.CheckPointType));
    row->SetText(DoorColumn, QString::fromStdString(checkPoint.DoorPosition));
    // The ID of a check point is that of its card reader, so it is enough to find the name.
    row->SetText(ReaderColumn, ReaderName(checkPoint.CheckPointID));
    // Line breaks become spaces in the table only: two lines "a" and "b" show as "a b", while
    // m_checkPoints keeps the text as stored.
    row->SetText(DescriptionColumn, QString::fromStdString(checkPoint.CheckPointDesc).replace('\n', ' '));
    return row;
}

} // namespace

CheckPointWidget::CheckPointWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_CheckPointWidget>()),
      m_pCheckPointModel(new CTreeViewModel(Headers(), this))
{
    m_ui->setupUi(this);
    CTableView* const view = m_ui->tableView_checkPoint->GetTableView();
    m_ui->tableView_checkPoint->SetModel(m_pCheckPointModel);
    m_ui->tableView_checkPoint->SetSortingEnabled(true, NameColumn);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FillTable();
    ShowAllReadersSetting();

    // Has to come after SetModel: a Qt view gets a new selection model with its model, and a
    // connection to the earlier one would no longer be heard.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CheckPointWidget::UpdateButtons);
    // clicked is emitted for the user's clicks but not for setChecked, so ShowAllReadersSetting
    // can set the box without causing another store.
    connect(m_ui->checkBox, &QCheckBox::clicked, this, &CheckPointWidget::OnCheckBoxChanged);
    connect(m_ui->toolButton_add, &QToolButton::clicked, this, &CheckPointWidget::OnAddBtnClicked);
    connect(m_ui->toolButton_mod, &QToolButton::clicked, this, &CheckPointWidget::OnModBtnClicked);
    connect(m_ui->toolButton_del, &QToolButton::clicked, this, &CheckPointWidget::OnDelBtnClicked);
}

CheckPointWidget::~CheckPointWidget() = default;

void CheckPointWidget::OnCheckBoxChanged(bool allReaders)
{
    const bool stored = ReportIfFailed(CAttendanceConfigManager::Instance()->SetAllCardReaderValid(allReaders), this);
    // Shows what the manager holds and not what was clicked, so the box does not simply keep the
    // new state when the store failed.
    ShowAllReadersSetting();
    if (stored && allReaders)
        ShowNotice(tr("Setting all Card Readers on/off work check point successful."), this);
    else if (stored)
        ShowNotice(tr("Cancel set all Card Readers on/off work check point, only Card Readers in table valid."), this);
}

void CheckPointWidget::OnAddBtnClicked()
{
    Edit({});
}

// Edit gets a copy of the ID, because it refills m_checkPoints and a reference into the vector
// would not outlive that.
void CheckPointWidget::OnModBtnClicked()
{
    const std::vector<int> rows = m_ui->tableView_checkPoint->GetSelectedRows();
    if (rows.empty())
        ShowNotice(tr("Please select a check point."), this);
    else if (rows.size() > 1)
        ShowNotice(tr("Only one check point can be selected."), this);
    else
        Edit(std::string(m_checkPoints.at(rows.front()).CheckPointID));
}

void CheckPointWidget::OnDelBtnClicked()
{
    const std::vector<int> rows = m_ui->tableView_checkPoint->GetSelectedRows();
    if (rows.empty()) {
        ShowNotice(tr("Delete failed, no check point was selected."), this);
        return;
    }
    if (!Confirm(tr("Delete the attendance checking point?"), this))
        return;

    // m_checkPoints stays unchanged until FillTable, so the row numbers remain right while several
    // entries are deleted one after another.
    const auto remove = [this](int row) {
        return CCheckPointManager::Instance()->DeleteCheckPoint(m_checkPoints.at(row).CheckPointID);
    };
    if (!ReportIfFailed(WriteEach(rows, remove), this))
        return;
    FillTable();
    ShowNotice(tr("The attendance checking point is deleted."), this);
}

void CheckPointWidget::Edit(const std::string& checkPointID)
{
    CheckPointConfigDlg dialog(checkPointID, this);
    // Runs at each confirm that passes CheckInput. A refusal is shown at its field in the dialog,
    // a failed store is reported as a message, and both give false, which keeps the dialog open
    // with the input.
    const auto save = [&] {
        const CheckPointOutcome outcome = SaveCheckPoint(checkPointID, dialog.GetCheckPoint());
        return outcome.Refusal ? dialog.ShowRefusal(*outcome.Refusal) : ReportIfFailed(outcome.Stored, this);
    };
    if (!dialog.Run(save))
        return;
    FillTable();
    // The reloaded list may hold the entry at another place, so it is searched for by the values
    // in the dialog. The ID would not do when adding, where checkPointID is empty. Found as the
    // fourth record, it gives row 3.
    const auto saved = std::ranges::find(m_checkPoints, dialog.GetCheckPoint());
    m_ui->tableView_checkPoint->SetCurrentRow(static_cast<int>(saved - m_checkPoints.begin()));
}

void CheckPointWidget::FillTable()
{
    m_checkPoints = CCheckPointManager::Instance()->GetAllCheckPoints();
    CTreeViewModel::Items rows;
    std::ranges::transform(m_checkPoints, std::back_inserter(rows), RowOf);
    m_pCheckPointModel->SetItems(std::move(rows));
    CTableView& view = *m_ui->tableView_checkPoint->GetTableView();
    FitColumns(view, {130, 130, 130, 130, 130});
    view.LetColumnGrow(DescriptionColumn, QWIDGETSIZE_MAX);
    // A model reset drops the selection without emitting selectionChanged, and the first call
    // comes before the constructor connects that signal, so the buttons are updated directly.
    UpdateButtons();
}

void CheckPointWidget::ShowAllReadersSetting()
{
    const bool allReaders = CAttendanceConfigManager::Instance()->IsAllCardReaderValid();
    m_ui->checkBox->setChecked(allReaders);
    m_ui->toolButton_add->setEnabled(!allReaders);
    m_ui->tableView_checkPoint->setEnabled(!allReaders);
    // Clearing a selection emits selectionChanged, through which UpdateButtons adjusts the modify
    // and delete buttons; only the add button is set here. The selection model exists only once
    // the view has its model, so the constructor calls SetModel first.
    m_ui->tableView_checkPoint->GetTableView()->selectionModel()->clear();
}

void CheckPointWidget::UpdateButtons()
{
    EnableForSelection(*m_ui->tableView_checkPoint->GetTableView(), m_ui->toolButton_mod, m_ui->toolButton_del);
}

} // namespace Rollcall
