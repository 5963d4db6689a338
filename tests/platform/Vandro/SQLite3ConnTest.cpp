/*
 * The tests open the site's Attendance database through CSQLite3Conn and check what the connection
 * refuses, and with which message. Sql prepares the data and looks at the outcome apart from the
 * connection under test. FailureOf turns an expected exception into text that can be compared.
 */
#include "Vandro/SQLite3Conn.h"

#include "support/SiteTest.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Testing;
using testing::HasSubstr;

namespace {

using SQLiteConnection = CSiteTest;

// Only the connection's own error type is caught. Any other exception passes through and fails the
// test, and work that succeeds gives "none".
std::string FailureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Vandro::CSQlite3Error& error) {
        return error.what();
    }
    return "none";
}

// The file may come from anyone: what its schema holds must not run code of a module, nor may a statement change the
// schema behind SQLite's back.
TEST_F(SQLiteConnection, RunsNoModuleThroughTheSchemaAndCannotWriteTheSchemaItself)
{
    // The view matters: the virtual table is reached through the schema's own text, not named by
    // the statement that the connection runs.
    Sql("CREATE VIRTUAL TABLE Notes USING fts5(Text); CREATE VIEW Shown AS SELECT * FROM Notes");
    for (const auto mode : {Vandro::CSQLite3Conn::OpenMode::ReadOnly, Vandro::CSQLite3Conn::OpenMode::ReadWrite}) {
        Vandro::CSQLite3Conn connection;
        connection.Open(SitePath("Attendance").toStdString(), mode);
        EXPECT_THAT(FailureOf([&] { connection.Execute("SELECT * FROM Shown"); }),
                    HasSubstr("unsafe use of virtual table"));
    }

    Vandro::CSQLite3Conn connection;
    connection.Open(SitePath("Attendance").toStdString(), Vandro::CSQLite3Conn::OpenMode::ReadWrite);
    connection.Execute("PRAGMA writable_schema = ON");
    EXPECT_THAT(
        FailureOf([&] { connection.Execute("UPDATE sqlite_schema SET sql = 'CREATE VIEW Shown AS SELECT 1'"); }),
        HasSubstr("may not be modified"));
    // The untouched view counts the rows of the empty Notes, so 0. Had the update gone through,
    // the view would select the single row 1 and the count would be 1.
    EXPECT_EQ(Sql("SELECT count(*) FROM Shown"), std::vector<std::string>{"0"});
}

// A value of gigabytes planted in the file would be loaded whole and laid out by a page. What the program stores is
// far below the bound.
TEST_F(SQLiteConnection, NeitherReadsNorWritesAValueLargerThanAnyThatTheProgramStores)
{
    constexpr int Largest = 16 << 20;
    // hex writes two digits for each byte, so a blob of 8,388,608 zero bytes becomes a text of
    // 16,777,216 characters. That is exactly the bound for ann, and the added 'x' puts bob one
    // character above it.
    const std::string text = "hex(zeroblob(" + std::to_string(Largest / 2) + "))";
    Sql("INSERT INTO AttendanceDetail (PersonGUID, Shift) VALUES ('ann', " + text + "), ('bob', " + text + " || 'x')");
    const std::string refusal = "a value is larger than 16 MB, more than this program stores, so it is not read";
    for (const auto mode : {Vandro::CSQLite3Conn::OpenMode::ReadOnly, Vandro::CSQLite3Conn::OpenMode::ReadWrite}) {
        Vandro::CSQLite3Conn connection;
        connection.Open(SitePath("Attendance").toStdString(), mode);
        // The length is computed inside SQLite, so the text of 16 MB is never copied into the
        // test. Without a matching row the result would be an empty string.
        const auto lengthOf = [&](const std::string& column, const std::string& person) {
            std::string length;
            connection.Execute("SELECT length(" + column + ") FROM AttendanceDetail WHERE PersonGUID = ?", {person},
                               [&](const auto& row) { length = row.GetString(0); });
            return length;
        };
        EXPECT_EQ(lengthOf("Shift", "ann"), std::to_string(Largest));
        EXPECT_EQ(FailureOf([&] { lengthOf("Shift", "bob"); }), refusal);
        EXPECT_EQ(lengthOf("PersonGUID", "bob"), "3") << "the row's other values are read";
    }

    Vandro::CSQLite3Conn connection;
    connection.Open(SitePath("Attendance").toStdString(), Vandro::CSQLite3Conn::OpenMode::ReadWrite);
    // The bound also holds for a value passed as a parameter, here one character too long. The
    // count afterwards shows that no row was left behind.
    EXPECT_EQ(FailureOf([&] {
                  connection.Execute("INSERT INTO HolidayConfig (HolidayName) VALUES (?)",
                                     {std::string(Largest + 1, 'x')});
              }),
              refusal);
    EXPECT_EQ(Sql("SELECT count(*) FROM HolidayConfig"), std::vector<std::string>{"0"});
}

// A lock that fails with an I/O error is told apart from one that another program holds, which is waited for.
TEST_F(SQLiteConnection, WaitsForAnotherProgramsLockAndSaysThatTheDatabaseIsLocked)
{
    const std::string path = SitePath("Attendance").toStdString();
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    // Another process is needed because POSIX file locks belong to a process. The child opens its
    // own connection after the fork, since SQLite connections must not be carried across one.
    const pid_t holder = fork();
    if (holder == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        close(held[0]);
        close(held[1]);
        pause();
    }
    // The parent's read returns 0 only when no write end is open any more. The child closes its
    // ends after BEGIN IMMEDIATE, so the read waits until the lock is taken. If the parent kept
    // its own write end, the read would never return.
    close(held[1]);
    char ignored;
    ASSERT_EQ(read(held[0], &ignored, 1), 0);
    close(held[0]);

    Vandro::CSQLite3Conn connection;
    connection.Open(path, Vandro::CSQLite3Conn::OpenMode::ReadWrite);
    EXPECT_EQ(FailureOf([&] { connection.Begin(); }), "database is locked");
    // No lock call failed with an I/O error, so nothing is recorded even though Begin failed.
    EXPECT_EQ(connection.FailedLock(), "");
    // The child sits in pause and would hold the lock for good. waitpid then collects it, so that
    // no zombie remains.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

} // namespace
