#pragma once

#include "logical/database/ObserverList.h"
#include "logical/schedule/ArrangeStore.h"
#include "logical/schedule/ScheduleObservers.h"

namespace Rollcall {

class CDepartArrangeManager : public Fondel::CSingleton<CDepartArrangeManager>,
                              public CArrangeStore<DepartArrangeParam>,
                              public CObservable<CDepartArrangeMgrObserver>
{
public:
    /// Stores a schedule that applies from the given day on, which is today or earlier.
    [[nodiscard]] bool AddDepartArrange(DepartArrangeParam arrange, TimeT enableDate);
    /// Stores a schedule that applies from today on, whether or not the department had one.
    [[nodiscard]] bool ReplaceDepartArrange(const DepartArrangeParam& arrange);
    [[nodiscard]] bool RemoveShiftFromArrangements(const std::string& shiftID);
    [[nodiscard]] bool PurgeDepartArranges() { return Purge(); }

    /// The default record, with an empty DepartID, for a department without a schedule.
    DepartArrangeParam GetDepartArrange(const std::string& departID) const;
    bool HasDepartArrange(const std::string& departID) const { return m_cache.Contains(departID); }
    bool IsDefaultArrange(const std::string& departID) const;

    [[nodiscard]] static bool QueryDepartArrangesAtDate(TimeT day, std::map<std::string, DepartArrangeParam>& out)
    {
        return QueryAtDate(day, out);
    }
};

} // namespace Rollcall
