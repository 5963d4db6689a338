/*
 * Drives the attendance page: a department tree picks which persons the staff table lists, and the
 * buttons open the scheduling dialogs for the chosen department or persons. A selection sets
 * m_strDepartID, from which ShowChosenDepartment() derives m_listedDepartments, and the table's
 * filter tests each row against that set. Signals from the models and the department observer
 * refresh the same state when data changes elsewhere. While departments are added in a batch,
 * m_addingDepartments holds these updates back until the tree is attached again.
 */
#include "ui/schedule/AttendanceManageWidget.h"

#include "HalvexGUIToolkit/FlowLayout.h"
#include "Pellucor/OrgnizationExModel.h"
#include "controller/ModelMananger.h"
#include "logical/schedule/TemporaryScheduling.h"
#include "ui/common/ListExport.h"
#include "ui/common/Messages.h"
#include "ui/schedule/ArrangeDetailDlg.h"
#include "ui/schedule/ArrangeDialog.h"
#include "ui/schedule/ShiftConfigDlg.h"
#include "ui/schedule/TemporaryArrangeDlg.h"
#include "ui_AttendanceMainFrame.h"

#include <QHeaderView>

namespace Rollcall {

namespace {

using Pellucor::COrgnizationExModel;
using Staff = CStaffAttrViewItem;

// Least widths by column position, so the order must follow the columns of the staff model.
constexpr int LeastColumnWidths[] = {90, 120, 130, 180, 80, 85, 85, 40};

} // namespace

// The sub-department tick is set before ShowOrganisation(), which reads it to build the first
// list. The controls are connected last, so this setup runs no handler by signal.
CAttendanceManageWidget::CAttendanceManageWidget(Ui_AttendanceMainFrame* form, QWidget* mainFrame)
    : m_pUi(form), m_pMainFrame(mainFrame), m_pStaffModel(CModelMananger::Instance()->GetStaffModel())
{
    m_pUi->checkBox_subSector->setChecked(true);
    m_pUi->label_departName->setTextFormat(Qt::PlainText);
    m_pUi->treeView_Arrange->setHeaderHidden(true);
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->treeView_Arrange);
    LetToolButtonsWrap();
    SetUpStaffTable();
    ShowOrganisation();
    ConnectControls();
    FollowHost();
}

// The table outlives this object, to which its filter refers.
CAttendanceManageWidget::~CAttendanceManageWidget()
{
    m_pUi->frame_staffList->SetModel(nullptr);
}

void CAttendanceManageWidget::LetToolButtonsWrap()
{
    QHBoxLayout* bar = m_pUi->horizontalLayout_2;
    auto* buttons = new QWidget(m_pUi->widget_5);
    auto* flow = new HalvexGUIToolkit::CFlowLayout(buttons, bar->spacing(), bar->spacing());
    for (QWidget* button : {m_pUi->toolButton_depart, m_pUi->toolButton_staff, m_pUi->toolButton_temp,
                            m_pUi->toolButton_shiftSettings, m_pUi->toolButton_export}) {
        // A widget belongs to one layout at a time, so each button leaves the bar before it joins
        // the flow layout.
        bar->removeWidget(button);
        flow->addWidget(button);
    }
    // removeItem() hands the spacer over without deleting it. It is deleted here, and the form's
    // pointer is cleared so that nothing reaches the freed item.
    bar->removeItem(m_pUi->horizontalSpacer);
    delete std::exchange(m_pUi->horizontalSpacer, nullptr);
    // The stretch of 1 lets the buttons take the free width of the bar, which decides where they
    // wrap.
    bar->insertWidget(0, buttons, 1);
}

void CAttendanceManageWidget::SetUpStaffTable()
{
    HalvexGUIToolkit::CMultiPageTableView* table = m_pUi->frame_staffList;
    table->SetModel(m_pStaffModel);
    table->SetSortingEnabled(true, Staff::JobNumberColumn);
    m_pUi->m_pSearch->SetView(table);
    table->SetTabOrderAfter(m_pUi->m_pSearch);

    QTreeView* view = table->GetTableView();
    // Lets several persons be selected, as the staff and temporary schedules accept a list.
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A caption that needs more room wins: a hint of 150 for the first column replaces its 90,
    // while a hint of 60 leaves it at 90.
    for (int column = 0; column < std::ssize(LeastColumnWidths); ++column)
        view->setColumnWidth(column, std::max(LeastColumnWidths[column], view->header()->sectionSizeHint(column)));
}

