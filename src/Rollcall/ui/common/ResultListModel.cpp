#include "ui/common/ResultListModel.h"

#include "HalvexGUIToolkit/TreeView.h"

#include <QHeaderView>

namespace Rollcall {

void CResultListModel::SetColumns(std::vector<ResultColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    m_rowCount = 0;
    endResetModel();
}

void CResultListModel::SizeColumns(HalvexGUIToolkit::CTableView* view) const
{
    QHeaderView* header = view->header();
    header->ensurePolished();
    for (int section = 0; section < columnCount(); ++section)
        header->resizeSection(section, std::max(m_columns[section].Width, header->sectionSizeHint(section)));

    const auto growing = std::ranges::find_if(m_columns, &ResultColumn::MaximumWidth);
    if (growing != m_columns.end())
        view->LetColumnGrow(static_cast<int>(growing - m_columns.begin()), growing->MaximumWidth);
}

void CResultListModel::SetRowCount(std::size_t count)
{
    beginResetModel();
    m_rowCount = static_cast<int>(count);
    endResetModel();
}

void CResultListModel::KeepTexts(const std::vector<int>& rows) const
{
    std::vector<const ResultColumn*> keeping;
    for (const ResultColumn& column : m_columns) {
        if (column.KeepsTexts)
            keeping.push_back(&column);
    }
    QString room;
    for (const int row : rows) {
        for (const ResultColumn* column : keeping)
            column->Text(row, room);
    }
}

int CResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int CResultListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};

    const ResultColumn& column = m_columns[index.column()];
    if (role == Qt::DisplayRole) {
        QString room;
        return column.Text(index.row(), room);
    }
    if (role == HalvexGUIToolkit::SortRole)
        return column.SortValue ? column.SortValue(index.row()) : QVariant();
    return column.Data ? column.Data(index.row(), role) : QVariant();
}

QVariant CResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    return role == Qt::DisplayRole ? m_columns[section].Header : QVariant();
}

CDisplayTexts::CDisplayTexts(const QAbstractItemModel& model)
    : m_model(model), m_results(dynamic_cast<const CResultListModel*>(&model)), m_rowCount(model.rowCount()),
      m_columnCount(model.columnCount())
{
}

const QString& CDisplayTexts::operator()(int row, int column, QString& room) const
{
    const bool isCell = row >= 0 && row < m_rowCount && column >= 0 && column < m_columnCount;
    if (m_results && isCell)
        return m_results->DisplayText(row, column, room);
    room = m_model.index(row, column).data().toString();
    return room;
}

bool CDisplayTexts::ShareTexts(const std::vector<int>& rows) const
{
    if (!m_results)
        return false;
    m_results->KeepTexts(rows);
    return true;
}

QString DisplayText(const QAbstractItemModel& model, int row, int column)
{
    QString room;
    return CDisplayTexts(model)(row, column, room);
}

} // namespace Rollcall
