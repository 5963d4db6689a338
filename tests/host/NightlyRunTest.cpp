#include "Pellucor/RegisterFiles.h"
#include "support/Attendance.h"
#include "support/HostProcess.h"

#include <QFile>
#include <sys/syscall.h>
#include <unistd.h>

#include <ctime>

using namespace Testing;
using testing::ElementsAre;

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