void CAttendanceManageWidget::ConnectControls()
{
    using Page = CAttendanceManageWidget;
    using HalvexGUIToolkit::CTreeView;
    connect(m_pUi->frame_staffList->GetTableView(), &CTreeView::SignalClicked, this, &Page::OnStaffTableClicked);
    connect(m_pUi->treeView_Arrange, &CTreeView::SignalCurrentChanged, this, &Page::OnSelectionChanged);
    connect(m_pUi->checkBox_subSector, &QCheckBox::stateChanged, this, &Page::OnSelectionChanged);
    connect(m_pUi->toolButton_depart, &QToolButton::clicked, this, &Page::OnDepartArrangeClicked);
    connect(m_pUi->toolButton_staff, &QToolButton::clicked, this, &Page::OnStaffArrangeClicked);
    connect(m_pUi->toolButton_temp, &QToolButton::clicked, this, &Page::OnTempArrangeClicked);
    connect(m_pUi->toolButton_shiftSettings, &QToolButton::clicked, this, &Page::OnShiftSettingsClicked);
    connect(m_pUi->toolButton_export, &QToolButton::clicked, this, &Page::OnExport);
}

// These senders are shared objects from outside the page. Passing `this` as the receiver makes Qt
// drop the connections when the page is destroyed.
void CAttendanceManageWidget::FollowHost()
{
    using Page = CAttendanceManageWidget;
    const CModelMananger* models = CModelMananger::Instance();
    connect(models, &CModelMananger::SignalPersonelBatchEnd, this, &Page::OnPersonelBatchEnd);

    const COrgnizationExModel* organisation = models->GetOrgnizationModel();
    connect(organisation, &COrgnizationExModel::SignalBatchOrgAddStarted, this, &Page::OnBatchAddOrgStarted);
    connect(organisation, &COrgnizationExModel::SignalBatchOrgAddFinished, this, &Page::OnBatchAddOrgFinished);
    connect(CDepartObserverControl::Instance(), &CDepartObserverControl::DepartChanged, this,
            &Page::OnDepartmentChanged);
}

void CAttendanceManageWidget::SetOperRight(bool mayManage, bool)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_pUi->checkBox_subSector, m_pUi->treeView_Arrange, m_pUi->toolButton_depart, m_pUi->toolButton_staff,
             m_pUi->toolButton_temp, m_pUi->toolButton_shiftSettings, m_pUi->toolButton_export, m_pUi->frame_staffList,
             m_pUi->m_pSearch, m_pUi->m_pLocationViewWidget})
        control->setEnabled(mayManage);
}

// Runs at start and again whenever the tree needs its model back, and selects the first top-level
// department each time.
void CAttendanceManageWidget::ShowOrganisation()
{
    COrgnizationExModel* organisation = CModelMananger::Instance()->GetOrgnizationModel();
    HalvexGUIToolkit::CTreeView* tree = m_pUi->treeView_Arrange;
    tree->setModel(organisation);
    tree->SetColumnResizeToContents(0);
    tree->expand(organisation->index(0, 0));
    tree->setCurrentIndex(organisation->index(0, 0));
    // Called directly because the tree's signal is not connected during construction, and may not
    // fire later if the current index does not change.
    OnSelectionChanged();
}

void CAttendanceManageWidget::OnSelectionChanged()
{
    // Taking the model away from the tree can change its current index; the flag keeps that from
    // clearing the chosen department.
    if (m_addingDepartments)
        return;
    const QModelIndex chosen = m_pUi->treeView_Arrange->currentIndex();
    // An invalid index gives an empty ID, which the rest of the page reads as no department
    // selected.
    m_strDepartID = chosen.data(COrgnizationExModel::DepartmentIDRole).toString().toStdString();
    ShowChosenDepartment();
    // The filter captures `this` and looks at m_listedDepartments when it runs, not a copy. The
    // set must therefore be up to date first, and later changes to it need only a new paging.
    m_pUi->frame_staffList->SetFilter(
        [this](int row) { return m_listedDepartments.contains(m_pStaffModel->GetStaffItem(row).GetDepartmentID()); });
}

void CAttendanceManageWidget::ShowChosenDepartment()
{
    if (m_strDepartID.empty()) {
        m_pUi->label_departName->setText(tr("No department selected"));
        m_listedDepartments.clear();
        return;
    }

    DepartmentInfo department;
    CModelMananger::Instance()->GetDepartmentInfo(m_strDepartID, department);
    m_pUi->label_departName->setText(QString::fromStdString(department.Name));

    // The department itself comes first, so its own persons are listed with or without the tick.
    // With sub-departments B and C under A, the set is A, B and C when ticked and just A
    // otherwise.
    std::vector<std::string> listed = {m_strDepartID};
    if (m_pUi->checkBox_subSector->isChecked())
        CModelMananger::Instance()->GetSubDepartmentIDs(m_strDepartID, listed);
    m_listedDepartments = {listed.begin(), listed.end()};
}

