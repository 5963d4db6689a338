/*
 * Keeps departments as a tree of items, with a map from ID to item for lookup. The Post methods
 * may be called from another thread: invokeMethod then queues the change for the model's thread,
 * in the order of posting, and runs it at once on that thread itself. A parent must be posted
 * before its children.
 */
#include "Pellucor/OrgnizationExModel.h"

#include "HalvexGUIToolkit/GuiUtil.h"

namespace Pellucor {

COrgnizationExModel::~COrgnizationExModel()
{
    HalvexGUIToolkit::ClearDeepestFirst(*this);
}

QModelIndex COrgnizationExModel::GetDepartmentIndex(const std::string& departmentID) const
{
    const auto found = m_items.find(departmentID);
    return found == m_items.end() ? QModelIndex() : found->second->index();
}

QVariant COrgnizationExModel::data(const QModelIndex& index, int role) const
{
    // Not kept in the items: the model outlives the application object, and a pixmap must not.
    if (role == Qt::DecorationRole && index.isValid())
        return QIcon(QPixmap(":/Corvane/Attendance/Images/Attendance/Department.png"));
    return QStandardItemModel::data(index, role == Qt::ToolTipRole ? Qt::DisplayRole : role);
}

void COrgnizationExModel::PostDepartment(const corvane::DepartmentInfo& department)
{
    QMetaObject::invokeMethod(this, [this, department] { PutItem(department); });
}

void COrgnizationExModel::PostRemoval(const std::string& departmentID)
{
    // The ID must be in the map, and departments below it removed first: removeRow deletes the
    // whole subtree, but only this ID leaves the map.
    QMetaObject::invokeMethod(this, [this, departmentID] {
        const QStandardItem* item = m_items.extract(departmentID).mapped();
        ParentOf(item)->removeRow(item->row());
    });
}

void COrgnizationExModel::PostBatchStarted()
{
    QMetaObject::invokeMethod(this, &COrgnizationExModel::SignalBatchOrgAddStarted);
}

void COrgnizationExModel::PostBatchFinished()
{
    QMetaObject::invokeMethod(this, &COrgnizationExModel::SignalBatchOrgAddFinished);
}

void COrgnizationExModel::PutItem(const corvane::DepartmentInfo& department)
{
    QStandardItem* parent = department.ParentID.empty() ? invisibleRootItem() : m_items.at(department.ParentID);
    const QString name = QString::fromStdString(department.Name);

    // A new ID gets a null entry here. The parent was looked up before, so an unknown one throws
    // without leaving such an entry.
    QStandardItem*& item = m_items[department.ID];
    if (!item) {
        item = new QStandardItem(name);
        item->setEditable(false);
        item->setData(QString::fromStdString(department.ID), DepartmentIDRole);
        parent->appendRow(item);
        return;
    }
    item->setText(name);
    // takeRow hands over the item undeleted, with its children, so the map's pointers stay valid
    // through a move.
    if (ParentOf(item) != parent)
        parent->appendRow(ParentOf(item)->takeRow(item->row()));
}

QStandardItem* COrgnizationExModel::ParentOf(const QStandardItem* item) const
{
    // Qt gives null as the parent of a top-level item.
    return item->parent() ? item->parent() : invisibleRootItem();
}

} // namespace Pellucor
