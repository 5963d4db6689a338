/*
 * Stores, changes, deletes and reads the rows of the FillCheck table. Single records are written
 * by statements of its own, while windows, days and persons go through the shared PersonTable.
 * ReadFillCheck and ColumnsOf translate between record and row, and both depend on the order of
 * the table's columns.
 */
#include "logical/records/FillCheckManager.h"

#include "Tryssel/Schema.h"
#include "logical/database/PersonTable.h"
#include "logical/database/StoredText.h"

namespace Rollcall {

using Fondel::TimeUtil::TimeT2StrDatetime;

namespace {

// With this dayEnd, a day ends at its midnight when rows are deleted by date: a check at 08:00 on
// 2024-05-01 counts as later than that day, so ">" takes it and "=" does not.
constexpr PersonTable Table{.name = "FillCheck",
                            .inWindow = "FillCheckDateTime BETWEEN ?1 AND ?2",
                            .order = InsertionOrder,
                            .dayColumn = "FillCheckDateTime",
                            .dayEnd = "00:00:00"};

FillCheckRecord ReadFillCheck(const Vandro::CSQLite3Recordset& row)
{
    return {row.GetString(0), row.GetString(1), static_cast<FillCheckType>(row.GetInt(2)), row.GetDateTime(3),
            CutToCharacters(row.GetStringView(4), StoredRemarkLimit)};
}

// The order serves both the insert, which names no columns, and the SET list of the update.
Vandro::SqlValues ColumnsOf(const FillCheckRecord& record)
{
    return {record.PersonGUID, record.DepartmentGUID, record.FillCheckType, TimeT2StrDatetime(record.FillCheckDateTime),
            CutToCharacters(record.Remark, StoredRemarkLimit)};
}

bool FitsItsColumns(const FillCheckRecord& record)
{
    return FitsIn(record.Remark, Tryssel::Longest::Remark);
}

// The department is not part of the key, so a row is found whatever department it is filed under.
Vandro::SqlValues KeyOf(const FillCheckRecord& record)
{
    return {record.PersonGUID, record.FillCheckType, TimeT2StrDatetime(record.FillCheckDateTime)};
}

} // namespace

bool CFillCheckManager::AddFillCheck(const std::vector<FillCheckRecord>& records)
{
    // Every remark is measured before the first write, so one that is too long keeps the whole
    // list out. A check that exists already is skipped and keeps its old remark, since the remark
    // is not compared.
    return std::ranges::all_of(records, FitsItsColumns) && WriteEach(records, [](const FillCheckRecord& record) {
               return Database().Exec(
                   "INSERT INTO FillCheck SELECT ?1, ?2, ?3, ?4, ?5 WHERE NOT EXISTS (SELECT 1 FROM FillCheck"
                   " WHERE PersonGUID = ?1 AND DepartmentGUID = ?2 AND FillCheckType = ?3 AND FillCheckDateTime = ?4)",
                   ColumnsOf(record));
           });
}

// The new values fill the five placeholders of SET, then the stored record's key the three of
// WHERE; swapping the two would bind them to the wrong columns.
bool CFillCheckManager::ModifyFillCheck(const FillCheckRecord& stored, const FillCheckRecord& changed)
{
    return FitsItsColumns(changed) &&
           Database().UpdateExisting(
               "UPDATE FillCheck"
               " SET PersonGUID = ?, DepartmentGUID = ?, FillCheckType = ?, FillCheckDateTime = ?, Remark = ?"
               " WHERE PersonGUID = ? AND FillCheckType = ? AND FillCheckDateTime = ?",
               Concatenate(ColumnsOf(changed), KeyOf(stored)));
}

bool CFillCheckManager::DeleteFillCheck(const std::vector<FillCheckRecord>& records)
{
    // Either all the records are deleted or, if one statement fails, none.
    return WriteEach(records, [](const FillCheckRecord& record) {
        return Database().Exec(
            "DELETE FROM FillCheck WHERE PersonGUID = ? AND FillCheckType = ? AND FillCheckDateTime = ?",
            KeyOf(record));
    });
}

bool CFillCheckManager::DeleteFillCheckByDate(const std::string& personID, const std::string& day,
                                              std::string_view compareOperator)
{
    return Table.DeleteByDate(personID, day, compareOperator);
}

bool CFillCheckManager::DeleteFillCheckByPerson(const std::string& personID)
{
    return Table.DeleteByPerson(personID);
}

bool CFillCheckManager::QueryFillCheck(const std::string& departmentID, const std::string& personID, TimeT start,
                                       TimeT end, std::vector<FillCheckRecord>& out)
{
    // The braces fill RowFilter in the order of its members; both IDs are strings, so the compiler
    // would not notice them swapped.
    return Table.Select({departmentID, personID, start, end}, ReadFillCheck, out);
}

bool CFillCheckManager::GetFillChecksOfDay(TimeT day, RecordsByPerson<FillCheckRecord>& out)
{
    // Rows go straight into the map, so after a failure it may hold part of the day, whereas
    // QueryFillCheck leaves its list empty.
    out.clear();
    return Table.SelectDay(day, [&](const auto& row) { out[row.GetString(0)].push_back(ReadFillCheck(row)); });
}

} // namespace Rollcall
