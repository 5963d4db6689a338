/*
 * Keeps the check points in the CheckPoint table and in a cache keyed by their IDs. The getters
 * answer from the cache alone, while adding, modifying and deleting change cache and table
 * together inside InTransaction. Records pass through CutToLimits both when read from the table
 * and before they are stored, so the cached texts match the rows written. Modifying builds on
 * deleting and adding, whose own InTransaction calls then run inside the outer one.
 */
#include "logical/config/CheckPointManager.h"

#include "Tryssel/Schema.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/database/StoredText.h"

namespace Rollcall {

namespace {

CheckPointParam CutToLimits(CheckPointParam checkPoint)
{
    checkPoint.CheckPointID = CutToCharacters(checkPoint.CheckPointID, Tryssel::Longest::ID);
    for (std::string* text : {&checkPoint.CheckPointName, &checkPoint.DoorPosition})
        *text = CutToCharacters(*text, Tryssel::Longest::Name);
    checkPoint.CheckPointDesc = CutToCharacters(checkPoint.CheckPointDesc, Tryssel::Longest::Remark);
    return checkPoint;
}

CheckPointParam ReadCheckPoint(const Vandro::CSQLite3Recordset& row)
{
    // Column 2 holds the type, ahead of the door position, so the column numbers differ from the
    // order of the fields. InsertCheckPoint names no columns either and has to keep the same
    // order.
    return CutToLimits({.CheckPointID = row.GetString(0),
                        .CheckPointName = row.GetString(1),
                        .DoorPosition = row.GetString(3),
                        .CheckPointDesc = row.GetString(4),
                        .CheckPointType = static_cast<CheckPointType>(row.GetInt(2))});
}

bool InsertCheckPoint(const CheckPointParam& checkPoint)
{
    return Database().Exec("INSERT INTO CheckPoint VALUES (?, ?, ?, ?, ?)",
                           {checkPoint.CheckPointID, checkPoint.CheckPointName, checkPoint.CheckPointType,
                            checkPoint.DoorPosition, checkPoint.CheckPointDesc});
}

bool DeleteRow(const std::string& id)
{
    return Database().Exec("DELETE FROM CheckPoint WHERE CheckPointID = ?", {id});
}

} // namespace

CCheckPointManager::CCheckPointManager()
{
    m_readWhenBuilt = LoadAll();
}

bool CCheckPointManager::LoadAll()
{
    std::map<std::string, CheckPointParam> stored;
    const bool read = Database().Query("SELECT * FROM CheckPoint", {}, [&](const Vandro::CSQLite3Recordset& row) {
        const CheckPointParam checkPoint = ReadCheckPoint(row);
        // Should two IDs become equal once cut, emplace keeps the row read first.
        stored.emplace(checkPoint.CheckPointID, checkPoint);
    });
    // The rows are gathered apart from the cache, so a read that breaks off halfway never replaces
    // it.
    if (read)
        m_cache.Load(std::move(stored));
    return read;
}

CheckPointParam CCheckPointManager::GetCheckPoint(const std::string& id) const
{
    return m_cache.Find(id).value_or(CheckPointParam());
}

CheckPointType CCheckPointManager::GetCheckPointType(const std::string& readerID) const
{
    // The setting outranks the record: even a reader stored as None gives Both.
    if (CAttendanceConfigManager::Instance()->IsAllCardReaderValid())
        return CheckPointType::Both;
    // An unknown reader gives None here, whereas the default record of GetCheckPoint says Both.
    const auto checkPoint = m_cache.Find(readerID);
    return checkPoint ? checkPoint->CheckPointType : CheckPointType::None;
}

bool CCheckPointManager::AddCheckPoint(const CheckPointParam& checkPoint)
{
    const CheckPointParam stored = CutToLimits(checkPoint);
    return InTransaction([&] {
        // Looks for the cut ID, which is the cache's key, so two IDs that differ only past the
        // limit clash.
        if (m_cache.Contains(stored.CheckPointID))
            return false;
        m_cache.Put(stored.CheckPointID, stored);
        return InsertCheckPoint(stored);
    });
}

bool CCheckPointManager::ModifyCheckPoint(const std::string& oldID, const CheckPointParam& checkPoint)
{
    return InTransaction([&] {
        // A swipe search may ask for the reader's type at any moment, so a reader that stays never leaves the cache.
        const CheckPointParam stored = CutToLimits(checkPoint);
        // A new ID moves the record to another key. AddCheckPoint then refuses an ID that is
        // already cached.
        if (stored.CheckPointID != oldID)
            return DeleteCheckPoint(oldID) && AddCheckPoint(stored);
        m_cache.Put(oldID, stored);
        return DeleteRow(oldID) && InsertCheckPoint(stored);
    });
}

bool CCheckPointManager::DeleteCheckPoint(const std::string& id)
{
    return InTransaction([&] {
        m_cache.Erase(id);
        return DeleteRow(id);
    });
}

} // namespace Rollcall
