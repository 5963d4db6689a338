/*
 * Hooks placed in each new SQLite connection watch statements and commits, and a replacement of
 * fdatasync watches the log's sync. All of them ask Strikes whether the armed fault is due. The
 * fault and the watch are state of the whole process, so only one of each can be in force at a
 * time.
 */
#include "support/DatabaseFault.h"

#include <dlfcn.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace Testing {

namespace {

std::atomic<bool> armed = false;
std::atomic<CDatabaseFault::Kind> armedKind;
std::atomic<int> stillPassing;

std::mutex beginWatchMutex;
std::function<void()> beginWatch;

void OnBegin()
{
    // The lock is held while the action runs, so the watch's destructor waits for it to end. The
    // action must not begin a transaction on its own thread, which would lock the mutex twice.
    const std::lock_guard lock(beginWatchMutex);
    if (beginWatch)
        beginWatch();
}

bool Strikes(CDatabaseFault::Kind kind)
{
    // With 2 to pass, the counter is seen as 2, 1 and then 0, which strikes and leaves -1. Below
    // zero it never strikes again. Other kinds do not count, as the comparison stops first.
    return armed && armedKind == kind && stillPassing-- == 0;
}

int OnStatement(unsigned, void*, void* running, void*)
{
    auto* statement = static_cast<sqlite3_stmt*>(running);
    const std::string_view text = sqlite3_sql(statement);
    const bool reads = sqlite3_stmt_readonly(statement);
    if (text.starts_with("BEGIN"))
        OnBegin();
    // COMMIT and ROLLBACK are read-only for SQLite and have no columns. BEGIN is matched by its
    // text because BEGIN IMMEDIATE does not count as read-only.
    const bool isControl =
        text.starts_with("BEGIN") || text.starts_with("PRAGMA") || (reads && sqlite3_column_count(statement) == 0);
    if (!isControl && Strikes(reads ? CDatabaseFault::Read : CDatabaseFault::Write))
        sqlite3_interrupt(sqlite3_db_handle(statement));
    return 0;
}

int OnCommit(void*)
{
    // A result other than 0 turns the commit into a rollback. For Write, the commit thus counts as
    // one more step after the statements.
    return Strikes(CDatabaseFault::Write) || Strikes(CDatabaseFault::Commit);
}

int OnOpen(sqlite3* connection, char**, const sqlite3_api_routines*)
{
    sqlite3_commit_hook(connection, OnCommit, nullptr);
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, OnStatement, nullptr);
}

bool IsLog(int file)
{
    std::error_code unknown;
    // If the link cannot be read, the path is empty and the file does not count as a log.
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), unknown).string().ends_with("-wal");
}

} // namespace

// SQLite syncs through the C library, which this takes the place of: the failure comes from the disk, as it were.
extern "C" int fdatasync(int file)
{
    static auto* const next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    // Strikes comes last because it counts: syncs of other files must not use up the number let
    // through.
    if (armed && armedKind == CDatabaseFault::LogSync && IsLog(file) && Strikes(CDatabaseFault::LogSync)) {
        errno = EIO;
        return -1;
    }
    return next(file);
}

CDatabaseFault::CDatabaseFault(Kind kind, int passing)
{
    armedKind = kind;
    stillPassing = passing;
    // Armed last, so that another thread cannot see the fault in force with the kind or count of
    // an earlier one.
    armed = true;
}

CDatabaseFault::~CDatabaseFault()
{
    armed = false;
}

bool CDatabaseFault::HasStruck() const
{
    return stillPassing < 0;
}

CBeginWatch::CBeginWatch(std::function<void()> onBegin)
{
    const std::lock_guard lock(beginWatchMutex);
    beginWatch = std::move(onBegin);
}

CBeginWatch::~CBeginWatch()
{
    const std::lock_guard lock(beginWatchMutex);
    beginWatch = nullptr;
}

void PrepareDatabaseFaults()
{
    // Registering the same function again has no effect, so repeated calls do not hook a
    // connection twice.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(OnOpen));
}

} // namespace Testing
