/*
 * Puts a subset of a flat model's rows in front of a view, in the order given to ShowRows. Setting
 * a source empties the subset, so ShowRows has to come after setSourceModel.
 */
#pragma once

#include <QAbstractProxyModel>

#include <vector>

namespace HalvexGUIToolkit {

/// Shows some rows of a flat model. Each keeps standing for the same row while the model changes.
class CPageProxyModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    using QAbstractProxyModel::QAbstractProxyModel;

    void setSourceModel(QAbstractItemModel* model) override;
    // The numbers are rows of the source as it stands at the call. A list that is not empty needs
    // a source.
    void ShowRows(const std::vector<int>& sourceRows);

    QModelIndex mapToSource(const QModelIndex& index) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void OnSourceDataChanged(const QModelIndex& first, const QModelIndex& last);

    // The position is the row in this model; the index, in column 0, leads to the source row.
    std::vector<QPersistentModelIndex> m_rows;
    int m_columnCount = 0;
};

} // namespace HalvexGUIToolkit
