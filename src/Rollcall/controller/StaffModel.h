#pragma once

#include "controller/StaffAttrViewItem.h"
#include "logical/schedule/ScheduleObservers.h"

#include <unordered_map>
#include <vector>

namespace Rollcall {

/// One row per person, for the GUI thread; the staff directory gets a copy of each for the other threads.
/// The model observes the schedule managers on behalf of all rows, and hands a change to those it concerns.
class CStaffModel : public HalvexGUIToolkit::CTreeViewModel,
                    private CShiftMgrObserver,
                    private CPersonArrangeMgrObserver,
                    private CDepartArrangeMgrObserver,
                    private CTempArrangeMgrObserver
{
    Q_OBJECT

public:
    CStaffModel();
    ~CStaffModel() override;

    const CStaffAttrViewItem& GetStaffItem(int row) const;
    bool HasPerson(const std::string& personID) const { return m_rowOfPerson.contains(personID); }

    /// Appends the person's row, or brings it up to date.
    void PutPerson(const PersonInfo& person);
    void RemovePerson(const std::string& personID);
    void RefreshDepartmentName(const std::string& departmentID);
    /// As PutPerson for each in turn, with the staff directory brought up to date after all rows.
    void PutPersons(const std::vector<PersonInfo>& persons);

private:
    // Called on the thread that made the change.
    void OnShiftChanged(const ShiftBaseParam& shift) override;
    void OnPersonArrangeChanged(const PersonArrangeParam& arrange) override;
    void OnDepartArrangeChanged(const DepartArrangeParam& arrange) override;
    void OnTempArrangeChanged(const TempArrangeNotifyParam& change) override;
    /// PutPerson, but for the staff directory.
    CStaffAttrViewItem& ShowRow(const PersonInfo& person);
    void PostToPerson(const std::string& personID, void (CStaffAttrViewItem::*show)());

    std::unordered_map<std::string, CStaffAttrViewItem*> m_rowOfPerson;
    /// A department holds few persons, and a list of them is cheaper to fill than a set.
    std::unordered_map<std::string, std::vector<CStaffAttrViewItem*>> m_rowsOfDepartment;
};

} // namespace Rollcall
