#include "Host/QuitOnSignal.h"
#include "Pellucor/RegisterFiles.h"
#include "support/Attendance.h"
#include "support/HostProcess.h"

#include <QFile>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string SwipesHeader = "time,person_id,reader_id,card,method\n";
const std::string PersonsHeader = "id,department_id,job_number,name,gender,designation,joined\n";

class CarelessFiles : public CAttendanceTest
{
protected:
    CarelessFiles() { Pellucor::WriteRegisterFiles(SmallCompany()); }

    /// Ann's day of 2026-03-10, late in and late out, with the lines given between her two swipes.
    static void WriteDayWith(const std::string& lines)
    {
        WriteFile(SitePath("swipes/2026-03-10.csv"), SwipesHeader + "2026-03-10 09:20:00,ann,gate,card-ann,1\n" +
                                                         lines + "2026-03-10 17:45:00,ann,exit,card-ann,1\n");
    }

    /// Starts the host before the night of 2026-03-11 and lets the night run; false when it stored no result.
    bool RunTheNight()
    {
        SetClock("2026-03-11 00:30:00");
        if (!m_host.Start()) {
            ADD_FAILURE() << m_host.Errors();
            return false;
        }
        SetClock("2026-03-11 00:59:58");
        return WaitUntil([] { return !StoredStatuses().empty(); });
    }

    /// The most memory that the host has held so far, in megabytes.
    long PeakMegabytes() const
    {
        const std::string status = ReadFile(QString("/proc/%1/status").arg(m_host.ProcessID()));
        return std::stol(status.substr(status.find("VmHWM:") + 6)) >> 10;
    }

    static std::vector<std::string> ExpectedStatuses()
    {
        return {"ann|2026-03-09|5|5", "bob|2026-03-09|5|5", "ann|2026-03-10|3|2", "bob|2026-03-10|5|5"};
    }

    static int Count(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    CHostProcess m_host;
};

} // namespace

TEST_F(CarelessFiles, AFileOfBadLinesIsToldInOneNoticeAndTheNightGoesOnAsUsual)
{
    StoreSwipe("bob", "2026-03-05 09:00");
    // A day written with ";" for ",", under a right header: one notice each would hold the night up for minutes.
    std::string bad;
    for (int line = 0; line < 100'000; ++line)
        bad += "2026-03-10 12:00:00;bob;gate;card-bob;1\n";
    WriteDayWith(bad);

    ASSERT_TRUE(RunTheNight()) << m_host.Errors().substr(0, 1000);
    const Outcome outcome = m_host.Stop();
    EXPECT_EQ(outcome.Status, 0);
    const std::string notice = "swipes/2026-03-10.csv: 100,000 lines skipped, the first at line 3: 1 fields where the "
                               "header has 5";
    EXPECT_THAT(outcome.Errors, HasSubstr(notice));
    EXPECT_EQ(Count(outcome.Errors, "\n"), 1) << outcome.Errors.substr(0, 1000);
    EXPECT_EQ(Count(ReadFile(SitePath("rollcall.log")), "lines skipped"), 1);

    EXPECT_THAT(StoredSwipes(),
                ElementsAre("bob|2026-03-05 09:00:00", "ann|2026-03-10 09:20:00", "ann|2026-03-10 17:45:00"));
    EXPECT_EQ(StoredStatuses(), ExpectedStatuses());
}

TEST_F(CarelessFiles, AStopWhileAFileOfTinyBadLinesIsReadEndsTheHostInOrder)
{
    StoreSwipe("bob", "2026-03-05 09:00");
    // 31 million lines "x", under the size limit: a thrown fault each held the night up for a minute and more.
    std::string bad;
    bad.reserve(std::size_t(62) << 20);
    for (int line = 0; line < 31'000'000; ++line)
        bad += "x\n";
    WriteDayWith(bad);
    const QString file = SitePath("swipes/2026-03-10.csv");
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, file.toUtf8(), IN_CLOSE_NOWRITE), 0);

    // The file is read whole and closed before its lines are taken apart, and the stop comes as it is closed. The
    // close is held up until the host has only a second left of the time that it may take to stop: a reading that
    // went on through the lines would take longer than that.
    const CDelayedCall closing("close", Host::LongestStop - std::chrono::seconds(1), file);
    SetClock("2026-03-11 00:30:00");
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    SetClock("2026-03-11 00:59:58");
    pollfd closed = {watch, POLLIN, 0};
    ASSERT_TRUE(WaitUntil([&] { return poll(&closed, 1, 0) == 1; }));
    close(watch);
    const Outcome outcome = m_host.Stop();
    EXPECT_EQ(outcome.Status, 0) << outcome.Errors.substr(0, 1000);
    EXPECT_THAT(outcome.Errors, testing::Not(HasSubstr("did not stop in time")));
    // Either the night was stopped before it stored the day's swipes, or they are stored whole.
    EXPECT_THAT(StoredSwipes(), testing::AnyOf(ElementsAre("bob|2026-03-05 09:00:00"),
                                               ElementsAre("bob|2026-03-05 09:00:00", "ann|2026-03-10 09:20:00",
                                                           "ann|2026-03-10 17:45:00")));
}

