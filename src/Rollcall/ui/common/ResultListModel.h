#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace HalvexGUIToolkit {
class CTableView;
}

namespace Rollcall {

/// The text of a row's cell: one that the column keeps, unchanged until its records change, or `room`, into which the
/// column writes it. Given the same room for row after row, a column reuses its memory.
using CellText = std::function<const QString&(int row, QString& room)>;

/// One column of a result list. Its functions are given a row, which is the record's place in its owner's container.
struct ResultColumn
{
    QString Header;
    CellText Text;
    /// What the column sorts by; without it, the text.
    std::function<qint64(int row)> SortValue;
    /// Answers all other roles.
    std::function<QVariant(int row, int role)> Data;
    /// In pixels; a column is never narrower than its header.
    int Width = 0;
    /// One column of a list may grow up to this width where there is room.
    int MaximumWidth = 0;
    /// Whether Text keeps what it makes the first time it is asked for a value. Once it has been asked for the rows on
    /// one thread, it may be asked for them again from several at once.
    bool KeepsTexts = false;
};

/// A list of records that stay with their owner. Cells are made when they are asked for, so rows cost no memory.
class CResultListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Empties the list.
    void SetColumns(std::vector<ResultColumn> columns);
    /// Gives the columns their widths in a view of this list.
    void SizeColumns(HalvexGUIToolkit::CTableView* view) const;
    /// The owner sets the count to 0 before it changes its records, and before a view outlives them.
    void SetRowCount(std::size_t count);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// What data() shows of a cell, without the index and the variant, which cost more than most texts.
    const QString& DisplayText(int row, int column, QString& room) const { return m_columns[column].Text(row, room); }
    /// Makes what the columns keep for the rows, so that DisplayText may then be asked for them from several threads at
    /// once, until the records change.
    void KeepTexts(const std::vector<int>& rows) const;

private:
    std::vector<ResultColumn> m_columns;
    int m_rowCount = 0;
};

/// The texts that a list shows in the cells of its rows, as its reports and exports write them. It finds once what
/// kind of list it reads, which a report would otherwise find again for each of its cells.
class CDisplayTexts
{
public:
    explicit CDisplayTexts(const QAbstractItemModel& model);

    /// The text, kept by the list or written into `room`, as CellText has it.
    const QString& operator()(int row, int column, QString& room) const;
    /// Whether the texts of the rows may now be asked for from several threads at once, each with rooms of its own:
    /// only those of a result list, which keeps what they need first.
    bool ShareTexts(const std::vector<int>& rows) const;

private:
    const QAbstractItemModel& m_model;
    const CResultListModel* m_results;
    int m_rowCount;
    int m_columnCount;
};

/// The text that a list shows in a cell of one of its rows, as its reports and exports write it.
QString DisplayText(const QAbstractItemModel& model, int row, int column);

} // namespace Rollcall
