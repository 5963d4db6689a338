/*
 * Mirrors the shift store in a list model. The constructor loads the stored shifts, and the
 * store's notifications then queue updates to the model's own thread. Rows are matched by ID, so
 * an update for a known shift changes its row in place.
 */
#include "controller/ShiftModel.h"

#include "Fondel/GuidUtil.h"
#include "controller/NamedRows.h"
#include "logical/schedule/ShiftManager.h"

namespace Rollcall {

CShiftModel::CShiftModel()
{
    // Observing first: a shift stored meanwhile is then put twice rather than missed.
    CShiftManager::Instance()->RegisterObserver(this);
    for (const auto& [name, id] : CShiftManager::Instance()->GetAllShifts())
        PutShift(id, name);
}

CShiftModel::~CShiftModel()
{
    CShiftManager::Instance()->UnregisterObserver(this);
}

void CShiftModel::AddNewShift()
{
    // NameRole stays unset, which marks the row as unsaved until PutShift finds it by the same ID.
    PutNamedRow(*this, IDRole, Fondel::GuidUtil::CreateGuid(), tr("New Shift"));
}

void CShiftModel::RemoveShift(int row)
{
    removeRow(row);
}

void CShiftModel::PutShift(const std::string& id, const std::string& name)
{
    const QString text = QString::fromStdString(name);
    PutNamedRow(*this, IDRole, id, text, [&](QStandardItem& row) { row.setData(text, NameRole); });
}

void CShiftModel::OnShiftAdded(const ShiftBaseParam& shift)
{
    OnShiftChanged(shift);
}

void CShiftModel::OnShiftChanged(const ShiftBaseParam& shift)
{
    // ID and name are captured by value, because the call may run after the notification has
    // returned.
    QMetaObject::invokeMethod(this, [this, id = shift.ID, name = shift.Name] { PutShift(id, name); });
}

void CShiftModel::OnShiftDeleted(const std::string& shiftID)
{
    QMetaObject::invokeMethod(this, [this, shiftID] { RemoveNamedRow(*this, IDRole, shiftID); });
}

} // namespace Rollcall
