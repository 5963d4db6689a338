/*
 * Keeps the rows of a table as items that the model owns, with their values by column and role. An
 * item can be filled before it joins a model; afterwards SetData also announces changes through
 * the back pointer that the model sets. For that an item needs its row, which it remembers and
 * which RowOf puts right when rows have shifted.
 */
#include "HalvexGUIToolkit/TreeViewModel.h"

#include <algorithm>

namespace HalvexGUIToolkit {

namespace {

// Long lists repeat the same names, dates and states; equal texts that were seen lately share one buffer.
QVariant Shared(const QVariant& value)
{
    constexpr std::size_t RememberedTexts = 1 << 16;
    if (value.userType() != QMetaType::QString)
        return value;

    // One table per thread needs no lock. Its 65536 places are made when the thread first stores a
    // text.
    thread_local std::vector<QString> recent(RememberedTexts);
    const QString text = value.toString();
    QString& remembered = recent[qHash(text) % RememberedTexts];
    // Texts that fall on the same place replace each other. That costs some sharing, but the
    // returned text is still the right one.
    if (remembered != text)
        remembered = text;
    return remembered;
}

} // namespace

CTreeViewItem::CTreeViewItem(int columnCount, int otherRoleCount)
{
    // Reserves room without making cells; a column that was not written yet answers with an
    // invalid value.
    m_displayed.reserve(std::max(columnCount, 0));
    m_otherRoles.reserve(std::max(otherRoleCount, 0));
}

QVariant CTreeViewItem::data(int column, int role) const
{
    if (role == Qt::DisplayRole)
        return column >= 0 && column < std::ssize(m_displayed) ? m_displayed[column] : QVariant();
    for (const RoleValue& other : m_otherRoles) {
        if (other.column == column && other.role == role)
            return other.value;
    }
    return {};
}

void CTreeViewItem::SetData(int column, int role, const QVariant& value)
{
    QVariant& slot = Slot(column, role);
    // The types are compared as well, because QVariant takes an integer 1 and a double 1.0 for
    // equal. An unchanged value is not announced.
    if (slot.userType() == value.userType() && slot == value)
        return;
    slot = Shared(value);
    if (m_pModel)
        m_pModel->AnnounceChange(*this, column);
}

void CTreeViewItem::SetText(int column, const QString& text)
{
    SetData(column, Qt::DisplayRole, text);
}

void CTreeViewItem::SetHyperlink(int column, const QString& text)
{
    SetText(column, text);
    SetData(column, HyperlinkRole, true);
}

int CTreeViewItem::Row() const
{
    return m_pModel ? m_pModel->RowOf(*this) : -1;
}

// Finds the place of a value or makes it. The column must not be negative, and the reference holds
// only until another value is added to the item.
QVariant& CTreeViewItem::Slot(int column, int role)
{
    if (role == Qt::DisplayRole) {
        // Skipped columns are filled with invalid values: writing column 3 of a new item makes
        // four places.
        if (column >= std::ssize(m_displayed))
            m_displayed.resize(column + 1);
        return m_displayed[column];
    }
    for (RoleValue& other : m_otherRoles) {
        if (other.column == column && other.role == role)
            return other.value;
    }
    m_otherRoles.push_back({column, role, {}});
    return m_otherRoles.back().value;
}

CTreeViewModel::CTreeViewModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent), m_headers(headers)
{
}

void CTreeViewModel::insertRow(std::unique_ptr<CTreeViewItem> item, int row)
{
    // A row out of range goes to the nearest end: -5 inserts at the front, a number past the end
    // appends.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    item->m_pModel = this;
    // The items behind this one keep their old numbers until RowOf needs them.
    item->m_lastKnownRow = row;
    m_items.insert(m_items.begin() + row, std::move(item));
    endInsertRows();
}

void CTreeViewModel::AppendRow(std::unique_ptr<CTreeViewItem> item)
{
    insertRow(std::move(item), rowCount());
}

void CTreeViewModel::SetItems(Items items)
{
    beginResetModel();
    // The former items now sit in the parameter and are destroyed when the function returns, after
    // the views were told of the reset.
    m_items.swap(items);
    for (const auto& item : m_items)
        item->m_pModel = this;
    endResetModel();
}

CTreeViewItem* CTreeViewModel::GetItem(int row) const
{
    // An invalid index has row -1 and so ends up here as null.
    return row >= 0 && row < std::ssize(m_items) ? m_items[row].get() : nullptr;
}

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    return GetItem(index.row());
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int CTreeViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    const CTreeViewItem* item = GetItem(index);
    return item ? item->data(index.column(), role) : QVariant();
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_headers.value(section) : QVariant();
}

bool CTreeViewModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Under a valid parent the row count is 0, so removal there is refused.
    if (row < 0 || count <= 0 || row + count > rowCount(parent))
        return false;
    beginRemoveRows({}, row, row + count - 1);
    m_items.erase(m_items.begin() + row, m_items.begin() + row + count);
    endRemoveRows();
    return true;
}

int CTreeViewModel::RowOf(const CTreeViewItem& item) const
{
    // The remembered row is right if this very item is found there. If a row was inserted in
    // front, another item is found, and one pass renumbers the whole list. Lookups are then direct
    // until rows shift again. The item must belong to this model.
    if (GetItem(item.m_lastKnownRow) != &item) {
        int row = 0;
        for (const auto& each : m_items)
            each->m_lastKnownRow = row++;
    }
    return item.m_lastKnownRow;
}

void CTreeViewModel::AnnounceChange(const CTreeViewItem& item, int column)
{
    const QModelIndex cell = index(RowOf(item), column);
    // A value in a column without a header is stored, but there is no cell to announce.
    if (cell.isValid())
        emit dataChanged(cell, cell);
}

} // namespace HalvexGUIToolkit
