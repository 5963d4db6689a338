#pragma once

#include <QStandardItemModel>

namespace Rollcall {

/// Gives the row that has the ID under that role the name as its text and tool tip; appends the row if there is none.
QStandardItem& PutNamedRow(QStandardItemModel& model, int idRole, const std::string& id, const QString& name);
/// Removes the row that has the ID under that role, if there is one.
void RemoveNamedRow(QStandardItemModel& model, int idRole, const std::string& id);

} // namespace Rollcall
