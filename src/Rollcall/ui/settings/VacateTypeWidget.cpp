/*
 * Shows the main leave types in one table and the sub types of the selected one in another, and
 * stores each change through the type manager or the functions of the settings store.
 * ReloadFromManager copies the listed types into m_vecVacateTypes and fills both tables from it,
 * so rows of the main table are indices into that vector. Selecting a main type refills the sub
 * table, which in turn updates the buttons. The slots read the current rows, ask for a name or a
 * confirmation, and reload with a row to select once the change is stored.
 */
#include "ui/settings/VacateTypeWidget.h"

#include "HalvexGUIToolkit/TreeViewModel.h"
#include "logical/config/SettingsStore.h"
#include "logical/config/VacateTypeManager.h"
#include "ui/common/Messages.h"
#include "ui/settings/ListPage.h"
#include "ui_VacateTypeWidget.h"

namespace Rollcall {

using namespace HalvexGUIToolkit;
using Level = CVacateTypeDialog::Level;

namespace {

// Places in the header list of the sub table's model; the main table has a single column and needs
// no names.
enum SubTypeColumn
{
    IndexColumn,
    TypeColumn
};

CVacateTypeManager& Types()
{
    return *CVacateTypeManager::Instance();
}

std::vector<int> SelectedRows(const QTreeView* table)
{
    std::vector<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

// Replaces the selection with one whole row and makes it current. ReloadFromManager passes -1 when
// no sub type is to be selected.
void SelectRow(QTreeView* table, int row)
{
    table->selectionModel()->setCurrentIndex(table->model()->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

VacateTypeWidget::VacateTypeWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_VacateTypeWidget>()),
      m_pMainTypeModel(new CTreeViewModel({tr("Type")}, this)),
      m_pSubTypeModel(new CTreeViewModel({tr("Index"), tr("Type")}, this))
{
    m_ui->setupUi(this);
    m_ui->m_pVacateTypeMainTable->setModel(m_pMainTypeModel);
    m_ui->m_pVacateTypeMainTable->setHeaderHidden(true);
    m_ui->m_pVacateTypeSubTable->setModel(m_pSubTypeModel);
    FitColumns(*m_ui->m_pVacateTypeSubTable, {50, 120});
    // Runs before the signals are connected, which is fine because it fills the sub table and sets
    // the buttons itself.
    ReloadFromManager(0);

    // The selection models belong to the models set above, so these connections must follow the
    // setModel calls.
    connect(m_ui->m_pVacateTypeMainTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VacateTypeWidget::FillSubTable);
    connect(m_ui->m_pVacateTypeSubTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VacateTypeWidget::UpdateBtnStatus);
    connect(m_ui->m_pBtnMainTypeAdd, &QToolButton::clicked, this, &VacateTypeWidget::OnAddMainType);
    connect(m_ui->m_pBtnMainTypeModify, &QToolButton::clicked, this, &VacateTypeWidget::OnModifyMainType);
    connect(m_ui->m_pBtnMainTypeDelete, &QToolButton::clicked, this, &VacateTypeWidget::OnDelMainType);
    connect(m_ui->m_pBtnSubTypeAdd, &QToolButton::clicked, this, &VacateTypeWidget::OnAddSubType);
    connect(m_ui->m_pBtnSubTypeModify, &QToolButton::clicked, this, &VacateTypeWidget::OnModifySubType);
    connect(m_ui->m_pBtnSubTypeDelete, &QToolButton::clicked, this, &VacateTypeWidget::OnDelSubType);
}

VacateTypeWidget::~VacateTypeWidget() = default;

void VacateTypeWidget::OnAddMainType()
{
    // Taken before the type is added, when the count equals the row that a type appended to the
    // list will get: with three types, the new one is row 3.
    const int count = m_pMainTypeModel->rowCount();
    if (const auto refusal = CheckRoomForMainType(Types().GetAllVacateTypes()))
        ShowRefusal(*refusal, nullptr);
    else if (AskForName(Level::MainType, {}, AddMainVacateType))
        ReloadFromManager(count);
}

void VacateTypeWidget::OnModifyMainType()
{
    // CurrentMainRow gives -1 unless exactly one main type is selected, and at() throws for that.
    // The state of the button keeps this from happening.
    const int row = CurrentMainRow();
    const std::string oldName = m_vecVacateTypes.at(row).name;
    if (AskForName(Level::MainType, oldName,
                   [&](const std::string& name) { return RenameMainVacateType(oldName, name); }))
        ReloadFromManager(row);
}

void VacateTypeWidget::OnDelMainType()
{
    // The manager deletes by name, so the selected rows are turned into names first.
    std::vector<std::string> names;
    for (const int row : SelectedRows(m_ui->m_pVacateTypeMainTable))
        names.push_back(m_vecVacateTypes.at(row).name);
    // The deleted rows are gone afterwards, so the selection goes back to the first main type.
    if (ConfirmDelete(this) && ReportIfFailed(Types().DeleteVacateMainType(names), this))
        ReloadFromManager(0);
}

void VacateTypeWidget::OnAddSubType()
{
    const int row = CurrentMainRow();
    const std::string mainType = m_vecVacateTypes.at(row).name;
    if (const auto refusal = CheckRoomForSubType(Types().GetAllVacateTypes()))
        ShowRefusal(*refusal, nullptr);
    else if (AskForName(Level::SubType, {}, [&](const std::string& name) { return AddSubVacateType(mainType, name); }))
        ReloadFromManager(row, m_pSubTypeModel->rowCount());
}

void VacateTypeWidget::OnModifySubType()
{
    const int row = CurrentMainRow();
    const int subRow = SelectedRows(m_ui->m_pVacateTypeSubTable).at(0);
    // A copy, because oldName refers into it and the rename lambda uses both while the dialog is
    // open.
    const VacateMainType mainType = m_vecVacateTypes.at(row);
    const std::string& oldName = mainType.subTypes.at(subRow);
    const auto rename = [&](const std::string& name) { return RenameSubVacateType(mainType.name, oldName, name); };
    if (AskForName(Level::SubType, oldName, rename))
        ReloadFromManager(row, subRow);
}

void VacateTypeWidget::OnDelSubType()
{
    const int row = CurrentMainRow();
    const VacateMainType mainType = m_vecVacateTypes.at(row);
    std::vector<std::string> names;
    for (const int subRow : SelectedRows(m_ui->m_pVacateTypeSubTable))
        names.push_back(mainType.subTypes.at(subRow));
    // After the deletion the same main type is selected again, but no sub type.
    if (ConfirmDelete(this) && ReportIfFailed(Types().DeleteVacateSubType(mainType.name, names), this))
        ReloadFromManager(row);
}

// The slots above count on the selection that enables their button.
void VacateTypeWidget::UpdateBtnStatus()
{
    EnableForSelection(*m_ui->m_pVacateTypeMainTable, m_ui->m_pBtnMainTypeModify, m_ui->m_pBtnMainTypeDelete);
    EnableForSelection(*m_ui->m_pVacateTypeSubTable, m_ui->m_pBtnSubTypeModify, m_ui->m_pBtnSubTypeDelete);
    // Adding needs one main type to add to, but no selected sub type, so it also works while the
    // sub table is empty.
    m_ui->m_pBtnSubTypeAdd->setEnabled(CurrentMainRow() >= 0);
}

// `save` is called with the name from the dialog when Run calls back, and its outcome decides what
// the user is told. An empty oldName asks for a new type.
bool VacateTypeWidget::AskForName(Level level, const std::string& oldName,
                                  const std::function<VacateTypeOutcome(const std::string&)>& save)
{
    CVacateTypeDialog dialog(level, oldName, this);
    return dialog.Run([&] {
        const VacateTypeOutcome outcome = save(dialog.GetName());
        // The refusal comes first: a name that was refused has not been stored either, and would
        // otherwise be reported as a failed save.
        return outcome.Refusal ? ShowRefusal(*outcome.Refusal, &dialog) : ReportIfFailed(outcome.Stored, this);
    });
}

// The two limits are told without the dialog, so callers that have none yet may pass null for
// them. A refusal of the name needs a dialog.
bool VacateTypeWidget::ShowRefusal(VacateTypeFault refusal, CVacateTypeDialog* dialog)
{
    switch (refusal) {
    case VacateTypeFault::TooManyMainTypes:
        ShowNotice(tr("Up to %1 main vacate types can be added.").arg(MaxMainTypes), this);
        return false;
    case VacateTypeFault::TooManySubTypes:
        ShowNotice(tr("Up to %1 sub vacate types can be added.").arg(MaxSubTypes), this);
        return false;
    case VacateTypeFault::NoName:
    case VacateTypeFault::NameTooLong:
    case VacateTypeFault::NameTaken:
        break;
    }
    return dialog->ShowRefusal(refusal);
}

void VacateTypeWidget::ReloadFromManager(int mainRow, int subRow)
{
    // Replaced before the models, because a change of the selection runs FillSubTable, which looks
    // up the main row in this vector.
    m_vecVacateTypes = ListedVacateTypes(Types().GetAllVacateTypes());
    CTreeViewModel::Items rows;
    for (const VacateMainType& type : m_vecVacateTypes)
        rows.emplace_back(std::make_unique<CTreeViewItem>())->SetText(0, QString::fromStdString(type.name));
    m_pMainTypeModel->SetItems(std::move(rows));
    SelectRow(m_ui->m_pVacateTypeMainTable, mainRow);
    // Called even though selecting the main row may already have done it, since the constructor
    // gets here before the signals are connected. It must precede the selection of the sub row,
    // because it replaces all rows of that table.
    FillSubTable();
    SelectRow(m_ui->m_pVacateTypeSubTable, subRow);
}

// Leaves the sub table empty when no main type or more than one is selected.
void VacateTypeWidget::FillSubTable()
{
    CTreeViewModel::Items rows;
    if (const int mainRow = CurrentMainRow(); mainRow >= 0) {
        for (const std::string& name : m_vecVacateTypes.at(mainRow).subTypes) {
            CTreeViewItem& row = *rows.emplace_back(std::make_unique<CTreeViewItem>());
            // The new row is already in `rows`, so the size is its number counted from one: the
            // first sub type shows 1, the second 2.
            row.SetData(IndexColumn, Qt::DisplayRole, static_cast<int>(rows.size()));
            row.SetText(TypeColumn, QString::fromStdString(name));
        }
    }
    m_pSubTypeModel->SetItems(std::move(rows));
    UpdateBtnStatus();
}

int VacateTypeWidget::CurrentMainRow() const
{
    const std::vector<int> rows = SelectedRows(m_ui->m_pVacateTypeMainTable);
    return rows.size() == 1 ? rows.front() : -1;
}

} // namespace Rollcall
