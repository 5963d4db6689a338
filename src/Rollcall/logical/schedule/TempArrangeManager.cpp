/*
 * Keeps temporary schedules in a database table and in a cache that holds each person's days.
 * Lookups are answered from the cache, except QueryTempArrangesAtDate, which reads the table;
 * changes update both inside a transaction. The cache drops a person whose last day goes, and
 * HasTempArrange and GetTempArrangeMap depend on that. Days are keyed by their start, so methods
 * that are given a moment round it before they look it up.
 */
#include "logical/schedule/TempArrangeManager.h"

#include "logical/database/DateHelpers.h"
#include "logical/schedule/ScheduleColumns.h"

namespace Rollcall {

namespace {

using Fondel::TimeUtil::TimeT2StrDate;

// Reads SELECT * by position, in the order in which ReplaceRow inserts: person, two lists of IDs,
// date, five flags. A change to the table's columns has to be made in both places.
TempArrangeParam FromRow(const Vandro::CSQLite3Recordset& row)
{
    return {.StaffID = row.GetString(0),
            .ArrangeDate = row.GetDate(3),
            .FreeSignIn = row.GetInt(4) != 0,
            .FreeSignOut = row.GetInt(5) != 0,
            .OvertimeValid = row.GetInt(6) != 0,
            .HolidayValid = row.GetInt(7) != 0,
            .SmartValid = row.GetInt(8) != 0,
            .TimePeriodArrange = SplitIDs(row.GetStringView(1)),
            .TimePeriodSmart = SplitIDs(row.GetStringView(2))};
}

// DeleteTempArrange passes the day unrounded, so the match relies on TimeT2StrDate giving the date
// without the time.
bool DeleteRow(const std::string& staffID, TimeT day)
{
    return Database().Exec("DELETE FROM TempArrange WHERE StaffID = ? AND ArrangeDate = ?",
                           {staffID, TimeT2StrDate(day)});
}

// Deletes first, so that the person has one row for the day. These are two statements, which is
// why the callers run it inside a transaction.
bool ReplaceRow(const TempArrangeParam& arrange)
{
    return DeleteRow(arrange.StaffID, arrange.ArrangeDate) &&
           Database().Exec("INSERT INTO TempArrange VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {arrange.StaffID, JoinIDs(arrange.TimePeriodArrange), JoinIDs(arrange.TimePeriodSmart),
                            TimeT2StrDate(arrange.ArrangeDate), arrange.FreeSignIn, arrange.FreeSignOut,
                            arrange.OvertimeValid, arrange.HolidayValid, arrange.SmartValid});
}

} // namespace

CTempArrangeManager::CTempArrangeManager()
{
    m_readWhenBuilt = LoadAll();
}

bool CTempArrangeManager::LoadAll()
{
    // Collected aside and handed to the cache after the query has succeeded, so a failed read
    // leaves the cache as it was.
    std::map<std::string, TempArrangesByDay> persons;
    const auto collect = [&](const Vandro::CSQLite3Recordset& row) {
        const TempArrangeParam arrange = FromRow(row);
        persons[arrange.StaffID][arrange.ArrangeDate] = arrange;
    };
    if (!Database().Query("SELECT * FROM TempArrange", {}, collect))
        return false;
    m_cache.Load(std::move(persons));
    return true;
}

bool CTempArrangeManager::AddTempArranges(const std::vector<TempArrangeParam>& arranges)
{
    return InTransaction([&] {
        std::map<std::string, TempArrangesByDay> added;
        // Copied, because the day is rounded before it serves as a key. If one person and day
        // occur twice in the list, the later entry wins, both in the table and in the map.
        for (TempArrangeParam arrange : arranges) {
            arrange.ArrangeDate = StartOfDay(arrange.ArrangeDate);
            if (!ReplaceRow(arrange))
                return false;
            added[arrange.StaffID][arrange.ArrangeDate] = arrange;
        }
        for (auto& [staffID, days] : added) {
            // merge skips days that are present already, so the new schedules win over the cached
            // ones, which fill in the other days.
            days.merge(GetTempArranges(staffID));
            Cache(staffID, std::move(days));
            NotifyObservers(staffID);
        }
        return true;
    });
}

// Observers are told even if the person had nothing on that day.
bool CTempArrangeManager::DeleteTempArrange(const std::string& staffID, TimeT day)
{
    return InTransaction([&] {
        TempArrangesByDay days = GetTempArranges(staffID);
        days.erase(StartOfDay(day));
        Cache(staffID, std::move(days));
        NotifyObservers(staffID);
        return DeleteRow(staffID, day);
    });
}

