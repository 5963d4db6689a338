#pragma once

#include "logical/database/Cache.h"

namespace Rollcall {

/// When each person last moved to another department. Results of earlier days are not calculated again, since they
/// would be filed under the new department.
class CAdjustDepartRecodeManager : public Fondel::CSingleton<CAdjustDepartRecodeManager>
{
public:
    CAdjustDepartRecodeManager();
    /// After a failure the manager holds what it held before.
    [[nodiscard]] bool LoadAll();
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_readWhenBuilt; }

    /// 0 for a person who never moved.
    Fondel::TimeT GetLastAdjustTime(const std::string& personID) const { return m_times.Find(personID).value_or(0); }
    [[nodiscard]] bool SetLastAdjustTime(const std::string& personID, Fondel::TimeT time);

private:
    CEntityCache<CEntityOf<Fondel::TimeT>> m_times;
    bool m_readWhenBuilt = false;
};

} // namespace Rollcall
