/*
 * Exercises the strip of period buttons that serves a shift frame: its order and paging, the
 * choice of one period, and the placing of that choice on a day. The fixture attaches the strip to
 * a frame with a cycle of two days, and Shown condenses the visible state into one string. Both
 * widgets are shown in the constructor because Shown asks isVisible, which is false for children
 * of a hidden widget.
 */
#include "ui/schedule/TimeFrameStrip.h"

#include "controller/AttendanceManagerDelegate.h"
#include "logical/schedule/ShiftStore.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Company.h"
#include "support/ScheduleEditor.h"
#include "support/Schedules.h"
#include "ui/schedule/FramePeriods.h"

#include <QRegularExpression>
#include <QToolButton>

using namespace Rollcall;
using namespace Testing;

namespace {

class TimeFrameStripTest : public CGuiTest
{
protected:
    TimeFrameStripTest()
    {
        m_strip.AttachFrame(&m_frame);
        ShowCycle(m_frame, CycleUnit::Day, 2);
        m_strip.show();
        m_frame.show();
    }

    void AddTimeFrame(const std::string& id, const std::string& on, const std::string& off)
    {
        const TimePeriodParam period = MakePeriod(id, on, off);
        ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
        m_strip.RefreshShiftFrame(0);
    }

    /// The names on the shown buttons, the checked one starred, between the arrows that can be clicked.
    QString Shown()
    {
        const auto arrow = [this](const char* name, const char* sign) {
            return Find(m_strip, name).isVisible() && Find(m_strip, name).isEnabled() ? sign : "";
        };
        QString shown = arrow("toolButton_L", "<");
        for (const QToolButton* button : m_strip.findChildren<QToolButton*>(QRegularExpression("_tp"))) {
            if (button->isVisible())
                shown += button->text().section(' ', 0, 0) + (button->isChecked() ? "*" : "");
        }
        return shown + arrow("toolButton_R", ">");
    }

    // The strip is declared last and so destroyed first, while the frame attached to it and the
    // company still exist.
    CCompany m_company;
    HalvexGUIToolkit::ScheduleFrame m_frame;
    CTimeFrameStrip m_strip;
};

TEST_F(TimeFrameStripTest, PagesInOrderOfOnDutyTimeAndKeepsTheChoiceWhileItIsInView)
{
    AddTimeFrame("g", "14:00", "20:00");
    AddTimeFrame("a", "07:00", "15:00");
    EXPECT_EQ(Find<QToolButton>(m_strip, "toolButton_tp0").text(), "a 07:00-15:00");
    Click(m_strip, "toolButton_tp1");
    for (const char* id : {"b", "c", "d"})
        AddTimeFrame(id, "09:00", "17:00");
    EXPECT_EQ(Shown(), "abcdg*");

    AddTimeFrame("e", "10:00", "17:00");
    AddTimeFrame("f", "11:00", "17:00");
    // Five buttons fit, and each arrow moves the view by one. The choice belongs to the period,
    // not to the button: b moves from the second place to the first, is lost once it leaves the
    // view and does not return on the way back. A click on the chosen button clears it.
    const std::pair<const char*, const char*> clicks[] = {
        {"toolButton_tp3", "abcd*e>"}, {"toolButton_tp1", "ab*cde>"}, {"toolButton_R", "<b*cdef>"},
        {"toolButton_R", "<cdefg"},    {"toolButton_L", "<bcdef>"},   {"toolButton_tp2", "<bcd*ef>"},
        {"toolButton_L", "abcd*e>"},   {"toolButton_tp3", "abcde>"},
    };
    for (const auto& [button, shown] : clicks) {
        Click(m_strip, button);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(TimeFrameStripTest, PutsTheChosenTimeFrameOnTheDaysOfTheCycleOnly)
{
    EXPECT_TRUE(Find(m_strip, "toolButton_goTF").isVisible());
    EXPECT_FALSE(m_frame.isEnabled());

    AddTimeFrame("night", "22:00", "06:00");
    // Nothing is chosen at this first click, so the first day stays empty. Row 2 is the next day,
    // which takes the tail of the night and lies outside the cycle.
    ClickDay(m_frame, 0);
    Click(m_strip, "toolButton_tp0");
    ClickDay(m_frame, 1);
    ClickDay(m_frame, 2);
    EXPECT_EQ(ShownDays(m_frame), (Texts{"Day No.1", "Day No.2 22:00-24:00", "Next day 00:00-06:00"}));
}

// Neither the shift settings nor the host's service need to tell it.
TEST_F(TimeFrameStripTest, FollowsTheTimeFramesWhoeverStoresThem)
{
    for (const char* id : {"a", "b", "c", "d", "e"})
        AddTimeFrame(id, "09:00", "17:00");
    Click(m_strip, "toolButton_tp4");
    EXPECT_EQ(Shown(), "abcde*");

    corvane::ShiftCreateRequest request{.ShiftName = "Late"};
    request.Periods = {{0, 0, 0, 0, QTime(13, 0), QTime(21, 0), "", "f"}};
    ASSERT_EQ(CAttendanceManagerDelegate().CreateShiftAndArrange(request), corvane::ShiftCreateResult::Created);
    EXPECT_EQ(Shown(), "abcde*>");
    Click(m_strip, "toolButton_R");
    EXPECT_EQ(Shown(), "<bcde*f");

    // b now starts first and moves ahead of a. The view keeps its offset of one, so b drops out on
    // the left. With c deleted five periods remain, and the view returns to the start.
    ASSERT_TRUE(SaveTimeFrame({MakePeriod("b", "08:00", "17:00")}).Stored);
    EXPECT_EQ(Shown(), "<acde*f");
    EXPECT_EQ(Find<QToolButton>(m_strip, "toolButton_tp0").text(), "a 09:00-17:00");

    ASSERT_TRUE(DeleteUnusedTimePeriod("c").Stored);
    EXPECT_EQ(Shown(), "bade*f");
}

} // namespace
