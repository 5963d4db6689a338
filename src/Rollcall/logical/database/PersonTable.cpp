/*
 * Builds the SQL that tables of persons share and runs it with bound values. A Condition carries a
 * piece of WHERE text together with the values for its placeholders, so helpers that extend one
 * must extend both in the same order. The window and the person are narrowed in SQL, while the
 * department is checked here row by row through CWithinDepartment. Reads go through one query or,
 * in SelectByDays, through one query a day on several readers; deletions end in DeleteWhere.
 */
#include "logical/database/PersonTable.h"

#include "Fondel/InOrder.h"
#include "logical/StaffDirectory.h"
#include "logical/database/DateHelpers.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <initializer_list>
#include <unordered_set>

namespace Rollcall {

using namespace Fondel::TimeUtil;

namespace {

/// Where every table of persons keeps the department of a row.
constexpr int DepartmentColumn = 1;

// Joins the words with single spaces: {"2024-05-01", "23:59:59"} becomes "2024-05-01 23:59:59".
// Values from callers belong in Condition::values, not in here, unless they were checked first.
std::string Sentence(std::initializer_list<std::string_view> words)
{
    std::string text;
    for (const std::string_view word : words)
        text.append(text.empty() ? "" : " ").append(word);
    return text;
}

void AppendJsonString(std::string& json, std::string_view text)
{
    json += '"';
    for (const char character : text) {
        if (character == '"' || character == '\\' || static_cast<unsigned char>(character) < ' ') {
            char escaped[sizeof "\\u0000"];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(character));
            json += escaped;
        } else {
            json += character;
        }
    }
    json += '"';
}

/// A list of any length as one bound value, which json_each takes apart again.
std::string ToJsonArray(const std::vector<std::string>& items)
{
    std::string json = "[";
    for (const std::string& item : items) {
        // More than the opening bracket means that an item precedes. An empty list gives "[]",
        // from which json_each yields no rows.
        if (json.size() > 1)
            json += ',';
        AppendJsonString(json, item);
    }
    return json + ']';
}

std::vector<std::string> WithSubDepartments(const std::string& departmentID)
{
    std::vector<std::string> departments;
    CStaffDirectory::Instance()->GetSubDepartmentIDs(departmentID, departments);
    departments.push_back(departmentID);
    return departments;
}

struct Condition
{
    std::string text;
    Vandro::SqlValues values;
};

/// The bare day text sorts before every time of that day, so this serves columns of days and of date-times alike.
Condition CompareWithDay(const PersonTable& table, const std::string& day, std::string_view compareOperator)
{
    const std::string dayEnd = Sentence({day, table.dayEnd});
    if (compareOperator == "=")
        return {Sentence({table.dayColumn, "BETWEEN ? AND ?"}), {day, dayEnd}};
    if (compareOperator == "!=")
        return {Sentence({table.dayColumn, "NOT BETWEEN ? AND ?"}), {day, dayEnd}};
    // A day spans from its bare text to dayEnd, so ">" and "<=" must look at the end, "<" and ">="
    // at the start. With an end of 23:59:59, "> 2024-05-01" leaves a row of 08:00 that day alone.
    const bool againstEnd = compareOperator == ">" || compareOperator == "<=";
    // The operator becomes part of the statement's text, so it must have passed IsCompareOperator;
    // the day is bound.
    return {Sentence({table.dayColumn, compareOperator, "?"}), {againstEnd ? dayEnd : day}};
}

void NarrowToPerson(Condition& condition, const std::string& personID)
{
    if (personID.empty())
        return;
    // SQLite numbers a bare ? one above the highest number so far. After a window's ?1 and ?2 it
    // is the third, which is where push_back puts the person.
    condition.text += " AND PersonGUID = ?";
    condition.values.push_back(personID);
}

Condition InWindow(const PersonTable& table, TimeT start, TimeT end)
{
    return {std::string(table.inWindow), {TimeT2StrDatetime(start), TimeT2StrDatetime(end)}};
}

std::string SelectStatement(const PersonTable& table, const Condition& condition, bool inOrder)
{
    const std::string statement = Sentence({"SELECT * FROM", table.name, "WHERE", condition.text});
    return inOrder ? Sentence({statement, "ORDER BY", table.order}) : statement;
}

bool SelectWhere(const PersonTable& table, const Condition& condition, const Vandro::RowHandler& onRow,
                 bool inOrder = true)
{
    return Database().Query(SelectStatement(table, condition, inOrder), condition.values, onRow);
}

/// The rows of a department and of those under it. No index leads by department, so SQLite would look each row's
/// department up in a list of its own making; a set of our own is quicker, and the rows of other departments are not
/// read.
class CWithinDepartment
{
public:
    explicit CWithinDepartment(const std::string& departmentID)
        : m_departments(WithSubDepartments(departmentID)), m_within(m_departments.begin(), m_departments.end())
    {
    }
    // A copy's views would still point into the strings of the object it was copied from. For the
    // same reason m_departments is declared, and so built, before m_within.
    CWithinDepartment(const CWithinDepartment&) = delete;
    CWithinDepartment& operator=(const CWithinDepartment&) = delete;

