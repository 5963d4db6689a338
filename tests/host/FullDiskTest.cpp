/*
 * Runs the host as a child process on a site whose disk can be filled and freed at will, and
 * checks that stored data survives and that put-off work is done once there is room. Register
 * files that must take effect while the disk is full are written beforehand, and Replace only
 * renames them into place. WaitForErrors shows that the host has met the full disk; only after
 * that do the tests compare files and rows, free the disk or stop the host. AcceptedName and the
 * SQL counts then tell which state the site is in.
 */
#include "support/FullDisk.h"
#include "Pellucor/RegisterFiles.h"
#include "support/Company.h"
#include "support/HostProcess.h"
#include "support/SiteTest.h"

#include <QFile>

#include <filesystem>

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Bytes given to Fill as the room left in the first test, far less than the accepted register
// needs there. The second test also pads the log to a multiple of it.
constexpr std::size_t Room = 4096;

/// The site is on the full disk from the start, also for the connections of this process.
class FullDisk : public CSiteTest
{
protected:
    /// Puts a file written while there was room in place of another. That takes no room and, since the other stays
    /// under a second name, gives none.
    static void Replace(const QString& name, const QString& by)
    {
        // The link has to come first: the rename would otherwise drop the last name of the old
        // content and release its blocks. With "persons.csv" and "ann.csv" the old content stays
        // as "persons.csv.ann.csv". The file given as the second argument loses its own name, so
        // it serves for one call.
        std::filesystem::create_hard_link(SitePath(name).toStdString(), SitePath(name + "." + by).toStdString());
        std::filesystem::rename(SitePath(by).toStdString(), SitePath(name).toStdString());
    }

    // Reads the accepted register afresh at each call, so it can be polled. A person who is not in
    // it gives an empty string, which the deletion test takes as the sign that the deletion was
    // accepted. Without a register, value() throws.
    static std::string AcceptedName(const std::string& id)
    {
        const auto accepted = Pellucor::ReadAcceptedRegister();
        for (const corvane::PersonInfo& person : accepted.value().Persons) {
            if (person.ID == id)
                return person.Name;
        }
        return {};
    }

    // Counts overlapping finds too, because the search goes on one character after the last hit:
    // "aa" is found twice in "aaa".
    static int Count(const std::string& errors, const std::string& text)
    {
        int found = 0;
        for (std::size_t at = errors.find(text); at != std::string::npos; at = errors.find(text, at + 1))
            ++found;
        return found;
    }

    /// Until the host has said it so often, no more and no less.
    [[nodiscard]] bool WaitForErrors(const std::string& text, int count)
    {
        // The comparison is for equality, so a message that the host repeats too soon makes the
        // wait fail instead of passing unnoticed.
        return WaitUntil([&] { return Count(m_host.Errors(), text) == count; });
    }

    // Declared before the host, so it is made first and destroyed last: the host's destructor
    // still runs while the disk is there.
    CFullDisk m_disk;
    CHostProcess m_host;
};

