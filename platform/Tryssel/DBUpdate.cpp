#include "Tryssel/DBUpdate.h"

#include "Tryssel/Schema.h"
#include "Vandro/SQLite3Conn.h"

#include <boost/algorithm/string/join.hpp>

#include <algorithm>
#include <filesystem>
#include <span>

namespace Tryssel {

namespace {

namespace fs = std::filesystem;
using Connection = Vandro::CSQLite3Conn;
using Names = std::vector<std::string>;

constexpr std::uintmax_t LargestFileReadWholeAtStartUp = 32 << 20;

Names Select(Connection& database, const std::string& statement, const Vandro::SqlValues& values = {})
{
    Names result;
    database.Execute(statement, values, [&](const auto& row) { result.push_back(row.GetString(0)); });
    return result;
}

/// Empty when the table is missing.
Names StoredColumns(Connection& database, const std::string& table, const char* schema = "main")
{
    return Select(database, "SELECT name FROM pragma_table_info(?, ?) ORDER BY cid", {table, schema});
}

Names ColumnNames(const Table& table)
{
    Names names;
    for (const Column& column : table.Columns)
        names.push_back(column.Name);
    return names;
}

int StoredVersion(Connection& database)
{
    return std::stoi(Select(database, "PRAGMA user_version").at(0));
}

/// Names a database so that reading it leaves no trace in its folder.
std::string ReadOnlyUri(const std::string& path)
{
    std::string uri = "file://";
    for (const char character : fs::absolute(path).string()) {
        switch (character) {
        case '%':
            uri += "%25";
            break;
        case '?':
            uri += "%3F";
            break;
        case '#':
            uri += "%23";
            break;
        default:
            uri += character;
        }
    }
    // An immutable file is read without its write-ahead log, which after a crash holds the latest rows.
    return uri + (fs::exists(path + "-wal") ? "?mode=ro" : "?immutable=1");
}

bool HasTablesOfOurs(Connection& database)
{
    return std::ranges::any_of(AttendanceSchema(),
                               [&](const Table& table) { return !StoredColumns(database, table.Name).empty(); });
}

/// Rebuilding a table that has a column of somebody else's would lose that column.
void CheckColumnsAreOurs(Connection& database)
{
    for (const Table& table : AttendanceSchema()) {
        const Names known = ColumnNames(table);
        for (const std::string& column : StoredColumns(database, table.Name)) {
            if (std::ranges::find(known, column) == known.end())
                throw std::runtime_error("not an attendance database: unknown column " + table.Name + "." + column);
        }
    }
}

void CheckPages(Connection& database, const std::string& scope)
{
    if (Select(database, "PRAGMA quick_check(" + scope + ")") != Names{"ok"})
        throw std::runtime_error("the database is damaged");
}

/// Reading a year of swipes and results would hold up every start for many seconds. Damage deep inside them shows
/// as a failed query instead.
void CheckAllButHistory(Connection& database)
{
    for (const Table& table : AttendanceSchema()) {
        if (StoredColumns(database, table.Name).empty())
            continue;
        if (table.Holds == Rows::Daily)
            database.Execute("SELECT max(rowid) FROM " + table.Name);
        else
            CheckPages(database, table.Name);
    }
}

void CheckSource(const std::string& path, const std::string& target)
{
    if (!fs::is_regular_file(path))
        throw std::runtime_error(fs::exists(path) ? "not a file" : "no such file");
    Connection database;
    database.Open(ReadOnlyUri(path), Connection::OpenMode::ReadOnly);
    if (!HasTablesOfOurs(database))
        throw std::runtime_error("not an attendance database");
    if (StoredVersion(database) > SchemaVersion)
        throw std::runtime_error("the database was written by a newer version of this program");
    CheckColumnsAreOurs(database);

    constexpr char UpToFirstError[] = "1";
    const bool isRoutineStart = fs::equivalent(path, target) && StoredVersion(database) == SchemaVersion;
    if (isRoutineStart && fs::file_size(path) > LargestFileReadWholeAtStartUp)
        CheckAllButHistory(database);
    else
        CheckPages(database, UpToFirstError);
}

void CreateTable(Connection& database, const Table& table)
{
    Names definitions;
    for (const Column& column : table.Columns)
        definitions.push_back(column.Name + " " + column.Definition);
    database.Execute("CREATE TABLE main." + table.Name + " (" + boost::join(definitions, ", ") + ")");
}

void CopyRows(Connection& database, const std::string& from, const Table& to, const Names& columns)
{
    const std::string list = boost::join(columns, ", ");
    database.Execute("INSERT INTO main." + to.Name + " (" + list + ") SELECT " + list + " FROM " + from);
}

/// A table is rebuilt rather than extended, because the order of its columns matters.
void UpgradeTable(Connection& database, const Table& table)
{
    const Names stored = StoredColumns(database, table.Name);
    if (stored.empty()) {
        CreateTable(database, table);
    } else if (stored != ColumnNames(table)) {
        database.Execute("ALTER TABLE " + table.Name + " RENAME TO Outdated");
        CreateTable(database, table);
        CopyRows(database, "Outdated", table, stored);
        database.Execute("DROP TABLE Outdated");
    }
}

void ImportTable(Connection& database, const Table& table)
{
    database.Execute("DROP TABLE IF EXISTS main." + table.Name);
    CreateTable(database, table);
    if (const Names saved = StoredColumns(database, table.Name, "saved"); !saved.empty())
        CopyRows(database, "saved." + table.Name, table, saved);
}

void CompleteTable(Connection& database, const Table& table)
{
    for (const Names& index : table.Indexes) {
        database.Execute("CREATE INDEX IF NOT EXISTS main.[" + table.Name + "_" + boost::join(index, "_") + "] ON " +
                         table.Name + " (" + boost::join(index, ", ") + ")");
    }
    if (table.Holds == Rows::One && Select(database, "SELECT 1 FROM main." + table.Name).empty())
        database.Execute("INSERT INTO main." + table.Name + " DEFAULT VALUES");
}

/// A failure leaves the transaction open, and closing the connection rolls it back.
void WriteTables(Connection& database, void (*writeTable)(Connection&, const Table&))
{
    database.Begin();
    for (const Table& table : AttendanceSchema()) {
        writeTable(database, table);
        CompleteTable(database, table);
    }
    if (StoredVersion(database) != SchemaVersion)
        database.Execute("PRAGMA main.user_version = " + std::to_string(SchemaVersion));
    database.Commit();
}

void CreateDatabase(const std::string& path)
{
    Connection database;
    database.Open(path, Connection::OpenMode::Create);
    WriteTables(database, UpgradeTable);
}

void ImportDatabase(const std::string& source, const std::string& target)
{
    const bool inPlace = fs::equivalent(source, target);
    Connection database;
    database.Open(target, Connection::OpenMode::ReadWrite);
    if (!inPlace)
        database.Execute("ATTACH ? AS saved", {ReadOnlyUri(source)});
    WriteTables(database, inPlace ? UpgradeTable : ImportTable);
}

/// Closing does the same, but only for the last connection.
void FoldLogIntoFile(const std::string& path)
{
    Connection database;
    database.Open(path, Connection::OpenMode::ReadWrite);
    if (Select(database, "PRAGMA wal_checkpoint(TRUNCATE)") != Names{"0"})
        throw std::runtime_error("the database is in use");
}

struct Move
{
    fs::path From;
    fs::path To;
};

/// A database goes together with SQLite's files beside it, which would otherwise be applied to its successor.
std::vector<Move> MovesInto(const fs::path& folder, const std::string& database)
{
    std::vector<Move> moves;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (const fs::path file = database + suffix; fs::exists(fs::symlink_status(file)))
            moves.push_back({file, folder / file.filename()});
    }
    return moves;
}

void MoveAllOrNone(std::span<const Move> moves)
{
    if (moves.empty())
        return;
    fs::rename(moves.front().From, moves.front().To);
    try {
        MoveAllOrNone(moves.subspan(1));
    } catch (const fs::filesystem_error&) {
        fs::rename(moves.front().To, moves.front().From);
        throw;
    }
}

} // namespace

