/*
 * Splits the time periods between a pool list and a chosen list. The set m_chosenIDs is the single
 * state behind both: SetChosen replaces it, MoveCurrent toggles one ID in it, and FillLists
 * rebuilds both models from it. m_periods is read once, in the constructor, and gives both lists
 * and the result of GetChosen their order.
 */
#include "ui/schedule/TimePeriodChooser.h"

#include "controller/ModelMananger.h"
#include "logical/database/DateHelpers.h"
#include "schedule/TimePeriodView.h"
#include "ui_TimePeriodChooser.h"

namespace Rollcall {

namespace {

QStandardItem* NewItem(TimeT onTime, const TimePeriodItem& period)
{
    const QString hours = HalvexGUIToolkit::FormatTimeSpan(ToQTime(onTime), ToQTime(period.OffTime));
    auto* item = new QStandardItem(QString::fromStdString(period.Name) + ' ' + hours);
    // The lists' delegate shows a tool tip as plain text.
    item->setToolTip(item->text());
    item->setData(QString::fromStdString(period.ID), CTimePeriodModel::IDRole);
    return item;
}

} // namespace

CTimePeriodChooser::CTimePeriodChooser(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_TimePeriodChooser>())
{
    m_ui->setupUi(this);
    m_poolModel.setHorizontalHeaderLabels({tr("time periods list")});
    m_chosenModel.setHorizontalHeaderLabels({tr("time periods use possibly")});
    m_ui->treeView_noUse->setModel(&m_poolModel);
    m_ui->treeView_inUse->setModel(&m_chosenModel);
    // A long name must not hide the hours behind it.
    for (QTreeView* list : {m_ui->treeView_noUse, m_ui->treeView_inUse})
        list->setTextElideMode(Qt::ElideMiddle);

    CModelMananger::Instance()->GetTimePeriodList(m_periods);
    FillLists();

    connect(m_ui->pushButton_add, &QPushButton::clicked, this, &CTimePeriodChooser::OnAddBtnClicked);
    connect(m_ui->treeView_noUse, &QTreeView::doubleClicked, this, &CTimePeriodChooser::OnAddBtnClicked);
    connect(m_ui->pushButton_remove, &QPushButton::clicked, this, &CTimePeriodChooser::OnRemoveBtnClicked);
    connect(m_ui->treeView_inUse, &QTreeView::doubleClicked, this, &CTimePeriodChooser::OnRemoveBtnClicked);
}

CTimePeriodChooser::~CTimePeriodChooser() = default;

void CTimePeriodChooser::SetChosen(const std::vector<std::string>& periodIDs)
{
    // The set drops duplicates and the given order.
    m_chosenIDs = {periodIDs.begin(), periodIDs.end()};
    FillLists();
}

std::vector<std::string> CTimePeriodChooser::GetChosen() const
{
    // Walking m_periods rather than the set gives the list's order and leaves out IDs that match
    // no period.
    std::vector<std::string> chosen;
    for (const auto& [onTime, period] : m_periods) {
        if (m_chosenIDs.contains(period.ID))
            chosen.push_back(period.ID);
    }
    return chosen;
}

void CTimePeriodChooser::OnAddBtnClicked()
{
    MoveCurrent(m_ui->treeView_noUse);
}

void CTimePeriodChooser::OnRemoveBtnClicked()
{
    MoveCurrent(m_ui->treeView_inUse);
}

void CTimePeriodChooser::MoveCurrent(QTreeView* from)
{
    // An invalid index has row -1, so nothing happens without a current row.
    const int row = from->currentIndex().row();
    if (row < 0)
        return;
    const std::string id = from->currentIndex().data(CTimePeriodModel::IDRole).toString().toStdString();
    // erase returns 0 if the ID was not chosen; the row then comes from the pool and the ID is
    // added. So one method serves both directions.
    if (m_chosenIDs.erase(id) == 0)
        m_chosenIDs.insert(id);
    // Removes the current row, so row number and ID are read beforehand. After the last of four
    // rows is moved, min(3, 2) makes row 2 current; after the only one, min(0, -1) gives an
    // invalid index and no current row.
    FillLists();

    // The next click on the arrow moves the row that took its place.
    from->setCurrentIndex(from->model()->index(std::min(row, from->model()->rowCount() - 1), 0));
}

void CTimePeriodChooser::FillLists()
{
    // Removes the rows but keeps the header labels, which clear() would drop too.
    m_poolModel.setRowCount(0);
    m_chosenModel.setRowCount(0);
    for (const auto& [onTime, period] : m_periods)
        (m_chosenIDs.contains(period.ID) ? m_chosenModel : m_poolModel).appendRow(NewItem(onTime, period));
}

} // namespace Rollcall
