#include "controller/NamedRows.h"

namespace Rollcall {

QStandardItem& PutNamedRow(QStandardItemModel& model, int idRole, const std::string& id, const QString& name)
{
    const QString key = QString::fromStdString(id);
    const QModelIndexList found = model.match(model.index(0, 0), idRole, key, 1, Qt::MatchExactly);
    QStandardItem* item = found.isEmpty() ? new QStandardItem : model.itemFromIndex(found.first());
    item->setData(key, idRole);
    item->setText(name);
    item->setToolTip(name);
    if (found.isEmpty())
        model.appendRow(item);
    return *item;
}

} // namespace Rollcall
