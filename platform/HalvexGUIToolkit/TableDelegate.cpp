#include "HalvexGUIToolkit/TableDelegate.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/ItemDataRole.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace HalvexGUIToolkit {

QString CTableDelegate::displayText(const QVariant& value, const QLocale&) const
{
    // As it is exported: a job number gets no thousands separators.
    return value.toString().replace('\n', ' ');
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);

    constexpr int TextMargin = 8;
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
    if (text.isEmpty() && sizeHint(option, index).width() > option.rect.width())
        text = index.data().toString();
    QToolTip::showText(event->globalPos(), PlainToolTip(text), view->viewport(), option.rect);
    return true;
}

void CTableDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);

    if (index.data(PathRole).toBool())
        option->textElideMode = Qt::ElideLeft;
    if (index.data(HyperlinkRole).toBool()) {
        option->font.setUnderline(true);
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            option->palette.setBrush(group, QPalette::Text, option->palette.link());
    }
    // The selection is a light tint, on which every text keeps its colour.
    option->palette.setBrush(QPalette::HighlightedText, option->palette.text());
}

} // namespace HalvexGUIToolkit