bool CDBUpdate::Create(const std::string& path)
{
    return Attempt(path, [&] {
        if (fs::exists(path + "-wal"))
            throw std::runtime_error("the database is missing, but " + path + "-wal is left; move that away too");
        // The file gets its name only once it is whole.
        const std::string draft = path + ".new";
        fs::remove(draft);
        CreateDatabase(draft);
        fs::rename(draft, path);
    });
}

bool CDBUpdate::ImportData(const std::string& source, const std::string& target)
{
    return Attempt(source, [&] { CheckSource(source, target); }) &&
           Attempt(target, [&] { ImportDatabase(source, target); });
}

bool CDBUpdate::Install(const std::string& draft, const std::string& target, const std::string& replacedFolder)
{
    const bool installed = Attempt(target, [&] {
        FoldLogIntoFile(draft);
        if (fs::is_regular_file(target))
            fs::permissions(draft, fs::status(target).permissions());

        std::vector<Move> moves = MovesInto(replacedFolder, target);
        moves.push_back({draft, target});
        fs::create_directory(replacedFolder);
        MoveAllOrNone(moves);
    });

    // This removes the folder only if it is empty.
    std::error_code ignored;
    fs::remove(replacedFolder, ignored);
    return installed;
}

bool CDBUpdate::Attempt(const std::string& path, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::runtime_error& error) {
        m_lastError = path + ": " + error.what();
        return false;
    }
}

} // namespace Tryssel
