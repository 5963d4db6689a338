#pragma once

#include "logical/config/ConfigRecords.h"
#include "logical/database/Cache.h"

namespace Rollcall {

using CCheckPoint = CEntityOf<CheckPointParam>;

/// The card readers whose swipes count for attendance.
class CCheckPointManager : public Fondel::CSingleton<CCheckPointManager>
{
public:
    CCheckPointManager();
    /// After a failure the manager holds what it held before.
    [[nodiscard]] bool LoadAll();
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_readWhenBuilt; }

    /// In the order of their IDs.
    std::vector<CheckPointParam> GetAllCheckPoints() const { return m_cache.GetAll(); }
    /// A default record for an unknown ID.
    CheckPointParam GetCheckPoint(const std::string& id) const;
    /// How the reader's swipes count, given the setting that makes every reader count.
    CheckPointType GetCheckPointType(const std::string& readerID) const;

    /// Fails for a reader that is a check point already.
    [[nodiscard]] bool AddCheckPoint(const CheckPointParam& checkPoint);
    /// Adds the check point when `oldID` is unknown. Fails when its reader belongs to another check point.
    [[nodiscard]] bool ModifyCheckPoint(const std::string& oldID, const CheckPointParam& checkPoint);
    [[nodiscard]] bool DeleteCheckPoint(const std::string& id);

private:
    CEntityCache<CCheckPoint> m_cache;
    bool m_readWhenBuilt = false;
};

} // namespace Rollcall
