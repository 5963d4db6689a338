/*
 * Finds the row that holds the typed text and makes it current, in a tree or in a paged table.
 * Both searches work on a flat list of rows and share NextMatch, which starts from the top on
 * SignalFilterChanged and behind the current row on SignalSearch. Each SetView sets one target and
 * clears the other, so Locate can simply ask both: the one without a view finds nothing.
 */
#include "HalvexGUIToolkit/LocationViewWidget.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/ItemDataRole.h"
#include "HalvexGUIToolkit/MultiPageTableView.h"

#include <QStyle>

#include <algorithm>

namespace HalvexGUIToolkit {

namespace {

// The row has to be a valid index, as its model is asked for the columns. Cells marked as links
// are passed over, even if their text matches.
bool RowContains(const QModelIndex& row, const QString& wanted)
{
    for (int column = 0; column < row.model()->columnCount(row.parent()); ++column) {
        const QModelIndex cell = row.siblingAtColumn(column);
        if (cell.data().toString().contains(wanted, Qt::CaseInsensitive) && !cell.data(HyperlinkRole).toBool())
            return true;
    }
    return false;
}

/// The first match after the current row, going round; from the top when the current row is not among the rows.
template <class Rows, class Row, class Matches>
std::optional<Row> NextMatch(const Rows& rows, const Row& current, Matches matches)
{
    const auto place = std::find(rows.begin(), rows.end(), current);
    // Starting behind the current row makes repeated searches advance. With rows 4, 7 and 9 and 7
    // current, the order is 9, 4 and then 7 itself, so a sole match is found again and not
    // reported as missing.
    const auto start = place == rows.end() ? rows.begin() : std::next(place);
    if (const auto below = std::find_if(start, rows.end(), matches); below != rows.end())
        return *below;
    if (const auto above = std::find_if(rows.begin(), start, matches); above != start)
        return *above;
    return std::nullopt;
}

} // namespace

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : CSearchLineEdit(parent)
{
    connect(this, &CSearchLineEdit::SignalFilterChanged, this, [this] { Locate(From::Top); });
    connect(this, &CSearchLineEdit::SignalSearch, this, [this] { Locate(From::Current); });
}

void CLocationViewWidget::SetView(QTreeView* tree)
{
    m_pTree = tree;
    m_pTable = nullptr;
}

void CLocationViewWidget::SetView(CMultiPageTableView* table)
{
    m_pTree = nullptr;
    m_pTable = table;
}

void CLocationViewWidget::Locate(From from)
{
    const QString wanted = text().trimmed();
    setProperty("noMatch", !wanted.isEmpty() && !LocateInTree(wanted, from) && !LocateInTable(wanted, from));
    // A style sheet looks at properties when it polishes a widget, so a changed "noMatch" would
    // not show without this.
    style()->polish(this);
}

bool CLocationViewWidget::LocateInTree(const QString& wanted, From from)
{
    if (!m_pTree || !m_pTree->model())
        return false;
    // ListItems gives indexes of column 0 only, so a current cell in another column would not be
    // found among them.
    const QModelIndex current = from == From::Current ? m_pTree->currentIndex().siblingAtColumn(0) : QModelIndex();
    const auto match = NextMatch(ListItems(*m_pTree->model()), current,
                                 [&](const QModelIndex& row) { return RowContains(row, wanted); });
    if (match) {
        m_pTree->selectionModel()->setCurrentIndex(*match,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ScrollToItem(*m_pTree, *match);
    }
    return match.has_value();
}

bool CLocationViewWidget::LocateInTable(const QString& wanted, From from)
{
    if (!m_pTable || !m_pTable->GetModel())
        return false;
    // No row has the number -1, so the search begins at the top.
    const int current = from == From::Current ? m_pTable->GetCurrentRow() : -1;
    const auto match = NextMatch(m_pTable->GetListedRows(), current,
                                 [&](int row) { return RowContains(m_pTable->GetModel()->index(row, 0), wanted); });
    if (match)
        m_pTable->SetCurrentRow(*match);
    return match.has_value();
}

} // namespace HalvexGUIToolkit
