/*
 * Stores and reads attendance details in the AttendanceDetail table. Single records are written in
 * a transaction by the helpers here, whole days through PersonTable. Reading goes through
 * ReadDetail, either into a vector or one row at a time to a visitor, and smaller lookups find a
 * day's department or the first day on record. The methods share no state beyond the database;
 * they report failure through the returned bool and reset their output before they query.
 */
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"

#include "logical/AttendanceStatistics/StoredMinutes.h"
#include "logical/database/DateHelpers.h"
#include "logical/database/PersonTable.h"

#include <sys/mman.h>

namespace Rollcall {

using Fondel::TimeUtil::TimeT2StrDatetime;

namespace {

// BETWEEN takes in both ends, so a detail dated exactly at the start or the end of the window
// counts.
constexpr PersonTable Table{.name = "AttendanceDetail",
                            .inWindow = "AttendenceDate BETWEEN ?1 AND ?2",
                            .order = "AttendenceDate DESC, PersonGUID, rowid",
                            .dayColumn = "AttendenceDate"};

/// A missing punch is stored as the local text of moment 0. It must still read as missing in another time zone.
TimeT ReadPunch(const Vandro::CSQLite3Recordset& row, int column)
{
    // Moment 0 reads as some hour of 1970-01-01, or of 1969-12-31 west of Greenwich. Both sort
    // before "1970-01-02" as text, as does an empty text, so each of them gives 0.
    const std::string_view text = row.GetStringView(column);
    return text < "1970-01-02" ? 0 : Fondel::TimeUtil::StrDatetime2TimeT(text);
}

AttendanceDetailParam ReadDetail(const Vandro::CSQLite3Recordset& row)
{
    // The indexes 0 to 15 follow the order of the values in InsertAttendanceDetail; a column added
    // or moved there has to be added or moved here.
    return {.PersonGUID = row.GetString(0),
            .DepartmentGUID = row.GetString(1),
            .AttendenceDate = row.GetDateTime(2),
            .Shift = row.GetString(3),
            .Period = row.GetString(4),
            .StartWorkStatus = static_cast<WorkStatus>(row.GetInt(5)),
            .EndWorkStatus = static_cast<WorkStatus>(row.GetInt(6)),
            .CheckInTime = ReadPunch(row, 7),
            .CheckOutTime = ReadPunch(row, 8),
            .LateDuration = ReadMinutes(row, 9),
            .EarlyDuration = ReadMinutes(row, 10),
            .AttendanceDuration = ReadMinutes(row, 11),
            .AbsenceDuration = ReadMinutes(row, 12),
            .VacateDuration = ReadMinutes(row, 13),
            .OvertimeDuration = ReadMinutes(row, 14),
            .LackOfTime = ReadMinutes(row, 15)};
}

/// Faulting a month's rows in by small pages can take longer than the query. It is only advice to the system.
void ReserveInHugePages(std::vector<AttendanceDetailParam>& rows, std::size_t count)
{
    constexpr std::size_t HugePage = 2 * 1024 * 1024;
    // Only sets memory aside and constructs no element, so the advice below comes before the rows
    // are written.
    rows.reserve(count);
    void* start = rows.data();
    std::size_t bytes = count * sizeof(AttendanceDetailParam);
    // std::align moves start up to the next 2 MB boundary and takes the skipped part off bytes. It
    // gives null if less than one huge page is left, which also covers a count of 0. For example,
    // 5 MB that begin 0.5 MB below a boundary leave 4.5 MB, and the advice is given for 4 MB.
    if (std::align(HugePage, HugePage, start, bytes))
        madvise(start, bytes - bytes % HugePage, MADV_HUGEPAGE);
}

bool InsertAttendanceDetail(const AttendanceDetailParam& record)
{
    return Database().Exec("INSERT INTO AttendanceDetail VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {record.PersonGUID, record.DepartmentGUID, TimeT2StrDatetime(record.AttendenceDate),
                            record.Shift, record.Period, record.StartWorkStatus, record.EndWorkStatus,
                            TimeT2StrDatetime(record.CheckInTime), TimeT2StrDatetime(record.CheckOutTime),
                            record.LateDuration, record.EarlyDuration, record.AttendanceDuration,
                            record.AbsenceDuration, record.VacateDuration, record.OvertimeDuration, record.LackOfTime});
}

bool DeleteAttendanceDetail(const AttendanceDetailParam& record)
{
    // The date is compared as text with its time of day, so the record must carry the same moment
    // as the stored one.
    return Database().Exec(
        "DELETE FROM AttendanceDetail WHERE PersonGUID = ? AND AttendenceDate = ? AND Shift = ? AND Period = ?",
        {record.PersonGUID, TimeT2StrDatetime(record.AttendenceDate), record.Shift, record.Period});
}

} // namespace

