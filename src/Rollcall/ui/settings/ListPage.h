#pragma once

#include <initializer_list>

class QTreeView;
class QWidget;

// What the settings pages that show a list have in common.
namespace Rollcall {

/// Modifying takes exactly one selected row, deleting at least one.
void EnableForSelection(const QTreeView& list, QWidget* modifyButton, QWidget* deleteButton);

/// Gives the leading columns these widths, or more where a text would be cut short.
void FitColumns(QTreeView& list, std::initializer_list<int> leastWidths);

} // namespace Rollcall
