#include "controller/ShiftModel.h"

#include "Fondel/GuidUtil.h"
#include "controller/NamedRows.h"

namespace Rollcall {

void CShiftModel::AddNewShift()
{
    PutNamedRow(*this, IDRole, Fondel::GuidUtil::CreateGuid(), tr("New Shift"));
}

void CShiftModel::RemoveShift(int row)
{
    removeRow(row);
}

void CShiftModel::PutShift(const std::string& id, const std::string& name)
{
    const QString text = QString::fromStdString(name);
    PutNamedRow(*this, IDRole, id, text).setData(text, NameRole);
}

} // namespace Rollcall
