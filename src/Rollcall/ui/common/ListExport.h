#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace HalvexGUIToolkit {
class CMultiPageTableView;
}

namespace Rollcall {

/// What differs between the CSV exports of the lists.
struct ListExport
{
    QString Title;                  ///< proposed as the file's name; each title remembers its own folder
    QString Caption;                ///< of the file dialog
    std::optional<int> ColumnCount; ///< when only the leading columns are to be written
    std::optional<int> TextColumn;  ///< a column of digits that an apostrophe keeps from being read as numbers
    /// Whether every column's texts may be read from several threads at once, once the list has kept those that its
    /// columns keep; the lines are then made on a pool of threads.
    bool InPieces = false;
};

/// The whole export dialogue: refuses an empty list, asks for a file, writes the list's headers and display
/// texts in its present order, and tells the user the outcome.
void ExportList(QWidget* page, HalvexGUIToolkit::CMultiPageTableView& list, const ListExport& options);

} // namespace Rollcall
