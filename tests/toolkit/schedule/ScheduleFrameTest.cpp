/*
 * Drives a ScheduleFrame through its layouts, the adding of periods, and their selection and
 * deletion, and compares the captions of the visible rows. Each day has a row, and one more row
 * follows the last day to take the morning part of a night that runs past midnight. Clicking a
 * drawn period opens a popup, whose OK button or Return key deletes the period. PeriodCount asks
 * the frame for its stored periods, which can differ from what the rows show.
 */
#include "schedule/ScheduleFrame.h"

#include "schedule/ScheduleTimeFrame.h"
#include "support/ScheduleEditor.h"

#include <QLabel>
#include <QSignalSpy>

using namespace HalvexGUIToolkit;
using namespace Testing;

namespace {

const QString Conflict =
    "Conflict with other periods, different period's sign in / out effective time can't intersect.";

/// Its window reaches so many minutes beyond each end.
TimePeriodView Period(const char* start, const char* end, int before = 0, int after = 0)
{
    const QTime on = QTime::fromString(start, "HH:mm");
    const QTime off = QTime::fromString(end, "HH:mm");
    // QTime wraps at midnight, so 00:30 with 90 minutes before gives 23:00, meaning the evening
    // before. In the same way an end earlier than the start, as in 22:00 to 06:00, means the next
    // morning.
    return {start, on, off, on.addSecs(-60 * before), off.addSecs(60 * after)};
}

class ScheduleFrameTest : public CGuiTest
{
protected:
    ScheduleFrameTest()
    {
        m_frame.resize(740, 400);
        m_frame.show();
        ShowDays(3);
    }

    // Rows count from zero, so the index count is the row after the last day: with 3 days it is
    // row 3, "Next day". Being optional, that row is shown only while a night reaches into it.
    void ShowDays(int count)
    {
        m_frame.OnLoadTemplate(ScheduleFrame::DayCycle, count);
        m_frame.SetOptionalRows({count});
        m_frame.UpdateRowVisibility();
    }

    /// Empty while it is hidden.
    QString Popup()
    {
        if (!Find<CScheduleTimeFrame>(m_frame).isVisible())
            return {};
        return Find<QLabel>(m_frame, "m_labelBegin").text() + '-' + Find<QLabel>(m_frame, "m_labelEnd").text();
    }

    // A night counts once, for the day on which it begins, even though it is drawn on two rows.
    std::size_t PeriodCount(int day) const
    {
        std::vector<TimePeriodView> periods;
        m_frame.GetDayTimePeriods(day, periods);
        return periods.size();
    }

