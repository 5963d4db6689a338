/*
 * Changes the CSV files of a site, while the host runs and while it is off, and checks what
 * reaches the database tables and the accepted register. Files that are cut off play the part of a
 * writer that has paused. A running host must report them, keep the register it has, and take the
 * file once the rest arrives. A program started on such a file must end with status 1 and leave
 * the accepted register alone.
 */
#include "Pellucor/RegisterFiles.h"
#include "support/Company.h"
#include "support/HostProcess.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"

#include <fstream>

namespace Testing {
namespace {

using RegisterChanges = CSiteTest;

TEST_F(RegisterChanges, ReachTheTablesWhileTheHostRunsAndWhenItWasOff)
{
    // Polls, as the host writes the tables from another process. The rows must match in number and
    // order, so a query with several rows has to fix their order.
    const auto waitForRows = [](const std::string& query, const std::vector<std::string>& rows) {
        return WaitUntil([&] { return Sql(query) == rows; });
    };
    Pellucor::Register company = SmallCompany();
    Pellucor::WriteRegisterFiles(company);
    StoreArrangeOfDepartment("plant", OnShift("Days"));
    StoreArrangeOfPerson("bob", OnShift("Days"));
    Sql("INSERT INTO FillCheck (PersonGUID) VALUES ('bob'), ('cat')");

    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    // Only the row marked yes is a deletion. cat is missing from the new file altogether, and yet
    // the fill check of cat is expected to stay.
    WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined,deleted\n"
                                       "ann,plant,1001,Ann Archer,F,Clerk,2020-01-06,\n"
                                       "bob,office,1002,Bob Baker,M,Clerk,2020-01-06,yes\n");
    // The single row also shows that neither the deletion of bob nor the absence of cat is
    // recorded as a move.
    EXPECT_TRUE(waitForRows("SELECT * FROM AdjustDepartRecode", {"ann|" + std::to_string(At("2026-03-10"))}));
    // The UNION covers both tables at once: with cat alone left, bob has neither a fill check nor
    // an arrangement of his own.
    EXPECT_TRUE(waitForRows("SELECT PersonGUID FROM FillCheck UNION SELECT StaffID FROM PersonArrange", {"cat"}));
    ASSERT_EQ(host.Stop().Status, 0);

