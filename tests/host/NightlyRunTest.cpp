#include "Pellucor/RegisterFiles.h"
#include "support/Attendance.h"
#include "support/HostProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <sstream>

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class NightlyRun : public CAttendanceTest
{
protected:
    /// Every row of every table.
    static std::vector<std::string> AllRows()
    {
        std::vector<std::string> rows;
        for (const std::string& table : Sql("SELECT name FROM sqlite_master WHERE type = 'table'"))
            std::ranges::copy(Sql("SELECT '" + table + "', * FROM " + table), std::back_inserter(rows));
        std::ranges::sort(rows);
        return rows;
    }

    static bool IsLogged(const std::string& line)
    {
        return ReadFile(SitePath("rollcall.log")).find(line) != std::string::npos;
    }

    /// The seconds since boot as the programs read them, and as the kernel keeps them.
    static std::pair<std::int64_t, std::int64_t> TimesSinceBoot()
    {
        timespec seen{};
        timespec kept{};
        clock_gettime(CLOCK_BOOTTIME, &seen);
        syscall(SYS_clock_gettime, CLOCK_BOOTTIME, &kept);
        return {seen.tv_sec, kept.tv_sec};
    }

    /// Starts the host under strace, which tampers with its calls as the options say. Returns the host's process ID
    /// once its page is shown, 0 if it is not. The host's error output is strace's.
    static pid_t StartTamperedHost(QProcess& strace, const QStringList& tampering)
    {
        // The test clock is the host's alone.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString clock = environment.value("LD_PRELOAD");
        environment.remove("LD_PRELOAD");
        // The leak checker cannot work in a traced process, and would end it with a failure of its own.
        if (environment.contains("ASAN_OPTIONS"))
            environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        strace.setProcessEnvironment(environment);
        strace.start(
            "strace",
            QStringList{"-f", "--seccomp-bpf", "-qq", "-o", "/dev/null", "-E", "LD_PRELOAD=" + clock} + tampering +
                QStringList{"--", QCoreApplication::applicationDirPath() + "/rollcall-host", "--site", SitePath()});
        if (!strace.waitForStarted())
            return 0;
        const bool started = WaitUntil([&] {
            return ReadFile(SitePath("rollcall.log")).find("[Host] Started") != std::string::npos ||
                   strace.state() == QProcess::NotRunning;
        });
        const std::string tracer = std::to_string(strace.processId());
        const QString children = QString::fromStdString("/proc/" + tracer + "/task/" + tracer + "/children");
        return started && strace.state() == QProcess::Running ? std::atoi(ReadFile(children).c_str()) : 0;
    }

    /// Starts the host, sets the clock to two seconds before one on the day, and stops the host with SIGTERM while the
    /// night holds the opening of the file.
    static void StopTheNightWhileItOpens(const std::string& file, const std::string& day)
    {
        QProcess traced;
        const pid_t stopped = StartTamperedHost(traced, {"-P", QString::fromStdString(file), "-e", "trace=openat", "-e",
                                                         "inject=openat:delay_enter=600000000"});
        ASSERT_NE(stopped, 0) << traced.readAllStandardError().toStdString();
        SetClock(day + " 00:59:58");
        ASSERT_TRUE(WaitUntil([&] { return IsHeldOpening(stopped, file); }));
        kill(stopped, SIGTERM);
        ASSERT_TRUE(WaitUntil(
            [&] { return ReadFile(QString("/proc/%1/stat").arg(stopped)).find(") Z") != std::string::npos; }));
        traced.kill();
        ASSERT_TRUE(traced.waitForFinished());
        // The held thread still holds the site until it, too, has ended.
        ASSERT_TRUE(WaitUntil([&] { return HasEnded(stopped); }));
    }

    /// Whether every thread of the process has ended, so that it holds no file any longer: a leader that nobody has
    /// waited for is all that may be left of it.
    static bool HasEnded(pid_t process)
    {
        const std::string folder = "/proc/" + std::to_string(process);
        std::error_code gone;
        std::ptrdiff_t threads = 0;
        for (auto task = std::filesystem::directory_iterator(folder + "/task", gone);
             task != std::filesystem::directory_iterator(); task.increment(gone))
            ++threads;
        return gone ||
               (threads <= 1 && ReadFile(QString::fromStdString(folder + "/stat")).find(") Z") != std::string::npos);
    }

    /// Whether a thread of the process is held in the opening of that file.
    static bool IsHeldOpening(pid_t process, const std::string& path)
    {
        const std::string folder = "/proc/" + std::to_string(process);
        std::error_code gone;
        for (const auto& task : std::filesystem::directory_iterator(folder + "/task", gone)) {
            // "257 0xffffff9c 0x7f3a5c001e40 ...": the call, the folder and where the name lies.
            std::istringstream call(ReadFile(QString::fromStdString(task.path() / "syscall")));
            long number = -1;
            std::string name;
            call >> number >> name >> name;
            if (number != SYS_openat)
                continue;
            std::string seen(path.size() + 1, '\0');
            const int memory = open((folder + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
            const auto read = pread(memory, seen.data(), seen.size(), std::stoll(name, nullptr, 16));
            close(memory);
            if (read == std::ssize(seen) && seen == path + '\0')
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(NightlyRun, AnUnattendedHostPurgesAtMidnightAndCalculatesAtOne)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    for (const char* time : {"2025-12-10 09:00", "2026-03-09 08:55", "2026-03-09 17:00"})
        StoreSwipe("ann", time);
    m_company.AddSwipe("ann", "2026-03-10 09:20");
    m_company.AddSwipe("ann", "2026-03-10 17:45", "exit");

    // The clock is moved up once the host runs, so that a slow start cannot miss the moment.
    SetClock("2026-03-10 23:00:00");
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    SetClock("2026-03-10 23:59:58");
    ASSERT_TRUE(WaitUntil([] { return StoredSwipes().size() == 2; }));
    EXPECT_THAT(StoredStatuses(), testing::IsEmpty());

    SetClock("2026-03-11 00:59:58");
    ASSERT_TRUE(WaitUntil([] { return !StoredStatuses().empty(); }));
    const Outcome outcome = host.Stop();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Errors, "");

    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-09 08:55:00", "ann|2026-03-09 17:00:00",
                                            "ann|2026-03-10 09:20:00", "ann|2026-03-10 17:45:00"));
    EXPECT_THAT(StoredStatuses(),
                ElementsAre("ann|2026-03-09|0|0", "bob|2026-03-09|5|5", "ann|2026-03-10|3|2", "bob|2026-03-10|5|5"));
    EXPECT_THAT(Sql("SELECT PersonGUID, AttendenceDate, AbnormalStatus FROM AbnormalStatistics ORDER BY 2, 1"),
                ElementsAre("bob|2026-03-09|Absentee", "ann|2026-03-10|Late", "bob|2026-03-10|Absentee"));
    EXPECT_THAT(Sql("SELECT * FROM OvertimeStatistics"), ElementsAre("ann|office|2026-03-10 00:00:00|45|0"));
}

// Ann worked on the 9th and the 10th, but no host collected the 9th: it was off at one on the 10th, or stopped while
// it searched. The night of the 11th calculates the 9th again, as the day before yesterday, with her swipes.
TEST_F(NightlyRun, ANightCollectsTheDayBeforeYesterdayFirstWhenNoNightDid)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    m_company.AddSwipe("ann", "2026-03-09 08:55");
    m_company.AddSwipe("ann", "2026-03-09 17:00", "exit");
    m_company.AddSwipe("ann", "2026-03-10 09:20");
    m_company.AddSwipe("ann", "2026-03-10 17:45", "exit");
    const std::string file = SitePath("swipes/2026-03-09.csv").toStdString();
    for (const bool wasStopped : {true, false}) {
        SCOPED_TRACE(wasStopped ? "stopped while it searched" : "off at one");
        Sql("DELETE FROM OriginalRecord; DELETE FROM CollectedDay; DELETE FROM AttendanceDetail;"
            "DELETE FROM AbnormalStatistics; DELETE FROM OvertimeStatistics");
        if (wasStopped) {
            // The read of the 9th's file is held until the host is stopped.
            SetClock("2026-03-10 00:30:00");
            ASSERT_NO_FATAL_FAILURE(StopTheNightWhileItOpens(file, "2026-03-10"));
            ASSERT_THAT(StoredSwipes(), IsEmpty());
        }

        SetClock("2026-03-11 00:30:00");
        CHostProcess host;
        ASSERT_TRUE(host.Start()) << host.Errors();
        SetClock("2026-03-11 00:59:58");
        ASSERT_TRUE(WaitUntil([] { return StoredStatuses().size() == 4; }));
        const Outcome outcome = host.Stop();
        EXPECT_EQ(outcome.Status, 0);
        EXPECT_EQ(outcome.Errors, "");

        EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-09 08:55:00", "ann|2026-03-09 17:00:00",
                                                "ann|2026-03-10 09:20:00", "ann|2026-03-10 17:45:00"));
        // Not an absence of 480 minutes on the 9th.
        EXPECT_THAT(StoredStatuses(), ElementsAre("ann|2026-03-09|0|0", "bob|2026-03-09|5|5", "ann|2026-03-10|3|2",
                                                  "bob|2026-03-10|5|5"));
        EXPECT_THAT(Sql("SELECT PersonGUID, date(AttendenceDate), AttendanceDuration, AbsenceDuration"
                        " FROM AttendanceDetail WHERE PersonGUID = 'ann' ORDER BY 2"),
                    ElementsAre("ann|2026-03-09|480|0", "ann|2026-03-10|460|0"));
    }
}

