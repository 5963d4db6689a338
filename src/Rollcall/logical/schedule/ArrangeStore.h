#pragma once

#include "logical/database/Cache.h"
#include "logical/schedule/ScheduleParams.h"

namespace Rollcall {

/// What the managers of person and of department schedules share: the current schedule of each owner, and its
/// history (see CVersionTable).
template <class TParam>
class CArrangeStore
{
public:
    [[nodiscard]] bool LoadAll();
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_readWhenBuilt; }

    // Whether a schedule that is calculated depends on the shift or the time period.
    bool IsShiftArranged(const std::string& shiftID) const;
    bool IsTimePeriodArranged(const std::string& periodID) const;

    /// Tells no observer.
    [[nodiscard]] bool RemoveTimePeriodFromArrangements(const std::string& periodID);

protected:
    CArrangeStore();

    /// Stores the schedule as its owner's version from that day on, and leaves the dates as they were stored.
    bool SaveVersion(TParam& arrange, TimeT enableDate);
    bool DeleteAllVersions(const std::string& ownerID);
    /// The schedules that name the shift, as they are to be once it is deleted. One that still works the shift
    /// is returned unchanged.
    std::vector<TParam> WithoutShift(const std::string& shiftID) const;

    static bool Purge();
    static bool QueryAtDate(TimeT day, std::map<std::string, TParam>& out);

    CEntityCache<CEntityOf<TParam>> m_cache;

private:
    bool m_readWhenBuilt = false;
};

extern template class CArrangeStore<PersonArrangeParam>;
extern template class CArrangeStore<DepartArrangeParam>;

} // namespace Rollcall
