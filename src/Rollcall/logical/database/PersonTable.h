#pragma once

#include "logical/database/Rows.h"

#include <functional>
#include <optional>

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

    /// Hands each row that Select, or SelectInAnyOrder, would hand over to `visit` on this thread, as a record that
    /// `read` makes of it and `visit` may take, in the order of Select. For a table whose order begins with the day
    /// column, newest first: the days are read into records on several threads at once, all as the database stood at
    /// one moment, a few days ahead of the visits. Where that moment cannot be had at once (see ReadersOfOneMoment), or
    /// for a single day, the rows are read here as Select reads them. After a failure the visitor has seen only some of
    /// them.
    template <class Record, class Read, class Visit>
    [[nodiscard]] bool ForEachByDays(const RowFilter& filter, bool inOrder, Read read, Visit visit) const
    {
        std::vector<std::vector<Record>> places(DayPlaces());
        const std::optional<bool> readByDays = SelectByDays(
            filter, inOrder,
            [&](std::size_t place, const Vandro::CSQLite3Recordset& row) { places[place].push_back(read(row)); },
            [&](std::size_t place) {
                for (Record& record : places[place])
                    visit(std::move(record));
                places[place].clear();
            });
        if (readByDays)
            return *readByDays;
        return SelectOf(
            filter, [&](const Vandro::CSQLite3Recordset& row) { visit(read(row)); }, inOrder);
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
    using PlacedRow = std::function<void(std::size_t place, const Vandro::CSQLite3Recordset& row)>;

    bool SelectOf(const RowFilter& filter, const Vandro::RowHandler& onRow, bool inOrder) const;
    /// The days read ahead of the one in use, each into a place of its own.
    static std::size_t DayPlaces();
    /// Reads the days on several threads, each into the place `onRow` is given, and hands each place to `usePlace`
    /// here, day after day; a place is read into again only once it has been used. Nothing where it cannot.
    std::optional<bool> SelectByDays(const RowFilter& filter, bool inOrder, const PlacedRow& onRow,
                                     const std::function<void(std::size_t place)>& usePlace) const;
    bool DeleteDay(Fondel::TimeT day, const std::vector<std::string>& personIDs) const;
};

} // namespace Rollcall
