/*
 * Stores leave as rows of the VacateInfo table and reads them back. Writes pass through ColumnsOf
 * and reads through ReadVacateInfo, and both cut the texts with CutToLimits, so a record obeys the
 * same limits on either path. Adding and changing first refuse texts that FitsItsColumns finds too
 * long. Single rows are addressed by person, start and end, while the shared Table object serves
 * the window queries and the deletes by date or person.
 */
#include "logical/records/VacateInfoManager.h"

#include "Tryssel/Schema.h"
#include "logical/database/PersonTable.h"
#include "logical/database/StoredText.h"

namespace Rollcall {

using Fondel::TimeUtil::TimeT2StrDatetime;

namespace {

constexpr std::size_t TypeLimit = 128;

// A row is in the window if it ends no earlier than the window starts and starts no later than the
// window ends, so leave from 08:00 to 12:00 is found for 12:00 to 13:00.
constexpr PersonTable Table{.name = "VacateInfo",
                            .inWindow = "EndTime >= ?1 AND StartTime <= ?2",
                            .order = InsertionOrder,
                            .dayColumn = "EndTime",
                            .dayEnd = "00:00:00"};

VacateInfoRecord CutToLimits(VacateInfoRecord record)
{
    record.VacateType = CutToCharacters(record.VacateType, TypeLimit);
    record.VacateCause = CutToCharacters(record.VacateCause, TypeLimit);
    record.Remark = CutToCharacters(record.Remark, StoredRemarkLimit);
    return record;
}

VacateInfoRecord ReadVacateInfo(const Vandro::CSQLite3Recordset& row)
{
    // The indices follow the same column order as ColumnsOf and the INSERT, which names no
    // columns; moving a column means changing all of them together.
    return CutToLimits({row.GetString(0), row.GetString(1), row.GetString(2), row.GetString(3), row.GetDateTime(4),
                        row.GetDateTime(5), row.GetString(6)});
}

Vandro::SqlValues ColumnsOf(const VacateInfoRecord& uncut)
{
    const VacateInfoRecord record = CutToLimits(uncut);
    return {record.PersonGUID,
            record.DepartmentGUID,
            record.VacateType,
            record.VacateCause,
            TimeT2StrDatetime(record.StartTime),
            TimeT2StrDatetime(record.EndTime),
            record.Remark};
}

bool FitsItsColumns(const VacateInfoRecord& record)
{
    return FitsIn(record.VacateType, Tryssel::Longest::Name) && FitsIn(record.VacateCause, Tryssel::Longest::Name) &&
           FitsIn(record.Remark, Tryssel::Longest::Remark);
}

Vandro::SqlValues KeyOf(const VacateInfoRecord& record)
{
    // The times are formatted exactly as in ColumnsOf, because the WHERE clauses compare them with
    // the stored text.
    return {record.PersonGUID, TimeT2StrDatetime(record.StartTime), TimeT2StrDatetime(record.EndTime)};
}

} // namespace

bool CVacateInfoManager::AddVacateInfo(const std::vector<VacateInfoRecord>& records)
{
    // Every record is checked before the first is written, so one text that is too long refuses
    // the whole batch.
    return std::ranges::all_of(records, FitsItsColumns) && WriteEach(records, [](const VacateInfoRecord& record) {
               return Database().Exec("INSERT INTO VacateInfo VALUES (?, ?, ?, ?, ?, ?, ?)", ColumnsOf(record));
           });
}

bool CVacateInfoManager::ModifyVacateInfo(const VacateInfoRecord& stored, const VacateInfoRecord& changed)
{
    // The ten placeholders take seven values from the changed record, then three from the stored
    // one's key. Since the old key selects the row, person and times may change too.
    return FitsItsColumns(changed) &&
           Database().UpdateExisting(
               "UPDATE VacateInfo SET PersonGUID = ?, DepartmentGUID = ?, VacateType = ?, VacateCause = ?,"
               " StartTime = ?, EndTime = ?, Remark = ?"
               " WHERE PersonGUID = ? AND StartTime = ? AND EndTime = ?",
               Concatenate(ColumnsOf(changed), KeyOf(stored)));
}

bool CVacateInfoManager::DeleteVacateInfo(const std::vector<VacateInfoRecord>& records)
{
    return WriteEach(records, [](const VacateInfoRecord& record) {
        return Database().Exec("DELETE FROM VacateInfo WHERE PersonGUID = ? AND StartTime = ? AND EndTime = ?",
                               KeyOf(record));
    });
}

bool CVacateInfoManager::DeleteVacateInfoByDate(const std::string& personID, const std::string& day,
                                                std::string_view compareOperator)
{
    return Table.DeleteByDate(personID, day, compareOperator);
}

bool CVacateInfoManager::DeleteVacateInfoByPerson(const std::string& personID)
{
    return Table.DeleteByPerson(personID);
}

bool CVacateInfoManager::QueryVacateInfo(const std::string& departmentID, const std::string& personID, TimeT start,
                                         TimeT end, std::vector<VacateInfoRecord>& out)
{
    return Table.Select({departmentID, personID, start, end}, ReadVacateInfo, out);
}

bool CVacateInfoManager::GetVacatesOfDay(TimeT day, RecordsByPerson<VacateInfoRecord>& out)
{
    out.clear();
    // Column 0 is the person's GUID, and a person's entry arises with their first row.
    return Table.SelectDay(day, [&](const auto& row) { out[row.GetString(0)].push_back(ReadVacateInfo(row)); });
}

} // namespace Rollcall
