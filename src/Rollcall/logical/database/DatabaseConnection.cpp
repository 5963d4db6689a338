/*
 * Sends statements to SQLite through one writing connection and a pool of read-only ones, and
 * keeps the books of nested transactions. The thread that owns the transaction queries on the
 * writer, so it sees its own changes; other threads query on a borrowed reader. Begin takes the
 * writer mutex and marks the owner; EndTransaction gives up both and runs either the undo actions
 * or the commit actions. Attempt turns SQLite's exceptions into a log entry, a kept reason and
 * false.
 */
#include "logical/database/DatabaseConnection.h"

#include "Fondel/FileUtil.h"
#include "Fondel/Log.h"

#include <mutex>
#include <utility>

namespace Rollcall {

namespace {

using OpenMode = Vandro::CSQLite3Conn::OpenMode;

struct LastFailure
{
    std::mutex Mutex;
    std::string Reason;
};

// Built once at first use, even when several threads fail together; Reason is touched only under
// Mutex.
LastFailure& Failure()
{
    static LastFailure failure;
    return failure;
}

// Other kinds of exception pass through to the caller, unlogged.
template <class Operation>
bool Attempt(std::string_view what, Operation operation)
{
    try {
        operation();
        return true;
    } catch (const Vandro::CSQlite3Error& error) {
        Fondel::Log().Error("Database", std::string(error.what()) + ": " + std::string(what));
        const std::lock_guard lock(Failure().Mutex);
        Failure().Reason = error.what();
        return false;
    }
}

std::string& NamedDatabaseFolder()
{
    static std::string folder;
    return folder;
}

} // namespace

// The connection's constructor copies the folder into its constant path, so a later call does not
// move an existing connection.
void SetDatabaseFolder(const std::string& folder)
{
    NamedDatabaseFolder() = folder;
}

std::string DatabaseFolder()
{
    const std::string& named = NamedDatabaseFolder();
    return named.empty() ? Fondel::FileUtil::GetCurExeDirUtf8() : named;
}

CDatabaseConnection::CDatabaseConnection() : m_path(DatabaseFolder() + DatabaseName)
{
    Attempt(m_path, [this] { m_writer.Open(m_path, OpenMode::ReadWrite); });
}

std::string CDatabaseConnection::TakeLastFailure()
{
    const std::lock_guard lock(Failure().Mutex);
    return std::exchange(Failure().Reason, {});
}

std::string CDatabaseConnection::FailedWrite()
{
    const KRT_Guard lock(m_writerMutex);
    return m_writer.FailedWrite();
}

bool CDatabaseConnection::Exec(std::string_view statement, const Vandro::SqlValues& values)
{
    // A thread inside its own transaction holds this mutex already, so it has to be a recursive
    // one.
    const KRT_Guard lock(m_writerMutex);
    return RunOnWriter(statement, values, {});
}

bool CDatabaseConnection::UpdateExisting(std::string_view statement, const Vandro::SqlValues& values)
{
    const KRT_Guard lock(m_writerMutex);
    bool found = false;
    // SQLite hands back one row for each updated row, so the handler runs only if something
    // matched. The statement must therefore not end in a semicolon or have a RETURNING clause of
    // its own.
    if (!RunOnWriter(std::string(statement) + " RETURNING 1", values, [&found](const auto&) { found = true; }))
        return false;
    if (!found)
        Fondel::Log().Error("Database", "no such row: " + std::string(statement));
    // A missing row does not mark the transaction as failed: the caller has to roll back if the
    // rest must not be stored.
    return found;
}

bool CDatabaseConnection::Query(std::string_view statement, const Vandro::SqlValues& values,
                                const Vandro::RowHandler& onRow)
{
    return IsInOwnTransaction() ? RunOnWriter(statement, values, onRow) : RunOnReader(statement, values, onRow);
}

// The caller holds m_writerMutex, which also guards m_failed and m_depth.
bool CDatabaseConnection::RunOnWriter(std::string_view statement, const Vandro::SqlValues& values,
                                      const Vandro::RowHandler& onRow)
{
    // SQLite may have rolled a failed transaction back already; a further statement would be stored on its own.
    if (m_failed)
        return false;
    // A row handler may run statements itself. If one of those failed, this one reports failure
    // too.
    if (Attempt(statement, [&] { m_writer.Execute(statement, values, onRow); }))
        return !m_failed;
    // At depth 0 the failure concerns this statement alone, and the next one starts afresh.
    m_failed = m_depth > 0;
    return false;
}

bool CDatabaseConnection::RunOnReader(std::string_view statement, const Vandro::SqlValues& values,
                                      const Vandro::RowHandler& onRow)
{
    return Attempt(statement, [&] {
        // The query runs without m_readersMutex, so readers work side by side. If it throws, the
        // reader is not put back but closed with its pointer.
        Reader reader = BorrowReader();
        reader->Execute(statement, values, onRow);

        const KRT_Guard lock(m_readersMutex);
        m_idleReaders.push_back(std::move(reader));
    });
}

// The pool grows to the largest number of readers in use at once. A failed Open throws, so call
// this inside Attempt.
CDatabaseConnection::Reader CDatabaseConnection::BorrowReader()
{
    const KRT_Guard lock(m_readersMutex);
    if (m_idleReaders.empty()) {
        Reader reader = std::make_unique<Vandro::CSQLite3Conn>();
        reader->Open(m_path, OpenMode::ReadOnly);
        return reader;
    }
    Reader reader = std::move(m_idleReaders.back());
    m_idleReaders.pop_back();
    return reader;
}

std::unique_ptr<CDatabaseConnection::CReadersOfOneMoment> CDatabaseConnection::ReadersOfOneMoment(std::size_t count)
{
    if (IsInOwnTransaction())
        return nullptr;
    // Every change is written by the writer under this lock, so that nothing is committed while it is held.
    const std::unique_lock writing(m_writerMutex, std::try_to_lock);
    if (!writing.owns_lock())
        return nullptr;
    // The lock is needed only until every reader has made its first read; after that each keeps
    // its view while others write. If one fails, the readers gathered so far are still handed
    // over, with begun false.
    std::vector<Reader> readers;
    const bool begun = Attempt("begin reading", [&] {
        while (readers.size() < count) {
            readers.push_back(BorrowReader());
            readers.back()->Execute("BEGIN");
            // A transaction takes its view of the database at its first read.
            readers.back()->Execute("SELECT 1 FROM sqlite_schema LIMIT 1");
        }
    });
    return std::make_unique<CReadersOfOneMoment>(*this, std::move(readers), begun);
}

CDatabaseConnection::CReadersOfOneMoment::CReadersOfOneMoment(CDatabaseConnection& connection,
                                                              std::vector<Reader> readers, bool begun)
    : m_connection(connection), m_readers(std::move(readers)), m_isBegun(begun)
{
}

CDatabaseConnection::CReadersOfOneMoment::~CReadersOfOneMoment()
{
    for (Reader& reader : m_readers) {
        // A reader whose read cannot be ended is closed, which ends it.
        if (!Attempt("end reading", [&] { reader->Execute("COMMIT"); }))
            continue;
        const KRT_Guard lock(m_connection.m_readersMutex);
        m_connection.m_idleReaders.push_back(std::move(reader));
    }
}

bool CDatabaseConnection::CReadersOfOneMoment::Query(std::size_t i, std::string_view statement,
                                                     const Vandro::SqlValues& values, const Vandro::RowHandler& onRow)
{
    return Attempt(statement, [&] { m_readers[i]->Execute(statement, values, onRow); });
}

void CDatabaseConnection::Begin()
{
    if (IsInOwnTransaction()) {
        ++m_depth;
        return;
    }
    m_writerMutex.lock();
    m_owner = std::this_thread::get_id();
    m_depth = 1;
    // Even when this fails the bracket is open and the mutex held, so the caller still has to end
    // it with Commit or Rollback.
    m_failed = !Attempt("begin", [this] { m_writer.Begin(); });
}

bool CDatabaseConnection::Commit()
{
    if (!IsInOwnTransaction())
        return false;
    return --m_depth > 0 ? !m_failed : EndTransaction();
}

void CDatabaseConnection::Rollback()
{
    if (!IsInOwnTransaction())
        return;
    // Dooms the outer brackets as well. With Begin, Begin, Rollback, Commit the depth goes 1, 2,
    // 1, 0, and the last Commit rolls everything back and returns false.
    m_failed = true;
    if (--m_depth == 0)
        EndTransaction();
}

bool CDatabaseConnection::EndTransaction()
{
    // Adopts the lock that the outermost Begin took, so it is released on every way out.
    std::unique_lock lock(m_writerMutex, std::adopt_lock);
    // Both lists are emptied before any action runs, so actions registered by an action's own
    // transaction go into fresh lists.
    const std::vector<Action> undoActions = std::exchange(m_undoActions, {});
    const std::vector<Action> commitActions = std::exchange(m_commitActions, {});
    // Cleared while the mutex is still held, or it could wipe out the next owner's mark. From here
    // on, AfterCommit called by an action runs at once.
    m_owner = std::thread::id();

    if (std::exchange(m_failed, false) || !Attempt("commit", [this] { m_writer.Commit(); })) {
        Attempt("rollback", [this] { m_writer.Rollback(); });
        // Latest first: a value changed from A to B to C goes back to B, then to A. The lock is
        // still held, so no other writer comes between.
        for (auto undo = undoActions.rbegin(); undo != undoActions.rend(); ++undo)
            (*undo)();
        return false;
    }

    // Observers run unlocked: they read the managers again, and may write.
    lock.unlock();
    for (const Action& action : commitActions)
        action();
    return true;
}

// Without a transaction of this thread the undo is dropped, as no rollback can follow.
void CDatabaseConnection::OnRollback(Action undo)
{
    if (IsInOwnTransaction())
        m_undoActions.push_back(std::move(undo));
}

void CDatabaseConnection::AfterCommit(Action action)
{
    if (IsInOwnTransaction())
        m_commitActions.push_back(std::move(action));
    else
        action();
}

bool InTransaction(const std::function<bool()>& work)
{
    BeginNestedTransaction();
    bool succeeded = false;
    try {
        succeeded = work();
    } catch (...) {
        // Without this the exception would leave the writer mutex locked and block every later
        // write.
        Database().Rollback();
        throw;
    }
    // Can be false although the work returned true, if a statement's failure was ignored or the
    // commit failed.
    if (succeeded)
        return CommitNestedTransaction();
    Database().Rollback();
    return false;
}

} // namespace Rollcall
