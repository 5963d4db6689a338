#include "support/FullDisk.h"
#include "Pellucor/RegisterFiles.h"
#include "support/Attendance.h"
#include "support/HostProcess.h"

#include <filesystem>

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::size_t Room = 4096;

class FullDisk : public CAttendanceTest
{
protected:
    /// Puts a file written while there was room in place of another. That takes no room and, since the other stays
    /// under a second name, gives none.
    static void Replace(const QString& name, const QString& by)
    {
        std::filesystem::create_hard_link(SitePath(name).toStdString(), SitePath(name + "." + by).toStdString());
        std::filesystem::rename(SitePath(by).toStdString(), SitePath(name).toStdString());
    }

    static std::string AcceptedName(const std::string& id)
    {
        for (const corvane::PersonInfo& person : Pellucor::ReadAcceptedRegister().value().Persons) {
            if (person.ID == id)
                return person.Name;
        }
        return {};
    }

    [[nodiscard]] bool WaitForErrors(const std::string& text, int count)
    {
        return WaitUntil([&] {
            const std::string errors = m_host.Errors();
            int found = 0;
            for (std::size_t at = errors.find(text); at != std::string::npos; at = errors.find(text, at + 1))
                ++found;
            return found == count;
        });
    }

    CFullDisk m_disk;
    CHostProcess m_host;
};

TEST_F(FullDisk, KeepsTheAcceptedRegisterWholeAndSavesAChangeOnceThereIsRoom)
{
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
    EXPECT_EQ(Pellucor::ReadAcceptedRegister()->Persons.size(), 204U);

    // Not saved before the host ends, the change is made again at the next start.
    m_disk.Fill(m_host.ProcessID(), Room);
    const std::string second = ReadFile(accepted);
    Replace("persons.csv", "bob.csv");
    ASSERT_TRUE(WaitForErrors(failure, 2)) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
    EXPECT_EQ(ReadFile(accepted), second);
    EXPECT_EQ(AcceptedName("bob"), "Bob Baker");

    m_disk.Free(m_host.ProcessID());
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_TRUE(WaitUntil([] { return AcceptedName("bob") == "Bob Brown"; }));
    EXPECT_EQ(m_host.Stop().Status, 0);
}

} // namespace
