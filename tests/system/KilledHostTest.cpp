#include "Clerk.h"

#include <QFile>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>

namespace Testing {
namespace {

/// The moments of a piece of work are counted, not timed, so that a kill lands inside it on any machine.
enum MomentKind
{
    BeforeStatement, ///< one that writes
    InFileWrite,     ///< with half of the bytes written
    MomentKinds
};

struct Moment
{
    MomentKind Kind;
    int Number;
};

using Counts = std::array<std::atomic<int>, MomentKinds>;

constexpr int KillsOfEachKind = 3;

/// Shared with the child processes.
Counts& passed = *new (mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Counts;
std::atomic<bool> counting = false;
std::optional<Moment> lastMoment;

bool IsLastMoment(MomentKind kind)
{
    return counting && passed[kind]++ == (lastMoment && lastMoment->Kind == kind ? lastMoment->Number : -1);
}

int OnStatement(unsigned, void*, void* statement, void*)
{
    if (!sqlite3_stmt_readonly(static_cast<sqlite3_stmt*>(statement)) && IsLastMoment(BeforeStatement))
        kill(getpid(), SIGKILL);
    return 0;
}

int OnOpen(sqlite3* connection, char**, const sqlite3_api_routines*)
{
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, OnStatement, nullptr);
}

ssize_t OnFileWrite(int file, const void* bytes, std::size_t size, off64_t offset)
{
    const bool isLast = IsLastMoment(InFileWrite);
    const ssize_t written = pwrite64(file, bytes, isLast ? size / 2 : size, offset);
    if (isLast)
        kill(getpid(), SIGKILL);
    return written;
}

void WatchSqlite()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(OnOpen));
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(OnFileWrite));
}

class KilledHost : public CClerkTest
{
protected:
    using Work = std::function<void()>;
    /// The rows of each unit of work, by its name.
    using Units = std::map<std::string, Lines>;

    KilledHost()
    {
        WriteSampleSite();
        // No leave is in the way of a new one, and collecting or calculating a day again changes all of its rows.
        Sql("DELETE FROM VacateInfo;"
            "UPDATE OriginalRecord SET CardID = 'old'; UPDATE AttendanceDetail SET Shift = 'old';"
            "UPDATE AbnormalStatistics SET DepartmentGUID = 'old'; UPDATE OvertimeStatistics SET Duration = 1");
        m_database = ReadFile(SitePath("Attendance"));
    }

    /// A day's swipes, with whether they were collected after it ended, are a unit, and so are a day's results.
    static Units ByDay()
    {
        const std::map<std::string, std::string> dayColumns = {{"OriginalRecord", "SwipCardTime"},
                                                               {"CollectedDay", "CollectedDate"},
                                                               {"AttendanceDetail", "AttendenceDate"},
                                                               {"AbnormalStatistics", "AttendenceDate"},
                                                               {"OvertimeStatistics", "OvertimeDate"}};
        Units units;
        for (const std::string& table : TableNames()) {
            if (!dayColumns.contains(table)) {
                units[table] = Dump(table);
                continue;
            }
            for (const std::string day : {"03", "04", "05", "06", "07", "08", "09"}) {
                const bool isSwipes = table == "OriginalRecord" || table == "CollectedDay";
                Lines& unit = units[(isSwipes ? "swipes of " : "results of ") + day];
                std::ranges::copy(Dump(table, "date(" + dayColumns.at(table) + ") = '2026-03-" + day + "'"),
                                  std::back_inserter(unit));
            }
        }
        return units;
    }

    static Units AsAWhole()
    {
        Lines rows;
        for (const std::string& table : TableNames())
            std::ranges::copy(Dump(table), std::back_inserter(rows));
        return {{"everything", rows}};
    }

    void ExpectWholeOrAbsent(const Work& work, Units (*readUnits)())
    {
        RestoreSite();
        ASSERT_EQ(RunHost(work), 0);
        const std::vector<Moment> moments = DrawMoments();
        const Units after = readUnits();
        RestoreSite();
        const Units before = readUnits();
        ASSERT_TRUE(before != after);

        for (const Moment& moment : moments) {
            SCOPED_TRACE(testing::Message() << "moment " << moment.Number << " of kind " << moment.Kind);
            RestoreSite();
            ASSERT_EQ(RunHost(work, moment), SIGKILL);
            // The next start is the first to meet what the last kill left behind, and makes up for the work.
            if (&moment == &moments.back()) {
                ASSERT_EQ(RunHost(work), 0);
                EXPECT_TRUE(readUnits() == after);
            }
            EXPECT_EQ(Sql("PRAGMA integrity_check"), Lines{"ok"});
            for (const auto& [unit, rows] : readUnits())
                EXPECT_TRUE(rows == before.at(unit) || rows == after.at(unit)) << unit;
        }
    }

private:
    /// One from each equal share of the moments that the work has passed; the last one drawn is early in the work.
    static std::vector<Moment> DrawMoments()
    {
        std::mt19937 random(1);
        std::vector<Moment> moments;
        for (const MomentKind kind : {BeforeStatement, InFileWrite}) {
            const int share = passed[kind] / KillsOfEachKind;
            EXPECT_GT(share, 1);
            for (int i = KillsOfEachKind - 1; i >= 0 && share > 0; --i)
                moments.push_back({kind, i * share + static_cast<int>(random() % share)});
        }
        return moments;
    }

    void RestoreSite()
    {
        QFile::remove(SitePath("Attendance-wal"));
        QFile::remove(SitePath("Attendance-shm"));
        WriteFile(SitePath("Attendance"), m_database);
    }

    /// Starts the host in a child process and does the work there. Returns the status of waitpid.
    int RunHost(const Work& work, std::optional<Moment> killAt = {})
    {
        std::ranges::fill(passed, 0);
        SetClock("2026-03-09 22:00:00");
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            lastMoment = killAt;
            DoAndExit(work);
        }
        int status = -1;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }

    [[noreturn]] void DoAndExit(const Work& work) noexcept
    {
        WatchSqlite();
        StartHost();
        counting = true;
        work();
        std::fflush(stdout);
        std::_Exit(HasFailure());
    }

    std::string m_database;
};

TEST_F(KilledHost, InTheNightlyRunLeavesEachDayOldOrNew)
{
    const auto night = [] {
        EXPECT_TRUE(PassNight("2026-03-10", "SELECT 1 FROM AttendanceDetail"
                                            " WHERE AttendenceDate >= '2026-03-09' AND Shift != 'old'"));
    };
    ExpectWholeOrAbsent(night, ByDay);
}

TEST_F(KilledHost, InAManualRecalculationLeavesEachDayOldOrNew)
{
    ExpectWholeOrAbsent([this] { Recalculate("2026-03-03", "2026-03-05"); }, ByDay);
}

TEST_F(KilledHost, WhileSavingLeaveForEverybodyLeavesAllOfItOrNone)
{
    const auto save = [this] {
        AddLeave(Rows(Find(Window(), "treeView_Arrange")).at(0), "2026-03-04 00:00", "2026-03-06 23:00");
    };
    ExpectWholeOrAbsent(save, AsAWhole);
}

} // namespace
} // namespace Testing