TEST_F(FullDisk, KeepsTheAcceptedRegisterWholeAndSavesAChangeOnceThereIsRoom)
{
    // The 200 added persons make the accepted register longer than two times Room, which is
    // asserted below. A new one therefore cannot fit into the room that Fill leaves.
    Pellucor::Register company = SmallCompany();
    for (int number = 0; number < 200; ++number)
        company.Persons.push_back(Person("p" + std::to_string(number), "plant", "Person " + std::to_string(number)));
    Pellucor::WriteRegisterFiles(company);
    const std::string header = "id,department_id,job_number,name,gender,designation,joined\n";
    WriteFile(SitePath("ann.csv"), header + "ann,office,1001,Ann Abbot,F,,2020-01-06\n");
    WriteFile(SitePath("bob.csv"), header + "bob,office,1002,Bob Brown,M,,2020-01-06\n");
    const QString accepted = SitePath("accepted-register.csv");
    const std::string failure = "accepted-register.csv: " + m_disk.Reason() + "; it is saved as soon as it can be";

    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    const std::string first = ReadFile(accepted);
    ASSERT_GT(first.size(), 2 * Room);
    m_disk.Fill(m_host.ProcessID(), Room);
    Replace("persons.csv", "ann.csv");
    ASSERT_TRUE(WaitForErrors(failure, 1)) << m_host.Errors();
    EXPECT_EQ(ReadFile(accepted), first);

    m_disk.Free(m_host.ProcessID());
    ASSERT_TRUE(WaitUntil([] { return AcceptedName("ann") == "Ann Abbot"; }));
    // The four persons of the small company and the 200 added ones. The new persons.csv lists Ann
    // alone, so the number also shows that a missing row removes nobody.
    EXPECT_EQ(Pellucor::ReadAcceptedRegister()->Persons.size(), 204U);

    // Not saved before the host ends, the change is made again at the next start.
    m_disk.Fill(m_host.ProcessID(), Room);
    const std::string second = ReadFile(accepted);
    Replace("persons.csv", "bob.csv");
    // The errors of one run add up: the first failure is still among them, and the second change
    // brings the count to two.
    ASSERT_TRUE(WaitForErrors(failure, 2)) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_EQ(ReadFile(accepted), second);
    EXPECT_EQ(AcceptedName("bob"), "Bob Baker");

    m_disk.Free(m_host.ProcessID());
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_TRUE(WaitUntil([] { return AcceptedName("bob") == "Bob Brown"; }));
    EXPECT_EQ(m_host.Stop().Status, 0);
}

TEST_F(FullDisk, ANightThatCannotStoreItsWorkSaysSoInTheWindowAndKeepsWhatIsStored)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    const auto storedSwipes = [] { return Sql("SELECT PersonGUID, SwipCardTime FROM OriginalRecord"); };
    const auto storedDetails = [] { return Sql("SELECT PersonGUID, AttendenceDate FROM AttendanceDetail"); };
    // One stored swipe lies on the day that the night is to collect, and one stored result on the
    // day before. Both must still be the only rows at the end, so a replacement done by halves
    // would show.
    Sql("INSERT INTO OriginalRecord (PersonGUID, SwipCardTime) VALUES ('ann', '2026-03-10 09:00:00')");
    Sql("INSERT INTO AttendanceDetail (PersonGUID, AttendenceDate, StartWorkStatus, EndWorkStatus)"
        " VALUES ('ann', '2026-03-09 00:00:00', 0, 0)");
    std::string swipes = "time,person_id,reader_id,card,method\n";
    // Minutes 0 to 599 run from 08:00 to 17:59, which with four persons makes 2400 swipes to
    // store.
    for (int minute = 0; minute < 600; ++minute) {
        for (const char* person : {"ann", "bob", "cat", "dan"})
            swipes += QString("2026-03-10 %1:%2:00,%3,gate,1,1\n")
                          .arg(8 + minute / 60, 2, 10, QChar('0'))
                          .arg(minute % 60, 2, 10, QChar('0'))
                          .arg(person)
                          .toStdString();
    }
    // The bad lines make one notice in the log.
    for (int line = 0; line < 100; ++line)
        swipes += "bad line\n";
    WriteFile(SitePath("swipes/2026-03-10.csv"), swipes);
    WriteFile(SitePath("rollcall.log"), std::string(16 * Room, '\n'));

    SetClock("2026-03-11 00:30:00");
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    m_disk.Fill(m_host.ProcessID(), 0);
    // The log is left no room beyond the end of the page that it ends in, so that the night's first line fails.
    QFile log(SitePath("rollcall.log"));
    ASSERT_TRUE(log.open(QIODevice::Append));
    // Brings the log to a page boundary. A size of 65636 leaves 100 over and adds 3996 bytes; a
    // size that already fits gives 4096, which the outer remainder turns into 0, and then nothing
    // is written.
    ASSERT_TRUE(log.write(std::string((Room - log.size() % Room) % Room, '\n').c_str()) >= 0);
    log.close();
    SetClock("2026-03-11 00:59:58");
    const std::string notice = "The swipes of 2026-03-10 could not be stored. (" + m_disk.DatabaseReason() + ")\n";
    const std::string logFails = "rollcall.log cannot be written (" + m_disk.Reason() + ")";
    ASSERT_TRUE(WaitForErrors(notice, 1)) << m_host.Errors();
    ASSERT_TRUE(WaitForErrors(logFails, 1)) << m_host.Errors();
    const Outcome outcome = m_host.Stop();
    EXPECT_EQ(outcome.Status, 0);
    // Counted again after the stop, so that a repetition while the host ends would be seen as
    // well.
    EXPECT_EQ(Count(outcome.Errors, notice), 1);
    EXPECT_EQ(Count(outcome.Errors, logFails), 1);

    m_disk.Free(m_host.ProcessID());
    EXPECT_THAT(storedSwipes(), ElementsAre("ann|2026-03-10 09:00:00"));
    EXPECT_THAT(storedDetails(), ElementsAre("ann|2026-03-09 00:00:00"));
}

