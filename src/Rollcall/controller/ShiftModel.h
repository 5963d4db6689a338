#pragma once

#include <QStandardItemModel>

namespace Rollcall {

/// One row per shift, in order of creation, for the GUI thread.
class CShiftModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Role
    {
        IDRole = Qt::UserRole + 1,
        NameRole ///< the stored name; absent on a row that was never saved
    };

    /// Appends a row with a new ID and the default name.
    void AddNewShift();
    void RemoveShift(int row);

    /// Shows a stored shift in the row of its ID, or in a new last row.
    void PutShift(const std::string& id, const std::string& name);
};

} // namespace Rollcall
