/*
 * Keeps the daily overtime of each person in its own table. Searches, deletes by date or person
 * and the replacement of a whole day are left to the shared Table description, to which this code
 * adds how a row is read and written. Adding a single record is the one operation that builds its
 * own transaction here.
 */
#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"

#include "logical/AttendanceStatistics/StoredMinutes.h"
#include "logical/database/PersonTable.h"

namespace Rollcall {

using Fondel::TimeUtil::TimeT2StrDatetime;

namespace {

constexpr PersonTable Table{.name = "OvertimeStatistics",
                            .inWindow = "OvertimeDate BETWEEN ?1 AND ?2",
                            .order = "OvertimeDate DESC, PersonGUID",
                            .dayColumn = "OvertimeDate"};

// Fills the struct by position, so the table's columns, the struct's fields and the values in
// InsertOvertimeStatistics must all keep the same order.
OvertimeStatisticsParam ReadOvertime(const Vandro::CSQLite3Recordset& row)
{
    return {row.GetString(0), row.GetString(1), row.GetDateTime(2), ReadMinutes(row, 3),
            static_cast<OvertimeType>(row.GetInt(4))};
}

bool InsertOvertimeStatistics(const OvertimeStatisticsParam& record)
{
    return Database().Exec("INSERT INTO OvertimeStatistics VALUES (?, ?, ?, ?, ?)",
                           {record.PersonGUID, record.DepartmentGUID, TimeT2StrDatetime(record.OvertimeDate),
                            record.Duration, record.OvertimeType});
}

// Compares the whole date and time, not just the day. It finds the stored row because a day is
// always held as its first moment.
bool DeleteOvertimeStatistics(const OvertimeStatisticsParam& record)
{
    return Database().Exec("DELETE FROM OvertimeStatistics WHERE PersonGUID = ? AND OvertimeDate = ?",
                           {record.PersonGUID, TimeT2StrDatetime(record.OvertimeDate)});
}

} // namespace

bool COvertimeStatisticsManager::AddOvertimeStatistics(const OvertimeStatisticsParam& record, bool deleteFirst)
{
    // Without `deleteFirst` the delete is skipped; with it, a failed delete stops the insert. The
    // transaction binds the two, so that a failed insert does not cost the person the old row.
    return InTransaction(
        [&] { return (!deleteFirst || DeleteOvertimeStatistics(record)) && InsertOvertimeStatistics(record); });
}

bool COvertimeStatisticsManager::ReplaceOvertimeStatisticsOfDay(TimeT day, const std::vector<std::string>& personIDs,
                                                                const std::vector<OvertimeStatisticsParam>& records)
{
    // A person who is listed in `personIDs` but has no record ends up without a row for that day.
    return Table.ReplaceDay(day, personIDs, records, InsertOvertimeStatistics);
}

bool COvertimeStatisticsManager::DeleteOvertimeStatisticsByDate(const std::string& personID, const std::string& day,
                                                                std::string_view compareOperator)
{
    return Table.DeleteByDate(personID, day, compareOperator);
}

bool COvertimeStatisticsManager::DeleteOvertimeStatisticsByPerson(const std::string& personID)
{
    return Table.DeleteByPerson(personID);
}

bool COvertimeStatisticsManager::QueryOvertimeStatistics(const std::string& departmentID, const std::string& personID,
                                                         TimeT start, TimeT end,
                                                         std::vector<OvertimeStatisticsParam>& out)
{
    return Table.Select({departmentID, personID, start, end}, ReadOvertime, out);
}

} // namespace Rollcall