void CAttendanceManageWidget::OnDepartmentChanged(const DepartNotifyParam& change)
{
    if (m_addingDepartments || change.Type == DepartChange::Deleted)
        return;
    // When nothing is selected, an added department may be the first one, so the tree is set up
    // again to select it. Otherwise the selection stays, and the name, the set of sub-departments
    // and the table are refreshed, since the change may touch any of them.
    if (m_strDepartID.empty() && change.Type == DepartChange::Added) {
        ShowOrganisation();
    } else {
        ShowChosenDepartment();
        m_pUi->frame_staffList->DoPaging();
    }
}

void CAttendanceManageWidget::OnBatchAddOrgStarted()
{
    // The flag goes up before the model is detached, because detaching may already signal a
    // changed selection. Without a model the tree need not follow each added row.
    m_addingDepartments = true;
    m_pUi->treeView_Arrange->setModel(nullptr);
}

void CAttendanceManageWidget::OnBatchAddOrgFinished()
{
    // Must be cleared first, or OnSelectionChanged(), called from ShowOrganisation(), would return
    // without updating anything.
    m_addingDepartments = false;
    ShowOrganisation();
}

void CAttendanceManageWidget::OnPersonelBatchEnd()
{
    m_pUi->frame_staffList->DoPaging();
}

void CAttendanceManageWidget::OnDepartArrangeClicked()
{
    if (m_strDepartID.empty())
        ShowNotice(tr("Please select a department."), Window());
    else
        ArrangeDialog(ArrangeDialog::Type::Department, {m_strDepartID}, Window()).exec();
}

void CAttendanceManageWidget::OnStaffArrangeClicked()
{
    // An empty list needs no message here, as RequireSelectedPersons() has already shown one.
    if (const std::vector<std::string> personIDs = RequireSelectedPersons(); !personIDs.empty())
        ArrangeDialog(ArrangeDialog::Type::Staff, personIDs, Window()).exec();
}

void CAttendanceManageWidget::OnTempArrangeClicked()
{
    const std::vector<std::string> personIDs = RequireSelectedPersons();
    if (personIDs.empty())
        return;
    // Compares how many of the selected persons are in attendance. With 5 selected, 0 stops here
    // with a notice, 3 gives a warning and goes on, and 5 opens the dialog at once. The dialog
    // receives all 5 IDs in the second case too.
    const std::size_t tracked = PersonsInAttendance(personIDs).size();
    if (tracked == 0) {
        ShowNotice(tr("Attendance invalid person can not join temporary schedule."), Window());
        return;
    }
    if (tracked < personIDs.size()) {
        ShowNotice(tr("There are attendance invalid person in selected person, temporary schedule will not effective."),
                   Window());
    }
    TemporaryArrangeDlg(personIDs, Window()).exec();
}

void CAttendanceManageWidget::OnShiftSettingsClicked()
{
    ShiftConfigDlg(Window()).exec();
}

void CAttendanceManageWidget::OnStaffTableClicked(const QModelIndex& index, int role)
{
    // The click arrives as an index of the page on view, so it is mapped back before its row can
    // address the staff model. Only the link in the details column opens the dialog.
    const QModelIndex cell = m_pUi->frame_staffList->GetPageProxyModel()->mapToSource(index);
    if (cell.column() != Staff::DetailsColumn || role != HalvexGUIToolkit::HyperlinkRole)
        return;
    const Staff& row = m_pStaffModel->GetStaffItem(cell.row());
    // The values are in the field order of StaffDetailInfo. They are gathered before exec() starts
    // its event loop, and `row`, a reference into the model, is not read after that.
    const StaffDetailInfo person = {row.GetPersonID(), row.data(Staff::JobNumberColumn).toLongLong(),
                                    row.data(Staff::NameColumn).toString(),
                                    row.data(Staff::DepartmentColumn).toString()};
    ArrangeDetailDlg(person, Window()).exec();
}

void CAttendanceManageWidget::OnExport()
{
    // The index of the details column serves as the column count, so the columns before it are
    // exported and the link is left out.
    ExportList(Window(), *m_pUi->frame_staffList,
               {.Title = tr("Staff Schedule Info"),
                .Caption = tr("Export Staff Schedule Info"),
                .ColumnCount = Staff::DetailsColumn});
}

// The selected rows address the staff model directly and need no mapping, unlike a clicked index.
// An empty result means the user has been told, so callers just stop.
std::vector<std::string> CAttendanceManageWidget::RequireSelectedPersons() const
{
    std::vector<std::string> personIDs;
    for (const int row : m_pUi->frame_staffList->GetSelectedRows())
        personIDs.push_back(m_pStaffModel->GetStaffItem(row).GetPersonID());
    if (personIDs.empty())
        ShowNotice(tr("Please select at least one person."), Window());
    return personIDs;
}

// The top-level window serves as parent, so dialogs and notices belong to the whole window and not
// just to this page.
QWidget* CAttendanceManageWidget::Window() const
{
    return m_pMainFrame->window();
}

} // namespace Rollcall