// A manual calculation at noon of the 10th stored Ann's swipe of the morning alone, and no host ran on the night of the
// 11th. The night of the 12th collects the 10th again before it calculates it; stopped while it does, it calculates
// nothing, rather than mark her absent for want of her check-out.
TEST_F(NightlyRun, ANightCollectsAgainADayAskedForBeforeItEndedOrCalculatesNothing)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    m_company.AddSwipe("ann", "2026-03-10 08:55");
    m_company.AddSwipe("ann", "2026-03-10 17:00", "exit");
    m_company.AddSwipe("ann", "2026-03-11 09:00");
    m_company.AddSwipe("ann", "2026-03-11 17:00", "exit");
    const std::string file = SitePath("swipes/2026-03-10.csv").toStdString();
    for (const bool isStopped : {true, false}) {
        SCOPED_TRACE(isStopped ? "stopped while it collects the 10th again" : "left to run");
        Sql("DELETE FROM OriginalRecord; DELETE FROM CollectedDay; DELETE FROM AttendanceDetail;"
            "DELETE FROM AbnormalStatistics; DELETE FROM OvertimeStatistics;"
            "INSERT INTO OriginalRecord VALUES ('ann', 'office', '2026-03-10 08:55:00', 1, 'card-ann', 3);"
            "INSERT INTO CollectedDay VALUES ('2026-03-09')");
        SetClock("2026-03-12 00:30:00");
        if (isStopped) {
            ASSERT_NO_FATAL_FAILURE(StopTheNightWhileItOpens(file, "2026-03-12"));
            EXPECT_THAT(Sql("PRAGMA integrity_check"), ElementsAre("ok"));
            EXPECT_THAT(StoredSwipes(),
                        ElementsAre("ann|2026-03-10 08:55:00", "ann|2026-03-11 09:00:00", "ann|2026-03-11 17:00:00"));
            EXPECT_THAT(Sql("SELECT * FROM CollectedDay ORDER BY 1"), ElementsAre("2026-03-09", "2026-03-11"));
            EXPECT_THAT(StoredStatuses(), IsEmpty());
            continue;
        }

        CHostProcess host;
        ASSERT_TRUE(host.Start()) << host.Errors();
        SetClock("2026-03-12 00:59:58");
        ASSERT_TRUE(WaitUntil([] { return StoredStatuses().size() == 4; }));
        const Outcome outcome = host.Stop();
        EXPECT_EQ(outcome.Status, 0);
        EXPECT_EQ(outcome.Errors, "");
        EXPECT_THAT(Sql("SELECT PersonGUID, date(AttendenceDate), StartWorkStatus, EndWorkStatus, AttendanceDuration,"
                        " AbsenceDuration FROM AttendanceDetail WHERE PersonGUID = 'ann' ORDER BY 2"),
                    ElementsAre("ann|2026-03-10|0|0|480|0", "ann|2026-03-11|0|0|480|0"));
    }
}

