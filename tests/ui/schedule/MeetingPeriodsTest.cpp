/*
 * Checks that periods whose sign-in and sign-out windows meet are refused alike by the schedule
 * editor, by the store of shifts and by the store of temporary days. A plan holds one list of
 * period IDs for each day, and the helpers send the same plan to the three places and reduce the
 * answers to comparable values. Further tests follow two open dialogs while a period changes under
 * them, and show that the host's service stores meeting periods without refusing them.
 */
#include "controller/AttendanceManagerDelegate.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/ShiftStore.h"
#include "logical/schedule/TemporaryScheduling.h"
#include "logical/schedule/TimePeriodManager.h"
#include "schedule/ScheduleFrame.h"
#include "support/Company.h"
#include "support/GuiTest.h"
#include "support/ScheduleEditor.h"
#include "support/Schedules.h"
#include "ui/schedule/Refusals.h"
#include "ui/schedule/ShiftConfigDlg.h"
#include "ui/schedule/TemporaryArrangeDlg.h"

#include <QAbstractButton>
#include <QRegularExpression>

namespace Testing {
namespace {

using namespace Rollcall;
using HalvexGUIToolkit::ScheduleFrame;
using testing::ElementsAre;

const QString Conflict =
    "Conflict with other periods, different period's sign in / out effective time can't intersect.";

using Plan = std::vector<std::vector<std::string>>;

// The night's check-out window closes at 07:00 the next morning, when the early period's check-in window opens.
class MeetingPeriods : public CGuiTest
{
protected:
    MeetingPeriods()
    {
        TimePeriodParam night = MakePeriod("night", "22:00", "06:00");
        // Sixty minutes after 06:00 give 07:00. The windows of the night and the early period then
        // merely touch, which already counts as meeting.
        night.EndSignOutTime = 60;
        for (const TimePeriodParam& period :
             {night, MakePeriod("early", "07:00", "07:30"), MakePeriod("office"), MakePeriod("lunch", "12:00", "13:00"),
              MakePeriod("am", "08:00", "12:00"), MakePeriod("pm", "13:00", "17:00")})
            EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
    }

    /// Whether the editor of the shift and temporary-schedule dialogs takes every period of the plan.
    bool EditorTakes(const Plan& plan)
    {
        // A new editor for each plan, with as many days as the plan, so nothing placed for an
        // earlier case can conflict.
        ScheduleFrame frame;
        frame.OnLoadTemplate(ScheduleFrame::DayCycle, static_cast<int>(plan.size()));
        bool takes = true;
        for (int day = 0; day < static_cast<int>(plan.size()); ++day) {
            for (const std::string& id : plan[day])
                takes = frame.AddPeriod(day, MakeTimePeriodView(id)) && takes;
        }
        // Exactly one notice is expected for a refused plan, as the refused plans hold one meeting
        // pair each.
        EXPECT_EQ(TakeNotices(), takes ? Texts() : Texts{Conflict});
        return takes;
    }

    static std::optional<QString> ShiftRefusal(const std::string& name, const Plan& plan)
    {
        // The case's name serves as ID and as name, so the stored shifts can be told apart in the
        // database afterwards.
        const EntryOutcome outcome = SaveShift(
            {{.ID = name, .Name = name, .PeriodCount = static_cast<std::uint16_t>(plan.size())}, MakeDays(name, plan)});
        // The two have to differ: a plan is either stored or refused with a reason, not both and
        // not neither.
        EXPECT_NE(outcome.Stored, outcome.Refusal.has_value());
        return outcome.Refusal ? std::optional(RefusalText(*outcome.Refusal)) : std::nullopt;
    }

    // The name of the case stands in for the person, so the days of one case are not neighbours of
    // another's. The rule is returned, not its wording.
    static std::optional<TemporaryRule> TemporaryRefusal(const std::string& staffID, const Plan& plan)
    {
        TemporaryDays days{.StaffIDs = {staffID}};
        for (std::size_t day = 0; day < plan.size(); ++day) {
            // Day 0 is 10 March 2026 and day 1 the 11th, so days that follow each other in the
            // plan also do so in the calendar.
            const TimeT date = FromQDate(QDate(2026, 3, 10).addDays(static_cast<int>(day)));
            days.Days.push_back({.ArrangeDate = date, .TimePeriodArrange = plan[day]});
        }
        const TemporaryOutcome outcome = SaveTemporaryDays(days);
        EXPECT_NE(outcome.Stored, outcome.Refusal.has_value());
        return outcome.Refusal ? std::optional(outcome.Refusal->Rule) : std::nullopt;
    }

