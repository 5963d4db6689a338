#pragma once

#include "logical/database/Cache.h"
#include "logical/database/ObserverList.h"
#include "logical/schedule/ScheduleObservers.h"

namespace Rollcall {

using CTempArrange = CEntityOf<TempArrangesByDay>;

/// Every stored temporary schedule: at most one per person and day. A day is given by any of its moments.
class CTempArrangeManager : public Fondel::CSingleton<CTempArrangeManager>, public CObservable<CTempArrangeMgrObserver>
{
public:
    CTempArrangeManager();
    [[nodiscard]] bool LoadAll();
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_readWhenBuilt; }

    /// Replaces what the person had on that day.
    [[nodiscard]] bool AddTempArrange(const TempArrangeParam& arrange) { return AddTempArranges({arrange}); }
    /// The same for many, all or none, with one notification per person.
    [[nodiscard]] bool AddTempArranges(const std::vector<TempArrangeParam>& arranges);
    [[nodiscard]] bool DeleteTempArrange(const std::string& staffID, TimeT day);
    /// For a person who has left; tells no observer.
    [[nodiscard]] bool DeleteTempArrangeByPerson(const std::string& staffID);
    /// Takes a time period that is not in use off the lists of the smart schedules that are switched off.
    [[nodiscard]] bool RemoveTimePeriodFromTempArranges(const std::string& periodID);
    /// Drops the days before the last three months.
    [[nodiscard]] bool PurgeTempArranges();

    TempArrangesByDay GetTempArranges(const std::string& staffID) const;
    /// By StaffID.
    std::map<std::string, TempArrangesByDay> GetTempArrangeMap() const;
    bool HasTempArrange(const std::string& staffID) const;
    bool HasTempArrangeAt(const std::string& staffID, TimeT day) const;
    bool IsTimePeriodUsed(const std::string& periodID) const;

    /// By StaffID.
    [[nodiscard]] static bool QueryTempArrangesAtDate(TimeT day, std::map<std::string, TempArrangeParam>& out);

private:
    void Cache(const std::string& staffID, TempArrangesByDay days);
    void NotifyObservers(const std::string& staffID);

    CEntityCache<CTempArrange> m_cache; ///< holds no person without a schedule
    bool m_readWhenBuilt = false;
};

} // namespace Rollcall
