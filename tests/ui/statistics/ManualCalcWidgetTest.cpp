#include "ui/statistics/ManualCalcWidget.h"

#include "controller/AttendanceTimedTaskManager.h"
#include "support/Attendance.h"
#include "support/GuiTest.h"

using namespace Rollcall;
using namespace Testing;
using testing::ElementsAre;

namespace {

class ManualCalcPage : public CAttendanceTest, public CUser
{
};

TEST_F(ManualCalcPage, RefusesAWrongPeriodAndCalculatesAValidOneFromFreshSwipes)
{
    m_company.AddSwipe("ann", "2026-03-09 08:55");
    m_company.AddSwipe("ann", "2026-03-09 17:05");
    CAttendanceTimedTaskManager::Instance(); // must belong to the GUI thread, as after the plug-in's start
    ManualCalcWidget page;
    page.show();

    SetTime(page, "dateEdit_endDate", "2026-03-09");
    Click(page, "pushButton_calc");
    EXPECT_THAT(TakeNotices(), ElementsAre("Start date cannot be later than the end date."));
    EXPECT_TRUE(StoredStatuses().empty());

    SetTime(page, "dateEdit_beginDate", "2026-03-09");
    Click(page, "pushButton_calc");
    EXPECT_THAT(TakeNotices(), ElementsAre("Calculate attendance data succeeded."));
    EXPECT_THAT(StoredStatuses(), ElementsAre("ann|2026-03-09|0|0", "bob|2026-03-09|5|5"));
}

} // namespace