    bool Holds(const Vandro::CSQLite3Recordset& row) const
    {
        const std::string_view department = row.GetStringView(DepartmentColumn);
        // A view without data compares equal to an empty string, so without the first test it
        // would match an empty ID in the set.
        return department.data() && m_within.contains(department);
    }

private:
    const std::vector<std::string> m_departments;
    const std::unordered_set<std::string_view> m_within; ///< views of m_departments
};

bool DeleteWhere(const PersonTable& table, const Condition& condition)
{
    return Database().Exec(Sentence({"DELETE FROM", table.name, "WHERE", condition.text}), condition.values);
}

} // namespace

bool PersonTable::Select(const RowFilter& filter, const Vandro::RowHandler& onRow) const
{
    return SelectOf(filter, onRow, true);
}

bool PersonTable::SelectInAnyOrder(const RowFilter& filter, const Vandro::RowHandler& onRow) const
{
    return SelectOf(filter, onRow, false);
}

// A row of another department is dropped before the caller's handler sees it, so the handler need
// not check.
bool PersonTable::SelectOf(const RowFilter& filter, const Vandro::RowHandler& onRow, bool inOrder) const
{
    Condition condition = InWindow(*this, filter.start, filter.end);
    NarrowToPerson(condition, filter.personID);
    const CWithinDepartment within(filter.departmentID);
    const auto onRowWithin = [&](const Vandro::CSQLite3Recordset& row) {
        if (within.Holds(row))
            onRow(row);
    };
    return SelectWhere(*this, condition, onRowWithin, inOrder);
}

std::size_t PersonTable::DayPlaces()
{
    return Fondel::ThreadsInOrder();
}