TEST_F(NightlyRun, AHostStoppedInTheMiddleOfASearchAndOfStaffChangesEndsCleanly)
{
    const auto leavers = [] { return Sql("SELECT count(*) FROM FillCheck").at(0); };
    Pellucor::Register company = SmallCompany();
    for (int number = 0; number < 40; ++number) {
        company.Persons.push_back(Person(std::to_string(number), "plant", "Leaver"));
        Sql("INSERT INTO FillCheck (PersonGUID) VALUES ('" + std::to_string(number) + "')");
    }
    Pellucor::WriteRegisterFiles(company);
    StoreSwipe("ann", "2026-03-10 09:00");
    WriteFile(SitePath("swipes/2026-03-10.csv"), "never,answered\n");

    SetClock("2026-03-11 00:30:00");
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    SetClock("2026-03-11 01:00:00");
    ASSERT_TRUE(WaitUntil([&] { return !host.Errors().empty(); }));

    std::string persons = "id,department_id,job_number,name,gender,designation,joined,deleted\n";
    for (int number = 0; number < 40; ++number)
        persons += std::to_string(number) + ",,,,,,,yes\n";
    WriteFile(SitePath("persons.csv"), persons);
    ASSERT_TRUE(WaitUntil([&] { return leavers() != "40"; }));

    EXPECT_EQ(host.Stop().Status, 0);
    EXPECT_EQ(leavers(), "0");
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 09:00:00"));
    EXPECT_THAT(StoredStatuses(), testing::IsEmpty());
}

