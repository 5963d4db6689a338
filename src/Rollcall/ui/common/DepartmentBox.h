#pragma once

#include "HalvexGUIToolkit/MultilevelComboBox.h"

namespace Pellucor {
class COrgnizationExModel;
}

namespace Rollcall {

/// Offers the host's departments and follows their changes. It starts at the root and returns there when the chosen
/// department is deleted.
class CDepartmentBox : public HalvexGUIToolkit::CMultilevelComboBox
{
    Q_OBJECT

public:
    explicit CDepartmentBox(QWidget* parent = nullptr);

    void SelectRoot();
    /// An unknown department selects the root.
    void SelectDepartment(const std::string& departmentID);
    /// Empty while none is chosen.
    std::string GetDepartmentID() const;

private:
    void OnBatchAddOrgStarted();
    void OnBatchAddOrgFinished();
    void RefreshDepartment();

    Pellucor::COrgnizationExModel* m_pOrganisation;
    std::string m_chosenID; ///< outlasts the moment in which a department that moves is in no place
};

} // namespace Rollcall
