#include "Clerk.h"

#include "Pellucor/PublicClientController.h"
#include "support/DatabaseFault.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NightNotices : public CClerkTest
{
protected:
    /// Passes the night with the store failing after some writes, and returns the notice that the window then shows.
    /// The notice must stay until it is dismissed.
    QString FailTheNightAfter(int passingWrites)
    {
        // After midnight, so that only the collection at one writes.
        SetClock("2026-03-10 00:30:00");
        WriteSmallRegister();
        WriteFile(SitePath("swipes/2026-03-09.csv"),
                  "time,person_id,reader_id,card,method\n2026-03-09 09:00:00,ann,gate,1,1\n");
        StartHost();
        QStatusBar& notices = *Window().findChild<QStatusBar*>();
        EXPECT_FALSE(notices.isVisible());
        {
            const CDatabaseFault fault(CDatabaseFault::Write, passingWrites);
            SetClock("2026-03-10 01:00:05");
            EXPECT_TRUE(WaitUntil([&] { return notices.isVisible(); }));
            EXPECT_TRUE(fault.HasStruck());
        }
        const QString shown = notices.findChild<QLabel*>()->text();
        notices.findChild<QPushButton*>()->click();
        EXPECT_FALSE(notices.isVisible());
        return shown;
    }
};

TEST_F(NightNotices, TellOfSwipesThatCouldNotBeStored)
{
    EXPECT_EQ(FailTheNightAfter(0), "The swipes of 2026-03-09 could not be stored. (interrupted)");
    EXPECT_THAT(Sql("SELECT * FROM OriginalRecord"), IsEmpty());
}

TEST_F(NightNotices, TellOfACalculationThatCouldNotBeStored)
{
    // The swipes take a delete, an insert, the note that they were collected after their day, and the commit; those of
    // the day before, never collected and without any, the same without the insert.
    EXPECT_EQ(FailTheNightAfter(7), "Calculate attendance of 2026-03-08, 2026-03-09 failed. (interrupted)");
    EXPECT_THAT(Sql("SELECT PersonGUID, SwipCardTime FROM OriginalRecord"), ElementsAre("ann|2026-03-09 09:00:00"));
    EXPECT_THAT(Sql("SELECT * FROM AttendanceDetail"), IsEmpty());
}

TEST_F(NightNotices, ShowALongNoticeWholeOnAsManyLinesAsItNeeds)
{
    WriteSmallRegister();
    StartHost();
    Window().show();
    QStatusBar& notices = *Window().findChild<QStatusBar*>();
    const QLabel& label = *notices.findChild<QLabel*>();
    const int line = label.fontMetrics().lineSpacing();
    // As the label lays out a text cut at its width.
    const auto needed = [&](const QString& text) {
        const QRect room(0, 0, label.contentsRect().width(), QWIDGETSIZE_MAX);
        return label.fontMetrics().boundingRect(room, Qt::TextWordWrap, text).height();
    };

    // The second, longer, comes while the first is shown.
    for (const int repeats : {6, 12}) {
        SCOPED_TRACE(repeats);
        const QString notice =
            QString("The clock jumped forward, though it is earlier. Old data is kept. ").repeated(repeats);
        CPublicClientController::Instance()->ReportProblem(notice.toStdString());
        // Whole, and with no room to spare.
        const auto fits = [&] {
            const int height = label.contentsRect().height();
            return height >= needed(notice) && height < needed(notice) + line;
        };
        ASSERT_TRUE(WaitUntil([&] { return notices.isVisible() && fits(); }))
            << label.contentsRect().height() << " for " << needed(notice);
        EXPECT_GE(needed(notice), repeats / 3 * line) << "the notice is not as long as it should be";
    }
    EXPECT_LE(Window().width(), 1360);
}

TEST_F(NightNotices, ComeBackWhenALaterNoticeThatCoveredThemGoes)
{
    WriteSmallRegister();
    StartHost();
    QStatusBar& notices = *Window().findChild<QStatusBar*>();
    const QLabel& label = *notices.findChild<QLabel*>();
    CPublicClientController& host = *CPublicClientController::Instance();
    const std::string deletion = "The attendance data of Ann could not be deleted.";

    host.ReportProblem(deletion);
    host.ReportProblem("The swipes of 2026-03-09 could not be stored.");
    ASSERT_TRUE(WaitUntil([&] { return label.text() == "The swipes of 2026-03-09 could not be stored."; }));
    notices.findChild<QPushButton*>()->click();
    EXPECT_TRUE(notices.isVisible());
    EXPECT_EQ(label.text().toStdString(), deletion);

    host.ReportProblem("rollcall.log cannot be written");
    ASSERT_TRUE(WaitUntil([&] { return label.text() == "rollcall.log cannot be written"; }));
    host.WithdrawProblem(deletion);
    ASSERT_TRUE(WaitUntil([&] { return notices.isVisible() && label.text() == "rollcall.log cannot be written"; }));
    notices.findChild<QPushButton*>()->click();
    EXPECT_FALSE(notices.isVisible());
}

} // namespace
} // namespace Testing
