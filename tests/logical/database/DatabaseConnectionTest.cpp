/*
 * Exercises nested transactions against a real SQLite file. A note goes three ways inside one
 * transaction: into the cache, to the observers and into the table; ExpectNotes then demands that
 * the three agree. Faults are injected by CDatabaseFault objects that act while they are in scope,
 * so their braces and loop bodies mark how long a failure lasts. Later tests inspect the
 * database's write-ahead log on disk.
 */
#include "logical/database/Cache.h"
#include "logical/database/ObserverList.h"
#include "support/SiteTest.h"

#include <QFile>
#include <QFileInfo>

#include <future>

using namespace Rollcall;
using namespace Testing;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct CNoteObserver
{
    void OnNoteAdded(const std::string& note) { heard.push_back(note); }
    std::vector<std::string> heard;
};

/// Stores notes the way a manager stores its records.
class Transaction : public CSiteTest
{
protected:
    Transaction()
    {
        // UNIQUE gives the tests a statement that SQLite refuses by itself: adding the same note
        // twice.
        Sql("CREATE TABLE Note (Text TEXT UNIQUE)");
        m_observers.AddObserver(&m_observer);
    }

    bool Add(const std::string& note)
    {
        // The cache and the observers come before the insert on purpose of order: when Exec
        // returns false, both have already been touched and must be undone with the transaction.
        return InTransaction([&] {
            m_cache.Put(note, note);
            m_observers.Notify(&CNoteObserver::OnNoteAdded, note);
            return Database().Exec("INSERT INTO Note VALUES (?)", {note});
        });
    }

    static int CountNotes()
    {
        // Starting at -1 keeps a query that delivered no row from passing for a count of 0.
        int count = -1;
        EXPECT_TRUE(Database().Query("SELECT count(*) FROM Note", {}, [&](const auto& row) { count = row.GetInt(0); }));
        return count;
    }

    void ExpectNotes(const std::vector<std::string>& notes)
    {
        EXPECT_EQ(Sql("SELECT Text FROM Note"), notes);
        EXPECT_EQ(m_cache.GetAll(), notes);
        EXPECT_EQ(m_observer.heard, notes);
    }

    CEntityCache<CEntityOf<std::string>> m_cache;
    CObserverList<CNoteObserver> m_observers;
    CNoteObserver m_observer;
};

} // namespace

TEST_F(Transaction, OnlyTheOutermostCommitStoresAndNotifies)
{
    EXPECT_FALSE(CommitNestedTransaction()) << "an unmatched commit must not upset the nesting";

    BeginNestedTransaction();
    ASSERT_TRUE(Add("a"));
    // Database() sees this thread's uncommitted row, while Sql reads from outside the transaction
    // and finds none.
    EXPECT_EQ(CountNotes(), 1);
    EXPECT_THAT(Sql("SELECT Text FROM Note"), IsEmpty());
    EXPECT_THAT(m_observer.heard, IsEmpty());
    ASSERT_TRUE(CommitNestedTransaction());
    ExpectNotes({"a"});
}

TEST_F(Transaction, AFailureAtAnyStepLeavesNoTrace)
{
    for (int step = 0; step < 3; ++step) {
        const CDatabaseFault fault(CDatabaseFault::Write, step);
        BeginNestedTransaction();
        // Which call fails depends on the step, so both results are ignored. The closing commit
        // must report the failure in each round.
        Add("a");
        Add("b");
        EXPECT_FALSE(CommitNestedTransaction()) << step;
        ExpectNotes({});
    }
    ASSERT_TRUE(Add("c"));
    ExpectNotes({"c"});
}

TEST_F(Transaction, ARefusedStatementIsLoggedAndRestoresWhatWasCached)
{
    ASSERT_TRUE(Add("a"));
    // "b" is stored first, then the second "a" breaks UNIQUE. Undoing must drop "b" yet keep the
    // cached "a" of the earlier commit.
    EXPECT_FALSE(InTransaction([&] { return Add("b") && Add("a"); }));
    ExpectNotes({"a"});
    EXPECT_THAT(ReadFile(SitePath("rollcall.log")), HasSubstr("UNIQUE constraint failed"));
}

