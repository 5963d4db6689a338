#pragma once

#include "Fondel/Singleton.h"
#include "Fondel/TimeUtil.h"

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Vandro {

/// Every failure of this library, with SQLite's reason as its text.
class CSQlite3Error : public std::runtime_error
{
public:
    explicit CSQlite3Error(const std::string& text, int code = 0) : std::runtime_error(text), m_code(code) {}

    /// A text or blob was larger than any that the program stores, and was not read or written.
    bool IsTooLarge() const;

    /// A write or sync of the database's files failed: what was written may not be on the disk.
    bool IsFailedWrite() const;

private:
    int m_code; ///< SQLite's extended result code, or 0
};

/// The value of one "?" of a statement. Flags and enumerators are bound as their numbers.
struct SqlValue
{
    SqlValue(std::string text) : value(std::move(text)) {}
    SqlValue(const char* text) : value(std::string(text)) {}
    SqlValue(double number) : value(number) {}

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> SqlValue(T number) : value(static_cast<std::int64_t>(number)) {}

    std::variant<std::int64_t, double, std::string> value;
};

using SqlValues = std::vector<SqlValue>;

/// What a failure to read the file says, with the system's reason.
std::string UnreadableText(int systemError);

/// The row on which a running query stands. Columns count from 0. NULL, and a time that does not parse,
/// read as 0 or as the empty text.
class CSQLite3Recordset
{
public:
    explicit CSQLite3Recordset(sqlite3_stmt* statement) : m_statement(statement) {}

    int GetInt(int column) const;
    std::int64_t GetInt64(int column) const;
    double GetDouble(int column) const;
    std::string GetString(int column) const { return std::string(GetStringView(column)); }
    /// Valid until the query moves on.
    std::string_view GetStringView(int column) const;

    Fondel::TimeT GetDate(int column) const;
    Fondel::TimeT GetTime(int column) const;
    Fondel::TimeT GetDateTime(int column) const;

private:
    sqlite3_stmt* m_statement;
};

using RowHandler = std::function<void(const CSQLite3Recordset&)>;

/// One connection to a database file, for one thread at a time. Every operation throws CSQlite3Error on failure.
/// SQLite takes a page that it could not read for damage, and names a failed read by its kind alone; every failed
/// read of the file is reported as such, with the system's reason.
class CSQLite3Conn : private Fondel::CNoncopyable
{
public:
    enum class OpenMode
    {
        ReadOnly,  ///< leaves the file exactly as it is
        ReadWrite, ///< the file must exist; switches it to write-ahead logging with full syncing
        Create     ///< as ReadWrite, but a missing file is created
    };

    ~CSQLite3Conn();

    /// The path may be an SQLite "file:" URI.
    void Open(const std::string& path, OpenMode mode);

    /// Runs one statement and hands each row of its result to the handler, which may run further statements.
    /// Statements are compiled once and kept, so values belong in "?" parameters, never in the text.
    void Execute(std::string_view statement, const SqlValues& values = {}, const RowHandler& onRow = {});

    void Begin() { Execute("BEGIN IMMEDIATE"); }
    /// A transaction whose commit failed is not stored, and no later start finds it either; nor a statement that
    /// failed outside a transaction.
    void Commit();
    /// Does nothing when SQLite has already rolled the transaction back, as it does after some failures.
    void Rollback();

    /// The system's error number of the latest read or write of the database file that failed, or 0.
    int LastFileError() const;

    /// What failed on a lock of the database's files other than another holder, such as an I/O error, or nothing.
    /// A busy statement fails with this text, without waiting for a holder.
    std::string FailedLock() const;

    /// Ends the connection. The last connection of a database folds the log into the file as it closes, and SQLite
    /// says nothing when that fails; this one folds it first, and throws when the file could not be written or synced.
    /// The connection is closed either way.
    void Close();

    /// The file and reason of the latest commit of this connection that failed to be written or synced; empty while
    /// none has. A caller that cannot see each commit of a piece of work tells by it whether one of them failed.
    const std::string& FailedWrite() const { return m_failedWrite; }

private:
    class CStatement;

    void Release();
    std::optional<CSQlite3Error> FailureOf(int result) const;
    void Check(int result) const;
    void ForgetFailedCommit();
    void NoteFailedCommit(const CSQlite3Error& failure);

    sqlite3* m_database = nullptr;
    std::multimap<std::string, sqlite3_stmt*, std::less<>> m_idleStatements;
    bool m_forgetting = false; ///< within ForgetFailedCommit, whose own writes may fail as well
    std::string m_failedWrite;
};

} // namespace Vandro
