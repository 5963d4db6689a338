/*
 * Keeps shifts in two versioned tables, one for the base data and one for the days of the cycle,
 * with a cache of the shifts in force. A change runs in a transaction: StoreVersion writes both
 * tables, the cache is brought up to date, and then observers are told, so they find the new state
 * when they read the manager. Lookups by ID or name use the cache alone, while QueryShiftsAtDate
 * reads the tables for a given day.
 */
#include "logical/schedule/ShiftManager.h"

#include "logical/schedule/ScheduleColumns.h"
#include "logical/schedule/VersionTable.h"

namespace Rollcall {

namespace {

using Fondel::TimeUtil::TimeT2StrDate;

// A version is one row of the first table and the rows of the second that have its ID and EnableDate.
const CVersionTable BaseTable("ShiftBase", "ID", CVersionTable::Deletion::AsInvalidVersion);
// Day rows have no invalid mark of their own. They are reached through the base row with the same
// ID and EnableDate, which decides whether they count.
const CVersionTable DetailTable("ShiftDetail", "ID", CVersionTable::Deletion::NotKept);

// Writes the two tables one after the other, so it must run inside a transaction: a failure at the
// second would otherwise leave a base row without its days.
bool StoreVersion(const ShiftParam& shift, TimeT enableDate, bool invalid)
{
    const ShiftBaseParam& base = shift.Base;
    const std::string day = TimeT2StrDate(enableDate);
    // A start date before time 0 is stored as the day of time 0.
    const std::string startDate = TimeT2StrDate(std::max<TimeT>(base.StartDate, 0));
    const Vandro::SqlValues baseRow = {base.ID,         StoredName(base.Name), day,    base.AddTimeT, startDate,
                                       base.PeriodType, base.PeriodCount,      invalid};

    std::vector<Vandro::SqlValues> detailRows;
    for (const ShiftDetailParam& detail : shift.Details)
        detailRows.push_back({base.ID, detail.SerialNumber, day, JoinIDs(detail.TimePeriods)});

    return BaseTable.SaveVersion(base.ID, enableDate, {baseRow}) &&
           DetailTable.SaveVersion(base.ID, enableDate, detailRows);
}

/// One statement for both tables, so that a change made meanwhile is seen whole or not at all.
std::string ShiftsInForceStatement()
{
    // The left join keeps a shift that has no day rows. Sorting by SerialNumber matters because
    // ReadShiftRow appends days in the order in which they arrive.
    return "SELECT ID, Name, StartDate, AddTimeT, PeriodType, PeriodCount, SerialNumber, TimePeriod FROM (" +
           BaseTable.InForceStatement() + ") LEFT JOIN ShiftDetail USING (ID, EnableDate) ORDER BY ID, SerialNumber";
}

// Called once for each joined row. A shift of 7 days comes as 7 rows: Base is set to the same
// values each time, and Details grows from 1 to 7 entries.
void ReadShiftRow(const Vandro::CSQLite3Recordset& row, ShiftParam& shift)
{
    shift.Base = {.ID = row.GetString(0),
                  .Name = row.GetString(1),
                  .StartDate = row.GetDate(2),
                  .AddTimeT = row.GetInt64(3),
                  .PeriodType = static_cast<CycleUnit>(row.GetInt(4)),
                  .PeriodCount = static_cast<std::uint16_t>(row.GetInt(5))};
    // For a shift without day rows the join leaves SerialNumber NULL; such a row fills Base and
    // adds no day.
    const bool hasDays = !row.GetStringView(6).empty();
    if (hasDays)
        shift.Details.push_back(
            {shift.Base.ID, static_cast<std::uint16_t>(row.GetInt(6)), SplitIDs(row.GetStringView(7))});
}

} // namespace

CShiftManager::CShiftManager()
{
    m_readWhenBuilt = LoadAll();
}

bool CShiftManager::LoadAll()
{
    // Reading into a local map first leaves the cache as it was when the query fails.
    std::map<std::string, ShiftParam> shifts;
    if (!QueryShiftsAtDate(CVersionTable::Latest, shifts))
        return false;
    m_cache.Load(std::move(shifts));
    return true;
}

bool CShiftManager::AddShift(ShiftBaseParam shift, const std::vector<ShiftDetailParam>& details)
{
    return InTransaction([&] {
        const std::vector<ShiftParam> earlier = InOrderOfCreation();
        // The list is sorted by AddTimeT, so its last entry holds the latest moment; 0 stands in
        // when there are no shifts.
        shift.AddTimeT = NextCreationMoment(earlier.empty() ? 0 : earlier.back().Base.AddTimeT);
        if (HasShift(shift.ID) || !SaveVersion({shift, details}, FirstVersionDate()))
            return false;
        // Find has a value here because SaveVersion has just put the shift into the cache.
        // Observers thus get the record as stored, for example with a long name already cut.
        m_observers.Notify(&CShiftMgrObserver::OnShiftAdded, m_cache.Find(shift.ID)->Base);
        return true;
    });
}

bool CShiftManager::ModifyShift(ShiftBaseParam shift, const std::vector<ShiftDetailParam>& details)
{
    return InTransaction([&] {
        const auto before = m_cache.FindEntity(shift.ID);
        if (!before)
            return false;
        // The caller's AddTimeT is ignored. Keeping the first one leaves the shift at its place in
        // GetAllShifts.
        shift.AddTimeT = before->GetParam().Base.AddTimeT;
        if (!SaveVersion({shift, details}, Today()))
            return false;
        m_observers.Notify(&CShiftMgrObserver::OnShiftChanged, m_cache.Find(shift.ID)->Base);
        return true;
    });
}

// Caches what the tables give back, so that nothing reads differently after a restart.
bool CShiftManager::SaveVersion(const ShiftParam& shift, TimeT enableDate)
{
    // The query asks for enableDate itself, the day from which the new version applies. It returns
    // all shifts in force then, of which one is cached.
    std::map<std::string, ShiftParam> stored;
    if (!StoreVersion(shift, enableDate, false) || !QueryShiftsAtDate(enableDate, stored))
        return false;
    m_cache.Put(shift.Base.ID, stored[shift.Base.ID]);
    return true;
}

bool CShiftManager::DeleteShift(const std::string& id)
{
    return InTransaction([&] {
        // Find gives a copy, which is still needed for AddTimeT after the cache entry is erased.
        const std::optional<ShiftParam> shift = m_cache.Find(id);
        if (!shift)
            return true;
        m_cache.Erase(id);
        // Deletion adds a version marked invalid from today, with the ID, the creation moment and
        // one empty day numbered 0. Earlier versions remain for queries about earlier days.
        const ShiftParam bare = {{.ID = id, .AddTimeT = shift->Base.AddTimeT}, {{.ID = id}}};
        if (!StoreVersion(bare, Today(), true))
            return false;
        m_observers.Notify(&CShiftMgrObserver::OnShiftDeleted, id);
        return true;
    });
}

bool CShiftManager::PurgeShifts()
{
    return InTransaction([] {
        // The base table goes first, since the second statement removes the day rows whose base
        // row is gone. It compares ID and EnableDate as a pair because a shift can lose an old
        // version and keep a newer one.
        return BaseTable.Purge() &&
               Database().Exec(
                   "DELETE FROM ShiftDetail WHERE (ID, EnableDate) NOT IN (SELECT ID, EnableDate FROM ShiftBase)");
    });
}

void CShiftManager::GetShift(const std::string& id, ShiftBaseParam& shift, std::vector<ShiftDetailParam>& details) const
{
    if (const auto entity = m_cache.FindEntity(id)) {
        shift = entity->GetParam().Base;
        details = entity->GetParam().Details;
    }
}

std::string CShiftManager::GetShiftName(const std::string& id) const
{
    const auto entity = m_cache.FindEntity(id);
    return entity ? entity->GetParam().Base.Name : std::string();
}

bool CShiftManager::HasShift(const std::string& id) const
{
    return m_cache.Contains(id);
}

bool CShiftManager::HasShiftName(const std::string& name) const
{
    return m_cache.AnyOf([&](const ShiftParam& shift) { return shift.Base.Name == name; });
}

std::vector<std::pair<std::string, std::string>> CShiftManager::GetAllShifts() const
{
    std::vector<std::pair<std::string, std::string>> namesAndIDs;
    for (const ShiftParam& shift : InOrderOfCreation())
        namesAndIDs.emplace_back(shift.Base.Name, shift.Base.ID);
    return namesAndIDs;
}

std::vector<ShiftParam> CShiftManager::InOrderOfCreation() const
{
    std::vector<ShiftParam> shifts = m_cache.GetAll();
    // The stable sort leaves shifts with equal AddTimeT in the order in which the cache lists
    // them.
    std::ranges::stable_sort(shifts, {}, [](const ShiftParam& shift) { return shift.Base.AddTimeT; });
    return shifts;
}

std::map<std::string, ShiftParam> CShiftManager::GetShiftMap() const
{
    std::map<std::string, ShiftParam> shifts;
    for (const ShiftParam& shift : m_cache.GetAll())
        shifts.emplace(shift.Base.ID, shift);
    return shifts;
}

bool CShiftManager::IsTimePeriodUsed(const std::string& periodID) const
{
    // Only the cached versions are searched, so a period that appears just in a shift's earlier
    // versions counts as unused.
    const auto listsIt = [&](const ShiftDetailParam& day) { return ListsID(day.TimePeriods, periodID); };
    return m_cache.AnyOf([&](const ShiftParam& shift) { return std::ranges::any_of(shift.Details, listsIt); });
}

bool CShiftManager::QueryShiftsAtDate(TimeT day, std::map<std::string, ShiftParam>& out)
{
    // Rows append to Details, so a map that still held a shift of 7 days would end up with 14.
    out.clear();
    return Database().Query(ShiftsInForceStatement(), {TimeT2StrDate(day)},
                            [&](const auto& row) { ReadShiftRow(row, out[row.GetString(0)]); });
}

} // namespace Rollcall