// Returns nothing only before the first row is handed over, so ForEachByDays can then read
// everything through SelectOf without visiting a row twice. False means that reading failed, and
// is not tried again that way.
std::optional<bool> PersonTable::SelectByDays(const RowFilter& filter, bool inOrder, const PlacedRow& onRow,
                                              const std::function<void(std::size_t)>& usePlace) const
{
    // Newest first, as the order has them; each day a window of its own within the filter's. A window of years is
    // mostly empty days, and read as one.
    constexpr std::int64_t MostDays = 400;
    // Tested before the list of days is built, which keeps that list short for any filter.
    if (filter.end < filter.start || DaysBetween(filter.end, filter.start) > MostDays)
        return std::nullopt;
    std::vector<TimeT> days = DaysOfRange(filter.start, filter.end);
    std::ranges::reverse(days);
    // Days read one after another make up the whole order only if the day is its first key. A
    // table ordered by "+rowid" can therefore be read by days only when the order does not matter.
    const bool newestDayFirst = order.starts_with(Sentence({dayColumn, "DESC"}));
    if (days.size() < 2 || (inOrder && !newestDayFirst))
        return std::nullopt;
    const std::unique_ptr<CDatabaseConnection::CReadersOfOneMoment> readers =
        Database().ReadersOfOneMoment(std::min(DayPlaces(), days.size()));
    if (!readers)
        return std::nullopt;
    if (!readers->IsBegun())
        return false;

    // Built once, before the threads start, which then only look things up in it.
    const CWithinDepartment within(filter.departmentID);

    // Once a day fails, the days after it are neither read nor used.
    std::atomic<bool> failed = false;
    const std::size_t places = readers->Count();
    Fondel::ForEachInOrder(
        days.size(), places,
        [&](std::size_t i) {
            if (failed)
                return;
            // With 4 places, days 1 and 5 share place 1, so day 5 must wait until day 1 has been
            // used. That is why ForEachInOrder is told the number of places too.
            const std::size_t place = i % places;
            // The outer days are clipped to the filter. From 1 May 10:00 to 3 May 12:00, the
            // windows are 3 May until 12:00, all of 2 May, and 1 May from 10:00.
            Condition day = InWindow(*this, std::max(days[i], filter.start), std::min(EndOfDay(days[i]), filter.end));
            NarrowToPerson(day, filter.personID);
            const bool read = readers->Query(place, SelectStatement(*this, day, inOrder), day.values,
                                             [&](const Vandro::CSQLite3Recordset& row) {
                                                 if (within.Holds(row))
                                                     onRow(place, row);
                                             });
            if (!read)
                failed = true;
        },
        [&](std::size_t i) {
            // Also skips an earlier day that was read but not yet used when a later one failed;
            // its place may stay filled, and the result is false.
            if (!failed)
                usePlace(i % places);
        });
    return !failed;
}

// The count is written only by the row handler, so a query that hands over no row leaves it as it
// was.
bool PersonTable::Count(TimeT start, TimeT end, std::size_t& count) const
{
    const Condition condition = InWindow(*this, start, end);
    return Database().Query(Sentence({"SELECT count(*) FROM", name, "WHERE", condition.text}), condition.values,
                            [&](const Vandro::CSQLite3Recordset& row) { count = row.GetInt64(0); });
}

bool PersonTable::SelectDay(TimeT day, const Vandro::RowHandler& onRow) const
{
    return SelectWhere(*this, InWindow(*this, StartOfDay(day), EndOfDay(day)), onRow);
}

bool PersonTable::DeleteByDate(const std::string& personID, const std::string& day,
                               std::string_view compareOperator) const
{
    // Both are checked before any SQL is built, because the operator cannot be bound as a value.
    if (!IsDateString(day) || !IsCompareOperator(compareOperator))
        return false;
    Condition condition = CompareWithDay(*this, day, compareOperator);
    NarrowToPerson(condition, personID);
    return DeleteWhere(*this, condition);
}

// An empty ID is bound like any other and matches only rows with an empty PersonGUID; it does not
// stand for everybody as in DeleteByDate.
bool PersonTable::DeleteByPerson(const std::string& personID) const
{
    // Asked this way, SQLite searches an index that holds the person instead of the far larger table.
    return DeleteWhere(*this, {Sentence({"rowid IN (SELECT rowid FROM", name, "WHERE PersonGUID = ?)"}), {personID}});
}

bool PersonTable::DeleteDay(TimeT day, const std::vector<std::string>& personIDs) const
{
    Condition condition = CompareWithDay(*this, TimeT2StrDate(day), "=");
    // One bound value holds all the persons, so the statement stays the same for any number of
    // them. An empty list deletes nothing.
    condition.text += " AND PersonGUID IN (SELECT value FROM json_each(?))";
    condition.values.push_back(ToJsonArray(personIDs));
    return DeleteWhere(*this, condition);
}

} // namespace Rollcall
