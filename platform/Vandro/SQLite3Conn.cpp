#include "Vandro/SQLite3Conn.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <system_error>
#include <tuple>

namespace Vandro {

namespace {

constexpr int BusyTimeoutMilliseconds = 10'000;

/// No text or blob that the program stores comes near this, nor a list that it binds as one value: the IDs of a
/// hundred thousand persons, of 64 characters each, take 7 MB. A file from elsewhere may hold a value of gigabytes,
/// which a page would lay out; SQLite refuses to read one above this, and the reader fails instead.
constexpr int LargestValueBytes = 16 << 20;

/// SQLite opens a file that it may not write for reading only, and says why nowhere.
std::string WhyReadOnly(sqlite3* database)
{
    if (access(sqlite3_db_filename(database, "main"), W_OK) == 0)
        return "it is read-only";
    return std::generic_category().message(errno);
}

int OpenFlags(CSQLite3Conn::OpenMode mode)
{
    if (mode == CSQLite3Conn::OpenMode::ReadOnly)
        return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (mode == CSQLite3Conn::OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
}

int Bind(sqlite3_stmt* statement, int position, const SqlValue& bound)
{
    if (const auto* text = std::get_if<std::string>(&bound.value))
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* number = std::get_if<double>(&bound.value))
        return sqlite3_bind_double(statement, position, *number);
    return sqlite3_bind_int64(statement, position, std::get<std::int64_t>(bound.value));
}

/// Folds the write-ahead log into the file, waiting for its readers as long as for a busy file. Whether it is empty.
bool EmptyLog(sqlite3* database)
{
    int logFrames = 0;
    return sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, nullptr) == SQLITE_OK &&
           logFrames == 0;
}

/// Locks of this process whose system call failed for another reason than a holder elsewhere, by file and range,
/// until a later call on the same range goes through. SQLite takes any failed lock of a log's index for a busy one,
/// and a connection whose unlock failed goes on holding the lock in SQLite's own books: every other connection of the
/// process would wait the whole time-out for a holder that is not there, and be told that the database is locked.
class CFailedLocks
{
public:
    static void Install()
    {
        static std::once_flag installed;
        std::call_once(installed, [] {
            sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
            systemFcntl = reinterpret_cast<SystemFcntl>(files->xGetSystemCall(files, "fcntl"));
            files->xSetSystemCall(files, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&Fcntl));
        });
    }

    /// What failed on a lock of the database's files, or nothing.
    static std::string Of(sqlite3* database)
    {
        if (noted == 0)
            return {};
        const char* const file = sqlite3_db_filename(database, "main");
        const std::string path = file ? file : "";
        const std::lock_guard lock(mutex);
        for (const auto& [range, error] : failed) {
            const std::string& locked = std::get<0>(range);
            if (locked == path || locked == path + "-shm" || locked == path + "-wal" || locked == path + "-journal")
                return "the lock of " + locked + " failed (" + std::generic_category().message(error) + ")";
        }
        return {};
    }

private:
    using SystemFcntl = int (*)(int, int, void*);
    using Range = std::tuple<std::string, off_t, off_t>;

    static int Fcntl(int descriptor, int command, ...)
    {
        va_list arguments;
        va_start(arguments, command);
        void* const argument = va_arg(arguments, void*);
        va_end(arguments);
        const int result = systemFcntl(descriptor, command, argument);
        // SQLite reads errno for the reason of a failed read long after it, and a lock may come between.
        const int error = errno;
        if (command == F_SETLK || command == F_SETLKW || command == F_GETLK)
            Note(descriptor, *static_cast<const struct flock*>(argument), result < 0 ? error : 0);
        errno = error;
        return result;
    }

    static void Note(int descriptor, const struct flock& lock, int error)
    {
        // Another holder is the one failure that waiting mends.
        if (error == EAGAIN || error == EACCES || error == EINTR || (error == 0 && noted == 0))
            return;
        char path[4096];
        const ssize_t length =
            readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof(path) - 1);
        if (length <= 0)
            return;
        const Range range(std::string(path, length), lock.l_start, lock.l_len);
        const std::lock_guard guard(mutex);
        if (error == 0)
            failed.erase(range);
        else
            failed[range] = error;
        noted = static_cast<int>(failed.size());
    }

    static inline SystemFcntl systemFcntl = nullptr;
    static inline std::atomic<int> noted = 0;
    static inline std::mutex mutex;
    static inline std::map<Range, int> failed;
};