TEST_F(NightlyRun, AMissingSwipeFolderFailsTheNightAndKeepsWhatIsStored)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    for (const char* time : {"2026-03-10 09:00", "2026-03-10 17:00"})
        StoreSwipe("ann", time);
    Sql("INSERT INTO AttendanceDetail (PersonGUID, AttendenceDate, StartWorkStatus, EndWorkStatus)"
        " VALUES ('ann', '2026-03-09 00:00:00', 0, 0)");
    ASSERT_FALSE(QFile::exists(SitePath("swipes")));

    SetClock("2026-03-11 00:30:00");
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    SetClock("2026-03-11 00:59:58");
    ASSERT_TRUE(WaitUntil([&] { return !host.Errors().empty(); }));
    EXPECT_THAT(host.Errors(), testing::HasSubstr("swipes/"));
    EXPECT_EQ(host.Stop().Status, 0);

    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 09:00:00", "ann|2026-03-10 17:00:00"));
    EXPECT_THAT(StoredStatuses(), ElementsAre("ann|2026-03-09|0|0"));
}

TEST_F(NightlyRun, AHostStartedAfterMonthsSwitchedOffTakesItsClockForRightAndPurgesAtMidnight)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    for (const char* time : {"2026-03-31 09:00", "2026-04-01 09:00"})
        StoreSwipe("ann", time);

    // Off since the tenth of March. At midnight the swipes before the first of April go.
    SetClock("2026-06-30 23:00:00");
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    SetClock("2026-06-30 23:59:58");
    ASSERT_TRUE(WaitUntil([] { return StoredSwipes().size() == 1; }));
    const Outcome outcome = host.Stop();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Errors, "");
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-04-01 09:00:00"));
}