bool CTempArrangeManager::DeleteTempArrangeByPerson(const std::string& staffID)
{
    return InTransaction([&] {
        m_cache.Erase(staffID);
        return Database().Exec("DELETE FROM TempArrange WHERE StaffID = ?", {staffID});
    });
}

// Expects IsTimePeriodUsed to have said no: the period is left in TimePeriodArrange and in smart
// lists that are switched on. No observer is told.
bool CTempArrangeManager::RemoveTimePeriodFromTempArranges(const std::string& periodID)
{
    return InTransaction([&] {
        // The map is a copy, so Cache can change the manager's own entries during the loop.
        for (auto& [staffID, days] : GetTempArrangeMap()) {
            for (auto& [day, arrange] : days) {
                // The order of the conditions matters: a list is touched while its smart schedule
                // is off, and the row is written again if the period was really on it.
                if (!arrange.SmartValid && std::erase(arrange.TimePeriodSmart, periodID) > 0 && !ReplaceRow(arrange))
                    return false;
            }
            Cache(staffID, std::move(days));
        }
        return true;
    });
}

bool CTempArrangeManager::PurgeTempArranges()
{
    const TimeT limit = GetThreeMonthsAgo();
    return InTransaction([&] {
        for (auto& [staffID, days] : GetTempArrangeMap()) {
            // The map is sorted by day, so this drops what lies before the limit and keeps an
            // entry at the limit itself, like the < in the statement below.
            days.erase(days.begin(), days.lower_bound(limit));
            Cache(staffID, std::move(days));
            // Tells observers about a person who has just lost the last day; one with days left is
            // purged silently.
            if (!HasTempArrange(staffID))
                NotifyObservers(staffID);
        }
        return Database().Exec("DELETE FROM TempArrange WHERE ArrangeDate < ?", {TimeT2StrDate(limit)});
    });
}

void CTempArrangeManager::Cache(const std::string& staffID, TempArrangesByDay days)
{
    if (days.empty())
        m_cache.Erase(staffID);
    else
        m_cache.Put(staffID, std::move(days));
}

// Has to follow the change to the cache, since the flag it sends is read from there.
void CTempArrangeManager::NotifyObservers(const std::string& staffID)
{
    m_observers.Notify(&CTempArrangeMgrObserver::OnTempArrangeChanged,
                       TempArrangeNotifyParam{staffID, HasTempArrange(staffID)});
}

TempArrangesByDay CTempArrangeManager::GetTempArranges(const std::string& staffID) const
{
    return m_cache.Find(staffID).value_or(TempArrangesByDay{});
}

std::map<std::string, TempArrangesByDay> CTempArrangeManager::GetTempArrangeMap() const
{
    std::map<std::string, TempArrangesByDay> persons;
    // begin() can be dereferenced because Cache erases a person instead of storing an empty map.
    // The swap moves the days over without copying them.
    for (TempArrangesByDay& days : m_cache.GetAll())
        persons[days.begin()->second.StaffID].swap(days);
    return persons;
}

bool CTempArrangeManager::HasTempArrange(const std::string& staffID) const
{
    return m_cache.Contains(staffID);
}

bool CTempArrangeManager::HasTempArrangeAt(const std::string& staffID, TimeT day) const
{
    const auto person = m_cache.FindEntity(staffID);
    return person && person->GetParam().contains(StartOfDay(day));
}

// A smart list counts while it is switched on; RemoveTimePeriodFromTempArranges clears the others,
// so the two conditions must stay opposites.
bool CTempArrangeManager::IsTimePeriodUsed(const std::string& periodID) const
{
    const auto usesIt = [&](const TempArrangesByDay::value_type& day) {
        const TempArrangeParam& arrange = day.second;
        return ListsID(arrange.TimePeriodArrange, periodID) ||
               (arrange.SmartValid && ListsID(arrange.TimePeriodSmart, periodID));
    };
    return m_cache.AnyOf([&](const TempArrangesByDay& days) { return std::ranges::any_of(days, usesIt); });
}

bool CTempArrangeManager::QueryTempArrangesAtDate(TimeT day, std::map<std::string, TempArrangeParam>& out)
{
    // Cleared before the query, so that a failed one does not leave entries of an earlier call
    // behind.
    out.clear();
    return Database().Query("SELECT * FROM TempArrange WHERE ArrangeDate = ?", {TimeT2StrDate(day)},
                            [&](const auto& row) { out.emplace(row.GetString(0), FromRow(row)); });
}

} // namespace Rollcall
