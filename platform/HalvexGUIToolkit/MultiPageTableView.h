#pragma once

#include "HalvexGUIToolkit/TreeView.h"

#include <QAbstractProxyModel>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace HalvexGUIToolkit {

class CPageBar;
class CPageProxyModel;

/// Shows any flat model page by page. It sorts (see SortRows) and filters all rows itself, so the model needs no
/// proxy. Every row number here is a row of that model.
///
/// The table follows the model: a reset shows the first page at once, and other changes are gathered and shown a
/// moment later, or as soon as anybody asks for rows. The page and the selection survive them.
class CMultiPageTableView : public QFrame
{
    Q_OBJECT

public:
    static constexpr int PageSize = 100;

    using Filter = std::function<bool(int row)>;

    /// Where in the list the user is looking.
    struct Place
    {
        int Page = 0; ///< counts from 0
        int Scrolled = 0;
    };

    explicit CMultiPageTableView(QWidget* parent = nullptr);

    /// The model stays the caller's, and may be destroyed before the table.
    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* GetModel() const;

    /// Lets a click on the header sort, and sorts ascending by a column. GetTableView()->sortByColumn() changes it.
    void SetSortingEnabled(bool enabled, int column);
    /// Lists only the rows that pass, from the first page on. An empty filter lists all.
    void SetFilter(Filter filter);
    /// Applies the filter again and shows pending changes now.
    void DoPaging();

    Place GetPlace() const;
    /// A place beyond the end shows the end.
    void ShowPlace(Place place);

    /// The rows of all pages, in the order shown.
    const std::vector<int>& GetListedRows();
    /// In the order shown.
    std::vector<int> GetSelectedRows();
    /// -1 when there is none.
    int GetCurrentRow();
    /// Turns to a listed row's page and selects the row.
    void SetCurrentRow(int row);

    CTableView* GetTableView() const { return m_pView; }
    /// Puts the table, and after it the controls of its page bar, next after `previous` in the order of Tab. A form's
    /// tab order cannot do it: Qt moves the table's frame there, and leaves the controls inside where they were.
    void SetTabOrderAfter(QWidget* previous);
    /// The table view's model: it maps the view's indexes to the model's.
    QAbstractProxyModel* GetPageProxyModel() const;

private:
    void Follow(QAbstractItemModel* model);
    void OnDataChanged(const QModelIndex& first, const QModelIndex& last);
    void OnRowsChanged();
    void Restart();
    void ListRows();
    void ShowPage(int page);
    void ShowPendingChanges();
    QModelIndex ViewIndexOf(int row) const;
    int SortColumn() const;

    CTableView* m_pView;
    CPageProxyModel* m_pPage;
    CPageBar* m_pBar;
    QTimer m_pendingChanges;
    Filter m_filter;
    std::optional<std::vector<int>> m_sortedRows;
    std::vector<int> m_listedRows;
    int m_page = 0;
};

} // namespace HalvexGUIToolkit
