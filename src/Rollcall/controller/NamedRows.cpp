/*
 * Finds, updates, appends and removes the rows of a standard item model by an ID stored under a
 * role of the caller's choice.
 */
#include "controller/NamedRows.h"

namespace Rollcall {

namespace {

QModelIndex FindRow(const QStandardItemModel& model, int idRole, const QString& id)
{
    // Stops at the first hit; with no hit, or an empty model, value(0) yields an invalid index,
    // which both callers test.
    return model.match(model.index(0, 0), idRole, id, 1, Qt::MatchExactly).value(0);
}

} // namespace

QStandardItem& PutNamedRow(QStandardItemModel& model, int idRole, const std::string& id, const QString& name,
                           const std::function<void(QStandardItem&)>& fill)
{
    const QString key = QString::fromStdString(id);
    const QModelIndex found = FindRow(model, idRole, key);
    QStandardItem* item = found.isValid() ? model.itemFromIndex(found) : new QStandardItem;
    item->setData(key, idRole);
    item->setText(name);
    item->setToolTip(name);
    if (fill)
        fill(*item);
    // From here on the model owns a new item.
    if (!found.isValid())
        model.appendRow(item);
    return *item;
}

void RemoveNamedRow(QStandardItemModel& model, int idRole, const std::string& id)
{
    if (const QModelIndex found = FindRow(model, idRole, QString::fromStdString(id)); found.isValid())
        model.removeRow(found.row());
}

} // namespace Rollcall
