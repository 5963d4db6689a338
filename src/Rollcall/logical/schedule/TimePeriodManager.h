#pragma once

#include "logical/database/Cache.h"
#include "logical/database/ObserverList.h"
#include "logical/schedule/ScheduleObservers.h"

namespace Rollcall {

using CTimePeriod = CEntityOf<TimePeriodParam>;

/// The time periods as they are now, and their history (see CVersionTable). Observers hear of every time period
/// that is added, modified or deleted.
class CTimePeriodManager : public Fondel::CSingleton<CTimePeriodManager>, public CObservable<CTimePeriodMgrObserver>
{
public:
    CTimePeriodManager();
    [[nodiscard]] bool LoadAll();
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_readWhenBuilt; }

    /// Fails for an ID that exists.
    [[nodiscard]] bool AddTimePeriod(TimePeriodParam period);
    /// Applies from today on. Fails for an unknown ID.
    [[nodiscard]] bool ModifyTimePeriod(TimePeriodParam period);
    /// Applies from today on. An unknown ID is no failure.
    [[nodiscard]] bool DeleteTimePeriod(const std::string& id);
    [[nodiscard]] bool PurgeTimePeriods();

    /// The default record for an unknown ID.
    TimePeriodParam GetTimePeriod(const std::string& id) const;
    bool HasTimePeriod(const std::string& id) const;
    bool HasTimePeriodName(const std::string& name) const;
    /// In order of creation.
    std::vector<TimePeriodBrief> GetAllTimePeriods() const;

    [[nodiscard]] static bool QueryTimePeriodsAtDate(TimeT day, std::map<std::string, TimePeriodParam>& out);

private:
    bool SaveVersion(const TimePeriodParam& period, TimeT enableDate);
    void NotifyStored(const std::string& id);

    CEntityCache<CTimePeriod> m_cache;
    bool m_readWhenBuilt = false;
};

} // namespace Rollcall