bool CAttendanceDetailManager::AddAttendanceDetail(const AttendanceDetailParam& record, bool deleteFirst)
{
    // Both steps run in one transaction, and the insert is skipped if a requested delete fails.
    return InTransaction(
        [&] { return (!deleteFirst || DeleteAttendanceDetail(record)) && InsertAttendanceDetail(record); });
}

bool CAttendanceDetailManager::ReplaceAttendanceDetailsOfDay(TimeT day, const std::vector<std::string>& personIDs,
                                                             const std::vector<AttendanceDetailParam>& records)
{
    return Table.ReplaceDay(day, personIDs, records, InsertAttendanceDetail);
}

bool CAttendanceDetailManager::DeleteAttendanceDetailByDate(const std::string& personID, const std::string& day,
                                                            std::string_view compareOperator)
{
    return Table.DeleteByDate(personID, day, compareOperator);
}

bool CAttendanceDetailManager::DeleteAttendanceDetailByPerson(const std::string& personID)
{
    return Table.DeleteByPerson(personID);
}

bool CAttendanceDetailManager::GetDepartmentOfDay(const std::string& personID, TimeT day, std::string& out)
{
    out.clear();
    // The range finds details stored at any time of the day. LIMIT 1 without an order takes
    // whichever comes first, so this counts on a person's details of one day sharing a department.
    // Without a match the callback does not run and out stays empty.
    return Database().Query("SELECT DepartmentGUID FROM AttendanceDetail WHERE PersonGUID = ?1 AND "
                            "AttendenceDate BETWEEN ?2 AND ?3 LIMIT 1",
                            {personID, TimeT2StrDatetime(StartOfDay(day)), TimeT2StrDatetime(EndOfDay(day))},
                            [&](const Vandro::CSQLite3Recordset& row) { out = row.GetString(0); });
}

// The index leads with the date and then the person, so this is one seek whatever the history holds.
bool CAttendanceDetailManager::GetDepartmentFiledOn(const std::string& personID, TimeT day, std::string& out)
{
    out.clear();
    // Finds only details dated exactly at the start of the day, while GetDepartmentOfDay takes in
    // the whole day.
    return Database().Query("SELECT DepartmentGUID FROM AttendanceDetail WHERE AttendenceDate = ?2 AND PersonGUID = ?1 "
                            "LIMIT 1",
                            {personID, TimeT2StrDatetime(StartOfDay(day))},
                            [&](const Vandro::CSQLite3Recordset& row) { out = row.GetString(0); });
}

bool CAttendanceDetailManager::GetFirstDay(TimeT& out)
{
    out = 0;
    return Database().Query("SELECT min(AttendenceDate) FROM AttendanceDetail", {},
                            [&](const Vandro::CSQLite3Recordset& row) {
                                // For an empty table min() still yields one row, holding NULL,
                                // hence the test of the text; out then stays 0.
                                if (const std::string_view first = row.GetStringView(0); !first.empty())
                                    out = StartOfDay(Fondel::TimeUtil::StrDatetime2TimeT(first));
                            });
}

bool CAttendanceDetailManager::QueryAttendanceDetail(const std::string& departmentID, const std::string& personID,
                                                     TimeT start, TimeT end, std::vector<AttendanceDetailParam>& out)
{
    out.clear();
    out.shrink_to_fit(); // or a page would keep the room of its widest search for good

    // Growing step by step to a month's rows would take longer than reading them. Room that stays unused is never
    // touched, so an upper bound will do.
    std::size_t atMost = 0;
    // The count covers everyone in the window, whatever the department, so it can exceed the rows
    // that are read. For a single person it is skipped: atMost stays 0, nothing is reserved and
    // the vector grows as needed.
    if (personID.empty() && !Table.Count(start, end, atMost))
        return false;
    ReserveInHugePages(out, atMost);
    const bool read = Table.ForEachByDays<AttendanceDetailParam>(
        {departmentID, personID, start, end}, true, ReadDetail,
        [&](AttendanceDetailParam&& detail) { out.push_back(std::move(detail)); });
    // A failure can come after some rows have been added, and a caller must not take a part for
    // the whole.
    if (!read)
        out.clear();
    return read;
}

bool CAttendanceDetailManager::ForEachAttendanceDetail(const std::string& departmentID, const std::string& personID,
                                                       TimeT start, TimeT end, const Visitor& visit)
{
    // Makes the same PersonTable call as QueryAttendanceDetail, so rows and order agree. The
    // visitor gets a reference to each detail and has to copy what it wants to keep.
    return Table.ForEachByDays<AttendanceDetailParam>({departmentID, personID, start, end}, true, ReadDetail, visit);
}

} // namespace Rollcall
