#pragma once

#include "logical/schedule/ScheduleParams.h"

#include <QStandardItemModel>

namespace Rollcall {

struct TimePeriodItem
{
    std::string ID;
    std::string Name;
    TimeT OffTime = 0;
};

/// By on time.
using TimePeriodList = std::multimap<TimeT, TimePeriodItem>;

/// One row per time period, in order of creation, for the GUI thread.
class CTimePeriodModel : public QStandardItemModel
{
    Q_OBJECT

public:
    /// A row that was never saved has only its ID.
    enum Role
    {
        IDRole = Qt::UserRole + 1,
        AddSerialRole,
        NameRole,
        OnTimeRole,
        OffTimeRole
    };

    /// Appends a row with a new ID and the default name.
    void AddNewTimePeriod();
    void RemoveTimePeriod(int row);

    /// Shows a stored time period in the row of its ID, or in a new last row.
    void PutTimePeriod(const TimePeriodBrief& period);

    TimePeriodList GetTimePeriodList() const;
};

} // namespace Rollcall
