#include "logical/records/AdjustDepartRecodeManager.h"

namespace Rollcall {

CAdjustDepartRecodeManager::CAdjustDepartRecodeManager()
{
    m_readWhenBuilt = LoadAll();
}

bool CAdjustDepartRecodeManager::LoadAll()
{
    std::map<std::string, Fondel::TimeT> stored;
    const bool read = Database().Query("SELECT * FROM AdjustDepartRecode", {},
                                       [&](const auto& row) { stored.emplace(row.GetString(0), row.GetInt64(1)); });
    if (read)
        m_times.Load(std::move(stored));
    return read;
}

bool CAdjustDepartRecodeManager::SetLastAdjustTime(const std::string& personID, Fondel::TimeT time)
{
    return InTransaction([&] {
        m_times.Put(personID, time);
        return Database().Exec("DELETE FROM AdjustDepartRecode WHERE PerosonGUID = ?", {personID}) &&
               Database().Exec("INSERT INTO AdjustDepartRecode VALUES (?, ?)", {personID, time});
    });
}

} // namespace Rollcall
