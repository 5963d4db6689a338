/*
 * Sets button states and column widths for pages with a list.
 */
#include "ui/settings/ListPage.h"

#include <QTreeView>

#include <algorithm>

namespace Rollcall {

void EnableForSelection(const QTreeView& list, QWidget* modifyButton, QWidget* deleteButton)
{
    const int selected = list.selectionModel()->selectedRows().size();
    modifyButton->setEnabled(selected == 1);
    deleteButton->setEnabled(selected > 0);
}

void FitColumns(QTreeView& list, std::initializer_list<int> leastWidths)
{
    constexpr int Breathing = 16;
    constexpr int Widest = 280;
    int column = 0;
    for (const int least : leastWidths) {
        list.resizeColumnToContents(column);
        // Pixels: a content width of 90 with a least width of 120 gives 120, one of 300 gives 280.
        // No least width may exceed Widest, as std::clamp requires.
        list.setColumnWidth(column, std::clamp(list.columnWidth(column) + Breathing, least, Widest));
        ++column;
    }
}

} // namespace Rollcall
