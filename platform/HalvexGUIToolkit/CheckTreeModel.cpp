/*
 * Keeps the check states of a tree in step: a state set through setData is passed down to all
 * descendants, then each ancestor, nearest first, takes its state from its children.
 */
#include "HalvexGUIToolkit/CheckTreeModel.h"

#include "HalvexGUIToolkit/GuiUtil.h"

#include <vector>

namespace HalvexGUIToolkit {

CCheckTreeModel::~CCheckTreeModel()
{
    ClearDeepestFirst(*this);
}

void CCheckTreeModel::FollowChildren(QStandardItem& item)
{
    if (!item.hasChildren())
        return;
    Qt::CheckState state = item.child(0)->checkState();
    // Ends at the first child that differs: checked, unchecked, checked gives partially checked at
    // the second.
    for (int row = 1; row < item.rowCount() && state != Qt::PartiallyChecked; ++row) {
        if (item.child(row)->checkState() != state)
            state = Qt::PartiallyChecked;
    }
    item.setCheckState(state);
}

bool CCheckTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!QStandardItemModel::setData(index, value, role))
        return false;
    // The items' own setCheckState does not come back through this method, so neither step below
    // starts another pass.
    if (role == Qt::CheckStateRole) {
        QStandardItem* item = itemFromIndex(index);
        PassDown(*item);
        while ((item = item->parent()))
            FollowChildren(*item);
    }
    return true;
}

void CCheckTreeModel::PassDown(QStandardItem& top)
{
    // The items whose children are still to follow, the next one last.
    std::vector<QStandardItem*> pending = {&top};
    while (!pending.empty()) {
        QStandardItem& item = *pending.back();
        pending.pop_back();
        if (!item.hasChildren())
            continue;
        {
            // The views hear of all children at once.
            const QSignalBlocker blocker(this);
            for (int row = 0; row < item.rowCount(); ++row)
                item.child(row)->setCheckState(item.checkState());
        }
        // Sent once the blocker is gone, and once for each parent, as one signal covers only rows
        // under the same parent.
        emit dataChanged(item.child(0)->index(), item.child(item.rowCount() - 1)->index(), {Qt::CheckStateRole});
        for (int row = item.rowCount() - 1; row >= 0; --row)
            pending.push_back(item.child(row));
    }
}

} // namespace HalvexGUIToolkit
