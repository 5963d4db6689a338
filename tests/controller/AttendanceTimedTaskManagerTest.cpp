/*
 * Runs the nightly attendance work and the manual recalculation against swipe files, a clock that
 * the tests set and a real store. To collect a day, a search is started, the host announces its
 * answer through the event loop, and the swipes are stored before days are calculated from them.
 * Blocking calls therefore mostly run on a thread of their own while the test keeps the event loop
 * going. ThreadWork() does one round by hand; BeginThread() leaves the rounds to a thread. Unless
 * a test sets the clock, it is about 2026-03-10 09:00.
 */
#include "controller/AttendanceTimedTaskManager.h"

#include "Pellucor/PublicClientController.h"
#include "controller/ManualRecalculation.h"
#include "corvane/Personel.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/records/FillCheckManager.h"
#include "logical/records/VacateInfoManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Attendance.h"
#include "support/Schedules.h"

#include <QSignalSpy>

#include <future>

using namespace Rollcall;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TimedTask : public CAttendanceTest
{
protected:
    /// Runs the event loop, which brings the host's announcements, until the work has ended.
    template <class Result>
    static Result Finish(std::future<Result> work)
    {
        // A wait of zero seconds only asks for the state, so the event loop keeps turning.
        EXPECT_TRUE(WaitUntil([&] { return work.wait_for(0s) == std::future_status::ready; }));
        return work.get();
    }

    // The launch policy matters: a deferred call would start only in get(), and Finish() would
    // never see it ready. The task must outlive the future.
    static std::future<bool> Collect(CAttendanceTimedTaskManager& task, const char* day)
    {
        return std::async(std::launch::async, [&task, day] { return task.GetSwipingRecords(At(day)); });
    }

    /// The host does not answer a search whose file it cannot read.
    static void SpoilSwipeFile(const QString& day)
    {
        WriteFile(SitePath("swipes/" + day + ".csv"), "no,such,columns\n");
    }

    static bool HostHoldsAnAnswer()
    {
        return CPublicClientController::Instance()->GetPersonelManager()->GetFinishedCardLogSearch().has_value();
    }

    // Counts nightly and requested searches alike, and depends on the exact wording of that log
    // line.
    static int SearchesStarted()
    {
        return QByteArray::fromStdString(ReadFile(SitePath("rollcall.log"))).count("StartGetSwipCardRecord, tmStart");
    }

    /// Gives Ann, on that day, the period "early" from 00:30 to 08:30 with windows of an hour: its check-in window
    /// opens at 23:30 on the day before.
    static void GiveAnnAnEarlyPeriod(const std::string& day)
    {
        TimePeriodParam early = MakePeriod("early", "00:30", "08:30");
        early.BeginSignInTime = early.EndSignInTime = early.BeginSignOutTime = early.EndSignOutTime = 60;
        ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(early));
        TempArrangeParam temporary;
        temporary.StaffID = "ann";
        temporary.ArrangeDate = At(day);
        temporary.TimePeriodArrange = {"early"};
        ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(temporary));
    }

    /// Fails every store of the day's swipes, as a full disk does.
    static void RefuseSwipesOf(const std::string& day)
    {
        Sql("CREATE TRIGGER Full BEFORE INSERT ON OriginalRecord WHEN NEW.SwipCardTime LIKE '" + day +
            "%' BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    }

    // After the period come the verdicts on check-in and check-out, then the minutes worked and
    // missed. Either period lasts 480 minutes; status 5 marks an absent swipe.
    static std::vector<std::string> ResultsOfAnn()
    {
        return Sql("SELECT date(AttendenceDate), Period, StartWorkStatus, EndWorkStatus, AttendanceDuration,"
                   " AbsenceDuration FROM AttendanceDetail WHERE PersonGUID = 'ann' ORDER BY 1");
    }

    static std::vector<std::string> Shown(const QSignalSpy& notices)
    {
        std::vector<std::string> shown;
        for (const QList<QVariant>& notice : notices)
            shown.push_back(notice.at(0).toString().toStdString());
        return shown;
    }
};

} // namespace

