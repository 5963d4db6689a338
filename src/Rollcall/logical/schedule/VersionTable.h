#pragma once

#include "logical/database/DatabaseConnection.h"
#include "logical/database/DateHelpers.h"

namespace Rollcall {

/// A table that keeps the history of each ID: a version applies from the day in its EnableDate column until the
/// next one, and there is at most one a day. Changes never reach back, so past days are calculated as they were.
class CVersionTable
{
public:
    enum class Deletion
    {
        NotKept,
        AsInvalidVersion ///< the column Invalid marks the version with which an ID ends
    };

    /// The day on which the latest version of every ID is in force: 9999-12-31.
    static constexpr TimeT Latest = 253'402'214'400;

    CVersionTable(std::string table, std::string idColumn, Deletion deletion);

    /// Makes the rows, each with every column in table order, the ID's version from that day on.
    [[nodiscard]] bool SaveVersion(const std::string& id, TimeT enableDate,
                                   const std::vector<Vandro::SqlValues>& rows) const;

    /// The version of each ID that is in force on the day, without the IDs deleted by then.
    [[nodiscard]] bool SelectInForce(TimeT day, const Vandro::RowHandler& onRow) const;
    /// That query, to be used as a sub-query; its one parameter is the day's text.
    std::string InForceStatement() const;

    [[nodiscard]] bool DeleteAllVersions(const std::string& id) const;

    /// Drops the versions that no day of the last three months needs.
    [[nodiscard]] bool Purge() const;

private:
    const std::string m_table;
    const std::string m_idColumn;
    const Deletion m_deletion;
};

/// A new time period or shift is dated a year back, so that it can be scheduled on past days.
TimeT FirstVersionDate();

/// The present moment as the sort key of a new entry, yet always later than that of the newest entry so far.
TimeT NextCreationMoment(TimeT newest);

} // namespace Rollcall
