/*
 * Reads and writes the table of card swipes and the list of days whose swipes are known to be
 * complete. Searches by department and person, and the deletes of swipes, go through the shared
 * Table description; queries of another shape write their own SQL. Rows arrive one by one in
 * callbacks, and QueryOriginalRecord merely collects what ForEachOriginalRecord visits. The
 * functions here are static and keep nothing between calls, so what they share is the database
 * alone.
 */
#include "logical/AttendanceStatistics/OriginalRecordManager.h"

#include "logical/database/DateHelpers.h"
#include "logical/database/PersonTable.h"

#include <set>

namespace Rollcall {

using Fondel::TimeUtil::TimeT2StrDatetime;

namespace {

// Only a first capacity for each person's list in GetSwipesOfSpan, not a limit: a ninth swipe
// makes the vector grow.
constexpr std::size_t UsualSwipesPerSpan = 8;

// The window includes both bounds. The order is more than cosmetic: ForEachOriginalRecord finds
// copies only because rows of the same time arrive next to each other.
constexpr PersonTable Table{.name = "OriginalRecord",
                            .inWindow = "SwipCardTime BETWEEN ?1 AND ?2",
                            .order = "SwipCardTime DESC",
                            .dayColumn = "SwipCardTime"};

// The indexes follow the column order that InsertOriginalRecords writes, not the order of the
// struct: the time is column 2, the authentication type 3 and the card 4. A change of the table's
// columns must be made in both places.
OriginalRecordParam ReadOriginalRecord(const Vandro::CSQLite3Recordset& row)
{
    return {.PersonGUID = row.GetString(0),
            .DepartmentGUID = row.GetString(1),
            .CardID = row.GetString(4),
            .SwipCardTime = row.GetDateTime(2),
            .AuthenticationType = row.GetInt(3),
            .CheckPointType = static_cast<CheckPointType>(row.GetInt(5))};
}

} // namespace

bool COriginalRecordManager::InsertOriginalRecords(const std::vector<corvane::CardLogRecord>& records)
{
    return WriteEach(records, [](const corvane::CardLogRecord& record) {
        // The statement names no columns, so the six values must stand in exactly the table's
        // order.
        return Database().Exec("INSERT INTO OriginalRecord VALUES (?, ?, ?, ?, ?, ?)",
                               {record.PersonGUID, record.DepartmentGUID, TimeT2StrDatetime(record.SwipCardTime),
                                record.AuthenticationType, record.CardID, record.CheckPointType});
    });
}

bool COriginalRecordManager::DeleteOriginalRecordByDate(const std::string& personID, const std::string& day,
                                                        std::string_view compareOperator)
{
    // The intake of a host's answer passes an empty person and "=" to clear everybody's swipes of
    // a day before it inserts the new ones.
    return Table.DeleteByDate(personID, day, compareOperator);
}

bool COriginalRecordManager::DeleteOriginalRecordByPerson(const std::string& personID)
{
    return Table.DeleteByPerson(personID);
}

bool COriginalRecordManager::QueryOriginalRecord(const std::string& departmentID, const std::string& personID,
                                                 TimeT start, TimeT end, std::vector<OriginalRecordParam>& out)
{
    out.clear();
    out.shrink_to_fit(); // or a page would keep the room of its widest search for good
    if (ForEachOriginalRecord(departmentID, personID, start, end, [&](const auto& swipe) { out.push_back(swipe); }))
        return true;
    // The read can fail after some rows were already collected; dropping them keeps a partial list
    // from passing for a full one.
    out.clear();
    return false;
}

bool COriginalRecordManager::ForEachOriginalRecord(const std::string& departmentID, const std::string& personID,
                                                   TimeT start, TimeT end,
                                                   const std::function<void(const OriginalRecordParam&)>& visit)
{
    // Copies share their second. SELECT DISTINCT would index every row on disk to find them.
    std::set<OriginalRecordParam> swipesOfSecond;
    return Table.Select({departmentID, personID, start, end}, [&](const Vandro::CSQLite3Recordset& row) {
        OriginalRecordParam read = ReadOriginalRecord(row);
        // Rows come in order of time, so a new time means that no copy of the earlier swipes can
        // follow. The set therefore never holds more than the swipes of one second, however long
        // the search.
        if (!swipesOfSecond.empty() && swipesOfSecond.begin()->SwipCardTime != read.SwipCardTime)
            swipesOfSecond.clear();
        // A copy has to match in every field. For rows A 09:00:05, B 09:00:05, A 09:00:05, A
        // 09:00:04 the third is dropped, while the fourth empties the set and is visited. The
        // visitor's reference ends when the set is next cleared, so a swipe to be kept must be
        // copied.
        if (const auto [swipe, isNew] = swipesOfSecond.insert(std::move(read)); isNew)
            visit(*swipe);
    });
}

bool COriginalRecordManager::ForEachSwipeTime(const std::string& departmentID, const std::string& personID, TimeT start,
                                              TimeT end, const SwipeTimeVisitor& visit)
{
    // Holds the ID as its own string, so that the view given to `visit` has something to point to
    // during the call.
    struct SwipeTime
    {
        std::string PersonID;
        TimeT Time;
    };
    return Table.ForEachByDays<SwipeTime>(
        {departmentID, personID, start, end}, false,
        [](const Vandro::CSQLite3Recordset& row) {
            return SwipeTime{row.GetString(0), row.GetDateTime(2)};
        },
        [&](const SwipeTime& swipe) { visit(swipe.PersonID, swipe.Time); });
}

bool COriginalRecordManager::GetSwipesOfSpan(TimeT start, TimeT end, RecordsByPerson<Swipe>& out)
{
    out.clear();
    // Lives outside the callback so that all rows reuse one buffer for the lookup key.
    std::string personID;
    // Ascending order over everybody is enough for each person's list to be ascending, because
    // rows are appended as they come.
    return Database().Query("SELECT PersonGUID, SwipCardTime, CheckPointType FROM OriginalRecord"
                            " WHERE SwipCardTime BETWEEN ? AND ? ORDER BY SwipCardTime",
                            {TimeT2StrDatetime(start), TimeT2StrDatetime(end)},
                            [&](const Vandro::CSQLite3Recordset& row) {
                                personID = row.GetStringView(0);
                                std::vector<Swipe>& swipes = out[personID];
                                // Takes effect on a person's first row; later calls find the room
                                // already there and do nothing.
                                swipes.reserve(UsualSwipesPerSpan);
                                swipes.push_back({row.GetDateTime(1), static_cast<CheckPointType>(row.GetInt(2))});
                            });
}

bool COriginalRecordManager::GetDepartmentOfSwipes(const std::string& personID, TimeT start, TimeT end,
                                                   const std::string& except, std::string& out)
{
    out.clear();
    // The numbers tie each value to its place although the text uses them in another order. With
    // several other departments in the span, any one of them may come back, as no order is set.
    return Database().Query("SELECT DepartmentGUID FROM OriginalRecord WHERE SwipCardTime BETWEEN ?2 AND ?3 AND "
                            "PersonGUID = ?1 AND DepartmentGUID <> ?4 LIMIT 1",
                            {personID, TimeT2StrDatetime(start), TimeT2StrDatetime(end), except},
                            [&](const Vandro::CSQLite3Recordset& row) { out = row.GetString(0); });
}

bool COriginalRecordManager::HasSwipesOfDay(TimeT day)
{
    bool found = false;
    // BETWEEN includes its upper bound, so the window stops one second before the next day; a
    // swipe at midnight belongs to the day that it begins.
    const bool read = Database().Query("SELECT 1 FROM OriginalRecord WHERE SwipCardTime BETWEEN ? AND ? LIMIT 1",
                                       {TimeT2StrDatetime(StartOfDay(day)), TimeT2StrDatetime(NextDay(day) - 1)},
                                       [&](const Vandro::CSQLite3Recordset&) { found = true; });
    // A failed read counts as found. The intake then keeps the stored swipes when logs are
    // missing, rather than replacing them on a guess.
    return found || !read;
}

bool COriginalRecordManager::WasCollectedAfterItEnded(TimeT day)
{
    bool found = false;
    const bool read = Database().Query("SELECT 1 FROM CollectedDay WHERE CollectedDate = ? LIMIT 1",
                                       {Fondel::TimeUtil::TimeT2StrDate(day)},
                                       [&](const Vandro::CSQLite3Recordset&) { found = true; });
    // The opposite choice to HasSwipesOfDay: a day counts as complete only when its row was really
    // read.
    return found && read;
}

bool COriginalRecordManager::DeleteCollectedDaysBefore(TimeT firstKept)
{
    // Dates are compared as text, which relies on a format that sorts like the calendar. The row
    // of `firstKept` itself stays.
    return Database().Exec("DELETE FROM CollectedDay WHERE CollectedDate < ?",
                           {Fondel::TimeUtil::TimeT2StrDate(firstKept)});
}

} // namespace Rollcall
