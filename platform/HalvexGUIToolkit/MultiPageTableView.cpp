/*
 * Turns the model's rows into one sorted and filtered list of row numbers, and shows a slice of it
 * through the page model. The sorted rows are kept in m_sortedRows, so that ListRows can filter
 * again without sorting, and ShowPage hands the slice to the view and the numbers to the page bar.
 * Resets, column changes and a new sort order go through Restart, which rebuilds at once; row and
 * data changes only start a timer that ends in DoPaging. While that timer runs the lists may be
 * out of date, so whatever reads them calls ShowPendingChanges first.
 */
#include "HalvexGUIToolkit/MultiPageTableView.h"

#include "HalvexGUIToolkit/PageBar.h"
#include "HalvexGUIToolkit/PageProxyModel.h"
#include "HalvexGUIToolkit/RowOrder.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace HalvexGUIToolkit {

namespace {

constexpr std::chrono::milliseconds GatheringTime{50};

// The view knows only the page it shows, so rows of other pages are never among the selected ones.
// They come in the page's order, as numbers of the source model.
std::vector<int> SelectedSourceRows(const QTreeView& view, const QAbstractProxyModel& page)
{
    std::vector<int> rows;
    for (int row = 0; row < page.rowCount(); ++row) {
        const QModelIndex index = page.index(row, 0);
        if (view.selectionModel()->isSelected(index) && page.mapToSource(index).isValid())
            rows.push_back(page.mapToSource(index).row());
    }
    return rows;
}

} // namespace

CMultiPageTableView::CMultiPageTableView(QWidget* parent)
    : QFrame(parent), m_pView(new CTableView(this)), m_pPage(new CPageProxyModel(this)), m_pBar(new CPageBar(this))
{
    m_pView->setModel(m_pPage);
    m_pView->setProperty("role", "flush");
    setFocusProxy(m_pView);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_pView, 1);
    column->addWidget(m_pBar);

    m_pendingChanges.setSingleShot(true);
    m_pendingChanges.setInterval(GatheringTime);
    connect(&m_pendingChanges, &QTimer::timeout, this, &CMultiPageTableView::DoPaging);
    connect(m_pView->header(), &QHeaderView::sortIndicatorChanged, this, &CMultiPageTableView::Restart);
    // The place is given without a scroll position, so a newly turned page starts at its top.
    connect(m_pBar, &CPageBar::SignalPageRequested, this, [this](int page) { ShowPlace({page}); });
}

void CMultiPageTableView::SetModel(QAbstractItemModel* model)
{
    // Without this, the former model's changes would go on rebuilding the list of the new one.
    if (GetModel())
        GetModel()->disconnect(this);
    m_pView->selectionModel()->clear();
    m_pPage->setSourceModel(model);
    if (model)
        Follow(model);
    Restart();
}

void CMultiPageTableView::SetTabOrderAfter(QWidget* previous)
{
    std::vector<QWidget*> controls = m_pBar->GetControls();
    controls.insert(controls.begin(), m_pView);
    // The exchange passes on the preceding control and remembers this one, which links the
    // controls pairwise: `previous` to the view, the view to the bar's first control, and so on.
    for (QWidget* control : controls)
        setTabOrder(std::exchange(previous, control), control);
}

QAbstractItemModel* CMultiPageTableView::GetModel() const
{
    return m_pPage->sourceModel();
}

void CMultiPageTableView::SetSortingEnabled(bool enabled, int column)
{
    m_pView->header()->setSectionsClickable(enabled);
    m_pView->header()->setSortIndicatorShown(enabled);
    {
        // With the signal let through, Restart would run here and again below. The call below is
        // needed in any case, since the indicator may keep its column while sorting is switched on
        // or off.
        const QSignalBlocker blocker(m_pView->header());
        m_pView->header()->setSortIndicator(column, Qt::AscendingOrder);
    }
    Restart();
}

void CMultiPageTableView::SetFilter(Filter filter)
{
    m_filter = std::move(filter);
    // A filter does not alter the order, so the sorted rows are kept and only filtered anew.
    ListRows();
    ShowPlace({});
}

void CMultiPageTableView::DoPaging()
{
    // Selection, current row and scroll position are noted before ShowPage clears them, and as
    // model rows, since view indexes do not outlast the rebuilding of the page.
    const std::vector<int> selected = SelectedSourceRows(*m_pView, *m_pPage);
    const int current = m_pPage->mapToSource(m_pView->currentIndex()).row();
    const int scrolled = m_pView->verticalScrollBar()->value();

    ListRows();
    ShowPage(m_page);

    QItemSelection selection;
    for (const int row : selected) {
        // A row that is no longer on the shown page has no index in the view, and drops out of the
        // selection.
        if (const QModelIndex index = ViewIndexOf(row); index.isValid())
            selection.select(index, index);
    }
    // NoUpdate moves the current row without selecting it; the selection is put back by the next
    // call.
    m_pView->selectionModel()->setCurrentIndex(ViewIndexOf(current), QItemSelectionModel::NoUpdate);
    m_pView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_pView->verticalScrollBar()->setValue(scrolled);
}

CMultiPageTableView::Place CMultiPageTableView::GetPlace() const
{
    return {m_page, m_pView->verticalScrollBar()->value()};
}