/// SQLite's own time-out, which stops waiting once a lock has failed for a reason that no wait mends.
int WaitWhileBusy(void* connection, int attempts)
{
    static constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    if (!CFailedLocks::Of(static_cast<sqlite3*>(connection)).empty())
        return 0;
    const int count = std::ssize(delays);
    const int slept = attempts < count ? std::accumulate(delays, delays + attempts, 0)
                                       : std::accumulate(delays, delays + count, 0) + (attempts - count) * 100;
    if (slept >= BusyTimeoutMilliseconds)
        return 0;
    sqlite3_sleep(std::min(delays[std::min(attempts, count - 1)], BusyTimeoutMilliseconds - slept));
    return 1;
}

} // namespace

bool CSQlite3Error::IsTooLarge() const
{
    return m_code == SQLITE_TOOBIG;
}

bool CSQlite3Error::IsFailedWrite() const
{
    return (m_code & 0xff) == SQLITE_FULL || m_code == SQLITE_IOERR_WRITE || m_code == SQLITE_IOERR_FSYNC ||
           m_code == SQLITE_IOERR_DIR_FSYNC || m_code == SQLITE_IOERR_TRUNCATE;
}

std::string UnreadableText(int systemError)
{
    return "the database could not be read (" + std::generic_category().message(systemError) + ")";
}

int CSQLite3Recordset::GetInt(int column) const
{
    return sqlite3_column_int(m_statement, column);
}