TEST_F(TimedTask, ThreadsCollectYesterdayAtOneAndCalculateTwoDays)
{
    SetClock("2026-03-30 00:30:00"); // yesterday had 23 hours
    // Bob's swipe is in the store but not in the host's answer. Storing an answer replaces what
    // the day had, so his swipe goes and he counts as absent.
    StoreSwipe("bob", "2026-03-29 12:00");
    // 09:10 gives Ann status 3, where 09:00 would give 0. Midnight belongs to the 30th and must
    // stay out of the 29th.
    for (const char* time : {"2026-03-29 09:10", "2026-03-29 17:00", "2026-03-30 00:00"})
        m_company.AddSwipe("ann", time);
    m_company.AddSwipe("stranger", "2026-03-29 09:00");
    CAttendanceTimedTaskManager task;
    task.BeginThread();

    SetClock("2026-03-30 01:00:07");
    ASSERT_TRUE(WaitUntil([] { return !StoredStatuses().empty(); }));
    // With the thread ended, the extra round runs alone; it must find the night's work done and
    // start no third search.
    task.EndThread();
    task.ThreadWork();

    // The 28th, never collected, is asked for before it is calculated.
    EXPECT_EQ(SearchesStarted(), 2);
    EXPECT_THAT(Sql("SELECT * FROM OriginalRecord"), ElementsAre("ann|office|2026-03-29 09:10:00|1|card-ann|3",
                                                                 "ann|office|2026-03-29 17:00:00|1|card-ann|3"));
    EXPECT_THAT(StoredStatuses(),
                ElementsAre("ann|2026-03-28|5|5", "bob|2026-03-28|5|5", "ann|2026-03-29|3|0", "bob|2026-03-29|5|5"));
}

TEST_F(TimedTask, PurgesAtMidnightWhatHasLeftItsWindow)
{
    // Each kind of record gets a row just outside its limit and one just inside. Seen from
    // 2026-03-11, swipes go back three months, to 2025-12-11; results, fill checks and leave go
    // back a year, to 2025-03-11.
    for (const std::string day : {"2025-12-10", "2025-12-11"})
        StoreSwipe("ann", day + " 23:59");
    for (const std::string day : {"2025-03-10", "2025-03-11"}) {
        Sql("INSERT INTO AttendanceDetail (PersonGUID, AttendenceDate) VALUES ('ann', '" + day + " 00:00:00')");
        Sql("INSERT INTO AbnormalStatistics (PersonGUID, AttendenceDate) VALUES ('ann', '" + day + "')");
        Sql("INSERT INTO OvertimeStatistics (PersonGUID, OvertimeDate) VALUES ('ann', '" + day + " 00:00:00')");
        ASSERT_TRUE(
            CFillCheckManager::AddFillCheck({{"ann", "office", FillCheckType::CheckIn, At(day + " 09:00"), ""}}));
        // Leave is judged by its end: both entries begin on 2025-01-01, and the one that ends on
        // 2025-03-11 stays.
        ASSERT_TRUE(CVacateInfoManager::AddVacateInfo(
            {{"ann", "office", "Leave", "", At("2025-01-01"), At(day + " 09:00"), ""}}));
    }
    TempArrangeParam old;
    old.StaffID = "ann";
    old.ArrangeDate = At("2025-12-10");
    ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(old));
    CAttendanceTimedTaskManager task;
    const QSignalSpy holidaysDue(&task, &CAttendanceTimedTaskManager::SignalDeleteOverDueHolday);

    SetClock("2026-03-11 00:00:00");
    // The second round falls in the same midnight and must not purge again, as the single signal
    // shows.
    task.ThreadWork();
    task.ThreadWork();

    EXPECT_EQ(holidaysDue.size(), 1);
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2025-12-11 23:59:00"));
    EXPECT_FALSE(CTempArrangeManager::Instance()->HasTempArrange("ann"));
    for (const char* dates : {"date(AttendenceDate) FROM AttendanceDetail", "AttendenceDate FROM AbnormalStatistics",
                              "date(OvertimeDate) FROM OvertimeStatistics", "date(FillCheckDateTime) FROM FillCheck",
                              "date(EndTime) FROM VacateInfo"})
        EXPECT_THAT(Sql(std::string("SELECT ") + dates), ElementsAre("2025-03-11")) << dates;
}

