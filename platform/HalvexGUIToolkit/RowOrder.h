#pragma once

#include <QAbstractItemModel>

#include <vector>

namespace HalvexGUIToolkit {

/// The top-level rows of a model in the order of one column; in the model's order when it has no such column.
/// A cell counts by its SortRole, or else by what it displays: empty cells first, then whole numbers by
/// value, then texts alphabetically. Equal rows keep the model's order.
std::vector<int> SortRows(const QAbstractItemModel& model, int column, Qt::SortOrder order);

} // namespace HalvexGUIToolkit