void CMultiPageTableView::ShowPlace(Place place)
{
    ShowPage(place.Page);
    m_pView->doItemsLayout(); // gives the scroll bar its range
    m_pView->verticalScrollBar()->setValue(place.Scrolled);
}

const std::vector<int>& CMultiPageTableView::GetListedRows()
{
    ShowPendingChanges();
    return m_listedRows;
}

std::vector<int> CMultiPageTableView::GetSelectedRows()
{
    ShowPendingChanges();
    return SelectedSourceRows(*m_pView, *m_pPage);
}

int CMultiPageTableView::GetCurrentRow()
{
    ShowPendingChanges();
    return m_pPage->mapToSource(m_pView->currentIndex()).row();
}

void CMultiPageTableView::SetCurrentRow(int row)
{
    const std::vector<int>& rows = GetListedRows();
    const auto found = std::ranges::find(rows, row);
    if (found == rows.end())
        return;
    // The position in the list, not the row number, decides the page: position 250 is on page 2,
    // counting from 0.
    if (const int page = static_cast<int>(found - rows.begin()) / PageSize; page != m_page)
        ShowPage(page);
    m_pView->selectionModel()->setCurrentIndex(ViewIndexOf(row),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_pView->scrollTo(ViewIndexOf(row));
}

QAbstractProxyModel* CMultiPageTableView::GetPageProxyModel() const
{
    return m_pPage;
}

void CMultiPageTableView::Follow(QAbstractItemModel* model)
{
    using Model = QAbstractItemModel;
    connect(model, &Model::modelReset, this, &CMultiPageTableView::Restart);
    connect(model, &Model::columnsInserted, this, &CMultiPageTableView::Restart);
    connect(model, &Model::columnsRemoved, this, &CMultiPageTableView::Restart);
    connect(model, &Model::rowsInserted, this, &CMultiPageTableView::OnRowsChanged);
    connect(model, &Model::rowsRemoved, this, &CMultiPageTableView::OnRowsChanged);
    connect(model, &Model::layoutChanged, this, &CMultiPageTableView::OnRowsChanged);
    connect(model, &Model::dataChanged, this, &CMultiPageTableView::OnDataChanged);
}

void CMultiPageTableView::OnDataChanged(const QModelIndex& first, const QModelIndex& last)
{
    // A change in the sort column can move rows, so the order is dropped too. Elsewhere it matters
    // only to a filter, which may now pass other rows. Without sorting SortColumn() is -1, which
    // lies in no range of valid columns.
    if (first.column() <= SortColumn() && SortColumn() <= last.column())
        OnRowsChanged();
    else if (m_filter && !m_pendingChanges.isActive())
        m_pendingChanges.start();
}

void CMultiPageTableView::OnRowsChanged()
{
    m_sortedRows.reset();
    // A running timer is not started again, so a steady stream of changes cannot put off the
    // display for ever.
    if (!m_pendingChanges.isActive())
        m_pendingChanges.start();
}

void CMultiPageTableView::Restart()
{
    m_sortedRows.reset();
    ListRows();
    ShowPlace({});
}

void CMultiPageTableView::ListRows()
{
    // Stopping the timer marks the list as current. If it still ran, ShowPage would find pending
    // changes and call DoPaging, which calls ShowPage again, without end.
    m_pendingChanges.stop();
    m_listedRows.clear();
    if (!GetModel())
        return;
    if (!m_sortedRows)
        m_sortedRows = SortRows(*GetModel(), SortColumn(), m_pView->header()->sortIndicatorOrder());
    std::ranges::copy_if(*m_sortedRows, std::back_inserter(m_listedRows),
                         [this](int row) { return !m_filter || m_filter(row); });
}

void CMultiPageTableView::ShowPage(int page)
{
    ShowPendingChanges();
    // The model may have been destroyed after its rows were listed; they then count as none.
    const int total = GetModel() ? static_cast<int>(m_listedRows.size()) : 0;
    // Rounds up, so 250 rows make 3 pages, and an empty list still has one. A page beyond the end,
    // as after many rows were removed, becomes the last one.
    const int pageCount = std::max(1, (total + PageSize - 1) / PageSize);
    m_page = std::clamp(page, 0, pageCount - 1);

    // A reset drops the selection silently; whoever follows it has to hear that it is gone.
    m_pView->selectionModel()->clear();
    const int first = m_page * PageSize;
    // Of 250 rows, page 2 gets positions 200 to 249. The clamped page keeps `first` from passing
    // the end of the list.
    m_pPage->ShowRows({m_listedRows.begin() + first, m_listedRows.begin() + std::min(total, first + PageSize)});
    m_pBar->Show(m_page, pageCount, total);
}

void CMultiPageTableView::ShowPendingChanges()
{
    if (m_pendingChanges.isActive())
        DoPaging();
}

QModelIndex CMultiPageTableView::ViewIndexOf(int row) const
{
    return GetModel() ? m_pPage->mapFromSource(GetModel()->index(row, 0)) : QModelIndex();
}

int CMultiPageTableView::SortColumn() const
{
    const QHeaderView* header = m_pView->header();
    // The header holds the sorting state: a hidden indicator means that no column sorts, whatever
    // section it still names.
    return header->isSortIndicatorShown() ? header->sortIndicatorSection() : -1;
}

} // namespace HalvexGUIToolkit
