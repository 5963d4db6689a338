/*
 * Presents a chosen list of source rows as a flat model. ShowRows stores a persistent index for
 * each row, and the mapping functions translate between a position in that list and the row where
 * the stored index stands now. Data changes of the source are passed on for the rows on show,
 * while a new choice of rows arrives as a model reset.
 */
#include "HalvexGUIToolkit/PageProxyModel.h"

#include <algorithm>

namespace HalvexGUIToolkit {

void CPageProxyModel::setSourceModel(QAbstractItemModel* model)
{
    // Without this the former source would go on reporting its changes here.
    if (sourceModel())
        sourceModel()->disconnect(this);
    QAbstractProxyModel::setSourceModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::dataChanged, this, &CPageProxyModel::OnSourceDataChanged);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    }
    // The stored indexes belong to the former source, so the list starts empty and needs a new
    // ShowRows.
    ShowRows({});
}

void CPageProxyModel::ShowRows(const std::vector<int>& sourceRows)
{
    beginResetModel();
    // Kept until the next call, so the count changes within a reset.
    m_columnCount = sourceModel() ? sourceModel()->columnCount() : 0;
    m_rows.clear();
    for (const int row : sourceRows)
        m_rows.emplace_back(sourceModel()->index(row, 0));
    endResetModel();
}

QModelIndex CPageProxyModel::mapToSource(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // A source row that was removed leaves an invalid index behind, and its cells then map to
    // nothing.
    return QModelIndex(m_rows[index.row()]).siblingAtColumn(index.column());
}

QModelIndex CPageProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    // A row that is not shown gives the position past the end, which index() refuses. With source
    // rows 7, 2, 9 on show, row 9 gives 2 and row 4 gives 3, which is no row here.
    const auto found = std::ranges::find(m_rows, sourceIndex.row(), &QPersistentModelIndex::row);
    return index(static_cast<int>(found - m_rows.begin()), sourceIndex.column());
}

QModelIndex CPageProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex CPageProxyModel::parent(const QModelIndex&) const
{
    return {};
}

int CPageProxyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CPageProxyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

bool CPageProxyModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

QVariant CPageProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return sourceModel() ? sourceModel()->headerData(section, orientation, role) : QVariant();
}

void CPageProxyModel::OnSourceDataChanged(const QModelIndex& first, const QModelIndex& last)
{
    // Neighbours in the source may lie apart here, so the range is announced row by row.
    for (int row = 0; row < std::ssize(m_rows); ++row) {
        const int sourceRow = m_rows[row].row();
        if (sourceRow >= first.row() && sourceRow <= last.row())
            emit dataChanged(index(row, first.column()), index(row, last.column()));
    }
}

} // namespace HalvexGUIToolkit
