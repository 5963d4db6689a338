/*
 * Keeps the time of each person's last move in a cache over the AdjustDepartRecode table, and
 * beside it the moves that could not be stored. Every new move is stored together with those left
 * over, in one transaction. m_unsavedMutex guards only the leftover moves, which are dropped once
 * a commit has stored them.
 */
#include "logical/records/AdjustDepartRecodeManager.h"

#include "Fondel/Log.h"

namespace Rollcall {

CAdjustDepartRecodeManager::CAdjustDepartRecodeManager()
{
    m_readWhenBuilt = LoadAll();
}

bool CAdjustDepartRecodeManager::LoadAll()
{
    // Rows are gathered here first, so a read that breaks off leaves m_times untouched. Of several
    // rows for one person, the first read counts.
    std::map<std::string, Fondel::TimeT> stored;
    const bool read = Database().Query("SELECT * FROM AdjustDepartRecode", {},
                                       [&](const auto& row) { stored.emplace(row.GetString(0), row.GetInt64(1)); });
    if (read)
        m_times.Load(std::move(stored));
    return read;
}

Fondel::TimeT CAdjustDepartRecodeManager::GetAdjustTimeInForce(const std::string& personID) const
{
    {
        const std::lock_guard lock(m_unsavedMutex);
        if (const auto unsaved = m_unsaved.find(personID); unsaved != m_unsaved.end())
            return unsaved->second;
    }
    return GetLastAdjustTime(personID);
}

// A move comes into force once its storing has been tried: a calculation that runs meanwhile began before it.
bool CAdjustDepartRecodeManager::SetLastAdjustTime(const std::string& personID, Fondel::TimeT time)
{
    std::map<std::string, Fondel::TimeT> moves = GetUnsavedMoves();
    // Replaces an unsaved move of the same person, so only the latest is stored. If storing fails,
    // the others are still in m_unsaved and just this one has to be added.
    moves[personID] = time;
    if (Store(moves))
        return true;
    const std::lock_guard lock(m_unsavedMutex);
    m_unsaved[personID] = time;
    return false;
}

bool CAdjustDepartRecodeManager::StoreUnsavedMoves()
{
    return Store(GetUnsavedMoves());
}

bool CAdjustDepartRecodeManager::Store(const std::map<std::string, Fondel::TimeT>& moves)
{
    if (moves.empty())
        return true;

    const bool stored = InTransaction([&] {
        for (const auto& [personID, time] : moves) {
            m_times.Put(personID, time);
            // Deleting first leaves the person with a single row.
            if (!Database().Exec("DELETE FROM AdjustDepartRecode WHERE PerosonGUID = ?", {personID}) ||
                !Database().Exec("INSERT INTO AdjustDepartRecode VALUES (?, ?)", {personID, time}))
                return false;
        }
        // A person who moved again meanwhile waits with the later move.
        Database().AfterCommit([this, moves] {
            // The handler holds its own copy of the moves, since an outer transaction may commit
            // after Store has returned and the caller's map is gone.
            const std::lock_guard lock(m_unsavedMutex);
            for (const auto& [personID, time] : moves) {
                if (const auto unsaved = m_unsaved.find(personID);
                    unsaved != m_unsaved.end() && unsaved->second == time)
                    m_unsaved.erase(unsaved);
            }
        });
        return true;
    });
    if (!stored) {
        std::string persons;
        for (const auto& [personID, time] : moves)
            persons += (persons.empty() ? "" : ", ") + personID;
        Fondel::Log().Error("Department", "The department changes of " + persons +
                                              " could not be stored. They are in force meanwhile, and are stored "
                                              "with the next calculation.");
    }
    return stored;
}

std::map<std::string, Fondel::TimeT> CAdjustDepartRecodeManager::GetUnsavedMoves() const
{
    // Callers get a copy, so the lock is free while Store runs. Its commit handler takes the same
    // mutex and would otherwise block on it.
    const std::lock_guard lock(m_unsavedMutex);
    return m_unsaved;
}

} // namespace Rollcall
