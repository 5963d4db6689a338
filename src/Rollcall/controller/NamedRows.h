#pragma once

#include <QStandardItemModel>

#include <functional>

namespace Rollcall {

/// Gives the row that has the ID under that role the name as its text and tool tip, and the rest of its data by
/// `fill`; appends the row if there is none, filled already, so that the model's users never see it half made.
QStandardItem& PutNamedRow(QStandardItemModel& model, int idRole, const std::string& id, const QString& name,
                           const std::function<void(QStandardItem&)>& fill = {});
/// Removes the row that has the ID under that role, if there is one.
void RemoveNamedRow(QStandardItemModel& model, int idRole, const std::string& id);

} // namespace Rollcall
