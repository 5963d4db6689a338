/*
 * Adapts cells through the hooks of the styled delegate. The base class uses initStyleOption, and
 * through it displayText, both to paint and to compute a size hint, so text and font set there
 * count in both. On top of that, paint adds the focus mark and the picture, and helpEvent compares
 * the size hint with the cell to see whether the text is cut.
 */
#include "HalvexGUIToolkit/TableDelegate.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/ItemDataRole.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace HalvexGUIToolkit {

namespace {

// Kept free to the left of a picture and on both sides of a shortened path: a cell of 200 pixels
// leaves a path 184.
constexpr int TextMargin = 8;

/// Drops whole levels from the front of a path until it fits, but never the last.
QString ShortenPath(const QString& path, const QFontMetrics& metrics, int width)
{
    // "jobs/2021/a.txt" becomes "…/2021/a.txt" and then "…/a.txt". There the slashes end, and so
    // does the loop, even if the text is still too wide.
    QString shown = path;
    for (int cut = path.indexOf('/'); cut >= 0 && metrics.horizontalAdvance(shown) > width;
         cut = path.indexOf('/', cut + 1))
        shown = "…" + path.mid(cut);
    return shown;
}

} // namespace

QString CTableDelegate::displayText(const QVariant& value, const QLocale&) const
{
    // As it is exported: a job number gets no thousands separators.
    return value.toString().replace('\n', ' ');
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The keyboard's place is the whole current row, not only its first cell.
    QStyleOptionViewItem cell = option;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget); view && view->hasFocus()) {
        const QModelIndex current = view->currentIndex();
        // Row numbers repeat under different parents in a tree, so the parent has to match too.
        if (current.row() == index.row() && current.parent() == index.parent())
            cell.state |= QStyle::State_HasFocus;
    }
    QStyledItemDelegate::paint(painter, cell, index);

    // Drawn after the cell, whose background would otherwise cover it.
    if (const auto picture = index.data(PixmapRole).value<QPixmap>(); !picture.isNull())
        option.widget->style()->drawItemPixmap(painter, option.rect.adjusted(TextMargin, 0, 0, 0),
                                               Qt::AlignLeft | Qt::AlignVCenter, picture);
}

bool CTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);

    QString text = index.data(Qt::ToolTipRole).toString();
    QStyleOptionViewItem uncut = option;
    // The invalid rectangle keeps initStyleOption from shortening a path. The size hint is then
    // that of the full text; a shortened path would seem to fit and get no tool tip.
    uncut.rect = {};
    if (text.isEmpty() && sizeHint(uncut, index).width() > option.rect.width())
        text = index.data().toString();
    QToolTip::showText(event->globalPos(), PlainToolTip(text), view->viewport(), option.rect);
    return true;
}

void CTableDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);

    if (index.data(PathRole).toBool() && option->rect.isValid())
        option->text = ShortenPath(option->text, option->fontMetrics, option->rect.width() - 2 * TextMargin);
    if (index.data(HyperlinkRole).toBool()) {
        option->font.setUnderline(true);
        // The disabled group is left out, so a link in a disabled view looks disabled.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            option->palette.setBrush(group, QPalette::Text, option->palette.link());
    }
    // The selection is a light tint, on which every text keeps its colour.
    option->palette.setBrush(QPalette::HighlightedText, option->palette.text());
}

} // namespace HalvexGUIToolkit
