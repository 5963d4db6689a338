#pragma once

#include "HalvexGUIToolkit/TreeViewModel.h"
#include "logical/StaffDirectory.h"

namespace Rollcall {

/// One person of the staff model. Each Show operation reads its cells' source anew.
class CStaffAttrViewItem : public HalvexGUIToolkit::CTreeViewItem
{
public:
    enum Column
    {
        JobNumberColumn,
        NameColumn,
        DepartmentColumn,
        ShiftColumn,
        TemporaryColumn,
        StartDateColumn,
        EndDateColumn,
        DetailsColumn
    };

    enum Role
    {
        PersonIDRole = Qt::UserRole + 1, ///< of NameColumn
        DepartmentIDRole,                ///< of DepartmentColumn
        ShiftIDRole,                     ///< of ShiftColumn
        ScheduleSourceRole               ///< of ShiftColumn: an ArrangeKind
    };

    static QStringList Headers();

    explicit CStaffAttrViewItem(const PersonInfo& person);

    const std::string& GetPersonID() const { return m_row.PersonGUID; }
    const std::string& GetDepartmentID() const { return m_row.DepartmentGUID; }
    const StaffRowInfo& GetRowInfo() const { return m_row; }
    bool HasOwnShift(const QString& shiftID) const;

    /// The person's record and all that depends on it.
    void ShowPerson(const PersonInfo& person);
    void ShowDepartmentName();
    void ShowSchedule();
    void ShowTemporarySchedules();

private:
    StaffRowInfo m_row;
};

} // namespace Rollcall
