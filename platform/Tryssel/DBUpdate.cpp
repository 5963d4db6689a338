#include "Tryssel/DBUpdate.h"

#include "Fondel/FileUtil.h"
#include "Fondel/Singleton.h"
#include "Tryssel/Schema.h"
#include "Vandro/SQLite3Conn.h"

#include <boost/algorithm/string/join.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

namespace Tryssel {

namespace {

namespace fs = std::filesystem;
using Connection = Vandro::CSQLite3Conn;
using Names = std::vector<std::string>;

constexpr std::uintmax_t LargestFileReadWholeAtStartUp = 32 << 20;

/// What could not be done to which files, and why, in a clerk's words: "cannot rename a to b: reason".
[[noreturn]] void FailedStep(std::string_view doing, const fs::path& path, const fs::path& other, std::error_code error)
{
    std::string worded(doing);
    if (!path.empty())
        worded += " " + path.string();
    if (!other.empty())
        worded += " to " + other.string();
    throw std::runtime_error(worded + ": " + error.message());
}

/// The file operations of the standard library, each through its form that gives the error's code.
namespace File {

template <class Operation>
auto Checked(std::string_view doing, const fs::path& path, const fs::path& other, Operation operation)
{
    std::error_code error;
    auto result = operation(error);
    if (error)
        FailedStep(doing, path, other, error);
    return result;
}

void Rename(const fs::path& from, const fs::path& to)
{
    Checked("cannot rename", from, to, [&](std::error_code& error) { return fs::rename(from, to, error), 0; });
}

bool Remove(const fs::path& path)
{
    return Checked("cannot remove", path, {}, [&](std::error_code& error) { return fs::remove(path, error); });
}

void RemoveAll(const fs::path& path)
{
    Checked("cannot remove all", path, {}, [&](std::error_code& error) { return fs::remove_all(path, error); });
}

void CreateFolder(const fs::path& path)
{
    Checked("cannot create directory", path, {},
            [&](std::error_code& error) { return fs::create_directory(path, error); });
}

void CreateHardLink(const fs::path& to, const fs::path& link)
{
    Checked("cannot create hard link", to, link,
            [&](std::error_code& error) { return fs::create_hard_link(to, link, error), 0; });
}

fs::file_status Status(const fs::path& path);

/// The standard library copies nothing but a regular file, and calls anything else an invalid argument.
void CopyFile(const fs::path& from, const fs::path& to)
{
    if (const fs::file_status status = Status(from); fs::exists(status) && !fs::is_regular_file(status))
        throw std::runtime_error(from.string() + ": it is not a regular file, so it is not read");
    Checked("cannot copy file", from, to, [&](std::error_code& error) { return fs::copy_file(from, to, error); });
}

void SetPermissions(const fs::path& path, fs::perms permissions)
{
    Checked("cannot set permissions", path, {},
            [&](std::error_code& error) { return fs::permissions(path, permissions, error), 0; });
}

/// A missing file has a status too.
template <class Read>
fs::file_status StatusOrMissing(std::string_view doing, const fs::path& path, Read read)
{
    return Checked(doing, path, {}, [&](std::error_code& error) {
        fs::file_status status = read(path, error);
        if (error && status.type() == fs::file_type::not_found)
            error.clear();
        return status;
    });
}

fs::file_status Status(const fs::path& path)
{
    return StatusOrMissing("status", path,
                           [](const fs::path& file, std::error_code& error) { return fs::status(file, error); });
}

fs::file_status SymlinkStatus(const fs::path& path)
{
    return StatusOrMissing("symlink_status", path, [](const fs::path& file, std::error_code& error) {
        return fs::symlink_status(file, error);
    });
}

fs::path Absolute(const fs::path& path)
{
    return Checked("cannot make absolute path", path, {},
                   [&](std::error_code& error) { return fs::absolute(path, error); });
}

bool Exists(const fs::path& path)
{
    return fs::exists(Status(path));
}

bool IsRegularFile(const fs::path& path)
{
    return fs::is_regular_file(Status(path));
}

bool IsEmpty(const fs::path& path)
{
    return Checked("cannot check if file is empty", path, {},
                   [&](std::error_code& error) { return fs::is_empty(path, error); });
}

bool Equivalent(const fs::path& one, const fs::path& other)
{
    return Checked("cannot check file equivalence", one, other,
                   [&](std::error_code& error) { return fs::equivalent(one, other, error); });
}

std::uintmax_t FileSize(const fs::path& path)
{
    return Checked("cannot get file size", path, {},
                   [&](std::error_code& error) { return fs::file_size(path, error); });
}

} // namespace File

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
    for (const char character : File::Absolute(path).string()) {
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
    // An immutable file is read without its write-ahead log, which after a crash holds the latest rows, and without
    // the journal of a change that was not finished. A saved file with either is read from a private copy.
    return uri + (File::Exists(path + "-wal") ? "?mode=ro" : "?immutable=1");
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

const Table* FindTable(const std::string& name)
{
    const auto& tables = AttendanceSchema();
    const auto found = std::ranges::find(tables, name, &Table::Name);
    return found == tables.end() ? nullptr : &*found;
}

std::string IndexName(const Table& table, const Names& columns)
{
    return table.Name + "_" + boost::join(columns, "_");
}

/// The statement that makes the table, as the file keeps it when `schema` is empty.
std::string TableDefinition(const Table& table, const std::string& schema = {})
{
    Names definitions;
    for (const Column& column : table.Columns)
        definitions.push_back(column.Name + " " + column.Definition);
    return "CREATE TABLE " + schema + table.Name + " (" + boost::join(definitions, ", ") + ")";
}

/// The statement that makes the index, as the file keeps it when `schema` is empty.
std::string IndexDefinition(const Table& table, const Names& columns, const std::string& schema = {})
{
    return "CREATE INDEX " + schema + "[" + IndexName(table, columns) + "] ON " + table.Name + " (" +
           boost::join(columns, ", ") + ")";
}

/// The statement that made the object, as the file keeps it; empty when there is no such object.
std::string StoredDefinition(Connection& database, const std::string& name)
{
    const Names found = Select(database, "SELECT coalesce(sql, '') FROM main.sqlite_schema WHERE name = ?", {name});
    return found.empty() ? std::string() : found.front();
}

/// A column that SQLite computes runs SQL of the file's own on every read.
void CheckColumnsAreOrdinary(Connection& database, const Table& table)
{
    database.Execute("SELECT name FROM pragma_table_xinfo(?) WHERE hidden <> 0", {table.Name}, [&](const auto& row) {
        throw std::runtime_error("not an attendance database: unknown generated column " + table.Name + "." +
                                 row.GetString(0));
    });
}

/// An index of ours on the columns that the schema gives it, without an expression or a condition.
bool IsIndexOfOurs(Connection& database, const std::string& name, const std::string& tableName)
{
    const Table* table = FindTable(tableName);
    if (!table)
        return false;
    const auto index =
        std::ranges::find_if(table->Indexes, [&](const Names& columns) { return IndexName(*table, columns) == name; });
    const bool isPartial =
        Select(database, "SELECT partial FROM pragma_index_list(?) WHERE name = ?", {tableName, name}) != Names{"0"};
    return index != table->Indexes.end() && !isPartial &&
           Select(database,
                  "SELECT coalesce(name, '') || iif(desc, ' DESC', '') FROM pragma_index_xinfo(?) WHERE key "
                  "ORDER BY seqno",
                  {name}) == *index;
}

/// ANALYZE keeps what it learnt of the indexes in tables of SQLite's own, which hold data and run nothing.
bool IsStatistics(const std::string& table, const std::string& definition)
{
    return (table == "sqlite_stat1" && definition == "CREATE TABLE sqlite_stat1(tbl,idx,stat)") ||
           (table == "sqlite_stat4" && definition == "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)");
}

/// Whatever else the file holds would run SQL of its own: a trigger at the next write, a view or a virtual table at
/// the next read.
void CheckObjectsAreOurs(Connection& database)
{
    struct Object
    {
        std::string Type, Name, TableName, Definition;
    };
    std::vector<Object> objects;
    database.Execute("SELECT type, name, tbl_name, coalesce(sql, '') FROM main.sqlite_schema", {},
                     [&](const auto& row) {
                         objects.push_back({row.GetString(0), row.GetString(1), row.GetString(2), row.GetString(3)});
                     });
    for (const Object& object : objects) {
        const bool isVirtual = object.Type == "table" && !object.Definition.starts_with("CREATE TABLE");
        const bool isTableOfOurs =
            !isVirtual && (FindTable(object.Name) || IsStatistics(object.Name, object.Definition));
        const bool isOurs = object.Type == "table"   ? isTableOfOurs
                            : object.Type == "index" ? IsIndexOfOurs(database, object.Name, object.TableName)
                                                     : false;
        if (!isOurs) {
            throw std::runtime_error("not an attendance database: unknown " +
                                     (isVirtual ? std::string("virtual table") : object.Type) + " " + object.Name);
        }
    }
    for (const Table& table : AttendanceSchema())
        CheckColumnsAreOrdinary(database, table);
}

/// Text compares as the file's encoding has it, and a check, a default or a collation of the file's own runs at every
/// write, or fails for want of its code: a database of this version holds exactly what it would make. An older one
/// has its tables and indexes made again by the upgrade, and only the way it keeps its text must be ours.
void CheckDefinitionsAreOurs(Connection& database)
{
    if (const std::string encoding = Select(database, "PRAGMA main.encoding").at(0); encoding != "UTF-8")
        throw std::runtime_error("not an attendance database: its text is kept as " + encoding + ", not UTF-8");
    if (StoredVersion(database) != SchemaVersion) {
        // An index in a collation that SQLite does not know can be neither checked nor made anew.
        for (const Table& table : AttendanceSchema()) {
            for (const Names& index : table.Indexes) {
                const std::string name = IndexName(table, index);
                if (!Select(database,
                            "SELECT 1 FROM pragma_index_xinfo(?) WHERE key AND upper(coll) NOT IN ('BINARY', 'NOCASE', "
                            "'RTRIM')",
                            {name})
                         .empty())
                    throw std::runtime_error("not an attendance database: index " + name +
                                             " has a collation of its own");
            }
        }
        return;
    }
    for (const Table& table : AttendanceSchema()) {
        if (const std::string stored = StoredDefinition(database, table.Name);
            !stored.empty() && stored != TableDefinition(table))
            throw std::runtime_error("not an attendance database: table " + table.Name +
                                     " has a definition of its own");
        for (const Names& index : table.Indexes) {
            const std::string name = IndexName(table, index);
            if (const std::string stored = StoredDefinition(database, name);
                !stored.empty() && stored != IndexDefinition(table, index))
                throw std::runtime_error("not an attendance database: index " + name + " has a definition of its own");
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

/// The most characters of a number as text: "-9223372036854775808", "-1.79769313486232e+308".
constexpr std::size_t LongestNumber = 22;

std::size_t LongestValue(const Column& column)
{
    return column.LongestText == 0 ? LongestNumber : column.LongestText;
}

[[noreturn]] void RefuseTooLong(const Table& table, const std::string& row, const Column& column)
{
    throw std::runtime_error(table.Name + ", row " + row + ": the " + column.Name + " has more than " +
                             std::to_string(LongestValue(column)) + " characters, more than its pages take");
}

/// SQLite refuses to read a value larger than any that the program stores, even to measure it, and names no row.
/// The rows come in the order of their rowid, so the value stands in the row after the last one that came.
[[noreturn]] void RefuseTooLarge(Connection& database, const Table& table, const Names& checked)
{
    for (const std::string& name : checked) {
        std::optional<std::int64_t> last;
        try {
            database.Execute("SELECT rowid, length(" + name + ") FROM " + table.Name + " ORDER BY rowid", {},
                             [&](const auto& row) { last = row.GetInt64(0); });
        } catch (const Vandro::CSQlite3Error& failure) {
            if (!failure.IsTooLarge())
                throw;
            const std::string after = last ? " WHERE rowid > " + std::to_string(*last) : "";
            RefuseTooLong(table, Select(database, "SELECT min(rowid) FROM " + table.Name + after).at(0),
                          *std::ranges::find(table.Columns, name, &Column::Name));
        }
    }
    throw std::runtime_error(table.Name + ": a value could not be measured");
}

/// A text longer than its pages take, such as a holiday name of megabytes, would be laid out on every start of a page
/// that shows it, and a blob of as many bytes in a column of numbers read. Numbers and blobs are measured by their
/// text and their bytes. Without the history, the tables that grow by the day are left to their readers.
void CheckTextLengths(Connection& database, bool withHistory)
{
    for (const Table& table : AttendanceSchema()) {
        if (table.Holds == Rows::Daily && !withHistory)
            continue;
        const Names stored = StoredColumns(database, table.Name);
        Names tooLong;
        Names checked;
        for (const Column& column : table.Columns) {
            if (std::ranges::find(stored, column.Name) == stored.end())
                continue;
            tooLong.push_back("length(" + column.Name + ") > " + std::to_string(LongestValue(column)));
            checked.push_back(column.Name);
        }
        if (tooLong.empty())
            continue;
        // A long text is told by its row.
        if (!Select(database, "SELECT 1 FROM pragma_table_list WHERE schema = 'main' AND name = ? AND wr", {table.Name})
                 .empty())
            throw std::runtime_error("not an attendance database: table " + table.Name +
                                     " is a WITHOUT ROWID table, which this program never makes");
        try {
            database.Execute("SELECT rowid, " + boost::join(tooLong, ", ") + " FROM " + table.Name + " WHERE " +
                                 boost::join(tooLong, " OR ") + " LIMIT 1",
                             {}, [&](const auto& row) {
                                 std::size_t column = 0;
                                 while (column + 1 < checked.size() && row.GetInt(static_cast<int>(column) + 1) == 0)
                                     ++column;
                                 RefuseTooLong(table, row.GetString(0),
                                               *std::ranges::find(table.Columns, checked[column], &Column::Name));
                             });
        } catch (const Vandro::CSQlite3Error& failure) {
            if (!failure.IsTooLarge())
                throw;
            RefuseTooLarge(database, table, checked);
        }
    }
}

void CheckContents(Connection& database, const std::string& path, const std::string& target)
{
    if (!HasTablesOfOurs(database))
        throw std::runtime_error("not an attendance database");
    if (StoredVersion(database) > SchemaVersion)
        throw std::runtime_error("the database was written by a newer version of this program");
    CheckObjectsAreOurs(database);
    CheckColumnsAreOurs(database);
    CheckDefinitionsAreOurs(database);

    constexpr char UpToFirstError[] = "1";
    const bool isRoutineStart = File::Equivalent(path, target) && StoredVersion(database) == SchemaVersion;
    const bool withHistory = !isRoutineStart || File::FileSize(path) <= LargestFileReadWholeAtStartUp;
    if (withHistory)
        CheckPages(database, UpToFirstError);
    else
        CheckAllButHistory(database);
    CheckTextLengths(database, withHistory);
}

/// SQLite names only the kind of a failed read, and its integrity check takes a page that it could not read for
/// damage. A clerk told "damaged" could restore a backup in place of a sound file, so the system's reason wins.
void Reading(Connection& database, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::runtime_error&) {
        if (const int error = database.LastFileError())
            throw std::runtime_error(Vandro::UnreadableText(error));
        throw;
    }
}

void CheckSource(const std::string& path, const std::string& target)
{
    if (!File::IsRegularFile(path))
        throw std::runtime_error(File::Exists(path) ? "not a file" : "no such file");
    Connection database;
    database.Open(ReadOnlyUri(path), Connection::OpenMode::ReadOnly);
    Reading(database, [&] { CheckContents(database, path, target); });
}

void CreateTable(Connection& database, const Table& table)
{
    database.Execute(TableDefinition(table, "main."));
}

void CopyRows(Connection& database, const std::string& from, const Table& to, const Names& columns)
{
    const std::string list = boost::join(columns, ", ");
    database.Execute("INSERT INTO main." + to.Name + " (" + list + ") SELECT " + list + " FROM " + from);
}

/// A table is rebuilt rather than extended, because the order of its columns matters. So is one of an older version
/// that has our columns with definitions of its own.
void UpgradeTable(Connection& database, const Table& table)
{
    const Names stored = StoredColumns(database, table.Name);
    if (stored.empty()) {
        CreateTable(database, table);
    } else if (stored != ColumnNames(table) || StoredDefinition(database, table.Name) != TableDefinition(table)) {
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
        const std::string stored = StoredDefinition(database, IndexName(table, index));
        if (stored == IndexDefinition(table, index))
            continue;
        // Only an older version's index can differ from ours.
        if (!stored.empty())
            database.Execute("DROP INDEX main.[" + IndexName(table, index) + "]");
        database.Execute(IndexDefinition(table, index, "main."));
    }
    if (table.Holds == Rows::One && Select(database, "SELECT 1 FROM main." + table.Name).empty())
        database.Execute("INSERT INTO main." + table.Name + " DEFAULT VALUES");
}

/// The first version that keeps which days were collected after they had ended.
constexpr int KeepsCollectedDays = 3;

/// An older version took every day that was over and had swipes stored for collected whole, and a clerk recalculates
/// such a day with them also where the host keeps its logs no longer. So do its days that ended before the upgrade.
void KeepEarlierCollections(Connection& database, int sourceVersion)
{
    if (sourceVersion >= KeepsCollectedDays)
        return;
    database.Execute("INSERT INTO main.CollectedDay (CollectedDate) SELECT DISTINCT substr(SwipCardTime, 1, 10)"
                     " FROM main.OriginalRecord WHERE SwipCardTime < date('now', 'localtime')"
                     " AND substr(SwipCardTime, 1, 10) NOT IN (SELECT CollectedDate FROM main.CollectedDay)");
}

/// A failure leaves the transaction open, and closing the connection rolls it back.
void WriteTables(Connection& database, void (*writeTable)(Connection&, const Table&), int sourceVersion)
{
    database.Begin();
    for (const Table& table : AttendanceSchema()) {
        writeTable(database, table);
        CompleteTable(database, table);
    }
    KeepEarlierCollections(database, sourceVersion);
    if (StoredVersion(database) != SchemaVersion)
        database.Execute("PRAGMA main.user_version = " + std::to_string(SchemaVersion));
    database.Commit();
}

void CreateDatabase(const std::string& path)
{
    Connection database;
    database.Open(path, Connection::OpenMode::Create);
    WriteTables(database, UpgradeTable, StoredVersion(database));
    database.Close();
}

void ImportDatabase(const std::string& source, const std::string& target)
{
    const bool inPlace = File::Equivalent(source, target);
    Connection database;
    database.Open(target, Connection::OpenMode::ReadWrite);
    if (!inPlace)
        database.Execute("ATTACH ? AS saved", {ReadOnlyUri(source)});
    const int sourceVersion =
        std::stoi(Select(database, inPlace ? "PRAGMA main.user_version" : "PRAGMA saved.user_version").at(0));
    WriteTables(database, inPlace ? UpgradeTable : ImportTable, sourceVersion);
    // A restore puts the file in the place of the site's own only once it is on the disk.
    if (!inPlace)
        database.Close();
}

/// Closing does the same, but only for the last connection.
void FoldLogIntoFile(const std::string& path)
{
    Connection database;
    database.Open(path, Connection::OpenMode::ReadWrite);
    if (Select(database, "PRAGMA wal_checkpoint(TRUNCATE)") != Names{"0"}) {
        const std::string failedLock = database.FailedLock();
        throw std::runtime_error(failedLock.empty() ? "the database is in use" : failedLock);
    }
    database.Close();
}

/// SQLite's files beside a database, which belong to it and would otherwise be applied to its successor.
constexpr std::array SideSuffixes = {"-wal", "-shm", "-journal"};

constexpr char StageName[] = "replaced";
constexpr std::string_view SQLiteHeader("SQLite format 3", 16);

bool Exists(const fs::path& file)
{
    return fs::exists(File::SymlinkStatus(file));
}

/// A log left beside a new database would be taken for its own.
void RemoveWithSideFiles(const std::string& database)
{
    File::Remove(database);
    for (const char* suffix : SideSuffixes)
        File::Remove(database + suffix);
}

void Sync(const fs::path& folder)
{
    if (!Fondel::FileUtil::SyncFolder(folder.string()))
        FailedStep("cannot sync", folder, {}, std::error_code(errno, std::generic_category()));
}

void SyncFile(const fs::path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    const std::error_code error(errno, std::generic_category());
    if (descriptor >= 0)
        close(descriptor);
    if (!synced)
        FailedStep("cannot sync", file, {}, error);
}

bool LooksLikeADatabase(const fs::path& file)
{
    std::string header(SQLiteHeader.size(), '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header));
    return File::IsRegularFile(file) && header == SQLiteHeader;
}

/// Whether SQLite may write the file, if it is there: no link, which it would follow to a database and log elsewhere,
/// and no file with a second name elsewhere.
bool IsOnlyInTheSite(const fs::path& file)
{
    struct stat entry = {};
    return lstat(file.c_str(), &entry) != 0 || (S_ISREG(entry.st_mode) && entry.st_nlink == 1);
}

/// Leaves a sound database as a file of its own, without a log beside it. A damaged one stays as it is: SQLite
/// could take its log for garbage and delete it. So does one whose files are not the site's alone, as folding would
/// write where they lead; it is kept with its log. A fold that could not be written or synced is a failure: the log
/// stays, but what was written into the file may not be on the disk.
void FoldLogIfSound(const fs::path& database)
{
    const bool hasLog = std::ranges::any_of(SideSuffixes, [&](const char* suffix) {
        return std::string_view(suffix) != "-shm" && Exists(database.string() + suffix);
    });
    const bool isOnlyInTheSite =
        IsOnlyInTheSite(database) && std::ranges::all_of(SideSuffixes, [&](const char* suffix) {
            return IsOnlyInTheSite(database.string() + suffix);
        });
    if (!hasLog || !isOnlyInTheSite || !LooksLikeADatabase(database))
        return;
    try {
        FoldLogIntoFile(database.string());
    } catch (const Vandro::CSQlite3Error& error) {
        if (error.IsFailedWrite())
            throw;
    } catch (const std::runtime_error&) {
    }
}

/// Links the database and its side files into the stage, where they outlive its replacement, and takes the side
/// files away from the site. Until the draft is in place, the stage holds the same files as the site.
void StageReplaced(const fs::path& target, const fs::path& stage)
{
    File::CreateFolder(stage);
    std::vector<fs::path> sideFiles;
    for (const std::string suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path file = target.string() + suffix;
        if (!Exists(file))
            continue;
        File::CreateHardLink(file, stage / file.filename());
        if (!suffix.empty())
            sideFiles.push_back(file);
    }
    Sync(stage);
    for (const fs::path& file : sideFiles)
        File::Remove(file);
    Sync(target.parent_path());
}

/// Puts back what a restore that did not replace the database took away.
void Unstage(const fs::path& stage, const fs::path& target)
{
    for (const char* suffix : SideSuffixes) {
        const fs::path staged = stage / (target.filename().string() + suffix);
        if (const fs::path file = target.string() + suffix; Exists(staged) && !Exists(file))
            File::CreateHardLink(staged, file);
    }
    Sync(target.parent_path());
}

/// Gives the replaced files their folder in the site, or drops an empty stage.
void NameReplaced(const fs::path& stage, const fs::path& replacedFolder)
{
    if (File::IsEmpty(stage)) {
        File::Remove(stage);
        return;
    }
    File::Rename(stage, replacedFolder);
    Sync(replacedFolder.parent_path());
}

/// Finishes what an installation left in the stage, however far it came: the files of a database that was replaced
/// get their folder in the site, and those of one that stayed go back to it.
void Settle(const fs::path& stage, const fs::path& draft, const fs::path& target, const fs::path& replacedFolder)
{
    if (!Exists(stage))
        return;
    const fs::path staged = stage / target.filename();
    if (Exists(draft) && Exists(staged) && Exists(target) && File::Equivalent(staged, target)) {
        Unstage(stage, target);
        File::RemoveAll(stage);
    } else {
        NameReplaced(stage, replacedFolder);
    }
}

/// The logs that may lie beside a saved database: the write-ahead log, and the journal of a change that its writer did
/// not finish.
constexpr std::array LogSuffixes = {"-wal", "-journal"};

bool HasLogBeside(const std::string& database)
{
    return std::ranges::any_of(LogSuffixes, [&](const char* suffix) { return Exists(database + suffix); });
}

/// A database with its log, copied so that reading it leaves nothing in its own folder: SQLite keeps an index of a
/// write-ahead log beside it, and rolls a journal back into the file. The copy holds what was last committed.
class CPrivateCopy : private Fondel::CNoncopyable
{
public:
    CPrivateCopy(const std::string& database, std::string copy) : m_path(std::move(copy))
    {
        Remove();
        File::CopyFile(database, m_path);
        for (const char* suffix : LogSuffixes) {
            if (Exists(database + suffix))
                File::CopyFile(database + suffix, m_path + suffix);
        }
        // A saved file may well be read-only.
        for (const std::string suffix : {"", "-journal"}) {
            if (Exists(m_path + suffix))
                File::SetPermissions(m_path + suffix, fs::perms::owner_read | fs::perms::owner_write);
        }
    }
    ~CPrivateCopy() { Remove(); }

    /// Opened for writing, SQLite takes back what the journal says was not committed. Read as it is, the file could
    /// hold half a change, or seem damaged. This writes only the copy, whose failure is none of the saved file's.
    void RollBack() const
    {
        if (!Exists(m_path + "-journal"))
            return;
        Connection rolledBack;
        rolledBack.Open(m_path, Connection::OpenMode::ReadWrite);
        rolledBack.Close();
    }

    const std::string& Path() const { return m_path; }

private:
    void Remove() const
    {
        std::error_code ignored;
        for (const std::string suffix : {"", "-wal", "-shm", "-journal"})
            fs::remove(m_path + suffix, ignored);
    }

    const std::string m_path;
};

} // namespace

std::string UnusedReplacedFolder(const std::string& folder)
{
    for (int number = 1;; ++number) {
        if (std::string replaced = folder + "replaced-" + std::to_string(number); !Exists(replaced))
            return replaced;
    }
}

bool CDBUpdate::Create(const std::string& path)
{
    return Attempt(path, [&] {
        if (File::Exists(path + "-wal"))
            throw std::runtime_error("the database is missing, but " + path + "-wal is left; move that away too");
        // The file gets its name only once it is whole and on the disk.
        const std::string draft = path + ".new";
        RemoveWithSideFiles(draft);
        try {
            CreateDatabase(draft);
        } catch (const std::runtime_error&) {
            std::error_code ignored;
            for (const std::string suffix : {"", "-wal", "-shm", "-journal"})
                fs::remove(draft + suffix, ignored);
            throw;
        }
        File::Rename(draft, path);
        Sync(fs::path(path).parent_path());
    });
}

bool CDBUpdate::ImportData(const std::string& source, const std::string& target)
{
    std::optional<CPrivateCopy> copy;
    if (!Attempt(source, [&] {
            if (File::IsRegularFile(source) && HasLogBeside(source) && !File::Equivalent(source, target))
                copy.emplace(source, target + "-saved");
        }))
        return false;
    if (copy && !Attempt(copy->Path(), [&] { copy->RollBack(); }))
        return false;
    if (!Attempt(source, [&] { CheckSource(copy ? copy->Path() : source, target); }))
        return false;
    return Attempt(target, [&] { ImportDatabase(copy ? copy->Path() : source, target); });
}

// Renaming the draft is the one step that replaces the database, so a kill at any moment leaves one database or the
// other whole. The replaced files wait in a stage beside the draft until then, which SettleInstall finds after a kill.
CDBUpdate::Installed CDBUpdate::Install(const std::string& draft, const std::string& target,
                                        const std::string& replacedFolder)
{
    const fs::path stage = fs::path(draft).parent_path() / StageName;
    Installed installed;
    const bool stepsDone = Attempt(target, [&] {
        FoldLogIntoFile(draft);
        // The site holds personal data, whatever mode the replaced database had.
        File::SetPermissions(draft, fs::perms::owner_read | fs::perms::owner_write);
        SyncFile(draft);
        Sync(fs::path(draft).parent_path());

        FoldLogIfSound(target);
        StageReplaced(target, stage);
        File::Rename(draft, target);
        installed.Replaced = true;
        Sync(fs::path(target).parent_path());
    });
    const std::string stepError = m_lastError;
    const bool settled = Attempt(target, [&] { Settle(stage, draft, target, replacedFolder); });
    if (!stepsDone)
        m_lastError = settled ? stepError : stepError + "; " + m_lastError;
    // A sync that fails after the stage got its folder leaves nothing in the draft's folder all the same.
    installed.Settled = settled || !Exists(stage);
    for (const fs::path& former : {fs::path(replacedFolder), stage}) {
        std::error_code unknown;
        if (installed.Replaced && installed.Former.empty() && fs::is_directory(former, unknown) &&
            !fs::is_empty(former, unknown))
            installed.Former = former.string();
    }
    return installed;
}

bool CDBUpdate::SettleInstall(const std::string& draftFolder, const std::string& target,
                              const std::string& replacedFolder)
{
    const fs::path stage = fs::path(draftFolder) / StageName;
    const fs::path draft = fs::path(draftFolder) / fs::path(target).filename();
    return Attempt(draftFolder, [&] {
        Settle(stage, draft, target, replacedFolder);
        File::RemoveAll(draftFolder);
    });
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
