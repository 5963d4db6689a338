#pragma once

#include "Fondel/Singleton.h"
#include "Vandro/SQLite3Conn.h"
#include "krt/Runtime.h"

#include <atomic>
#include <memory>
#include <thread>

namespace Rollcall {

inline constexpr char DatabaseName[] = "Attendance";

/// Names the folder of the database, with a trailing slash, before the database is first used. Until then it is the
/// program folder.
void SetDatabaseFolder(const std::string& folder);
std::string DatabaseFolder();

/// The way to the database, for any thread. Failures are logged with SQLite's reason and returned as false.
///
/// A transaction belongs to the thread that began it. Other threads wait with their writes until it has ended, and
/// their queries see only what is committed, without waiting. Hence two rules for whoever holds a transaction open:
/// never wait for another thread or run an event loop, and take it before any other lock that you hold while writing.
class CDatabaseConnection : public Fondel::CSingleton<CDatabaseConnection>
{
public:
    using Action = std::function<void()>;

    CDatabaseConnection();

    [[nodiscard]] bool Exec(std::string_view statement, const Vandro::SqlValues& values = {});

    /// As Exec, for an UPDATE that has failed unless it finds a row: what a page lists may have been purged since.
    [[nodiscard]] bool UpdateExisting(std::string_view statement, const Vandro::SqlValues& values);

    /// Hands each row to the handler. After a failure the rows handed over so far are not the whole result.
    [[nodiscard]] bool Query(std::string_view statement, const Vandro::SqlValues& values,
                             const Vandro::RowHandler& onRow);

    // Brackets nest, and only the outermost one ends the transaction. Once a statement in it has failed, or
    // an inner bracket was rolled back, every further statement fails and nothing of it is stored.
    // Most callers use InTransaction.
    void Begin();
    /// Whether the work was stored or, for an inner bracket, still can be.
    [[nodiscard]] bool Commit();
    void Rollback();

    /// Runs the action if this thread's transaction is rolled back; the latest action runs first.
    void OnRollback(Action undo);
    /// Runs the action once this thread's transaction is stored and has let go of its lock; without one, at once.
    void AfterCommit(Action action);

    /// SQLite's reason for the latest failure of any thread since the last call, such as "database or disk is full";
    /// empty when there was none. The swipes that the host finds are stored on whichever thread hears of them first.
    static std::string TakeLastFailure();

    /// The file and reason of the latest commit that failed to be written or synced; empty while none has. Some
    /// commits are left to be made again at the next start, and nobody hears of their failure but this.
    std::string FailedWrite();

    /// Readers that all see the database as it stood at one moment, for one result read in pieces on several
    /// threads at once. Each reader serves one thread at a time.
    class CReadersOfOneMoment
    {
    public:
        CReadersOfOneMoment(CDatabaseConnection& connection, std::vector<std::unique_ptr<Vandro::CSQLite3Conn>> readers,
                            bool begun);
        CReadersOfOneMoment(const CReadersOfOneMoment&) = delete;
        CReadersOfOneMoment& operator=(const CReadersOfOneMoment&) = delete;
        /// Ends their reads, and gives them back.
        ~CReadersOfOneMoment();

        /// Whether they could begin to read, as a query could fail.
        bool IsBegun() const { return m_isBegun; }
        std::size_t Count() const { return m_readers.size(); }
        /// As Query, on reader `i`.
        [[nodiscard]] bool Query(std::size_t i, std::string_view statement, const Vandro::SqlValues& values,
                                 const Vandro::RowHandler& onRow);

    private:
        CDatabaseConnection& m_connection;
        std::vector<std::unique_ptr<Vandro::CSQLite3Conn>> m_readers;
        bool m_isBegun;
    };

    /// `count` readers that see what is committed now; none where that cannot be had at once: while this thread
    /// holds its own transaction, whose changes only it may see, or while another thread writes.
    std::unique_ptr<CReadersOfOneMoment> ReadersOfOneMoment(std::size_t count);

private:
    using Reader = std::unique_ptr<Vandro::CSQLite3Conn>;

    bool IsInOwnTransaction() const { return m_owner == std::this_thread::get_id(); }
    bool RunOnWriter(std::string_view statement, const Vandro::SqlValues& values, const Vandro::RowHandler& onRow);
    bool RunOnReader(std::string_view statement, const Vandro::SqlValues& values, const Vandro::RowHandler& onRow);
    Reader BorrowReader();
    bool EndTransaction();

    const std::string m_path;

    KRT_Mutex m_writerMutex; ///< held for one write, or from the outermost Begin to its end
    Vandro::CSQLite3Conn m_writer;
    std::atomic<std::thread::id> m_owner;
    int m_depth = 0;
    bool m_failed = false;
    std::vector<Action> m_undoActions;
    std::vector<Action> m_commitActions;

    // Declared after the writer, so that the writer closes last and folds the write-ahead log into the file.
    KRT_Mutex m_readersMutex;
    std::vector<Reader> m_idleReaders;
};

inline CDatabaseConnection& Database()
{
    return *CDatabaseConnection::Instance();
}

/// The program-wide nested transaction, for a bracket that does not fit one scope.
inline void BeginNestedTransaction()
{
    Database().Begin();
}

[[nodiscard]] inline bool CommitNestedTransaction()
{
    return Database().Commit();
}

/// Runs the work inside the nested transaction. All of it is stored or, when it returns false or throws or one of
/// its statements fails, none of it.
[[nodiscard]] bool InTransaction(const std::function<bool()>& work);

} // namespace Rollcall
