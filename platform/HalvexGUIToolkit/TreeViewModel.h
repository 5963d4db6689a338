#pragma once

#include "HalvexGUIToolkit/ItemDataRole.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <vector>

namespace HalvexGUIToolkit {

class CTreeViewModel;

/// One row of a CTreeViewModel. It may be filled on any thread until it is handed to a model.
class CTreeViewItem
{
public:
    CTreeViewItem() = default;
    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;
    virtual ~CTreeViewItem() = default;

    QVariant data(int column, int role = Qt::DisplayRole) const;
    void SetData(int column, int role, const QVariant& value);
    void SetText(int column, const QString& text);
    void SetHyperlink(int column, const QString& text);

    /// The item's row in its model, or -1.
    int Row() const;

protected:
    /// Makes room at once for the cells that an item of a fixed layout fills: its columns' texts and the values
    /// of other roles.
    CTreeViewItem(int columnCount, int otherRoleCount);

private:
    friend class CTreeViewModel;

    struct RoleValue
    {
        int column;
        int role;
        QVariant value;
    };

    QVariant& Slot(int column, int role);

    std::vector<QVariant> m_displayed;
    std::vector<RoleValue> m_otherRoles;
    CTreeViewModel* m_pModel = nullptr;
    mutable int m_lastKnownRow = -1;
};

/// A read-only list of rows. Appending a row or changing a cell takes constant time.
class CTreeViewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Items = std::vector<std::unique_ptr<CTreeViewItem>>;

    explicit CTreeViewModel(const QStringList& headers, QObject* parent = nullptr);

    void insertRow(std::unique_ptr<CTreeViewItem> item, int row);
    void AppendRow(std::unique_ptr<CTreeViewItem> item);
    /// Replaces all rows in one step.
    void SetItems(Items items);

    /// Null when there is no such row.
    CTreeViewItem* GetItem(int row) const;
    CTreeViewItem* GetItem(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    friend class CTreeViewItem;

    int RowOf(const CTreeViewItem& item) const;
    void AnnounceChange(const CTreeViewItem& item, int column);

    QStringList m_headers;
    Items m_items;
};

} // namespace HalvexGUIToolkit
