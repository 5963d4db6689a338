#include "Pellucor/RegisterFiles.h"
#include "support/Company.h"
#include "support/HostProcess.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"

namespace Testing {
namespace {

using RegisterChanges = CSiteTest;

TEST_F(RegisterChanges, ReachTheTablesWhileTheHostRunsAndWhenItWasOff)
{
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
    WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined,deleted\n"
                                       "ann,plant,1001,Ann Archer,F,Clerk,2020-01-06,\n"
                                       "bob,office,1002,Bob Baker,M,Clerk,2020-01-06,yes\n");
    EXPECT_TRUE(waitForRows("SELECT * FROM AdjustDepartRecode", {"ann|" + std::to_string(At("2026-03-10"))}));
    EXPECT_TRUE(waitForRows("SELECT PersonGUID FROM FillCheck UNION SELECT StaffID FROM PersonArrange", {"cat"}));
    ASSERT_EQ(host.Stop().Status, 0);

    WriteFile(SitePath("departments.csv"), "id,parent_id,name\nyard,plant,Yard\n");
    ASSERT_TRUE(host.Start()) << host.Errors();
    EXPECT_TRUE(waitForRows("SELECT DepartID, ShiftID FROM DepartArrange ORDER BY 1", {"plant|Days", "yard|Days"}));
}

} // namespace
} // namespace Testing
