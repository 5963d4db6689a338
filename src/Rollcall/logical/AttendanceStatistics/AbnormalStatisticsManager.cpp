/*
 * Stores and reads anomalies in the AbnormalStatistics table. The constant Table describes that
 * table to PersonTable, which handles the replacement of a day, the deletes by date or person and
 * the queries, while adding a single record is done here with the insert and delete helpers. The
 * methods share no state beyond the database and report failure through the returned bool, which
 * callers must check.
 */
#include "logical/AttendanceStatistics/AbnormalStatisticsManager.h"

#include "logical/database/PersonTable.h"

namespace Rollcall {

using namespace Fondel::TimeUtil;

namespace {

// The plus keeps SQLite from walking the whole table in the order of its days.
constexpr PersonTable Table{.name = "AbnormalStatistics",
                            .inWindow = "StartTime >= ?1 AND EndTime <= ?2",
                            .order = "+AttendenceDate DESC, rowid",
                            .dayColumn = "AttendenceDate"};

// The columns are read by position, in the order in which InsertAbnormalStatistics writes them, so
// the two have to change together.
AbnormalStatisticsParam ReadAnomaly(const Vandro::CSQLite3Recordset& row)
{
    return {row.GetString(0), row.GetString(1),   row.GetDate(2),
            row.GetString(3), row.GetDateTime(4), row.GetDateTime(5)};
}

// The statement names no columns and so depends on their order in the table. The day is stored as
// a date alone, the start and end with their time of day.
bool InsertAbnormalStatistics(const AbnormalStatisticsParam& record)
{
    return Database().Exec("INSERT INTO AbnormalStatistics VALUES (?, ?, ?, ?, ?, ?)",
                           {record.PersonGUID, record.DepartmentGUID, TimeT2StrDate(record.AttendenceDate),
                            record.AbnormalStatus, TimeT2StrDatetime(record.StartTime),
                            TimeT2StrDatetime(record.EndTime)});
}

// A record is identified by its person, start and end. Its status does not count, so a record with
// a new status can take the place of the old one.
bool DeleteAbnormalStatistics(const AbnormalStatisticsParam& record)
{
    return Database().Exec("DELETE FROM AbnormalStatistics WHERE PersonGUID = ? AND StartTime = ? AND EndTime = ?",
                           {record.PersonGUID, TimeT2StrDatetime(record.StartTime), TimeT2StrDatetime(record.EndTime)});
}

} // namespace

bool CAbnormalStatisticsManager::AddAbnormalStatistics(const AbnormalStatisticsParam& record, bool deleteFirst)
{
    // Both steps run in one transaction, and a failed delete keeps the insert from running.
    return InTransaction(
        [&] { return (!deleteFirst || DeleteAbnormalStatistics(record)) && InsertAbnormalStatistics(record); });
}

bool CAbnormalStatisticsManager::ReplaceAbnormalStatisticsOfDay(TimeT day, const std::vector<std::string>& personIDs,
                                                                const std::vector<AbnormalStatisticsParam>& records)
{
    return Table.ReplaceDay(day, personIDs, records, InsertAbnormalStatistics);
}

bool CAbnormalStatisticsManager::DeleteAbnormalStatisticsByDate(const std::string& personID, const std::string& day,
                                                                std::string_view compareOperator)
{
    return Table.DeleteByDate(personID, day, compareOperator);
}

bool CAbnormalStatisticsManager::DeleteAbnormalStatisticsByPerson(const std::string& personID)
{
    return Table.DeleteByPerson(personID);
}

bool CAbnormalStatisticsManager::QueryAbnormalStatistics(const std::string& departmentID, const std::string& personID,
                                                         TimeT start, TimeT end,
                                                         std::vector<AbnormalStatisticsParam>& out)
{
    return Table.Select({departmentID, personID, start, end}, ReadAnomaly, out);
}

} // namespace Rollcall