TEST_F(FullDisk, APersonsDeletionThatCannotBeStoredIsTriedAgainWhileTheHostRunsAndAtItsNextStart)
{
    Pellucor::WriteRegisterFiles(SmallCompany());
    const auto rowsOf = [](const std::string& person) {
        return Sql("SELECT count(*) FROM FillCheck WHERE PersonGUID = '" + person + "'").at(0);
    };
    // Enough rows that their deletion cannot fit in the room that the database already holds.
    for (const char* person : {"ann", "bob", "cat"}) {
        // The recursion goes on from rows below 3000, so i runs from 1 to 3000 and each of the
        // three persons gets 3000 rows.
        Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
            " INSERT INTO FillCheck SELECT '" +
            std::string(person) + "', 'office', 0, '2026-03-09 08:00:00', i FROM n");
    }
    const std::string header = "id,department_id,job_number,name,gender,designation,joined,deleted\n";
    WriteFile(SitePath("bob.csv"), header + "bob,,,,,,,yes\n");
    WriteFile(SitePath("cat.csv"), header + "cat,,,,,,,yes\n");
    const auto pending = [](const std::string& person) {
        return "The attendance data of the deleted person \"" + person + "\" could not all be deleted";
    };

    // While the host runs, it deletes once there is room, and only then takes the register for accepted.
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    m_disk.Fill(m_host.ProcessID(), 0);
    Replace("persons.csv", "bob.csv");
    ASSERT_TRUE(WaitForErrors(pending("bob"), 1)) << m_host.Errors();
    EXPECT_EQ(rowsOf("bob"), "3000");
    // Bob must stay in the accepted register as long as his rows are there.
    EXPECT_EQ(AcceptedName("bob"), "Bob Baker");
    m_disk.Free(m_host.ProcessID());
    ASSERT_TRUE(WaitUntil([&] { return rowsOf("bob") == "0" && AcceptedName("bob").empty(); }));

    // Stopped meanwhile, it deletes at its next start.
    m_disk.Fill(m_host.ProcessID(), 0);
    Replace("persons.csv", "cat.csv");
    ASSERT_TRUE(WaitForErrors(pending("cat"), 1)) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
    m_disk.Free(m_host.ProcessID());
    // Checked with the host stopped and the disk free again, so that the deletion seen afterwards
    // can only be the work of the next start.
    EXPECT_EQ(rowsOf("cat"), "3000");
    EXPECT_EQ(AcceptedName("cat"), "Cat Cooper");

    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_TRUE(WaitUntil([&] { return rowsOf("cat") == "0" && AcceptedName("cat").empty(); }));
    const Outcome outcome = m_host.Stop();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Errors, "");
    EXPECT_EQ(rowsOf("ann"), "3000");
    EXPECT_EQ(AcceptedName("ann"), "Ann Archer");
}

} // namespace