TEST_F(NightlyRun, AClockSetWronglyForwardForAWhileHarmsNoRowAndTheNextNightRunsAsUsual)
{
    // The test clock moves the wall clock alone, as a wrong setting does. Were the time since boot moved with it, the
    // jump would look like a machine that was suspended, and be right.
    const auto [seen, kept] = TimesSinceBoot();
    ASSERT_LE(std::abs(seen - kept), 1) << "the test clock moves the time since boot";

    Pellucor::WriteRegisterFiles(SmallCompany());
    for (const char* time : {"2025-12-10 09:00", "2026-03-09 08:55", "2026-03-09 17:00"})
        StoreSwipe("ann", time);
    m_company.AddSwipe("ann", "2026-03-10 09:20");
    m_company.AddSwipe("ann", "2026-03-10 17:45", "exit");
    Sql("INSERT INTO HolidayConfig VALUES ('New Year', '2026-01-01 00:00:00', '2026-01-01 23:59:59');"
        "INSERT INTO FillCheck VALUES ('bob', 'office', 0, '2025-06-01 09:00:00', '');"
        "INSERT INTO VacateInfo VALUES ('bob', 'office', 'Leave', 'Sick Leave', '2025-06-02 09:00:00',"
        " '2025-06-02 17:00:00', '');"
        "INSERT INTO AttendanceDetail (PersonGUID, AttendenceDate) VALUES ('bob', '2025-06-02 00:00:00')");

    SetClock("2026-03-10 23:00:00");
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    const std::vector<std::string> before = AllRows();

    // Past midnight and one o'clock a year on.
    SetClock("2027-03-11 01:00:30");
    ASSERT_TRUE(WaitUntil([&] { return !host.Errors().empty(); }));
    EXPECT_THAT(host.Errors(), testing::HasSubstr("The clock jumped forward to 2027-03-11 01:00, though it is about "
                                                  "2026-03-10 23:0"));
    SetClock("2026-03-10 23:00:10");
    ASSERT_TRUE(WaitUntil([] { return IsLogged("The clock is right again"); }));
    EXPECT_EQ(AllRows(), before);

    SetClock("2026-03-10 23:59:58");
    ASSERT_TRUE(WaitUntil([] { return StoredSwipes().size() == 2; }));
    SetClock("2026-03-11 00:59:58");
    ASSERT_TRUE(WaitUntil([] { return StoredStatuses().size() > 1; }));
    const Outcome outcome = host.Stop();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1) << outcome.Errors;

    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-09 08:55:00", "ann|2026-03-09 17:00:00",
                                            "ann|2026-03-10 09:20:00", "ann|2026-03-10 17:45:00"));
    EXPECT_THAT(StoredStatuses(), ElementsAre("bob|2025-06-02|0|0", "ann|2026-03-09|0|0", "bob|2026-03-09|5|5",
                                              "ann|2026-03-10|3|2", "bob|2026-03-10|5|5"));
    EXPECT_THAT(Sql("SELECT HolidayName FROM HolidayConfig"), ElementsAre("New Year"));
    EXPECT_THAT(Sql("SELECT count(*) FROM FillCheck UNION ALL SELECT count(*) FROM VacateInfo"), ElementsAre("1", "1"));
}

TEST_F(NightlyRun, AClockSetOnByExactlyADayIsRightAtEveryLook)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    StoreSwipe("ann", "2025-12-10 09:00");
    m_company.AddSwipe("ann", "2026-03-09 09:00");

    SetClock("2026-03-09 23:59:52");
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    // The clock and the time since boot are read a moment apart, which whole seconds could make a second more now
    // and then. The purge at the next midnight, some seconds on, removes the swipe of three months back.
    MoveClock(std::chrono::hours(24));
    ASSERT_TRUE(WaitUntil([] { return StoredSwipes() == std::vector<std::string>{"ann|2026-03-09 09:00:00"}; }));
    const Outcome outcome = host.Stop();
    EXPECT_EQ(outcome.Errors, "");
    EXPECT_FALSE(IsLogged("The clock is right again"));
}

