#pragma once

#include "logical/database/Cache.h"

#include <mutex>

namespace Rollcall {

/// When each person last moved to another department. Earlier days are judged by, and filed under, the department
/// that their results name, not the new one.
class CAdjustDepartRecodeManager : public Fondel::CSingleton<CAdjustDepartRecodeManager>
{
public:
    CAdjustDepartRecodeManager();
    /// After a failure the manager holds what it held before.
    [[nodiscard]] bool LoadAll();
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_readWhenBuilt; }

    /// As stored; 0 for a person who never moved.
    Fondel::TimeT GetLastAdjustTime(const std::string& personID) const { return m_times.Find(personID).value_or(0); }
    /// What the calculation goes by: as GetLastAdjustTime, but a move that is not stored yet counts as well.
    Fondel::TimeT GetAdjustTimeInForce(const std::string& personID) const;

    /// The move is in force from now on, whatever fails. Returns whether it is stored as well; one that is not is
    /// logged and stored again by StoreUnsavedMoves.
    [[nodiscard]] bool SetLastAdjustTime(const std::string& personID, Fondel::TimeT time);

    /// Stores the moves whose storing failed before; the others are stored already. Every calculation runs it in
    /// its own transaction, so that no results are stored while a move that they depend on is not.
    [[nodiscard]] bool StoreUnsavedMoves();

private:
    std::map<std::string, Fondel::TimeT> GetUnsavedMoves() const;
    bool Store(const std::map<std::string, Fondel::TimeT>& moves);

    CEntityCache<CEntityOf<Fondel::TimeT>> m_times;

    mutable std::mutex m_unsavedMutex;
    std::map<std::string, Fondel::TimeT> m_unsaved; ///< in force ahead of m_times
    bool m_readWhenBuilt = false;
};

} // namespace Rollcall
