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

/// Passes on whether a change was stored, after telling the user if it was not.
bool ReportIfFailed(bool stored, QWidget* page);

} // namespace Rollcall