TEST_F(TimedTask, ThreadsGiveUpOnASilentHostAndKeepTheOldSwipes)
{
    StoreSwipe("ann", "2026-03-10 09:00");
    SpoilSwipeFile("2026-03-10");
    CAttendanceTimedTaskManager task(200ms);
    SetClock("2026-03-11 01:00:00");
    // One round by hand starts the nightly search before the request exists, so their order is
    // certain: the night's search first, the request's second.
    task.ThreadWork();
    task.BeginThread();

    // The request gets its turn only when the nightly search has been given up.
    EXPECT_FALSE(Finish(Collect(task, "2026-03-10")));
    EXPECT_EQ(SearchesStarted(), 2);
    // Without an answer the day's old swipes are not cleared, and the night calculates nothing.
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 09:00:00"));
    EXPECT_THAT(StoredStatuses(), IsEmpty());
}

TEST_F(TimedTask, ThreadsLogTheLimitThatASilentHostOutlasted)
{
    SpoilSwipeFile("2026-03-10");
    // A limit with half a second in it shows whether the log rounds to whole seconds.
    CAttendanceTimedTaskManager task(1500ms);
    task.BeginThread();

    EXPECT_FALSE(Finish(Collect(task, "2026-03-10")));
    EXPECT_THAT(ReadFile(SitePath("rollcall.log")), testing::HasSubstr("timeout(more than 1.5 sec)"));
}

TEST_F(TimedTask, ThreadsStoreALateAnswerUnderItsOwnDay)
{
    m_company.AddSwipe("ann", "2026-03-09 09:00");
    StoreSwipe("bob", "2026-03-05 09:00");
    SpoilSwipeFile("2026-03-05");
    CAttendanceTimedTaskManager task(200ms);

    // Without the event loop the announcement does not arrive in time.
    EXPECT_FALSE(Collect(task, "2026-03-09").get());
    ASSERT_TRUE(WaitUntil(HostHoldsAnAnswer));
    // While this search waits, the announcement of the first one gets through. Its swipes must go
    // under the 9th: taken as the answer for the 5th, they would replace Bob's swipe.
    EXPECT_FALSE(Finish(Collect(task, "2026-03-05")));

    // No thread was begun, so the condition itself drives the task: each poll runs one round, and
    // the event loop runs in between.
    ASSERT_TRUE(WaitUntil([&] { return task.ThreadWork() && !StoredStatuses().empty(); }));
    EXPECT_THAT(StoredSwipes(), ElementsAre("bob|2026-03-05 09:00:00", "ann|2026-03-09 09:00:00"));
    EXPECT_THAT(StoredStatuses(), testing::Contains("ann|2026-03-09|0|5"));
}

TEST_F(TimedTask, ThreadsStoreAnAnswerOnceWhoeverTakesIt)
{
    const int swipeCount = 2500; // several batches
    std::vector<Pellucor::Swipe> swipes;
    for (int i = 0; i < swipeCount; ++i)
        swipes.push_back({At("2026-03-05") + i, "ann", "gate", "card"});
    Pellucor::WriteSwipeFile("2026-03-05", swipes);
    CAttendanceTimedTaskManager task;
    task.BeginThread();
    // A second taker for the same answer: this slot runs in the test's event loop while the
    // collecting thread waits for that answer too. With the task as context, the connection ends
    // with the task.
    QObject::connect(CPublicClientController::Instance(), &CPublicClientController::SignalCardLogSearchFinished, &task,
                     [] { COriginalRecordManager::Instance()->RecieveSwipCardRecord(); });

    // Who takes the answer first can vary, so the race is repeated. Each round replaces the day's
    // swipes, so the count stays at 2500 instead of growing to 5000.
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(Finish(Collect(task, "2026-03-05")));
        ASSERT_EQ(std::ssize(StoredSwipes()), swipeCount);
    }
    EXPECT_THAT(StoredStatuses(), IsEmpty());
}

TEST_F(TimedTask, ACollectionWithoutTheSwipeFolderFailsAndKeepsTheStoredSwipes)
{
    // This goes to the store alone and creates no swipe folder. Where the folder exists, a day
    // without a file is answered as a day without swipes; here that would wipe out the stored one.
    StoreSwipe("ann", "2026-03-05 09:00");
    CAttendanceTimedTaskManager task(200ms);

    EXPECT_FALSE(Finish(Collect(task, "2026-03-05")));
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-05 09:00:00"));
}

