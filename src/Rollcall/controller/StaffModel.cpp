/*
 * Keeps the staff table in step with persons and their schedules. Rows are found by person in
 * m_rowOfPerson and by department in m_rowsOfDepartment; both hold plain pointers, so a row must
 * leave both when it is removed. Persons are put and removed directly, while the observer
 * callbacks use invokeMethod to reach the model's thread, which lets the maps do without a lock.
 * ShowRow changes only the model, and its callers pass the row's record on to the staff directory.
 */
#include "controller/StaffModel.h"

#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"

namespace Rollcall {

CStaffModel::CStaffModel() : CTreeViewModel(CStaffAttrViewItem::Headers())
{
    CTempArrangeManager::Instance()->RegisterObserver(this);
    CDepartArrangeManager::Instance()->RegisterObserver(this);
    CPersonArrangeManager::Instance()->RegisterObserver(this);
    CShiftManager::Instance()->RegisterObserver(this);
}

CStaffModel::~CStaffModel()
{
    CTempArrangeManager::Instance()->UnregisterObserver(this);
    CDepartArrangeManager::Instance()->UnregisterObserver(this);
    CPersonArrangeManager::Instance()->UnregisterObserver(this);
    CShiftManager::Instance()->UnregisterObserver(this);
}

const CStaffAttrViewItem& CStaffModel::GetStaffItem(int row) const
{
    // The cast relies on ShowRow, which appends only CStaffAttrViewItem rows. The row must exist,
    // as the item is dereferenced unchecked.
    return static_cast<const CStaffAttrViewItem&>(*GetItem(row));
}

void CStaffModel::PutPerson(const PersonInfo& person)
{
    CStaffDirectory::Instance()->PutStaffRow(ShowRow(person).GetRowInfo());
}

// Each pass keeps to its own structures, which a large staff would otherwise evict from the cache by turns.
void CStaffModel::PutPersons(const std::vector<PersonInfo>& persons)
{
    m_rowOfPerson.reserve(m_rowOfPerson.size() + persons.size());
    // A person listed twice gives the same pointer twice, and the directory then receives the
    // final record both times.
    std::vector<const CStaffAttrViewItem*> rows;
    rows.reserve(persons.size());
    for (const PersonInfo& person : persons)
        rows.push_back(&ShowRow(person));
    for (const CStaffAttrViewItem* row : rows)
        CStaffDirectory::Instance()->PutStaffRow(row->GetRowInfo());
}

CStaffAttrViewItem& CStaffModel::ShowRow(const PersonInfo& person)
{
    // For an unknown person operator[] adds a null entry, which the else branch fills through this
    // reference.
    CStaffAttrViewItem*& row = m_rowOfPerson[person.ID];
    if (row) {
        // Must come before ShowPerson, which overwrites the department ID. On a move from A to B
        // the row leaves A's list here and joins B's below.
        std::erase(m_rowsOfDepartment[row->GetDepartmentID()], row);
        row->ShowPerson(person);
    } else {
        auto newRow = std::make_unique<CStaffAttrViewItem>(person);
        row = newRow.get();
        AppendRow(std::move(newRow));
    }
    m_rowsOfDepartment[row->GetDepartmentID()].push_back(row);
    return *row;
}

void CStaffModel::RemovePerson(const std::string& personID)
{
    const auto entry = m_rowOfPerson.extract(personID);
    if (!entry)
        return;
    CStaffAttrViewItem* row = entry.mapped();
    std::erase(m_rowsOfDepartment[row->GetDepartmentID()], row);
    CStaffDirectory::Instance()->RemoveStaffRow(personID);
    // Comes last, because the row is still read above for its department.
    removeRow(row->Row());
}

void CStaffModel::RefreshDepartmentName(const std::string& departmentID)
{
    // For a department without rows operator[] adds an empty list, and nothing else happens.
    for (CStaffAttrViewItem* row : m_rowsOfDepartment[departmentID]) {
        row->ShowDepartmentName();
        // The name is part of the row's record, so the directory's copy has to follow.
        // ShowSchedule leaves the record alone, so the callbacks below need no such step.
        CStaffDirectory::Instance()->PutStaffRow(row->GetRowInfo());
    }
}

void CStaffModel::OnShiftChanged(const ShiftBaseParam& shift)
{
    // The lambda takes a copy of the ID, since it may run after this call has returned and the
    // shift is gone.
    QMetaObject::invokeMethod(this, [this, shiftID = QString::fromStdString(shift.ID)] {
        for (const auto& [personID, row] : m_rowOfPerson) {
            if (row->HasOwnShift(shiftID))
                row->ShowSchedule();
        }
    });
}

void CStaffModel::OnPersonArrangeChanged(const PersonArrangeParam& arrange)
{
    PostToPerson(arrange.StaffID, &CStaffAttrViewItem::ShowSchedule);
}

void CStaffModel::OnDepartArrangeChanged(const DepartArrangeParam& arrange)
{
    QMetaObject::invokeMethod(this, [this, departmentID = arrange.DepartID] {
        for (CStaffAttrViewItem* row : m_rowsOfDepartment[departmentID])
            row->ShowSchedule();
    });
}

void CStaffModel::OnTempArrangeChanged(const TempArrangeNotifyParam& change)
{
    PostToPerson(change.StaffID, &CStaffAttrViewItem::ShowTemporarySchedules);
}

void CStaffModel::PostToPerson(const std::string& personID, void (CStaffAttrViewItem::*show)())
{
    QMetaObject::invokeMethod(this, [this, personID, show] {
        // Looked up by ID when the call runs, because the person may have been removed since it
        // was posted.
        if (const auto found = m_rowOfPerson.find(personID); found != m_rowOfPerson.end())
            (found->second->*show)();
    });
}

} // namespace Rollcall