    ScheduleFrame m_frame;
};

TEST_F(ScheduleFrameTest, CaptionsFollowTheLayout)
{
    m_frame.OnLoadTemplate(ScheduleFrame::DayCycle, 2);
    EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1", "Day No.2", "Next day"}));

    m_frame.OnLoadTemplate(ScheduleFrame::WeekCycle, 2);
    EXPECT_EQ(ShownDays(m_frame), (Texts{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed", "Thu",
                                         "Fri", "Sat", "Sun", "Next Monday"}));

    // The layout has 31 days and the row after them, hence 32 captions.
    m_frame.OnLoadTemplate(ScheduleFrame::MonthCycle, 1);
    const Texts month = ShownDays(m_frame);
    ASSERT_EQ(month.size(), 32U);
    EXPECT_EQ(month[30], "31 day");
    EXPECT_EQ(month[31], "next month 1 day");

    // Both dates are included, so 31 March to 1 April gives two rows, and 2 April follows as the
    // day after.
    m_frame.OnChangeDay({2024, 3, 31}, {2024, 4, 1});
    EXPECT_EQ(ShownDays(m_frame), (Texts{"2024/03/31", "2024/04/01", "2024/04/02"}));
}

TEST_F(ScheduleFrameTest, RefusesRowsThatItDoesNotHave)
{
    // Ten weeks would take 70 days, and 1 March to 1 April takes 32, which with the day after
    // makes 33 rows. The frame has 32, so both calls are refused and the earlier three days stay.
    m_frame.OnLoadTemplate(ScheduleFrame::WeekCycle, 10);
    m_frame.OnChangeDay({2024, 3, 1}, {2024, 4, 1});
    EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1", "Day No.2", "Day No.3"}));

    // Nothing is compared here; the call merely has to survive indexes on either side of the rows.
    m_frame.SetOptionalRows({-1, 70});
    EXPECT_FALSE(m_frame.AddPeriod(-1, Period("08:00", "12:00")));
    EXPECT_FALSE(m_frame.AddPeriod(32, Period("08:00", "12:00")));
    // The last row is 31, and a night needs the row after its own. One that begins on 31 has
    // nowhere to end, while one that begins on 30 ends on 31.
    EXPECT_FALSE(m_frame.AddPeriod(31, Period("22:00", "06:00")));
    EXPECT_TRUE(m_frame.AddPeriod(30, Period("22:00", "06:00")));
}

TEST_F(ScheduleFrameTest, WindowsMayNotTouch)
{
    // Each case puts one period on day 1 and then tries another. Windows that share a single
    // minute already conflict: 12:00 plus 30 minutes and 13:00 minus 30 both give 12:30, whereas
    // 29 minutes before gives 12:31 and passes. The same holds across midnight. A night ending at
    // 06:00 with 60 minutes after reaches 07:00 on day 2, where 08:00 less 60 begins; 00:30 on day
    // 2 less 90 minutes is 23:00 on day 1, where the other period ends.
    const struct
    {
        const char* name;
        TimePeriodView onSecondDay;
        int day;
        TimePeriodView added;
        bool accepted;
    } cases[] = {
        {"itself", Period("08:00", "12:00"), 1, Period("08:00", "12:00"), false},
        {"touching", Period("08:00", "12:00", 30, 30), 1, Period("13:00", "18:00", 30), false},
        {"a minute apart", Period("08:00", "12:00", 30, 30), 1, Period("13:00", "18:00", 29), true},
        {"same hours, next day", Period("08:00", "12:00"), 2, Period("08:00", "12:00"), true},
        {"morning after a night", Period("22:00", "06:00", 0, 60), 2, Period("08:00", "12:00", 60), false},
        {"later that morning", Period("22:00", "06:00", 0, 60), 2, Period("08:00", "12:00", 59), true},
        {"night before a morning", Period("06:00", "12:00"), 0, Period("22:00", "06:00"), false},
        {"sign-in the evening before", Period("15:00", "23:00"), 2, Period("00:30", "08:00", 90), false},
        {"sign-in later that evening", Period("15:00", "23:00"), 2, Period("00:30", "08:00", 89), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_frame.ClearTimePeriods();
        ASSERT_TRUE(m_frame.AddPeriod(1, c.onSecondDay));
        EXPECT_EQ(m_frame.AddPeriod(c.day, c.added), c.accepted);
        // Adding up all three days also catches a refused period that was stored on some other
        // day.
        EXPECT_EQ(PeriodCount(0) + PeriodCount(1) + PeriodCount(2), c.accepted ? 2U : 1U);
        EXPECT_EQ(TakeNotices(), c.accepted ? Texts{} : Texts{Conflict});
    }
}

TEST_F(ScheduleFrameTest, NightContinuesOnTheNextRowAndGoesAsAWhole)
{
    // One night is deleted twice over, once through its evening part on row 2 and once through its
    // morning part on row 3. Either click must select the whole period, so the popup shows
    // 22:00-06:00 and not the part that was clicked.
    for (const auto& [row, time] : {std::pair(2, "23:00"), std::pair(3, "03:00")}) {
        ASSERT_TRUE(m_frame.AddPeriod(2, Period("22:00", "06:00")));
        EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1", "Day No.2", "Day No.3 22:00-24:00", "Next day 00:00-06:00"}));

        ClickDay(m_frame, row, time);
        EXPECT_EQ(Popup(), "22:00-06:00");
        Click(m_frame, "m_pBtnOk");
        EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1", "Day No.2", "Day No.3"}));
        EXPECT_EQ(PeriodCount(2), 0U);
        EXPECT_EQ(Popup(), "");
    }
}

TEST_F(ScheduleFrameTest, DeletingANightsEndSparesTheNextNight)
{
    // The evening part of the second is too short to be drawn.
    for (const TimePeriodView& night : {Period("22:00", "06:00"), Period("23:59", "06:00")}) {
        m_frame.ClearTimePeriods();
        m_frame.AddPeriod(0, night);
        m_frame.AddPeriod(1, night);
        // Row 1 holds the end of the first night and the beginning of the second, and both have
        // the same hours. The click at 03:00 lies in the first, so the period stored for day 0
        // must go, although the click was on the row of day 1.
        ClickDay(m_frame, 1, "03:00");
        PressKey(Find<CScheduleTimeFrame>(m_frame), Qt::Key_Return);
        EXPECT_EQ(PeriodCount(0), 0U);
        EXPECT_EQ(PeriodCount(1), 1U);
    }
}

TEST_F(ScheduleFrameTest, OnlyTheLatestSelectionIsDeleted)
{
    for (const int day : {0, 1}) {
        m_frame.AddPeriod(day, Period("08:00", "12:00"));
        m_frame.AddPeriod(day, Period("13:00", "17:00"));
    }
    const QSignalSpy emptyClicks(&m_frame, &ScheduleFrame::SignalLeftBtnClicked);
    ClickDay(m_frame, 0, "09:00");
    // Selecting on another row replaces the selection on the first, so the deletion below must
    // spare 08:00-12:00 of day 0.
    ClickDay(m_frame, 1, "14:00");
    EXPECT_EQ(Popup(), "13:00-17:00");
    EXPECT_TRUE(Find(DayRow(m_frame, 1), "SelectedDayBtn").font().underline());
    emit m_frame.SignalDeleteSelectItem();
    EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1 08:00-12:00 13:00-17:00", "Day No.2 08:00-12:00", "Day No.3"}));

    // The button of the day selects all its periods, so one deletion removes both.
    Click(DayRow(m_frame, 0), "DayBtn");
    emit m_frame.SignalDeleteSelectItem();
    EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1", "Day No.2 08:00-12:00", "Day No.3"}));

    ClickDay(m_frame, 1, "09:00");
    // The row is empty, so the click closes the popup and is reported with its row. It is the only
    // one counted by the spy, because the clicks on periods do not emit this signal.
    ClickDay(m_frame, 2, "09:00");
    EXPECT_EQ(Popup(), "");
    ASSERT_EQ(emptyClicks.size(), 1);
    EXPECT_EQ(emptyClicks[0][0], 2);
}

TEST_F(ScheduleFrameTest, ShorterLayoutHidesLaterPeriodsUntilTheyAreDropped)
{
    m_frame.AddPeriod(0, Period("22:00", "06:00"));
    m_frame.AddPeriod(1, Period("13:00", "17:00"));
    // With one day left, row 1 turns into the optional row and shows only the end of the night.
    // The period of day 1 is still stored, and comes back when the second day does.
    ShowDays(1);
    EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1 22:00-24:00", "Next day 00:00-06:00"}));
    ShowDays(2);
    EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1 22:00-24:00", "Day No.2 00:00-06:00 13:00-17:00"}));
    // Drops the periods from day 1 on. The end of the night stays on that row because it belongs
    // to day 0.
    m_frame.ReloadTimePeriods(1);
    EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1 22:00-24:00", "Day No.2 00:00-06:00"}));
    m_frame.ResetFrame();
    EXPECT_EQ(ShownDays(m_frame), Texts{});
    EXPECT_EQ(PeriodCount(0), 0U);
}

TEST_F(ScheduleFrameTest, TemporarySchedulesShowTheDayAfterOnlyWhenANightReachesIt)
{
    m_frame.AddPeriod(0, Period("08:00", "12:00"));
    m_frame.AddPeriod(2, Period("22:00", "06:00"));
    // The periods are kept by row, so the first goes to 3 May and the night to 9 May. The dates
    // marked false are days after: 4 May stays hidden, as no night reaches it, and 10 May appears.
    m_frame.OnLoadTemporarySchedule(
        {{{2026, 5, 3}, true}, {{2026, 5, 4}, false}, {{2026, 5, 9}, true}, {{2026, 5, 10}, false}});
    EXPECT_EQ(ShownDays(m_frame),
              (Texts{"2026/05/03 08:00-12:00", "2026/05/09 22:00-24:00", "2026/05/10 00:00-06:00"}));
    EXPECT_FALSE(Find(DayRow(m_frame, 3), "ModBtn").isVisible());

    const QSignalSpy deletions(&m_frame, &ScheduleFrame::SignalDelBtnClicked);
    // The button only reports its row; the frame leaves the deletion to whoever listens.
    Click(DayRow(m_frame, 2), "DelBtn");
    ASSERT_EQ(deletions.size(), 1);
    EXPECT_EQ(deletions[0][0], 2);

    // Return must not delete once the popup has no delete button.
    m_frame.SetTimePopupDelBtnVisible(false);
    ClickDay(m_frame, 0, "09:00");
    PressKey(Find<CScheduleTimeFrame>(m_frame), Qt::Key_Return);
    EXPECT_EQ(PeriodCount(0), 1U);
}

} // namespace
