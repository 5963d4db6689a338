#pragma once

#include "logical/database/Cache.h"
#include "logical/database/ObserverList.h"
#include "logical/schedule/ScheduleObservers.h"

namespace Rollcall {

using CShift = CEntityOf<ShiftParam>;

/// The shifts as they are now, and their history (see CVersionTable). Observers hear of every shift that is added,
/// modified or deleted.
class CShiftManager : public Fondel::CSingleton<CShiftManager>, public CObservable<CShiftMgrObserver>
{
public:
    CShiftManager();
    [[nodiscard]] bool LoadAll();
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_readWhenBuilt; }

    /// Fails for an ID that exists.
    [[nodiscard]] bool AddShift(ShiftBaseParam shift, const std::vector<ShiftDetailParam>& details);
    /// Applies from today on. Fails for an unknown ID.
    [[nodiscard]] bool ModifyShift(ShiftBaseParam shift, const std::vector<ShiftDetailParam>& details);
    /// Applies from today on. An unknown ID is no failure.
    [[nodiscard]] bool DeleteShift(const std::string& id);
    [[nodiscard]] bool PurgeShifts();

    /// Leaves both outputs as they were for an unknown ID.
    void GetShift(const std::string& id, ShiftBaseParam& shift, std::vector<ShiftDetailParam>& details) const;
    /// Empty for an unknown ID.
    std::string GetShiftName(const std::string& id) const;
    bool HasShift(const std::string& id) const;
    bool HasShiftName(const std::string& name) const;
    /// The name and the ID of each shift, in order of creation.
    std::vector<std::pair<std::string, std::string>> GetAllShifts() const;
    std::map<std::string, ShiftParam> GetShiftMap() const;
    bool IsTimePeriodUsed(const std::string& periodID) const;

    [[nodiscard]] static bool QueryShiftsAtDate(TimeT day, std::map<std::string, ShiftParam>& out);

private:
    bool SaveVersion(const ShiftParam& shift, TimeT enableDate);
    std::vector<ShiftParam> InOrderOfCreation() const;

    CEntityCache<CShift> m_cache;
    bool m_readWhenBuilt = false;
};

} // namespace Rollcall
