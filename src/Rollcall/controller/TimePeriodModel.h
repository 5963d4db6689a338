#pragma once

#include "logical/schedule/ScheduleObservers.h"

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

/// One row per time period, in order of creation, for the GUI thread. It lists the stored time periods and follows
/// the store whoever writes to it; a new row that is not saved yet is its editor's to add and to remove.
class CTimePeriodModel : public QStandardItemModel, private CTimePeriodMgrObserver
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

    CTimePeriodModel();
    ~CTimePeriodModel() override;

    /// Appends a row with a new ID and the default name.
    void AddNewTimePeriod();
    void RemoveTimePeriod(int row);

    TimePeriodList GetTimePeriodList() const;

private:
    /// Shows a stored time period in the row of its ID, or in a new last row.
    void PutTimePeriod(const TimePeriodBrief& period);

    // Called on the thread that made the change.
    void OnTimePeriodStored(const TimePeriodBrief& period) override;
    void OnTimePeriodDeleted(const std::string& periodID) override;
};

} // namespace Rollcall
