#pragma once

#include <QStandardItemModel>

namespace HalvexGUIToolkit {

/// A tree of check boxes. Ticking an item ticks everything below it, and an item with children shows whether all,
/// some or none of them are ticked.
class CCheckTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;
    ~CCheckTreeModel() override;

    /// Gives an item the state that its children call for; for building a tree from the bottom up.
    static void FollowChildren(QStandardItem& item);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void PassDown(QStandardItem& top);
};

} // namespace HalvexGUIToolkit
