#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"
#include "HalvexGUIToolkit/CheckTreeModel.h"

#include <string>
#include <vector>

class QMenu;
class QTreeView;

namespace Rollcall {

/// The person picker: the organisation as a tree in which persons are ticked.
class CAddStaffDlg : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    /// The persons of the list start ticked. Confirming replaces the list by the ticked persons, in the tree's order.
    CAddStaffDlg(std::vector<std::string>* personIDs, QWidget* parent);

private slots:
    void OnConfirmed();
    void OnShowMenu(const QPoint& position);

private:
    void BuildTree();
    void BuildMenu();

    std::vector<std::string>* m_pPersonIDs;
    HalvexGUIToolkit::CCheckTreeModel* m_pModel;
    QTreeView* m_pTree = nullptr;
    QMenu* m_pMenu;
};

} // namespace Rollcall