TEST_F(TimedTask, AnAnswerThatCannotBeStoredIsAFailedCollection)
{
    StoreSwipe("bob", "2026-03-10 09:00");
    m_company.AddSwipe("ann", "2026-03-10 09:00");
    Sql("CREATE TRIGGER Full BEFORE INSERT ON OriginalRecord BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    CAttendanceTimedTaskManager task;
    SetClock("2026-03-11 01:00:00");
    task.ThreadWork();
    task.BeginThread();

    EXPECT_FALSE(Finish(Collect(task, "2026-03-10")));
    // The answer would have replaced Bob's swipe; since it could not be stored, the old one must
    // still be there.
    EXPECT_THAT(StoredSwipes(), ElementsAre("bob|2026-03-10 09:00:00"));
    EXPECT_THAT(StoredStatuses(), IsEmpty()) << "the night must not mark people absent for want of their swipes";
}

TEST_F(TimedTask, ThreadsEndWithoutWaitingOutASearch)
{
    SpoilSwipeFile("2026-03-05");
    // RecalculateManually() is given no task, so its tests use the shared instance. Fetching it
    // here ties a QObject made on first use to the thread that runs the event loop.
    CAttendanceTimedTaskManager& task = *CAttendanceTimedTaskManager::Instance();
    task.BeginThread();
    auto failedDays = std::async(std::launch::async, RecalculateManually, QDate(2026, 3, 5), QDate(2026, 3, 6));
    // The 4th first, which is answered.
    ASSERT_TRUE(WaitUntil([] { return SearchesStarted() == 2; }));

    // Ending the thread must also release the search for the 5th, which is never answered. It is
    // done from another thread so that the event loop goes on meanwhile.
    Finish(std::async(std::launch::async, [&] { task.EndThread(); }));
    // Only the 5th and 6th were to be calculated, but the day after is collected as well, so the
    // 7th is named too. The 4th was answered and is not listed.
    EXPECT_THAT(Finish(std::move(failedDays)), ElementsAre(At("2026-03-05"), At("2026-03-06"), At("2026-03-07")));
    EXPECT_THAT(StoredStatuses(), IsEmpty());
}

TEST_F(TimedTask, AManualRecalculationCollectsFirstAndNamesTheDaysThatFailed)
{
    for (const char* time : {"2026-03-05 09:00", "2026-03-05 17:00", "2026-03-07 09:00", "2026-03-08 09:00"})
        m_company.AddSwipe("ann", time);
    Sql("CREATE TRIGGER Full BEFORE INSERT ON AttendanceDetail WHEN NEW.AttendenceDate LIKE '2026-03-06%'"
        " BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    CAttendanceTimedTaskManager::Instance();

    EXPECT_THAT(Finish(std::async(std::launch::async, RecalculateManually, QDate(2026, 3, 5), QDate(2026, 3, 7))),
                ElementsAre(At("2026-03-06")));
    // The day after the range is collected, yet not calculated: the results below end with the
    // 7th.
    EXPECT_THAT(StoredSwipes(), testing::Contains("ann|2026-03-08 09:00:00"));
    EXPECT_THAT(StoredStatuses(),
                ElementsAre("ann|2026-03-05|0|0", "bob|2026-03-05|5|5", "ann|2026-03-07|0|5", "bob|2026-03-07|5|5"));
}

TEST_F(TimedTask, AClockSetWronglyForwardPurgesAndCollectsNothingAndNoDayToComeIsCalculated)
{
    // The first swipe is already more than three months old and would fall to a purge even with
    // the right clock; finding it at the end proves that none has run.
    for (const char* time : {"2025-12-09 09:00", "2026-03-09 09:00"})
        StoreSwipe("ann", time);
    for (const char* time : {"2026-03-09 09:00", "2026-03-10 09:00"})
        m_company.AddSwipe("ann", time);
    CAttendanceTimedTaskManager& task = *CAttendanceTimedTaskManager::Instance();
    const QSignalSpy notices(CPublicClientController::Instance(), &CPublicClientController::SignalProblem);

    // A year and a day ahead, at the hour of the nightly work: believed, this date would purge
    // both stored swipes and start a search.
    SetClock("2027-03-11 01:00:00");
    task.ThreadWork();
    task.ThreadWork();
    EXPECT_EQ(SearchesStarted(), 0);
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2025-12-09 09:00:00", "ann|2026-03-09 09:00:00"));
    ASSERT_EQ(notices.size(), 1);
    // The expected time moves on while the test runs, so the prefix stops before the last digit
    // and admits 09:00 to 09:09.
    EXPECT_THAT(
        notices.at(0).at(0).toString().toStdString(),
        testing::StartsWith("The clock jumped forward to 2027-03-11 01:00, though it is about 2026-03-10 09:0"));

    // The clock offers the real today and a day to come.
    EXPECT_THAT(Finish(std::async(std::launch::async, RecalculateManually, QDate(2026, 3, 10), QDate(2026, 3, 11))),
                ElementsAre(At("2026-03-11")));
    EXPECT_THAT(StoredStatuses(), ElementsAre("ann|2026-03-10|0|5", "bob|2026-03-10|5|5"));

    SetClock("2026-03-10 09:30:00");
    task.ThreadWork();
    EXPECT_EQ(notices.size(), 1);
    EXPECT_THAT(ReadFile(SitePath("rollcall.log")), testing::HasSubstr("The clock is right again"));
    EXPECT_THAT(StoredSwipes(), testing::Contains("ann|2025-12-09 09:00:00"));
}

TEST_F(TimedTask, ANightlyAnswerThatArrivesWhileTheClockIsWrongIsCalculatedOnceItIsRight)
{
    m_company.AddSwipe("ann", "2026-03-10 09:00");
    CAttendanceTimedTaskManager task;
    SetClock("2026-03-11 01:00:00");
    task.ThreadWork();
    SetClock("2027-03-11 01:00:05");

    // Swipes are stored even under the wrong clock, as they belong to the day that was asked for;
    // only the calculation has to wait until the clock is right.
    ASSERT_TRUE(WaitUntil([&] { return task.ThreadWork() && !StoredSwipes().empty(); }));
    EXPECT_TRUE(Finish(Collect(task, "2026-03-10"))) << "the nightly search is over";
    task.ThreadWork();
    EXPECT_THAT(StoredStatuses(), IsEmpty());

    SetClock("2026-03-11 01:00:10");
    ASSERT_TRUE(WaitUntil([&] { return task.ThreadWork() && !StoredStatuses().empty(); }));
    EXPECT_THAT(StoredStatuses(),
                ElementsAre("ann|2026-03-09|5|5", "bob|2026-03-09|5|5", "ann|2026-03-10|0|5", "bob|2026-03-10|5|5"));
}

// The 9th was never collected, and its swipes cannot be stored: the night calculates the 10th alone, rather than mark
// Ann absent on the 9th.
TEST_F(TimedTask, ANightLeavesADayThatCannotBeCollectedAsItWas)
{
    m_company.AddSwipe("ann", "2026-03-09 09:00");
    m_company.AddSwipe("ann", "2026-03-10 09:00");
    Sql("CREATE TRIGGER Full BEFORE INSERT ON OriginalRecord WHEN NEW.SwipCardTime LIKE '2026-03-09%'"
        " BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    CAttendanceTimedTaskManager task;
    const QSignalSpy notices(CPublicClientController::Instance(), &CPublicClientController::SignalProblem);
    SetClock("2026-03-11 01:00:00");

    ASSERT_TRUE(WaitUntil([&] { return task.ThreadWork() && !StoredStatuses().empty(); }));
    EXPECT_EQ(SearchesStarted(), 2);
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 09:00:00"));
    // Ann's period on the 10th does not reach back into the 9th, so the 10th can be calculated
    // without it.
    EXPECT_THAT(StoredStatuses(), ElementsAre("ann|2026-03-10|0|5", "bob|2026-03-10|5|5"));
    std::vector<std::string> shown;
    for (const QList<QVariant>& notice : notices)
        shown.push_back(notice.at(0).toString().toStdString());
    EXPECT_THAT(shown, ElementsAre(testing::StartsWith("The swipes of 2026-03-09 could not be stored."),
                                   "The swipes of 2026-03-09 could not be collected, so that day was not calculated."));
}

// Asked for at noon, a day's swipes lack its afternoon and evening. Ann comes in at 08:55 on the 10th and leaves at
// 17:00; she comes in again at 23:45 for the period of the 11th from 00:30 to 08:30, and leaves at 08:30. A manual
// calculation at noon of the 10th stores her swipe of the morning, and there is no night on the 11th. The night of
// the 12th collects the 10th again before it calculates the 10th and the 11th, which reads its evening.
TEST_F(TimedTask, ANightCollectsAgainADayThatWasCollectedBeforeItEnded)
{
    GiveAnnAnEarlyPeriod("2026-03-11");
    m_company.AddSwipe("ann", "2026-03-10 08:55");
    // Started on the night of the 12th, so that the clock may be put back to noon of the 10th and on again.
    SetClock("2026-03-12 00:59:50");
    CAttendanceTimedTaskManager& task = *CAttendanceTimedTaskManager::Instance();
    SetClock("2026-03-10 12:00:00");
    ASSERT_THAT(Finish(std::async(std::launch::async, RecalculateManually, QDate(2026, 3, 10), QDate(2026, 3, 10))),
                IsEmpty());
    // Ann has come but not yet left: without a check-out nothing counts as worked, and all 480
    // minutes count as missed.
    ASSERT_THAT(ResultsOfAnn(), ElementsAre("2026-03-10|day|0|5|0|480"));

    for (const char* time : {"2026-03-10 17:00", "2026-03-10 23:45", "2026-03-11 08:30"})
        m_company.AddSwipe("ann", time);
    SetClock("2026-03-12 01:00:00");
    ASSERT_TRUE(WaitUntil([&] { return task.ThreadWork() && StoredStatuses().size() == 4; }));
    // The 11th takes its check-in from the swipe at 23:45 on the 10th. Had the noon collection
    // counted as complete, that swipe and the one at 17:00 would be lacking, and neither day would
    // reach 480 minutes.
    EXPECT_THAT(ResultsOfAnn(), ElementsAre("2026-03-10|day|0|0|480|0", "2026-03-11|early|0|0|480|0"));
}

// The 10th's period from 00:30 reads the evening of the 9th, whose swipes cannot be stored: the night calculates
// neither day, and names both.
TEST_F(TimedTask, ANightCalculatesNoDayThatReadsADayThatCannotBeCollected)
{
    GiveAnnAnEarlyPeriod("2026-03-10");
    m_company.AddSwipe("ann", "2026-03-09 23:45");
    m_company.AddSwipe("ann", "2026-03-10 08:30");
    RefuseSwipesOf("2026-03-09");
    CAttendanceTimedTaskManager task;
    const QSignalSpy notices(CPublicClientController::Instance(), &CPublicClientController::SignalProblem);
    SetClock("2026-03-11 01:00:00");

    // No results will appear to wait for, so the end of the night is recognised by its second
    // notice.
    ASSERT_TRUE(WaitUntil([&] { return task.ThreadWork() && notices.size() == 2; }));
    EXPECT_THAT(Shown(notices),
                ElementsAre(testing::StartsWith("The swipes of 2026-03-09 could not be stored."),
                            "The swipes of 2026-03-09 could not be collected, so these days were not calculated: "
                            "2026-03-09, 2026-03-10."));
    EXPECT_THAT(StoredSwipes(), ElementsAre("ann|2026-03-10 08:30:00"));
    EXPECT_THAT(StoredStatuses(), IsEmpty());
}

// The period of the 9th from 00:30 takes Ann's swipe at 23:45 on the 8th: a manual calculation of the 9th alone
// collects the 8th too. Where the 8th cannot be collected, the 9th keeps what it had, and both are named.
TEST_F(TimedTask, AManualRecalculationCollectsTheDayBeforeIntoWhichAPeriodReaches)
{
    GiveAnnAnEarlyPeriod("2026-03-09");
    m_company.AddSwipe("ann", "2026-03-08 23:45");
    m_company.AddSwipe("ann", "2026-03-09 08:30");
    CAttendanceTimedTaskManager::Instance();
    const struct
    {
        const char* Name;
        bool CanStoreThe8th;
        std::vector<TimeT> Failed;
        const char* Results;
    } cases[] = {
        {"the 8th is collected", true, {}, "2026-03-09|early|0|0|480|0"},
        {"the 8th cannot be stored", false, {At("2026-03-08"), At("2026-03-09")}, "2026-03-09|old|0|0|0|0"},
    };
    for (const auto& [name, canStoreThe8th, failed, results] : cases) {
        SCOPED_TRACE(name);
        // Both cases start alike. CollectedDay is emptied too, or the 8th could still count as
        // collected from the first case and not be asked for again. The "old" row shows whether
        // the 9th was rewritten.
        Sql("DELETE FROM OriginalRecord; DELETE FROM CollectedDay; DELETE FROM AttendanceDetail;"
            "DROP TRIGGER IF EXISTS Full;"
            "INSERT INTO AttendanceDetail (PersonGUID, AttendenceDate, Period) VALUES ('ann', '2026-03-09 00:00:00',"
            " 'old')");
        if (!canStoreThe8th)
            RefuseSwipesOf("2026-03-08");

        EXPECT_EQ(Finish(std::async(std::launch::async, RecalculateManually, QDate(2026, 3, 9), QDate(2026, 3, 9))),
                  failed);
        EXPECT_THAT(ResultsOfAnn(), ElementsAre(results));
    }
}

// As for leave and fill checks, from the last day of a month three months go back to the last day of that month.
TEST(ManualRecalculation, GoesBackAsFarAsLeaveAndFillChecksMayBeSaved)
{
    // 30 June less three months would be 30 March, but as 30 June ends its month, the limit is 31
    // March. From 31 May it is 28 February, the last day of that month in 2026.
    const struct
    {
        const char* today;
        QDate refused;
        QDate accepted;
    } cases[] = {
        {"2026-06-30 09:00:00", {2026, 3, 30}, {2026, 3, 31}},
        {"2026-04-30 09:00:00", {2026, 1, 30}, {2026, 1, 31}},
        {"2026-05-31 09:00:00", {2026, 2, 27}, {2026, 2, 28}},
    };
    for (const auto& [today, refused, accepted] : cases) {
        SetClock(today);
        EXPECT_EQ(CheckManualCalcPeriod(refused, accepted), "Only can manual calculate attendance in recent 3 months.")
            << today;
        EXPECT_EQ(CheckManualCalcPeriod(accepted, accepted), QString()) << today;
        EXPECT_EQ(FromQDate(accepted), GetThreeMonthsAgo()) << today;
    }
}

TEST(ManualRecalculation, ExplainsRefusalsAndResults)
{
    EXPECT_EQ(CheckManualCalcPeriod({2025, 12, 10}, {2026, 3, 10}), QString());
    // This range breaks two rules, which settles their order: a start too far back is reported
    // before a reversed range. The next check does the same for a reversed range and an end after
    // today.
    EXPECT_EQ(CheckManualCalcPeriod({2025, 12, 9}, {2025, 12, 1}),
              "Only can manual calculate attendance in recent 3 months.");
    EXPECT_EQ(CheckManualCalcPeriod({2026, 3, 12}, {2026, 3, 11}), "Start date cannot be later than the end date.");
    EXPECT_EQ(CheckManualCalcPeriod({2026, 3, 10}, {2026, 3, 11}),
              "Can't manual calculate attendance after current date.");

    EXPECT_EQ(ManualCalcResultText({}), "Calculate attendance data succeeded.");
    EXPECT_EQ(ManualCalcResultText(DaysOfRange(At("2026-03-01"), At("2026-03-03"))),
              "Calculate attendance of 2026-03-01, 2026-03-02, 2026-03-03 failed.");
    // At most three days are named and the rest are counted: 5 - 3 = 2. Exactly three days, as
    // above, get no such tail.
    EXPECT_EQ(ManualCalcResultText(DaysOfRange(At("2026-03-01"), At("2026-03-05"))),
              "Calculate attendance of 2026-03-01, 2026-03-02, 2026-03-03 and other 2 days failed.");
}
