/*
 * Ties a combo box to the organisation model and keeps the chosen ID apart from the box's index,
 * since an index is lost when its row goes. A change of index writes the ID, and a change of rows
 * looks it up again through SelectDepartment. While a batch of departments is added the box has no
 * model, and it comes back at the root.
 */
#include "ui/common/DepartmentBox.h"

#include "Pellucor/OrgnizationExModel.h"
#include "Pellucor/PublicClientController.h"

namespace Rollcall {

using Pellucor::COrgnizationExModel;

CDepartmentBox::CDepartmentBox(QWidget* parent)
    : CMultilevelComboBox(parent), m_pOrganisation(CPublicClientController::Instance()->GetOrgnizationModel())
{
    connect(this, &CDepartmentBox::SignalCurrentIndexChanged, this, [this] { m_chosenID = GetDepartmentID(); });
    connect(m_pOrganisation, &COrgnizationExModel::SignalBatchOrgAddStarted, this,
            &CDepartmentBox::OnBatchAddOrgStarted);
    connect(m_pOrganisation, &COrgnizationExModel::SignalBatchOrgAddFinished, this,
            &CDepartmentBox::OnBatchAddOrgFinished);
    // Queued, so that a department that moves has arrived at its new place.
    for (const auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_pOrganisation, change, this, &CDepartmentBox::RefreshDepartment, Qt::QueuedConnection);

    SetModel(m_pOrganisation);
    SelectRoot();
}

void CDepartmentBox::SelectRoot()
{
    SelectDepartment({});
}

void CDepartmentBox::SelectDepartment(const std::string& departmentID)
{
    // A queued refresh can arrive during a batch, when there is no model to select in.
    if (!GetModel())
        return;
    const QModelIndex department = m_pOrganisation->GetDepartmentIndex(departmentID);
    SetCurrentIndex(department.isValid() ? department : m_pOrganisation->index(0, 0));
}

std::string CDepartmentBox::GetDepartmentID() const
{
    return GetCurrentIndex().data(COrgnizationExModel::DepartmentIDRole).toString().toStdString();
}

void CDepartmentBox::OnBatchAddOrgStarted()
{
    SetModel(nullptr);
}

void CDepartmentBox::OnBatchAddOrgFinished()
{
    // The model goes back first, for without one SelectDepartment returns at once.
    SetModel(m_pOrganisation);
    SelectRoot();
}

void CDepartmentBox::RefreshDepartment()
{
    SelectDepartment(m_chosenID);
}

} // namespace Rollcall