TEST_F(Transaction, AnExceptionRollsBack)
{
    // Add runs while the exception's text is being built, so a write has already happened when the
    // throw leaves InTransaction.
    const auto work = [&]() -> bool { throw std::runtime_error(Add("a") ? "after a write" : ""); };
    EXPECT_THROW((void)InTransaction(work), std::runtime_error);
    ASSERT_TRUE(Add("b"));
    ExpectNotes({"b"});
}

TEST_F(Transaction, AFailedQueryIsNotAnEmptyOne)
{
    ASSERT_EQ(CountNotes(), 0);
    const CDatabaseFault fault(CDatabaseFault::Read);
    EXPECT_FALSE(Database().Query("SELECT count(*) FROM Note", {}, {}));
}

TEST_F(Transaction, OtherThreadsNeitherSeeNorShareItsFate)
{
    BeginNestedTransaction();
    ASSERT_TRUE(Add("rolled back"));
    EXPECT_EQ(std::async(std::launch::async, CountNotes).get(), 0);

    // SQLite admits one writer at a time, so this write may have to wait for the rollback below.
    // Calling get() before it could block.
    auto otherWrite = std::async(std::launch::async, [&] { return Add("kept"); });
    Database().Rollback();
    EXPECT_TRUE(otherWrite.get());
    ExpectNotes({"kept"});
}

// SQLite has written the note to its log when the sync fails, and a start after a crash reads the log whole.
TEST_F(Transaction, WhoseLogCouldNotBeSyncedIsNotFoundAfterACrash)
{
    const std::function<bool()> saves[] = {
        [&] { return Add("lost in a transaction"); },
        [] { return Database().Exec("INSERT INTO Note VALUES ('lost on its own')"); },
        // The log cannot be emptied while another connection reads from it.
        [&] {
            Vandro::CSQLite3Conn reader;
            reader.Open(SitePath("Attendance").toStdString(), Vandro::CSQLite3Conn::OpenMode::ReadOnly);
            reader.Execute("BEGIN");
            // BEGIN alone takes no snapshot in SQLite; this first read does, and it lasts until
            // the reader is destroyed after Add has returned.
            reader.Execute("SELECT count(*) FROM Note");
            return Add("lost while the log was read");
        },
    };
    std::vector<std::string> kept;
    for (const auto& save : saves) {
        // A log that begins anew is synced before the first note is written to it.
        kept.push_back("kept " + std::to_string(kept.size() + 1));
        ASSERT_TRUE(Add(kept.back()));
        {
            const CDatabaseFault fault(CDatabaseFault::LogSync);
            EXPECT_FALSE(save());
            // Proves that save() failed through the sync and not for some other reason.
            ASSERT_TRUE(fault.HasStruck());
        }
        // What a kill would leave: the file and its log as they are now.
        const QString crashed = SitePath("crashed/Attendance");
        // SQLite rebuilds this index from the log. One left from the previous round would describe
        // another log.
        QFile::remove(crashed + "-shm");
        for (const QString suffix : {"", "-wal"}) {
            QFile::remove(crashed + suffix);
            if (QFile::exists(SitePath("Attendance" + suffix))) {
                WriteFile(crashed + suffix, ReadFile(SitePath("Attendance" + suffix)));
            }
        }
        EXPECT_EQ(Sql("ATTACH '" + crashed.toStdString() + "' AS crashed; SELECT Text FROM crashed.Note"), kept);
        EXPECT_EQ(CountNotes(), std::ssize(kept));
    }
}

// Only a failed write or sync can leave a transaction in the log. Folding the log after any other failure would wait
// up to 10 s for its readers, for nothing.
TEST_F(Transaction, AFailureOtherThanTheDisksLeavesTheLogAlone)
{
    const std::function<bool()> failures[] = {
        [] { return Database().Exec("INSERT INTO Note VALUES ('kept')"); },
        [&] {
            const CDatabaseFault fault(CDatabaseFault::Commit);
            return Add("refused at its commit");
        },
    };
    ASSERT_TRUE(Add("kept"));
    const QString log = SitePath("Attendance-wal");
    const qint64 logSize = QFileInfo(log).size();
    // With an empty log the size comparison below would prove nothing.
    ASSERT_GT(logSize, 0);
    for (const auto& fail : failures) {
        EXPECT_FALSE(fail());
        // A new QFileInfo is needed each time, because an existing one may return a cached size.
        EXPECT_EQ(QFileInfo(log).size(), logSize);
    }
    ExpectNotes({"kept"});
}
