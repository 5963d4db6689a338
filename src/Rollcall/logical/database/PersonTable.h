#pragma once

#include "logical/database/Rows.h"

namespace Rollcall {

/// Which rows a page or a report asks for.
struct RowFilter
{
    std::string departmentID; ///< with all departments below it
    std::string personID;     ///< empty for everybody
    Fondel::TimeT start = 0;
    Fondel::TimeT end = 0; ///< included
};

/// The plus keeps SQLite from walking the whole table in this order instead of using an index.
inline constexpr std::string_view InsertionOrder = "+rowid";

/// A table whose rows belong to a person (PersonGUID), a department (DepartmentGUID) and a time, and the statements
/// that all such tables share.
struct PersonTable
{
    std::string_view name;
    /// The condition for a row to lie in a window, whose start and end are the date-time texts ?1 and ?2.
    std::string_view inWindow;
    std::string_view order;
    /// The column that decides to which day a row belongs when rows are deleted.
    std::string_view dayColumn;
    /// The latest time of day that still equals a day in such a comparison.
    std::string_view dayEnd = "23:59:59";

    /// Hands over all columns of the rows that match.
    [[nodiscard]] bool Select(const RowFilter& filter, const Vandro::RowHandler& onRow) const;
    /// The same rows in whatever order SQLite finds them quickest, which is seldom `order`.
    [[nodiscard]] bool SelectInAnyOrder(const RowFilter& filter, const Vandro::RowHandler& onRow) const;

    template <class Record, class Reader>
    [[nodiscard]] bool Select(const RowFilter& filter, Reader read, std::vector<Record>& out) const
    {
        return CollectRows(out, read, [&](const auto& onRow) { return Select(filter, onRow); });
    }

    /// Counts everybody's rows in a window.
    [[nodiscard]] bool Count(Fondel::TimeT start, Fondel::TimeT end, std::size_t& count) const;

    /// Hands over everybody's rows of one calendar day.
    [[nodiscard]] bool SelectDay(Fondel::TimeT day, const Vandro::RowHandler& onRow) const;

    /// Deletes the rows that compare with the day "yyyy-MM-dd" as the operator says: everybody's when `personID` is
    /// empty. Fails, without a statement, for a text that is no day or no comparison operator.
    [[nodiscard]] bool DeleteByDate(const std::string& personID, const std::string& day,
                                    std::string_view compareOperator) const;
    [[nodiscard]] bool DeleteByPerson(const std::string& personID) const;

    /// Puts the records in the place of these persons' rows of the day, all or nothing.
    template <class Record, class Insert>
    [[nodiscard]] bool ReplaceDay(Fondel::TimeT day, const std::vector<std::string>& personIDs,
                                  const std::vector<Record>& records, Insert insert) const
    {
        return InTransaction([&] { return DeleteDay(day, personIDs) && WriteEach(records, insert); });
    }

private:
    bool SelectOf(const RowFilter& filter, const Vandro::RowHandler& onRow, bool inOrder) const;
    bool DeleteDay(Fondel::TimeT day, const std::vector<std::string>& personIDs) const;
};

} // namespace Rollcall
