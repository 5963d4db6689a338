#pragma once

#include "logical/database/ObserverList.h"
#include "logical/schedule/ArrangeStore.h"
#include "logical/schedule/ScheduleObservers.h"

namespace Rollcall {

/// Observers hear of added and replaced schedules only.
class CPersonArrangeManager : public Fondel::CSingleton<CPersonArrangeManager>,
                              public CArrangeStore<PersonArrangeParam>,
                              public CObservable<CPersonArrangeMgrObserver>
{
public:
    /// Stores a schedule that applies from the given day on, which is today or earlier.
    [[nodiscard]] bool AddPersonArrange(PersonArrangeParam arrange, TimeT enableDate);
    /// Stores a schedule that applies from today on, whether or not the person had one.
    [[nodiscard]] bool ReplacePersonArrange(const PersonArrangeParam& arrange);
    /// Takes the person's history with it.
    [[nodiscard]] bool DeletePersonArrange(const std::string& staffID) { return DeleteAllVersions(staffID); }
    [[nodiscard]] bool RemoveShiftFromArrangements(const std::string& shiftID);
    [[nodiscard]] bool PurgePersonArranges() { return Purge(); }

    /// The default record, with an empty StaffID, for a person without a schedule.
    PersonArrangeParam GetPersonArrange(const std::string& staffID) const;

    [[nodiscard]] static bool QueryPersonArrangesAtDate(TimeT day, std::map<std::string, PersonArrangeParam>& out)
    {
        return QueryAtDate(day, out);
    }
};

} // namespace Rollcall
