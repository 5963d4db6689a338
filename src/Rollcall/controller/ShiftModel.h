#pragma once

#include "logical/schedule/ScheduleObservers.h"

#include <QStandardItemModel>

namespace Rollcall {

/// One row per shift, in order of creation, for the GUI thread. It lists the stored shifts and follows the store
/// whoever writes to it; a new row that is not saved yet is its editor's to add and to remove.
class CShiftModel : public QStandardItemModel, private CShiftMgrObserver
{
    Q_OBJECT

public:
    enum Role
    {
        IDRole = Qt::UserRole + 1,
        NameRole ///< the stored name; absent on a row that was never saved
    };

    CShiftModel();
    ~CShiftModel() override;

    /// Appends a row with a new ID and the default name.
    void AddNewShift();
    void RemoveShift(int row);

private:
    /// Shows a stored shift in the row of its ID, or in a new last row.
    void PutShift(const std::string& id, const std::string& name);

    // Called on the thread that made the change.
    void OnShiftAdded(const ShiftBaseParam& shift) override;
    void OnShiftChanged(const ShiftBaseParam& shift) override;
    void OnShiftDeleted(const std::string& shiftID) override;
};

} // namespace Rollcall
