#include "Clerk.h"

#include "support/DatabaseFault.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace Testing {
namespace {

using NightNotices = CClerkTest;

TEST_F(NightNotices, StayInTheWindowUntilTheyAreDismissed)
{
    // After midnight, so that only the collection at one writes.
    SetClock("2026-03-10 00:30:00");
    WriteSmallRegister();
    WriteFile(SitePath("swipes/2026-03-09.csv"),
              "time,person_id,reader_id,card,method\n2026-03-09 09:00:00,ann,gate,1,1\n");
    StartHost();
    QStatusBar& notices = *Window().findChild<QStatusBar*>();
    ASSERT_FALSE(notices.isVisible());

    {
        const CDatabaseFault fault(CDatabaseFault::Write);
        SetClock("2026-03-10 01:00:05");
        ASSERT_TRUE(WaitUntil([&] { return notices.isVisible(); }));
        EXPECT_TRUE(fault.HasStruck());
    }
    EXPECT_EQ(notices.findChild<QLabel*>()->text(), "The swipes of 2026-03-09 could not be stored.");
    EXPECT_THAT(Sql("SELECT * FROM OriginalRecord"), testing::IsEmpty());

    notices.findChild<QPushButton*>()->click();
    EXPECT_FALSE(notices.isVisible());
}

} // namespace
} // namespace Testing