    // Written while the host is off. plant is not in this file but still serves as the parent, and
    // yard gets the shift of plant at the next start.
    WriteFile(SitePath("departments.csv"), "id,parent_id,name\nyard,plant,Yard\n");
    ASSERT_TRUE(host.Start()) << host.Errors();
    EXPECT_TRUE(waitForRows("SELECT DepartID, ShiftID FROM DepartArrange ORDER BY 1", {"plant|Days", "yard|Days"}));
}

TEST_F(RegisterChanges, WaitForAFileWhoseWriterStoppedInTheMiddleOfALine)
{
    const auto acceptedPersons = [] {
        std::vector<std::string> ids;
        const Pellucor::Register accepted = Pellucor::ReadAcceptedRegister().value();
        for (const corvane::PersonInfo& person : accepted.Persons)
            ids.push_back(person.ID);
        return ids;
    };
    // Counts the refusals so far. Stepping one character past each hit keeps the search from
    // finding it again for ever.
    const auto refusals = [](CHostProcess& host) {
        const std::string errors = host.Errors();
        std::size_t count = 0;
        for (std::size_t at = 0; (at = errors.find("not be whole yet", at)) != std::string::npos; ++at)
            ++count;
        return count;
    };
    // With the id as the last column, a cut row already has all its fields, and eve-10 would pass
    // for a whole ID. The second cut falls between the two characters of a Windows line break.
    const struct
    {
        const char* Before;
        const char* After;
        const char* Person;
    } cuts[] = {
        {"office,1005,Eve Evans,F,Clerk,2024-05-06,eve-10", "05\n", "eve-1005"},
        {"office,1006,Fay Fox,F,Clerk,2024-05-06,fay-1006\r", "\n", "fay-1006"},
    };
    Pellucor::WriteRegisterFiles(SmallCompany());
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    std::vector<std::string> expected = {"ann", "bob", "cat", "dan"};
    ASSERT_EQ(acceptedPersons(), expected);

    for (const auto& [before, after, person] : cuts) {
        SCOPED_TRACE(person);
        // The error output grows over the whole run, so a refusal of the round before must not
        // satisfy the wait.
        const std::size_t earlier = refusals(host);
        // Opening empties the file, and the stream stays open over the pause; the flush makes the
        // first part visible to the host.
        std::ofstream persons(SitePath("persons.csv").toStdString(), std::ios::binary);
        persons << "department_id,job_number,name,gender,designation,joined,id\n" << before << std::flush;
        ASSERT_TRUE(WaitUntil([&] { return refusals(host) > earlier; })) << host.Errors();
        EXPECT_EQ(acceptedPersons(), expected);

        persons << after << std::flush;
        // The list only grows: the second file no longer names eve-1005, but a person missing from
        // a file stays in the register.
        expected.push_back(person);
        EXPECT_TRUE(WaitUntil([&] { return acceptedPersons() == expected; }));
    }
    ASSERT_EQ(host.Stop().Status, 0);

    const std::string acceptedBefore = ReadFile(SitePath("accepted-register.csv"));
    WriteFile(SitePath("persons.csv"), "department_id,job_number,name,gender,designation,joined,id\n"
                                       "office,1007,Gus Grey,M,Clerk,2024-05-06,gus");
    // A start does not wait for the rest of the file: the program ends at once.
    const Outcome refused = RunProgram("rollcall-host", {"--site", SitePath()});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_THAT(refused.Errors, testing::HasSubstr("persons.csv: the last line does not end with a line break"));
    EXPECT_EQ(ReadFile(SitePath("accepted-register.csv")), acceptedBefore);
}

// Runs the same cuts twice: first under a running host, which gets the rest of each file later,
// then at a start, where the cut file is final.
TEST_F(RegisterChanges, TakeNoFileOfTheThreeWhileItsLastRowIsCutOffNorAtStart)
{
    // Every record as "id|name", so that a shortened ID or name shows.
    const auto accepted = [] {
        std::vector<std::string> records;
        const Pellucor::Register company = Pellucor::ReadAcceptedRegister().value();
        for (const auto& department : company.Departments)
            records.push_back(department.ID + "|" + department.Name);
        for (const auto& person : company.Persons)
            records.push_back(person.ID + "|" + person.Name);
        for (const auto& reader : company.Readers)
            records.push_back(reader.ID + "|" + reader.Name);
        // Sorted, as a new department or reader would otherwise fall between the older records and
        // not at the end.
        std::ranges::sort(records);
        return records;
    };
    const struct
    {
        const char* File;
        const char* Written; ///< before the writer pauses, after the header
        const char* Rest;
        const char* Refusal;
        const char* Record;
    } cuts[] = {
        {"departments.csv", "parent_id,name,id\nplant,Yard,ya", "rd\n", "departments.csv: the last line does not end",
         "yard|Yard"},
        {"readers.csv", "device,name,id\nYard,Crane,cra", "ne\n", "readers.csv: the last line does not end",
         "crane|Crane"},
        // The line break lies inside a quoted field: the row goes on.
        {"persons.csv", "id,department_id,job_number,gender,designation,joined,name\nhal,office,8,M,,,\"Hal\n",
         "Hill\"\n", "persons.csv, line 2: a quotation mark is not closed", "hal|Hal\nHill"},
        // Cut before the row has all its fields: named as unfinished, not as a faulty row.
        {"persons.csv", "id,department_id,job_number,gender,designation,joined,name\nivy,office,9", ",F,,,Ivy\n",
         "persons.csv: the last line does not end", "ivy|Ivy"},
    };
    Pellucor::WriteRegisterFiles(SmallCompany());
    CHostProcess host;
    ASSERT_TRUE(host.Start()) << host.Errors();
    std::vector<std::string> expected = accepted();

    for (const auto& [file, written, rest, refusal, record] : cuts) {
        SCOPED_TRACE(file);
        // Only text written after this point is searched, so the refusal must come from this cut.
        const std::size_t seen = host.Errors().size();
        std::ofstream out(SitePath(file).toStdString(), std::ios::binary);
        out << written << std::flush;
        ASSERT_TRUE(WaitUntil([&] { return host.Errors().find(refusal, seen) != std::string::npos; })) << host.Errors();
        EXPECT_EQ(accepted(), expected);

        out << rest << std::flush;
        expected.push_back(record);
        std::ranges::sort(expected);
        EXPECT_TRUE(WaitUntil([&] { return accepted() == expected; })) << testing::PrintToString(accepted());
    }
    ASSERT_EQ(host.Stop().Status, 0);

    const std::string acceptedBefore = ReadFile(SitePath("accepted-register.csv"));
    // By now the files are whole. Each is cut, tried and put back, so that a single file is at
    // fault in every run.
    for (const auto& [file, written, rest, refusal, record] : cuts) {
        SCOPED_TRACE(file);
        const std::string whole = ReadFile(SitePath(file));
        WriteFile(SitePath(file), written);
        const Outcome refused = RunProgram("rollcall-host", {"--site", SitePath()});
        EXPECT_EQ(refused.Status, 1);
        EXPECT_THAT(refused.Errors, testing::HasSubstr(refusal));
        EXPECT_EQ(ReadFile(SitePath("accepted-register.csv")), acceptedBefore);
        WriteFile(SitePath(file), whole);
    }
}

} // namespace
} // namespace Testing
