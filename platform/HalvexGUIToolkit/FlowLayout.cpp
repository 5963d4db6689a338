/*
 * Arranges layout items in lines that wrap at the available width. A single routine, Arrange,
 * walks the items and either places them or only adds up their sizes, so the height that
 * heightForWidth reports and the positions that setGeometry gives come from the same arithmetic.
 * The layout owns the items passed to addItem until takeAt hands them back, and the destructor
 * deletes those that are left. Items that report themselves empty, such as hidden widgets, take
 * neither room nor spacing.
 */
#include "HalvexGUIToolkit/FlowLayout.h"

#include <QWidget>

namespace HalvexGUIToolkit {

CFlowLayout::CFlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing)
{
    setContentsMargins({});
}

CFlowLayout::~CFlowLayout()
{
    for (QLayoutItem* item : m_items)
        delete item;
}

void CFlowLayout::addItem(QLayoutItem* item)
{
    m_items.push_back(item);
}

int CFlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* CFlowLayout::itemAt(int index) const
{
    // Qt walks a layout by counting up until it gets null, so an index past the end has to be
    // answered and not asserted.
    return index >= 0 && index < count() ? m_items[index] : nullptr;
}

QLayoutItem* CFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* taken = m_items[index];
    m_items.erase(m_items.begin() + index);
    return taken;
}

Qt::Orientations CFlowLayout::expandingDirections() const
{
    return {};
}

bool CFlowLayout::hasHeightForWidth() const
{
    return true;
}

int CFlowLayout::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize CFlowLayout::minimumSize() const
{
    QSize size;
    // The largest single item is enough, since at the narrowest each item can stand on a line of
    // its own.
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize CFlowLayout::sizeHint() const
{
    // As wide as one line of everything, which is what it shows where there is room.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? m_horizontalSpacing : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void CFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Lines that need less height than they are given stand in its middle, as one row of a box layout would.
    const int spare = std::max(0, rect.height() - Arrange(rect, false));
    // Adding the same amount to top and bottom moves the rectangle without resizing it: of 100
    // given and 60 used, 40 are spare and the lines move down by 20.
    Arrange(rect.adjusted(0, spare / 2, 0, spare / 2), true);
}

int CFlowLayout::Arrange(const QRect& rect, bool isPlacing) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        // The first item of a line never wraps, which would only leave an empty line above it.
        // QRect::right() is one less than the true edge, hence the + 1: in a width of 100, two
        // items of 47 with a spacing of 6 end at exactly 100 and share the line.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + m_verticalSpacing;
            lineHeight = 0;
        }
        if (isPlacing)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + m_horizontalSpacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y already includes the top margin, so only the bottom one is added.
    return y + lineHeight - rect.y() + margins.bottom();
}

} // namespace HalvexGUIToolkit
