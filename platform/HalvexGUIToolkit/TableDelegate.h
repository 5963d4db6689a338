#pragma once

#include <QStyledItemDelegate>

namespace HalvexGUIToolkit {

/// Draws a cell on one line, with its picture and its link. A cell that is cut short shows its text as a tool tip.
/// Every toolkit view has one.
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace HalvexGUIToolkit
