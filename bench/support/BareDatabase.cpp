/*
 * Runs statements on the site's database through SQLite's C interface, with as little work around
 * them as possible. Run and Select both prepare a statement and let VisitCells step through it:
 * the one discards the values, the other collects them. Insert binds its rows to a single
 * statement instead. Errors in preparing or stepping go through Require and so leave as
 * exceptions, while the owning pointers finalize the statement.
 */
#include "support/BareDatabase.h"

#include "Fondel/FileUtil.h"
#include "logical/database/DatabaseConnection.h"
#include "support/Bench.h"

#include <sqlite3.h>

namespace Bench {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const std::string& text)
{
    sqlite3_stmt* statement = nullptr;
    // A failed preparation leaves the pointer null, so there is nothing to finalize when Require
    // throws with the statement's text.
    Require(sqlite3_prepare_v2(database, text.c_str(), -1, &statement, nullptr) == SQLITE_OK, text);
    return {statement, sqlite3_finalize};
}

/// Whether there is a row.
bool Step(sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        Require(false, sqlite3_errmsg(sqlite3_db_handle(statement)));
    return result == SQLITE_ROW;
}

/// Runs a query and hands over each column of each row, as a text or as a number. The first row tells which.
template <class Visitor>
void VisitCells(sqlite3_stmt* statement, Visitor visit)
{
    if (!Step(statement))
        return;
    // A column has a type only while there is a current row, hence the step before this. An empty
    // result never gets here.
    std::vector<int> types;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        types.push_back(sqlite3_column_type(statement, column));
    do {
        for (int column = 0; column < std::ssize(types); ++column) {
            // SQLite's text pointer is valid only until the next step, so a visitor that keeps the
            // value must copy it, as Select does into its strings.
            if (types[column] == SQLITE_TEXT)
                visit(column, reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
            else
                visit(column, std::int64_t{sqlite3_column_int64(statement, column)});
        }
    } while (Step(statement));
}

} // namespace

CBareDatabase::CBareDatabase()
{
    sqlite3* database = nullptr;
    const std::string path = Fondel::FileUtil::GetCurExeDirUtf8() + Rollcall::DatabaseName;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand back a handle even if opening fails, so it gets its owner before anything
    // else can throw.
    m_database.reset(database, sqlite3_close);
    Run("PRAGMA synchronous = FULL");
}

void CBareDatabase::Run(const std::string& statement)
{
    // The temporary statement lives until VisitCells has returned. DoNotOptimize keeps the
    // compiler from dropping values that nobody reads.
    VisitCells(Prepare(m_database.get(), statement).get(), [](int, auto value) { benchmark::DoNotOptimize(value); });
}

CBareDatabase::Rows CBareDatabase::Select(const std::string& statement)
{
    Rows rows;
    VisitCells(Prepare(m_database.get(), statement).get(),
               [&](int column, auto value) { (column == 0 ? rows.emplace_back() : rows.back()).emplace_back(value); });
    return rows;
}

void CBareDatabase::ReadDetailsSince(Fondel::TimeT day)
{
    Run("SELECT * FROM AttendanceDetail WHERE AttendenceDate >= '" + Fondel::TimeUtil::TimeT2StrDate(day) + "'");
}

void CBareDatabase::Insert(const std::string& table, const Rows& rows)
{
    if (rows.empty())
        return;
    // Three columns give "?, ?, ?". The first row sets the number, so all rows must be equally
    // long.
    std::string values = "?";
    for (std::size_t column = 1; column < rows.front().size(); ++column)
        values += ", ?";

    const Statement insert = Prepare(m_database.get(), "INSERT INTO " + table + " VALUES (" + values + ")");
    for (const Row& row : rows) {
        for (int column = 0; column < std::ssize(row); ++column) {
            if (const std::string* text = std::get_if<std::string>(&row[column]))
                sqlite3_bind_text(insert.get(), column + 1, text->data(), static_cast<int>(text->size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_int64(insert.get(), column + 1, std::get<std::int64_t>(row[column]));
        }
        Step(insert.get());
        // A statement must be reset before new values can be bound to it.
        sqlite3_reset(insert.get());
    }
}

} // namespace Bench
