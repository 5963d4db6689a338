/*
 * Turns clicks, the space bar and moves of the current index into signals, and repaints the
 * viewport when the focus mark on the current row may change. The table adds a column that takes
 * up spare width. Both this and the column that fits its contents are adjusted in resizeEvent, so
 * they follow the size of the view.
 */
#include "HalvexGUIToolkit/TreeView.h"

#include "HalvexGUIToolkit/TableDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace HalvexGUIToolkit {

namespace {

bool IsLink(const QModelIndex& index)
{
    // An invalid index has no data and counts as no link, so callers need not check first.
    return index.data(HyperlinkRole).toBool();
}

} // namespace

CTreeView::CTreeView(QWidget* parent) : QTreeView(parent)
{
    setItemDelegate(new CTableDelegate(this));
    setEditTriggers(NoEditTriggers);
    setUniformRowHeights(true);
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // over a link.
    setMouseTracking(true);
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        emit SignalClicked(index, IsLink(index) ? int{HyperlinkRole} : int{Qt::DisplayRole});
    });
}

void CTreeView::SetColumnResizeToContents(int column)
{
    m_fitsContents = true;
    header()->setStretchLastSection(false);
    // The least width makes the column fill the view. In a viewport of 300 pixels, contents of 200
    // get 300, while contents of 450 get 450 and the view scrolls.
    header()->setMinimumSectionSize(viewport()->width());
    // Before a model is set the header has no sections to address, so the mode then goes to the
    // header as a whole.
    if (column < header()->count())
        header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    else
        header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With 0 the visible rows alone are measured, which keeps long trees quick.
    header()->setResizeContentsPrecision(0);
}

void CTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    viewport()->update(); // the rows that gain and lose the focus mark
    emit SignalCurrentChanged(current, previous);
}

void CTreeView::focusInEvent(QFocusEvent* event)
{
    QTreeView::focusInEvent(event);
    viewport()->update();
}

void CTreeView::focusOutEvent(QFocusEvent* event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void CTreeView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex link = event->key() == Qt::Key_Space ? LinkOfCurrentRow() : QModelIndex();
    if (link.isValid())
        emit SignalClicked(link, HyperlinkRole);
    else
        QTreeView::keyPressEvent(event);
}

void CTreeView::mouseMoveEvent(QMouseEvent* event)
{
    viewport()->setCursor(IsLink(indexAt(event->pos())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTreeView::mouseMoveEvent(event);
}

void CTreeView::resizeEvent(QResizeEvent* event)
{
    if (m_fitsContents)
        header()->setMinimumSectionSize(viewport()->width());
    QTreeView::resizeEvent(event);
}

QModelIndex CTreeView::LinkOfCurrentRow() const
{
    // The first link by column number wins if a row has several.
    for (int column = 0; column < header()->count(); ++column) {
        if (const QModelIndex cell = currentIndex().siblingAtColumn(column); IsLink(cell))
            return cell;
    }
    return {};
}

CTableView::CTableView(QWidget* parent) : CTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAlternatingRowColors(true);
    header()->setSectionsMovable(false);
}

void CTableView::LetColumnGrow(int column, int maximumWidth)
{
    const int width = columnWidth(column);
    // The present width is the lower limit, and the upper limit is raised to it if need be, as
    // clamp needs them in order.
    m_growing = {column, width, std::max(width, maximumWidth), width};
    FitGrowingColumn();
}

void CTableView::resizeEvent(QResizeEvent* event)
{
    CTreeView::resizeEvent(event);
    // A width other than the one last given here means that the user has sized the column, and it
    // is left alone.
    if (m_growing && columnWidth(m_growing->Column) == m_growing->GivenWidth)
        FitGrowingColumn();
}

void CTableView::FitGrowingColumn()
{
    // While it is stretched, the last column hides the room that is left.
    header()->setStretchLastSection(false);
    // The room is what the other columns leave. With a viewport of 600, a header of 500 and this
    // column at 120, it is 220. With a viewport of 450 it is 70, so the column stays at its
    // minimum and the list scrolls.
    const int room = viewport()->width() - header()->length() + m_growing->GivenWidth;
    m_growing->GivenWidth = std::clamp(room, m_growing->MinimumWidth, m_growing->MaximumWidth);
    setColumnWidth(m_growing->Column, m_growing->GivenWidth);
    // A stretched last column would shrink below its least width, where the list should scroll instead.
    header()->setStretchLastSection(m_growing->Column != header()->count() - 1);
}

} // namespace HalvexGUIToolkit