std::int64_t CSQLite3Recordset::GetInt64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double CSQLite3Recordset::GetDouble(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

std::string_view CSQLite3Recordset::GetStringView(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string_view(text, sqlite3_column_bytes(m_statement, column)) : std::string_view();
}

Fondel::TimeT CSQLite3Recordset::GetDate(int column) const
{
    return Fondel::TimeUtil::StrDate2TimeT(GetStringView(column));
}

Fondel::TimeT CSQLite3Recordset::GetTime(int column) const
{
    return Fondel::TimeUtil::StrTime2TimeT(GetStringView(column));
}

Fondel::TimeT CSQLite3Recordset::GetDateTime(int column) const
{
    return Fondel::TimeUtil::StrDatetime2TimeT(GetStringView(column));
}

/// Borrows a compiled statement from the connection for one run.
class CSQLite3Conn::CStatement : private Fondel::CNoncopyable
{
public:
    CStatement(CSQLite3Conn& connection, std::string_view text) : m_idle(connection.m_idleStatements)
    {
        auto found = m_idle.find(text);
        if (found == m_idle.end()) {
            sqlite3_stmt* compiled = nullptr;
            connection.Check(sqlite3_prepare_v3(connection.m_database, text.data(), static_cast<int>(text.size()),
                                                SQLITE_PREPARE_PERSISTENT, &compiled, nullptr));
            found = m_idle.emplace(text, compiled);
        }
        m_entry = m_idle.extract(found);
    }

    ~CStatement()
    {
        sqlite3_reset(Handle());
        sqlite3_clear_bindings(Handle());
        m_idle.insert(std::move(m_entry));
    }

    sqlite3_stmt* Handle() const { return m_entry.mapped(); }

private:
    decltype(m_idleStatements)& m_idle;
    decltype(m_idleStatements)::node_type m_entry;
};

CSQLite3Conn::~CSQLite3Conn()
{
    Release();
}

void CSQLite3Conn::Open(const std::string& path, OpenMode mode)
{
    Release();
    m_failedWrite.clear();
    CFailedLocks::Install();
    try {
        Check(sqlite3_open_v2(path.c_str(), &m_database, OpenFlags(mode) | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                              nullptr));
        sqlite3_busy_handler(m_database, &WaitWhileBusy, m_database);
        sqlite3_limit(m_database, SQLITE_LIMIT_LENGTH, LargestValueBytes);
        // A file may come from anyone: its schema must run no function with side effects, and no statement of
        // ours may be turned into one that damages the file.
        Check(sqlite3_db_config(m_database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr));
        Check(sqlite3_db_config(m_database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr));
        if (mode != OpenMode::ReadOnly && sqlite3_db_readonly(m_database, "main") == 1)
            throw CSQlite3Error("the database cannot be written (" + WhyReadOnly(m_database) + ")");
        if (mode != OpenMode::ReadOnly) {
            Execute("PRAGMA journal_mode = WAL");
            Execute("PRAGMA synchronous = FULL");
        }
    } catch (const CSQlite3Error&) {
        Release();
        throw;
    }
}

void CSQLite3Conn::Execute(std::string_view statement, const SqlValues& values, const RowHandler& onRow)
{
    if (!m_database)
        throw CSQlite3Error("the database is not open");

    bool commitsItself = false;
    std::optional<CSQlite3Error> failure;
    {
        const CStatement running(*this, statement);
        if (sqlite3_bind_parameter_count(running.Handle()) != std::ssize(values))
            throw CSQlite3Error("the values do not match the statement's parameters");
        int position = 0;
        for (const SqlValue& value : values)
            Check(Bind(running.Handle(), ++position, value));

        commitsItself = sqlite3_get_autocommit(m_database) && !sqlite3_stmt_readonly(running.Handle());
        const CSQLite3Recordset row(running.Handle());
        int result;
        while ((result = sqlite3_step(running.Handle())) == SQLITE_ROW) {
            if (onRow)
                onRow(row);
        }
        failure = FailureOf(result);
    }
    // The log can be emptied only once the statement has let go of the file.
    if (failure && commitsItself) {
        NoteFailedCommit(*failure);
        ForgetFailedCommit();
    }
    if (failure)
        throw *failure;
}

void CSQLite3Conn::Commit()
{
    try {
        Execute("COMMIT");
    } catch (const CSQlite3Error& failure) {
        NoteFailedCommit(failure);
        ForgetFailedCommit();
        throw;
    }
}

void CSQLite3Conn::NoteFailedCommit(const CSQlite3Error& failure)
{
    if (!failure.IsFailedWrite())
        return;
    const char* const file = sqlite3_db_filename(m_database, "main");
    m_failedWrite = std::string(file ? file : "") + ": " + failure.what();
}

// When the sync at a commit fails, SQLite has already written the transaction to the write-ahead log. It counts the
// log only up to the last commit that went through, but a start after a crash reads the whole log and would find the
// failed one there, whole. Folding the log into the file empties it, so that only what was stored can come back.
// When a reader holds the log, or the disk fails again, a commit that changes nothing takes the failed one's place in
// the log: a start after a crash reads the log up to the first frame that does not follow from the one before.
void CSQLite3Conn::ForgetFailedCommit()
{
    if (m_forgetting)
        return;
    m_forgetting = true;
    // Only a failed write or sync leaves a transaction in the log. After any other failure the log stays as it is,
    // and nothing waits for its readers.
    const bool mayBeInLog = (sqlite3_errcode(m_database) & 0xff) == SQLITE_IOERR;
    try {
        Rollback();
        if (mayBeInLog && !EmptyLog(m_database)) {
            std::string version;
            Execute("PRAGMA user_version", {}, [&](const auto& row) { version = row.GetString(0); });
            Execute("PRAGMA user_version = " + version);
        }
    } catch (const CSQlite3Error&) {
        // Only a disk that fails at every write keeps the failed commit in the log, until a later commit goes through.
    }
    m_forgetting = false;
}

void CSQLite3Conn::Rollback()
{
    if (m_database && !sqlite3_get_autocommit(m_database))
        Execute("ROLLBACK");
}

int CSQLite3Conn::LastFileError() const
{
    int error = 0;
    if (!m_database || sqlite3_file_control(m_database, "main", SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK)
        return 0;
    return error;
}

std::string CSQLite3Conn::FailedLock() const
{
    return m_database ? CFailedLocks::Of(m_database) : std::string();
}

void CSQLite3Conn::Close()
{
    std::optional<CSQlite3Error> failure;
    // Another connection that reads the log keeps it; what it holds is synced already.
    if (m_database && sqlite3_db_readonly(m_database, "main") == 0) {
        const int folded = sqlite3_wal_checkpoint_v2(m_database, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if ((folded & 0xff) != SQLITE_BUSY)
            failure = FailureOf(folded);
    }
    Release();
    if (failure)
        throw *failure;
}

void CSQLite3Conn::Release()
{
    for (const auto& [text, statement] : m_idleStatements)
        sqlite3_finalize(statement);
    m_idleStatements.clear();
    sqlite3_close(m_database);
    m_database = nullptr;
}

std::optional<CSQlite3Error> CSQLite3Conn::FailureOf(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return std::nullopt;
    if (const int error = LastFileError(); (result & 0xff) == SQLITE_CORRUPT && error != 0)
        return CSQlite3Error(UnreadableText(error));
    // A read that fails as the file is opened leaves no file to ask, but the connection keeps the system's reason.
    // SQLite names EIO and the like a damaged file system.
    const int code = sqlite3_extended_errcode(m_database);
    if (const int error = sqlite3_system_errno(m_database);
        (code == SQLITE_IOERR_READ || code == SQLITE_IOERR_CORRUPTFS) && error != 0)
        return CSQlite3Error(UnreadableText(error), code);
    if (code == SQLITE_TOOBIG)
        return CSQlite3Error("a value is larger than " + std::to_string(LargestValueBytes >> 20) +
                                 " MB, more than this program stores, so it is not read",
                             code);
    if (const std::string failedLock = FailedLock();
        ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_PROTOCOL) && !failedLock.empty())
        return CSQlite3Error(failedLock, code);
    return CSQlite3Error(sqlite3_errmsg(m_database), code);
}

void CSQLite3Conn::Check(int result) const
{
    if (std::optional<CSQlite3Error> failure = FailureOf(result))
        throw *failure;
}

} // namespace Vandro
