/*
 * Lets the sample program build a site of 60 persons and 20 days, and checks by SQL that the
 * attendance looks plausible: mostly punctual, with some irregularities, leave and a holiday.
 */
#include "support/HostProcess.h"
#include "support/SiteTest.h"

#include <QDir>

using namespace Testing;
using testing::ElementsAre;

using SampleSiteResults = CSiteTest;

TEST_F(SampleSiteResults, ShowACompanyThatMostlyKeepsToItsShifts)
{
    // The sample program gets a path where nothing is left of the fixture's own site.
    QDir(SitePath()).removeRecursively();
    ASSERT_EQ(RunProgram("rollcall-sample-site", {SitePath(), "--persons", "60", "--days", "20"}).Status, 0);

    // 2026-02-18 to 2026-03-09 are the 20 days asked for: 11 in February and 9 in March.
    EXPECT_THAT(Sql("SELECT count(DISTINCT PersonGUID), count(DISTINCT Shift), date(min(AttendenceDate)),"
                    " date(max(AttendenceDate)) FROM AttendanceDetail"),
                ElementsAre("60|4|2026-02-18|2026-03-09"));
    // SQLite gives 1 or 0 for a comparison, so the average is the share of rows with start status
    // 0. No period may fall below three quarters.
    EXPECT_THAT(Sql("SELECT Period FROM AttendanceDetail GROUP BY 1 HAVING avg(StartWorkStatus = 0) < 0.75"),
                testing::IsEmpty());
    EXPECT_THAT(Sql("SELECT DISTINCT AbnormalStatus FROM AbnormalStatistics ORDER BY 1"),
                ElementsAre("Absentee", "Early", "Late"));
    EXPECT_THAT(Sql("SELECT DISTINCT StartWorkStatus, EndWorkStatus FROM AttendanceDetail WHERE VacateDuration > 0"),
                ElementsAre("8|8"));
    EXPECT_THAT(Sql("SELECT count(*) FROM AttendanceDetail WHERE AttendenceDate LIKE '2026-02-27%'"), ElementsAre("0"))
        << "the holiday";
}