TEST_F(NightlyRun, AClockPutBackAndRightAgainJudgesLaterStepsByTheTrueTime)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    m_company.AddSwipe("ann", "2026-03-10 09:00");
    m_company.AddSwipe("ann", "2026-03-11 09:00");

    SetClock("2026-03-11 23:59:40");
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    // Back by 23 hours, where the night of the tenth comes once more: the host has seen the clock put back.
    MoveClock(-std::chrono::hours(23));
    ASSERT_TRUE(WaitUntil([] { return StoredSwipes().size() == 1; }));
    // Right again, and then two hours ahead of the true time: a clock within a day of it, and the night of the
    // eleventh is due.
    MoveClock(std::chrono::hours(23));
    MoveClock(std::chrono::hours(2));
    ASSERT_TRUE(WaitUntil([&] { return StoredSwipes().size() == 2 || !host.Errors().empty(); }));
    const Outcome outcome = host.Stop();
    EXPECT_EQ(outcome.Errors, "");
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 09:00:00", "ann|2026-03-11 09:00:00"));
}

TEST_F(NightlyRun, StepsForwardOfLessThanADayAddUpToAWrongClock)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    StoreSwipe("ann", "2025-12-11 09:00");
    m_company.AddSwipe("ann", "2026-03-10 09:00");

    SetClock("2026-03-10 23:00:00");
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();

    // Each step is seven minutes short of a day. The first is a correction: the night of the tenth is done.
    SetClock("2026-03-11 22:53:00");
    ASSERT_TRUE(WaitUntil([] { return !StoredStatuses().empty(); }));
    // The second puts the clock nearly two days ahead of the time that has passed. Taken for right, it would purge
    // the swipe of 11 December at midnight and calculate the eleventh, a day that has not come.
    SetClock("2026-03-12 22:46:00");
    ASSERT_TRUE(WaitUntil([&] { return host.Errors().find("The clock jumped forward") != std::string::npos; }));
    EXPECT_EQ(host.Stop().Status, 0);

    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2025-12-11 09:00:00", "ann|2026-03-10 09:00:00"));
    EXPECT_THAT(Sql("SELECT DISTINCT substr(AttendenceDate, 1, 10) FROM AttendanceDetail ORDER BY 1"),
                ElementsAre("2026-03-09", "2026-03-10"));
}

TEST_F(NightlyRun, ADayWhoseFileIsGoneOrCannotBeTakenKeepsItsStoredSwipes)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    m_company.AddSwipe("ann", "2026-03-09 09:00");
    const QString file = SitePath("swipes/2026-03-10.csv");
    const std::string header = "time,person_id,reader_id,card,method\n";
    const struct
    {
        const char* Name;
        bool HasStoredSwipes;
        std::function<void()> Spoil;
        const char* Problem; ///< none for a day without swipes
    } cases[] = {
        {"no file, and no swipes stored", false, [] {}, nullptr},
        {"no file, though swipes are stored", true, [] {}, "The swipes of 2026-03-10 are kept: they are stored, but "},
        {"a FIFO", true, [&] { mkfifo(file.toUtf8(), 0600); },
         "swipes/2026-03-10.csv: it is not a regular file, so it is not read"},
        {"a link to a device", true, [&] { QFile::link("/dev/zero", file); },
         "swipes/2026-03-10.csv: it is not a regular file, so it is not read"},
        {"a last line that may be cut short", true,
         [&] { WriteFile(file, header + "2026-03-10 17:00:00,ann,gate,1,1"); },
         "swipes/2026-03-10.csv: the last line does not end with a line break"},
    };
    for (const auto& [name, hasStoredSwipes, spoil, problem] : cases) {
        SCOPED_TRACE(name);
        Sql("DELETE FROM OriginalRecord; DELETE FROM AttendanceDetail; DELETE FROM AbnormalStatistics");
        QFile::remove(file);
        if (hasStoredSwipes)
            StoreSwipe("ann", "2026-03-10 09:00");
        spoil();

        SetClock("2026-03-11 00:30:00");
        CHostProcess host;
        ASSERT_TRUE(host.Start()) << host.Errors();
        SetClock("2026-03-11 00:59:58");
        ASSERT_TRUE(WaitUntil([&] { return !host.Errors().empty() || !StoredStatuses().empty(); }));
        const Outcome outcome = host.Stop();
        EXPECT_EQ(outcome.Status, 0);

        if (!problem) {
            // The 9th, never collected, is collected before it is calculated.
            EXPECT_EQ(outcome.Errors, "");
            EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-09 09:00:00"));
            EXPECT_THAT(StoredStatuses(), ElementsAre("ann|2026-03-09|0|5", "bob|2026-03-09|5|5", "ann|2026-03-10|5|5",
                                                      "bob|2026-03-10|5|5"));
        } else {
            EXPECT_THAT(outcome.Errors, HasSubstr(problem));
            EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1) << outcome.Errors;
            EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 09:00:00"));
            EXPECT_THAT(StoredStatuses(), IsEmpty());
        }
    }
}