TEST_F(CarelessFiles, ALineOfNothingButCommasIsRefusedBeforeItCostsGigabytes)
{
    const std::string commas(60 << 20, ',');
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    const std::string accepted = ReadFile(SitePath("accepted-register.csv"));
    const struct
    {
        const char* File;
        std::string Content;
        const char* Refusal;
    } cases[] = {
        {"persons.csv", PersonsHeader + "eve,office,5,Eve,F,,\n" + commas + "\n",
         "persons.csv, line 3: more fields than the 7 of the header"},
        {"readers.csv", commas + "\ngate,Main,Gate\n",
         "readers.csv, line 1: the header is longer than the 65536 bytes that it may have"},
    };
    for (const auto& [file, content, refusal] : cases) {
        SCOPED_TRACE(file);
        Pellucor::WriteRegisterFiles(SmallCompany());
        WriteFile(SitePath(file), content);
        EXPECT_TRUE(m_host.RefusesTheRegister(refusal)) << m_host.Errors().substr(0, 1000);
        EXPECT_LT(PeakMegabytes(), 1024);
    }
    Pellucor::WriteRegisterFiles(SmallCompany());
    ASSERT_EQ(m_host.Stop().Status, 0);
    EXPECT_EQ(ReadFile(SitePath("accepted-register.csv")), accepted);

    WriteDayWith(commas + "\n");
    ASSERT_TRUE(RunTheNight()) << m_host.Errors().substr(0, 1000);
    EXPECT_LT(PeakMegabytes(), 1024);
    const Outcome outcome = m_host.Stop();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_THAT(outcome.Errors, HasSubstr("swipes/2026-03-10.csv, line 3: more fields than the 5 of the header; the "
                                          "line is skipped\n"));
    EXPECT_EQ(Count(outcome.Errors, "\n"), 1) << outcome.Errors.substr(0, 1000);
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 09:20:00", "ann|2026-03-10 17:45:00"));
    EXPECT_EQ(StoredStatuses(), ExpectedStatuses());
}

TEST_F(CarelessFiles, ARegisterThatCouldNotBeReadBackIsRefusedWhenItArrives)
{
    // Every text at its limit of 300 characters, each of four bytes: a person takes 3,630 bytes in persons.csv and
    // 3,639 in accepted-register.csv, a reader 2,409 in readers.csv and 2,424 there. Each file fits into its 64 MB, but
    // with 2,100 readers 17,100 persons do not fit into the one file's 64 MB, which 17,000 do.
    std::string longest;
    for (int character = 0; character < 300; ++character)
        longest += "\U00010348";
    const auto persons = [&](int count) {
        std::string persons = PersonsHeader;
        for (int number = 0; number < count; ++number)
            persons += QString("p%1,office,").arg(number, 5, 10, QChar('0')).toStdString() + longest + "," + longest +
                       ",F," + longest + ",2024-05-06\n";
        return persons;
    };
    std::string readers = "id,device,name\ngate,Entrance,Gate\nexit,Entrance,Exit\ndock,Yard,Dock\n";
    for (int number = 0; number < 2'100; ++number)
        readers += QString("r%1,").arg(number, 5, 10, QChar('0')).toStdString() + longest + "," + longest + "\n";
    WriteFile(SitePath("readers.csv"), readers);

    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    const std::string accepted = ReadFile(SitePath("accepted-register.csv"));
    ASSERT_GT(accepted.size(), 5'000'000U);
    const std::string tooMany = persons(17'100);
    ASSERT_LT(tooMany.size(), 64U << 20);
    WriteFile(SitePath("persons.csv"), tooMany);
    const std::string refusal =
        "persons.csv: the register would take more than the 64 MB that accepted-register.csv may have, so it is not "
        "taken";
    EXPECT_TRUE(m_host.RefusesTheRegister(refusal)) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_EQ(ReadFile(SitePath("accepted-register.csv")), accepted);

    const Outcome started = RunProgram("rollcall-host", {"--site", SitePath()});
    EXPECT_EQ(started.Status, 1);
    EXPECT_THAT(started.Errors, HasSubstr(refusal));
    EXPECT_EQ(ReadFile(SitePath("accepted-register.csv")), accepted);

    // With 100 persons fewer the register just fits, and the next start reads it back.
    WriteFile(SitePath("persons.csv"), persons(17'000));
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    ASSERT_TRUE(WaitUntil([] { return QFile(SitePath("accepted-register.csv")).size() > 63 << 20; }));
    // Stopped while the plug-in is busy with so many newcomers.
    const Outcome stopped = m_host.Stop();
    EXPECT_EQ(stopped.Status, 0) << stopped.Errors;
    const std::optional<Pellucor::Register> taken = Pellucor::ReadAcceptedRegister();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Persons.size(), 17'004U);
    EXPECT_EQ(taken->Readers.size(), 2'103U);
    EXPECT_TRUE(m_host.Start()) << m_host.Errors();
}
