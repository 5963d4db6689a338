#pragma once

#include "HalvexGUIToolkit/TreeView.h"

class QStandardItemModel;

namespace Rollcall {

/// The list on the left of a tab from which the user chooses a page. One entry is always chosen once any has been.
class CNavigationList : public HalvexGUIToolkit::CTreeView
{
    Q_OBJECT

public:
    explicit CNavigationList(QWidget* parent = nullptr);

    /// `iconName` is that of one of the plug-in's own images, such as "holiday.png".
    void AddEntry(const QString& text, const QString& iconName);

    /// -1 while no entry has been chosen.
    int CurrentRow() const;
    void SetCurrentRow(int row);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    QStandardItemModel* m_pModel;
};

} // namespace Rollcall