TEST_F(NightlyRun, AHostWhoseReadOfASwipeFileHangsEndsOnSigtermWithinSecondsAndKeepsWhatIsStored)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    StoreSwipe("ann", "2026-03-10 09:00");
    m_company.AddSwipe("ann", "2026-03-10 17:00");
    const std::string file = SitePath("swipes/2026-03-10.csv").toStdString();

    // The opening of the file is held for ten minutes, as on a network share that has stopped answering.
    SetClock("2026-03-11 00:30:00");
    QProcess traced;
    const pid_t host = StartTamperedHost(traced, {"-P", QString::fromStdString(file), "-e", "trace=openat", "-e",
                                                  "inject=openat:delay_enter=600000000"});
    ASSERT_NE(host, 0) << traced.readAllStandardError().toStdString();

    SetClock("2026-03-11 00:59:58");
    ASSERT_TRUE(WaitUntil([&] { return IsHeldOpening(host, file); }));
    kill(host, SIGTERM);
    std::string errors;
    ASSERT_TRUE(WaitUntil([&] {
        errors += traced.readAllStandardError().toStdString();
        return errors.find("ended without waiting for work that did not stop in time") != std::string::npos;
    })) << errors;
    // The held thread ends only once strace lets it go; all the rest of the host has ended.
    const QString state = QString("/proc/%1/stat").arg(host);
    ASSERT_TRUE(WaitUntil([&] { return ReadFile(state).find(") Z") != std::string::npos; }));
    traced.kill();
    ASSERT_TRUE(traced.waitForFinished());
    ASSERT_TRUE(WaitUntil([&] { return HasEnded(host); }));

    EXPECT_THAT(Sql("PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 09:00:00"));
    EXPECT_THAT(StoredStatuses(), IsEmpty());
}

TEST_F(NightlyRun, AFailedLookUpOfADaysFileKeepsItsStoredSwipes)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    StoreSwipe("ann", "2026-03-10 09:00");
    m_company.AddSwipe("ann", "2026-03-10 17:00");
    const QString file = SitePath("swipes/2026-03-10.csv");

    // The file is there, but its first look-up says that it is not.
    SetClock("2026-03-11 00:30:00");
    QProcess traced;
    const pid_t host = StartTamperedHost(traced, {"-P", file, "-e", "trace=newfstatat,lstat,statx", "-e",
                                                  "inject=newfstatat,lstat,statx:error=ENOENT:when=1"});
    ASSERT_NE(host, 0) << traced.readAllStandardError().toStdString();
    SetClock("2026-03-11 00:59:58");
    std::string errors;
    ASSERT_TRUE(WaitUntil([&] { return !(errors += traced.readAllStandardError().toStdString()).empty(); }));
    kill(host, SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return traced.state() == QProcess::NotRunning; }));
    EXPECT_EQ(traced.exitCode(), 0);
    errors += traced.readAllStandardError().toStdString();

    EXPECT_THAT(errors, HasSubstr("The swipes of 2026-03-10 are kept: they are stored, but " + file.toStdString() +
                                  " is missing."));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 09:00:00"));
    EXPECT_THAT(StoredStatuses(), IsEmpty());
}
