/*
 * Shows the departments and persons as a checkable tree and writes the ticked persons back into
 * the caller's list. That list is both input and output: m_pPersonIDs is read while the tree is
 * built and refilled on confirming, so it must outlive the dialog. CTreeBuilder makes the items
 * and tags them with IDRole and KindRole, by which OnConfirmed tells persons from departments.
 */
#include "ui/process/AddStaffDlg.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/TextConversion.h"
#include "controller/ModelMananger.h"
#include "ui_AddStaffWidget.h"

#include <QMenu>
#include <QTreeView>

#include <ranges>
#include <unordered_set>
#include <utility>

namespace Rollcall {

using namespace HalvexGUIToolkit;

namespace {

constexpr QSize DialogSize(538, 626);

// Both lie above Qt::UserRole, which is 256, so they do not clash with Qt's own roles.
enum Role
{
    IDRole = 1276,
    KindRole = 1279,
};

enum Kind
{
    // An item without a kind would read as 0, a person, so MakeItem sets the kind of each item.
    PersonKind = 0,
    DepartmentKind = 1,
};

class CTreeBuilder
{
public:
    // The list is copied into a hash set, so that the lookup for each person does not walk the
    // list.
    explicit CTreeBuilder(const std::vector<std::string>& ticked) : m_ticked(ticked.begin(), ticked.end()) {}

    /// The department with everything below it. A department's persons come before its sub-departments.
    QStandardItem* MakeDepartment(const DepartmentInfo& top) const
    {
        // Without recursion, for a tree may be as deep as the register is long. Each department is made before
        // those below it.
        std::vector<std::pair<QStandardItem*, std::string>> departments = {
            {MakeItem(DepartmentKind, top.ID, top.Name), top.ID}};
        // The vector grows inside the loop. With A above B and C, and D below B, it becomes A, B,
        // C, D, and the reverse pass below starts at D.
        for (std::size_t next = 0; next < departments.size(); ++next) {
            // A copy, not a reference, for emplace_back below may move the vector's elements.
            const auto [item, id] = departments[next];
            std::vector<PersonInfo> persons;
            std::vector<DepartmentInfo> subDepartments;
            CModelMananger::Instance()->GetDepartmentPersons(persons, id, false);
            CModelMananger::Instance()->GetSubDepartments(subDepartments, id);

            QList<QStandardItem*> children;
            for (const PersonInfo& person : persons) {
                children.append(MakeItem(PersonKind, person.ID, person.Name));
                children.last()->setCheckState(m_ticked.contains(person.ID) ? Qt::Checked : Qt::Unchecked);
            }
            for (const DepartmentInfo& subDepartment : subDepartments) {
                children.append(MakeItem(DepartmentKind, subDepartment.ID, subDepartment.Name));
                departments.emplace_back(children.last(), subDepartment.ID);
            }
            item->appendRows(children);
        }
        // From the bottom up, so that each department follows the states of those below it.
        for (const auto& department : std::views::reverse(departments))
            CCheckTreeModel::FollowChildren(*department.first);
        return departments.front().first;
    }

private:
    QStandardItem* MakeItem(Kind kind, const std::string& id, const std::string& name) const
    {
        auto* item = new QStandardItem(kind == PersonKind ? m_personIcon : m_departmentIcon, ConvertToUnicode(name));
        item->setData(ConvertToUnicode(id), IDRole);
        item->setData(int{kind}, KindRole);
        item->setCheckable(true);
        return item;
    }

    std::unordered_set<std::string> m_ticked;
    QIcon m_personIcon{":/Corvane/Attendance/Images/Attendance/Person.png"};
    QIcon m_departmentIcon{":/Corvane/Attendance/Images/Attendance/Department.png"};
};

} // namespace

CAddStaffDlg::CAddStaffDlg(std::vector<std::string>* personIDs, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pPersonIDs(personIDs), m_pModel(new CCheckTreeModel(this)),
      m_pMenu(new QMenu(this))
{
    // The form can be a local: the widgets it makes belong to the dialog's content widget and live
    // on after it, and only the tree is needed later.
    Ui_CAddStaffWidget form;
    form.setupUi(GetSetUpUiWidget());
    m_pTree = form.widget_search_dept_->GetTreeView();
    SetTitle(tr("Add Person"));
    setFixedSize(DialogSize);

    BuildTree();
    BuildMenu();
    ReConnect(GetConfirmBtn(), this, &CAddStaffDlg::OnConfirmed);
}

void CAddStaffDlg::OnConfirmed()
{
    m_pPersonIDs->clear();
    if (m_pModel->rowCount() == 0)
        return;
    for (const QModelIndex& item : ListItems(*m_pModel)) {
        // Departments carry check marks too, but only persons go into the list.
        if (item.data(KindRole).toInt() == PersonKind && item.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            m_pPersonIDs->push_back(ConvertFromUnicode(item.data(IDRole).toString()));
    }
    accept();
}

void CAddStaffDlg::OnShowMenu(const QPoint& position)
{
    // The position is in the viewport's coordinates, hence the viewport's mapToGlobal. A click
    // beside the items opens no menu.
    if (m_pTree->indexAt(position).isValid())
        m_pMenu->popup(m_pTree->viewport()->mapToGlobal(position));
}

void CAddStaffDlg::BuildTree()
{
    // The tree is complete before it joins the model, so no item reports a change while it is
    // being built. Without a root department the model stays empty.
    if (DepartmentInfo root; CModelMananger::Instance()->GetRootDepartment(root))
        m_pModel->appendRow(CTreeBuilder(*m_pPersonIDs).MakeDepartment(root));
    m_pTree->setModel(m_pModel);
    m_pTree->setCurrentIndex(m_pModel->index(0, 0));
    ExpandAll(*m_pTree);
}

void CAddStaffDlg::BuildMenu()
{
    m_pMenu->addAction(tr("Expand All"), m_pTree, [this] { ExpandAll(*m_pTree); });
    m_pMenu->addAction(tr("Collapse All"), m_pTree, &QTreeView::collapseAll);
    for (QAction* action : m_pMenu->actions())
        action->setStatusTip(action->text());

    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTree, &QWidget::customContextMenuRequested, this, &CAddStaffDlg::OnShowMenu);
}

} // namespace Rollcall