    CCompany m_company;
};

TEST_F(MeetingPeriods, AreRefusedByTheEditorAndByTheStoreOfShiftsAndOfTemporaryDays)
{
    // The last case turns the third one round. Early on day 1 ends long before the night begins,
    // and the night runs into a second day that is empty, so nothing meets.
    const struct
    {
        const char* Name;
        Plan Days;
        bool Meet;
    } cases[] = {
        {"a lunch within the office hours", {{"office", "lunch"}}, true},
        {"a morning and an afternoon an hour apart", {{"am", "pm"}}, false},
        {"a night whose check-out window reaches the next early start", {{"night"}, {"early"}}, true},
        {"a night and the next morning an hour apart", {{"night"}, {"am"}}, false},
        {"an early start and the night that follows it", {{"early", "night"}, {}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The three places have to agree on each plan, so an edit that the editor takes is not
        // turned down later for its periods.
        EXPECT_EQ(EditorTakes(c.Days), !c.Meet);
        EXPECT_EQ(ShiftRefusal(c.Name, c.Days), c.Meet ? std::optional(Conflict) : std::nullopt);
        EXPECT_EQ(TemporaryRefusal(c.Name, c.Days), c.Meet ? std::optional(TemporaryRule::PeriodsApart) : std::nullopt);
    }
    EXPECT_THAT(Sql("SELECT Name FROM ShiftBase ORDER BY 1"),
                ElementsAre("a morning and an afternoon an hour apart", "a night and the next morning an hour apart",
                            "an early start and the night that follows it"));
    // A person may have a row for each day; DISTINCT leaves one for each case. The refused plans
    // must have left no row at all.
    EXPECT_THAT(Sql("SELECT DISTINCT StaffID FROM TempArrange ORDER BY 1"),
                ElementsAre("a morning and an afternoon an hour apart", "a night and the next morning an hour apart",
                            "an early start and the night that follows it"));
}

// A dialog's editor refuses a time frame placed where it meets another, and so does the store when time frames have
// come to meet since they were placed: here another writer lets the morning begin at 06:30, in reach of the night
// before. The shift settings redraw their days at once and drop the morning; the temporary schedule's save is
// refused. Each says so in the editor's words.
TEST_F(MeetingPeriods, AreRefusedByTheShiftSettingsAndTheTemporaryScheduleAsTheyArePlacedAndSaved)
{
    // Chooses a time frame by the name its button begins with. The added space keeps "am" from
    // matching a longer name, and a button that is already checked is not clicked again, so it
    // stays chosen.
    const auto place = [](QWidget& dialog, const QString& timeFrame, int day) {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>(QRegularExpression("^toolButton_tp"))) {
            if (button->text().startsWith(timeFrame + ' ') && !button->isChecked())
                Click(*button);
        }
        // At 20:00 the day is free of the periods used here, so the click lands on an empty place
        // and not on a period.
        ClickDay(dialog, day, "20:00");
    };
    const auto placeTwoDays = [&](QDialog& dialog) {
        Click(dialog, "toolButton_R");
        place(dialog, "night", 0);
        place(dialog, "am", 1);
        // Lunch begins at 12:00, just when the morning ends, and is refused. This is the one
        // notice expected next.
        place(dialog, "lunch", 1);
        EXPECT_EQ(TakeNotices(), Texts{Conflict});
        // Only the last two parts of the row are compared, because the two dialogs label their
        // days differently. The first part is the end of the night placed on the day before.
        EXPECT_EQ(ShownDays(dialog).at(1).section(' ', -2), "00:00-06:00 08:00-12:00");
    };

    ShiftConfigDlg settings(nullptr);
    settings.show();
    Click(settings, "toolButton_add");
    Choose(settings, "comboBox_cycleTimes", "2");
    placeTwoDays(settings);
    TemporaryArrangeDlg temporary({"ann"}, nullptr);
    temporary.show();
    // The schedule now runs from the 10th to the 11th, two days like the shift's cycle.
    SetTime(temporary, "dateEdit_end", "2026-03-11");
    placeTwoDays(temporary);

    // Must come while both plans are unsaved: once a stored plan used these periods, the change
    // would be refused for the overlap. The night reaches to 07:00, half an hour past the new
    // start.
    ASSERT_TRUE(SaveTimeFrame({MakePeriod("am", "06:30", "12:00")}).Stored);
    EXPECT_EQ(TakeNotices(), Texts{Conflict});
    // Only the end of the night is left, so the morning has been taken out of the second day.
    EXPECT_EQ(ShownDays(settings).at(1), "Day No.2 00:00-06:00");
    ClickConfirm(temporary);
    EXPECT_EQ(TakeNotices(), Texts{Conflict});
    EXPECT_TRUE(temporary.isVisible());
    EXPECT_THAT(Sql("SELECT COUNT(*) FROM TempArrange"), ElementsAre("0"));

    // What is saved is the plan as redrawn: the night on day 1 and an empty day 2.
    ClickConfirm(settings);
    EXPECT_EQ(TakeNotices(), Texts{"Save shift successful."});
    EXPECT_THAT(Sql("SELECT SerialNumber, TimePeriod FROM ShiftDetail ORDER BY 1"), ElementsAre("1|night", "2|"));
}

// The host chooses its periods' times; the service stores them as they come.
TEST_F(MeetingPeriods, AreStoredByTheHostsService)
{
    corvane::ShiftCreateRequest request{.ShiftName = "Office"};
    // The IDs are left empty here, and the expected row is put together from the IDs found in the
    // request after the call. Lunch lies within the office hours, a pair that the dialogs would
    // refuse.
    request.Periods = {{0, 0, 0, 0, QTime(9, 0), QTime(17, 0), "", "Office"},
                       {0, 0, 0, 0, QTime(12, 0), QTime(13, 0), "", "Lunch"}};
    ASSERT_EQ(CAttendanceManagerDelegate().CreateShiftAndArrange(request), corvane::ShiftCreateResult::Created);
    EXPECT_THAT(Sql("SELECT SerialNumber, TimePeriod FROM ShiftDetail WHERE SerialNumber = 1"),
                ElementsAre("1|" + request.Periods[0].ID + "," + request.Periods[1].ID));
}

} // namespace
} // namespace Testing
