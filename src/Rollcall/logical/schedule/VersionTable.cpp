/*
 * Builds and runs the SQL for tables that hold dated versions of each ID. Saving replaces the
 * versions from a day on, selecting picks the newest version up to a day, and purging removes old
 * ones that later versions have replaced.
 */
#include "logical/schedule/VersionTable.h"

#include <algorithm>

namespace Rollcall {

namespace {

using Fondel::TimeUtil::TimeT2StrDate;

constexpr int FirstVersionDaysBack = 365;

std::string InsertStatement(const std::string& table, std::size_t columnCount)
{
    // Names no columns, so a row needs a value for each of them, in table order.
    std::string statement = "INSERT INTO " + table + " VALUES (?";
    for (std::size_t column = 1; column < columnCount; ++column)
        statement += ", ?";
    return statement + ")";
}

} // namespace

CVersionTable::CVersionTable(std::string table, std::string idColumn, Deletion deletion)
    : m_table(std::move(table)), m_idColumn(std::move(idColumn)), m_deletion(deletion)
{
}

bool CVersionTable::SaveVersion(const std::string& id, TimeT enableDate,
                                const std::vector<Vandro::SqlValues>& rows) const
{
    const auto insert = [this](const Vandro::SqlValues& row) {
        return Database().Exec(InsertStatement(m_table, row.size()), row);
    };
    return InTransaction([&] {
        // With versions of the 1st, 10th and 20th, saving from the 10th removes the last two, and
        // the 1st applies through the 9th. Without rows, this only deletes.
        return Database().Exec("DELETE FROM " + m_table + " WHERE " + m_idColumn + " = ? AND EnableDate >= ?",
                               {id, TimeT2StrDate(enableDate)}) &&
               std::ranges::all_of(rows, insert);
    });
}

bool CVersionTable::SelectInForce(TimeT day, const Vandro::RowHandler& onRow) const
{
    return Database().Query(InForceStatement(), {TimeT2StrDate(day)}, onRow);
}

// With MAX, SQLite takes the other columns of a group from the row that has the maximum.
std::string CVersionTable::InForceStatement() const
{
    // The invalid mark is tested after grouping. In the WHERE clause it would drop the closing
    // version and bring the one before it back into force.
    return "SELECT *, MAX(EnableDate) FROM " + m_table + " WHERE EnableDate <= ? GROUP BY " + m_idColumn +
           (m_deletion == Deletion::AsInvalidVersion ? " HAVING NOT Invalid" : "");
}

bool CVersionTable::DeleteAllVersions(const std::string& id) const
{
    return Database().Exec("DELETE FROM " + m_table + " WHERE " + m_idColumn + " = ?", {id});
}

bool CVersionTable::Purge() const
{
    const std::string newestOfID = "SELECT MAX(EnableDate) FROM " + m_table + " AS version WHERE version." +
                                   m_idColumn + " = " + m_table + "." + m_idColumn;
    // The newest version before the limit still applies on the limit day, so only older ones go.
    // With versions of January 1, February 1 and April 1 and a limit of March 1, January's is
    // deleted.
    const std::string superseded = "EnableDate < (" + newestOfID + " AND version.EnableDate < ?)";
    const std::string deletedLongAgo = "Invalid AND EnableDate < ? AND EnableDate = (" + newestOfID + ")";

    const auto deleteWhere = [this, limit = TimeT2StrDate(GetThreeMonthsAgo())](const std::string& condition) {
        return Database().Exec("DELETE FROM " + m_table + " WHERE " + condition, {limit});
    };
    // Superseded versions must go first: if a closing version went before them, the deleted ID
    // would come back into force.
    return InTransaction(
        [&] { return deleteWhere(superseded) && (m_deletion == Deletion::NotKept || deleteWhere(deletedLongAgo)); });
}

TimeT FirstVersionDate()
{
    return AddDays(Today(), -FirstVersionDaysBack);
}

TimeT NextCreationMoment(TimeT newest)
{
    // With a newest key of 1000 and a clock at 990 or 1000, the result is 1001, so keys keep
    // rising.
    return std::max(Fondel::TimeUtil::Now(), newest + 1);
}

} // namespace Rollcall
