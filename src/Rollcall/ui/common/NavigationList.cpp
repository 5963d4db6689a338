#include "ui/common/NavigationList.h"

#include <QStandardItemModel>

namespace Rollcall {

CNavigationList::CNavigationList(QWidget* parent) : CTreeView(parent), m_pModel(new QStandardItemModel(this))
{
    setProperty("role", "navigation");
    setModel(m_pModel);
    setHeaderHidden(true);
    setRootIsDecorated(false);
}

void CNavigationList::AddEntry(const QString& text, const QString& iconName)
{
    m_pModel->appendRow(new QStandardItem(QIcon(":/Corvane/Attendance/Images/Attendance/" + iconName), text));
}

int CNavigationList::CurrentRow() const
{
    return currentIndex().row();
}

void CNavigationList::SetCurrentRow(int row)
{
    setCurrentIndex(m_pModel->index(row, 0));
}

// Neither a click below the entries nor a Ctrl+click on the chosen one leaves the list without a selection.
QItemSelectionModel::SelectionFlags CNavigationList::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

} // namespace Rollcall
