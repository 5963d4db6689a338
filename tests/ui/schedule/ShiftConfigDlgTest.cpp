/*
 * Works the dialog for shifts and time frames through its widgets and checks the lists, the
 * messages and the stored data. The fixture stores its shifts on request, opens the dialog and
 * offers short helpers for pressing, typing and saving. Questions are answered in advance by
 * ExpectQuestion, while notices and field hints are collected afterwards. Where a test must know
 * what was really written, it builds a new manager, which reads the database and not the memory of
 * the shared instance.
 */
#include "ui/schedule/ShiftConfigDlg.h"

#include "controller/ModelMananger.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/ShiftStore.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Company.h"
#include "support/ScheduleEditor.h"
#include "support/Schedules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimeEdit>
#include <QTreeView>

using namespace Rollcall;
using namespace Testing;
using Reply = CUser::Reply;

namespace {

const QString SaveQuestion = "Content changed, will save?";
const QString DeleteQuestion = "Sure delete?";
const QString WriteFailure = "Save failed, the database could not be written.";

// Gives the stored form of a time of day, for comparing with the fields of a time period.
TimeT Time(int hour, int minute)
{
    return FromQTime(QTime(hour, minute));
}

class ShiftConfigDlgTest : public CGuiTest
{
protected:
    // A Monday, so the first day of the weekly shift is a Monday. It lies before the day of the
    // tests, so an edit that reset the start to today would show.
    static TimeT OfficeStart() { return FromQDate(QDate(2026, 3, 2)); }

    /// The weekly shift "Office", in use since OfficeStart, works "am" and "pm" on Monday; the two-day "Rota" begins
    /// with "night".
    static void StoreShifts()
    {
        // The order matters: the strip of buttons follows it, with tp0 for "am", tp1 for "pm" and
        // tp2 for "night".
        for (const TimePeriodParam& period : {MakePeriod("am", "08:00", "12:00"), MakePeriod("pm", "13:00", "17:00"),
                                              MakePeriod("night", "22:00", "06:00")})
            ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
        ASSERT_TRUE(CShiftManager::Instance()->AddShift(
            {.ID = "Office", .Name = "Office", .StartDate = OfficeStart(), .PeriodType = CycleUnit::Week},
            MakeDays("Office", {{"am", "pm"}, {}, {}, {}, {}, {}, {}})));
        // The night runs into the second day, which has no period of its own.
        ASSERT_TRUE(CShiftManager::Instance()->AddShift({.ID = "Rota", .Name = "Rota", .PeriodCount = 2},
                                                        MakeDays("Rota", {{"night"}, {}})));
    }

    void Open()
    {
        // A second call builds the new dialog first and then destroys the old one, so references
        // into the old dialog must not be used after it.
        m_dialog = std::make_unique<ShiftConfigDlg>(nullptr);
        m_dialog->show();
    }

    void Press(const QString& name) { Click(*m_dialog, name); }
    void Enter(const QString& name, const QString& text) { Type(*m_dialog, "lineEdit_" + name, text); }
    QString TextOf(const QString& name) { return Find<QLineEdit>(*m_dialog, "lineEdit_" + name).text(); }
    // Looked up anew at each call, as the rows are shifts on one tab and time frames on the other.
    QTreeView& List() { return Find<QTreeView>(*m_dialog); }
    int CurrentTab() { return Find<QTabBar>(*m_dialog).currentIndex(); }

    void ClickTab(int index)
    {
        QTabBar& bar = Find<QTabBar>(*m_dialog);
        // A real click takes the way of a user, on which the dialog may ask to save and may refuse
        // to leave the tab.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(index).center());
    }

    QString Highlighted()
    {
        // Pending events run first, so a selection that is put back after a refused change is in
        // place when it is read. With nothing selected, value(0) gives an invalid index and the
        // result is an empty string.
        QCoreApplication::processEvents();
        return List().selectionModel()->selectedRows().value(0).data().toString();
    }

    // Also empties the list of notices, so the next check sees only what comes after it. Hints at
    // a field are collected separately with TakeHints.
    Texts Save()
    {
        ClickConfirm(*m_dialog);
        return TakeNotices();
    }

    // Declared before the dialog, so the dialog is destroyed first.
    CCompany m_company;
    std::unique_ptr<ShiftConfigDlg> m_dialog;
};

TEST_F(ShiftConfigDlgTest, EveryFieldOfATimeFrameIsStored)
{
    Open();
    EXPECT_TRUE(Find(*m_dialog, "label_34").isVisible());
    // There is no shift yet, so saving has nothing to do and says nothing.
    EXPECT_EQ(Save(), Texts{});
    ClickTab(ShiftConfigDlg::TimeFrameTab);
    Press("toolButton_add_1");
    EXPECT_EQ(TextOf("timeFrameName"), "New Time Period 1");
    // A new time frame takes its check-in window from the configured attendance rules.
    EXPECT_EQ(TextOf("beforeOn").toInt(),
              CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig().BeforeCheckIn);
    // A new time frame starts with equal times and cannot be saved until one of them is changed.
    EXPECT_EQ(Save(), Texts{"On time can not equal to off time."});

    EXPECT_FALSE(Find(*m_dialog, "timeEdit_restEnd_3").isEnabled());
    Press("checkBox_rest");
    Press("checkBox_hour");
    // The night crosses midnight, with one rest before it and two after, so a rest at 01:00 has to
    // be understood as lying within 22:00 to 06:00.
    const std::pair<const char*, const char*> times[] = {
        {"onDuty", "22:00"},      {"offDuty", "06:00"},   {"restBegin_1", "23:00"}, {"restEnd_1", "23:10"},
        {"restBegin_2", "01:00"}, {"restEnd_2", "01:20"}, {"restBegin_3", "04:00"}, {"restEnd_3", "04:30"}};
    for (const auto& [name, time] : times)
        SetTime(*m_dialog, QString("timeEdit_") + name, time);
    // Three of these are not stored as typed: the name loses its blanks, the rate 1.255 becomes
    // 1.25, and the empty minimum is refused until it is filled.
    const std::pair<const char*, const char*> texts[] = {
        {"timeFrameName", " Night "}, {"beforeOn", "31"}, {"afterOn", "32"},   {"beforeOff", "33"},
        {"afterOff", "34"},           {"countLate", "5"}, {"countEarly", "6"}, {"timeRate", "1.255"},
        {"timeUnit", "15"},           {"least", ""}};
    for (const auto& [name, text] : texts)
        Enter(name, text);
    EXPECT_EQ(Save(), Texts{});
    // An empty field is reported by a hint at the field itself and not by a notice.
    EXPECT_EQ(TakeHints(), Texts{"lineEdit_least: Input cannot be empty."});

    Enter("least", "400");
    // Without a required check-out the field for leaving early is disabled, yet the 6 typed before
    // is still stored, as the expected record shows.
    Press("checkBox_mustOut");
    EXPECT_FALSE(Find(*m_dialog, "lineEdit_countEarly").isEnabled());
    EXPECT_EQ(Save(), Texts{"Save time frame successful."});
    EXPECT_EQ(Rows(List()), Texts{"Night"});

    const CTimePeriodManager restarted;
    const TimePeriodBrief brief = restarted.GetAllTimePeriods().at(0);
    // ID and AddSerial are given by the store, so they are taken from what was read; the other
    // values come from the entries above.
    const TimePeriodParam expected{.ID = brief.ID,
                                   .Name = "Night",
                                   .AddSerial = brief.AddSerial,
                                   .OnTime = Time(22, 0),
                                   .OffTime = Time(6, 0),
                                   .BeginSignInTime = 31,
                                   .EndSignInTime = 32,
                                   .BeginSignOutTime = 33,
                                   .EndSignOutTime = 34,
                                   .LateTime = 5,
                                   .LeaveEarlyTime = 6,
                                   .BeginNoSalaryPeriod1 = Time(23, 0),
                                   .EndNoSalaryPeriod1 = Time(23, 10),
                                   .BeginNoSalaryPeriod2 = Time(1, 0),
                                   .EndNoSalaryPeriod2 = Time(1, 20),
                                   .BeginNoSalaryPeriod3 = Time(4, 0),
                                   .EndNoSalaryPeriod3 = Time(4, 30),
                                   .MustSignIn = true,
                                   .MustSignOut = false,
                                   .NoSalaryPeriodValid = true,
                                   .EnableHourlyPay = true,
                                   .LeastOnMinutes = 400,
                                   .RoundingUnit = 15,
                                   .TimeRate = 1.25F};
    EXPECT_EQ(restarted.GetTimePeriod(brief.ID), expected);

    Open();
    ClickTab(ShiftConfigDlg::TimeFrameTab);
    // Saved again without a change, the record has to come through the widgets unaltered,
    // including the rate and the rests. The message is now the one for a modification.
    EXPECT_EQ(Save(), Texts{"Save time frame successful. Modify take effect from today."});
    EXPECT_EQ(CTimePeriodManager().GetTimePeriod(brief.ID), expected);
}

TEST_F(ShiftConfigDlgTest, ANumberTypedPastItsRangeIsKeptAndRefusedAtSaveAtItsField)
{
    Open();
    ClickTab(ShiftConfigDlg::TimeFrameTab);
    Press("toolButton_add_1");
    SetTime(*m_dialog, "timeEdit_onDuty", "08:00");
    SetTime(*m_dialog, "timeEdit_offDuty", "17:00");
    Press("checkBox_hour");
    const struct
    {
        const char* field;
        const char* typed;
        const char* range;
        const char* corrected;
    } numbers[] = {
        {"least", "4800", "0 to 1440", "480"},
        {"afterOn", "9999", "0 to 1440", "30"},
        {"timeRate", "12", "0.00 to 10.00", "1.5"},
        {"timeUnit", "14400", "1 to 1440", "15"},
    };
    // All four wrong numbers are typed before the first save, so a save stops at the first one
    // that is still wrong.
    for (const auto& [field, typed, range, corrected] : numbers)
        Enter(field, typed);
    // The table is in the order in which the fields are checked. The first save names "least" for
    // 4800; once that is 480, the second names "afterOn" for 9999, and so on.
    for (const auto& [field, typed, range, corrected] : numbers) {
        // The text stays as typed and is not cut to fit the range, so the user can see what was
        // refused.
        EXPECT_EQ(TextOf(field), typed);
        EXPECT_EQ(Save(), Texts{});
        EXPECT_EQ(
            TakeHints(),
            Texts{QString("lineEdit_%1: Save failed, the number should be within the range %2.").arg(field, range)});
        EXPECT_TRUE(Find(*m_dialog, QString("lineEdit_") + field).hasFocus()) << field;
        // Nothing may be stored while one number is still wrong, not even the fields that are
        // right.
        EXPECT_THAT(CTimePeriodManager().GetAllTimePeriods(), testing::IsEmpty());
        Enter(field, corrected);
    }
    EXPECT_EQ(Save(), Texts{"Save time frame successful."});
    const TimePeriodParam stored =
        CTimePeriodManager().GetTimePeriod(CTimePeriodManager().GetAllTimePeriods().at(0).ID);
    EXPECT_EQ(std::tuple(stored.LeastOnMinutes, stored.EndSignInTime, stored.TimeRate, stored.RoundingUnit),
              std::tuple(480, 30, 1.5F, 15));
}

TEST_F(ShiftConfigDlgTest, ANumberStoredPastItsRangeDoesNotStopTheTimeFrameBeingSaved)
{
    // As the host's service may store it, in a field that is disabled while no check-in is required.
    TimePeriodParam period = MakePeriod("am", "08:00", "12:00");
    // 2000 is more than the 1440 minutes that the dialog allows for such windows.
    std::tie(period.MustSignIn, period.BeginSignInTime) = std::tuple(false, 2000);
    ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
    Open();
    ClickTab(ShiftConfigDlg::TimeFrameTab);
    // Gives the save a real change, made in a field other than the one with the large number.
    Enter("timeFrameName", "Morning");
    EXPECT_EQ(Save(), Texts{"Save time frame successful. Modify take effect from today."});
    // The number comes back as it was stored: it is neither refused nor cut to the range.
    EXPECT_EQ(CTimePeriodManager().GetTimePeriod("am").BeginSignInTime, 2000);
}

TEST_F(ShiftConfigDlgTest, EveryTimeOfATimeFrameTakesATimeTypedAfterAClick)
{
    Open();
    ClickTab(ShiftConfigDlg::TimeFrameTab);
    Press("toolButton_add_1");
    Press("checkBox_rest");
    const struct
    {
        const char* field;
        const char* typed;
        const char* shown;
    } times[] = {
        {"onDuty", "0800", "08:00"},      {"offDuty", "1730", "17:30"},     {"restBegin_1", "1200", "12:00"},
        {"restEnd_1", "1245", "12:45"},   {"restBegin_2", "1500", "15:00"}, {"restEnd_2", "1510", "15:10"},
        {"restBegin_3", "1600", "16:00"}, {"restEnd_3", "1605", "16:05"},
    };
    for (const auto& [field, typed, shown] : times) {
        auto& edit = Find<QTimeEdit>(*m_dialog, QString("timeEdit_") + field);
        auto& line = Find<QLineEdit>(edit);
        // Two pixels from the left edge the click falls on the hours. The four digits then have to
        // move on to the minutes by themselves, so "0800" gives 08:00.
        QTest::mouseClick(&line, Qt::LeftButton, {}, QPoint(2, line.height() / 2));
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.time().toString("HH:mm"), shown) << field;
    }
}

TEST_F(ShiftConfigDlgTest, AShiftIsBuiltByClickingTimeFramesOntoItsDays)
{
    StoreShifts();
    Open();
    EXPECT_EQ(Find<QComboBox>(*m_dialog, "comboBox_cycleTimes").count(), 2) << "the first shift is weekly";

    Press("toolButton_add");
    EXPECT_EQ(Rows(List()), (Texts{"Office", "Rota", "New Shift"}));
    EXPECT_EQ(ShownDays(*m_dialog), Texts{"Day No.1"});
    // Ten days leave room for a placement on the last one, index 9.
    Choose(*m_dialog, "comboBox_cycleTimes", "10");
    Press("toolButton_tp1");
    for (const int day : {0, 1, 9})
        ClickDay(*m_dialog, day);
    Press("toolButton_tp0");
    // At 03:00 the day is free, so the click places "am" beside "pm". The place clicked does not
    // set the time, which comes from the time frame.
    ClickDay(*m_dialog, 0, "03:00");

    EXPECT_FALSE(Find(*m_dialog, "toolButton_deleteSelected").isEnabled());
    // At 14:00 the click meets "pm", which runs from 13:00 to 17:00, and so selects it and places
    // nothing.
    ClickDay(*m_dialog, 1, "14:00");
    Press("toolButton_deleteSelected");
    ClickDay(*m_dialog, 2, "03:00");
    Press("toolButton_tp1");
    ClickDay(*m_dialog, 2, "03:00");
    // The button of the day selects all that is on it, so one deletion removes both periods.
    Click(DayRow(*m_dialog, 2), "DayBtn");
    Press("toolButton_deleteSelected");
    EXPECT_FALSE(Find(*m_dialog, "toolButton_deleteSelected").isEnabled());
    // The change of cycle drops the "pm" on the tenth day, although the fourteen days of two weeks
    // would have room for it; the stored days below are empty there.
    Choose(*m_dialog, "comboBox_cycleUnit", "Week");
    Choose(*m_dialog, "comboBox_cycleTimes", "2");
    EXPECT_EQ(Save(), Texts{"Save shift successful."});
    // The row read "New Shift" while it was unsaved and takes the numbered name from the field
    // when it is stored.
    EXPECT_EQ(Rows(List()), (Texts{"Office", "Rota", "New Shift 1"}));

    const CShiftManager restarted;
    const std::string id = restarted.GetAllShifts().at(2).second;
    const ShiftParam stored = restarted.GetShiftMap().at(id);
    std::vector<std::vector<std::string>> days(14);
    // Periods are stored in the order of placing, not of time: "pm" was clicked first.
    days[0] = {"pm", "am"};
    EXPECT_EQ(stored.Details, MakeDays(id, days));
    EXPECT_EQ(stored.Base.PeriodType, CycleUnit::Week);
    EXPECT_EQ(stored.Base.PeriodCount, 2);
    EXPECT_EQ(stored.Base.StartDate, Today()) << "a new shift starts today";
    EXPECT_FALSE(Find(*m_dialog, "dateEdit_startUsing").isVisible());

    Press("toolButton_CleanAll");
    Choose(*m_dialog, "comboBox_cycleUnit", "Month");
    EXPECT_EQ(Save(), Texts{"Save shift successful. Modify take effect from today."});
    // A month has 31 days in the store, and the cleared ones are kept as empty days.
    EXPECT_EQ(CShiftManager().GetShiftMap().at(id).Details, MakeDays(id, std::vector<std::vector<std::string>>(31)));

    Press("toolButton_add");
    EXPECT_EQ(TextOf("shiftName"), "New Shift 2");
}

TEST_F(ShiftConfigDlgTest, LeavingAnEditAsksWhetherToSaveIt)
{
    StoreShifts();
    Open();
    // The name of the other shift, so the save that follows is bound to be refused.
    Enter("shiftName", "Rota");
    ExpectQuestion(SaveQuestion, true);
    ClickItem(List(), "Rota");
    EXPECT_EQ(TakeHints(), Texts{"lineEdit_shiftName: Name already exists."});
    // As the save failed, the selection goes back to the row being edited, although another row
    // was clicked.
    EXPECT_EQ(Highlighted(), "Office");
    ExpectQuestion(SaveQuestion, true);
    ClickTab(ShiftConfigDlg::TimeFrameTab);
    EXPECT_EQ(CurrentTab(), ShiftConfigDlg::ShiftTab);

    Enter("shiftName", "Desk");
    ExpectQuestion(SaveQuestion, true);
    ClickItem(List(), "Rota");
    EXPECT_EQ(Rows(List()), (Texts{"Desk", "Rota"}));
    EXPECT_EQ(Highlighted(), "Rota");
    // A save made on the way out stays silent; the message of success belongs to the confirm
    // button.
    EXPECT_EQ(TakeNotices(), Texts{});
    EXPECT_EQ(CShiftManager().GetShiftMap().at("Office").Base.StartDate, OfficeStart()) << "an edit keeps the start";

    // Empties "Rota" on the screen only. After the answer "no", going to the other tab and back
    // has to show the stored night again.
    Press("toolButton_CleanAll");
    ExpectQuestion(SaveQuestion, false);
    ClickTab(ShiftConfigDlg::TimeFrameTab);
    ClickTab(ShiftConfigDlg::ShiftTab);
    EXPECT_EQ(ShownDays(*m_dialog), (Texts{"Day No.1 22:00-24:00", "Day No.2 00:00-06:00"}));

    Press("toolButton_add");
    ExpectQuestion(SaveQuestion, false);
    ClickItem(List(), "Desk");
    // Leaving a new shift without saving removes its row as well.
    EXPECT_EQ(Rows(List()), (Texts{"Desk", "Rota"}));
    EXPECT_EQ(Highlighted(), "Desk");
    EXPECT_EQ(TextOf("shiftName"), "Desk");
}

TEST_F(ShiftConfigDlgTest, DismissingTheSaveQuestionGoesBackToTheEditAsTyped)
{
    StoreShifts();
    // Escape and the close button answer neither yes nor no. Each is tried in a round of its own,
    // which ends by saving a time frame under the name given here.
    const std::pair<Reply, const char*> replies[] = {{Reply::Escape, "Early"}, {Reply::CloseButton, "Late"}};
    Texts timeFrames = {"am", "pm", "night"};
    // The unsaved row shows the bare title without a number, below the stored time frames.
    const auto withTheNewOne = [&] {
        Texts rows = timeFrames;
        rows.push_back("New Time Period");
        return rows;
    };
    for (const auto& [reply, name] : replies) {
        Open();
        Enter("shiftName", "Desk");
        ExpectQuestion(SaveQuestion, reply);
        ClickItem(List(), "Rota");
        EXPECT_EQ(Highlighted(), "Office");
        EXPECT_EQ(TextOf("shiftName"), "Desk");

        ExpectQuestion(SaveQuestion, false);
        ClickTab(ShiftConfigDlg::TimeFrameTab);
        Press("toolButton_add_1");
        Enter("timeFrameName", name);
        // Taken within the round, as the next Open replaces the dialog that owns it.
        auto& onDuty = Find<QTimeEdit>(*m_dialog, "timeEdit_onDuty");
        QTest::mouseClick(&Find<QLineEdit>(onDuty), Qt::LeftButton, {}, QPoint(2, onDuty.height() / 2));
        QTest::keyClicks(&onDuty, "0630");
        // Three ways of leaving the edit: closing the dialog, changing the tab and adding another
        // time frame. The dismissed question has to stop all of them.
        const std::function<void()> ways[] = {[this] { ClickCancel(*m_dialog); },
                                              [this] { ClickTab(ShiftConfigDlg::ShiftTab); },
                                              [this] { Press("toolButton_add_1"); }};
        for (const auto& leave : ways) {
            ExpectQuestion(SaveQuestion, reply);
            leave();
            EXPECT_TRUE(m_dialog->isVisible());
            EXPECT_EQ(CurrentTab(), ShiftConfigDlg::TimeFrameTab);
            EXPECT_EQ(Rows(List()), withTheNewOne());
            EXPECT_EQ(TextOf("timeFrameName"), name);
            EXPECT_EQ(onDuty.time(), QTime(6, 30));
        }
        // The same edit is now saved on closing. It can be stored because 06:30 differs from the
        // off time, which was left as it was.
        ExpectQuestion(SaveQuestion, true);
        ClickCancel(*m_dialog);
        EXPECT_FALSE(m_dialog->isVisible()) << testing::PrintToString(TakeHints());
        // The second round opens with this row already stored, so its expected list is one longer.
        timeFrames.push_back(name);
    }
    // Index 3 is the first time frame added after the three of StoreShifts.
    EXPECT_EQ(CTimePeriodManager().GetTimePeriod(CTimePeriodManager().GetAllTimePeriods().at(3).ID).OnTime,
              Time(6, 30));
    // Still two shifts: the renaming to "Desk" was dropped in both rounds.
    EXPECT_EQ(CShiftManager().GetAllShifts().size(), 2U);
}

TEST_F(ShiftConfigDlgTest, NoWayOfClosingLeavesAnUnsavedRowInTheSharedList)
{
    const std::function<void()> ways[] = {[this] { ClickCancel(*m_dialog); }, [this] { m_dialog->close(); },
                                          [this] { PressKey(*m_dialog, Qt::Key_Escape); }};
    for (const auto& close : ways) {
        Open();
        ClickTab(ShiftConfigDlg::TimeFrameTab);
        Press("toolButton_add_1");
        // The new time frame has equal times, so the answer "yes" leads to a refused save and the
        // dialog has to stay open.
        ExpectQuestion(SaveQuestion, true);
        close();
        EXPECT_TRUE(m_dialog->isVisible()) << "its times are refused";

        ExpectQuestion(SaveQuestion, false);
        close();
        EXPECT_FALSE(m_dialog->isVisible());
        // The model is shared and outlives the dialog, so a row left behind would show up wherever
        // it is used.
        EXPECT_EQ(CModelMananger::Instance()->GetTimePeriodModel()->rowCount(), 0);
    }
}

TEST_F(ShiftConfigDlgTest, AChangedTimeFrameShowsInTheShiftUnlessItOverlaps)
{
    StoreShifts();
    Open();
    ClickTab(ShiftConfigDlg::TimeFrameTab);
    ClickItem(List(), "am");
    // The morning would end at 13:00, just when "pm" begins. Both are on the Monday of "Office",
    // and touching counts as overlap.
    SetTime(*m_dialog, "timeEdit_offDuty", "13:00");
    EXPECT_EQ(Save(), Texts{"Modify time period failed, there is overlap with the other period of time in shift or "
                            "temporary schedule."});

    // Half an hour is left before "pm", so this time can be saved, here by leaving the tab.
    SetTime(*m_dialog, "timeEdit_offDuty", "12:30");
    ExpectQuestion(SaveQuestion, true);
    ClickTab(ShiftConfigDlg::ShiftTab);
    EXPECT_EQ(ShownDays(*m_dialog).at(0), "Mon 08:00-12:30 13:00-17:00");
    EXPECT_EQ(Find<QAbstractButton>(*m_dialog, "toolButton_tp0").text(), "am 08:00-12:30");
}

// Another writer's change shows too, and an unsaved placement on the shift stays.
TEST_F(ShiftConfigDlgTest, TheShiftAndTheStripFollowATimeFrameChangedElsewhere)
{
    StoreShifts();
    Open();
    ClickItem(List(), "Office");
    Click(*m_dialog, "toolButton_tp2");
    // Puts the night on Tuesday without saving it; this is the placement that has to survive.
    ClickDay(*m_dialog, 1);
    // Goes straight to the store and not through the dialog, under the same ID "pm".
    ASSERT_TRUE(SaveTimeFrame({MakePeriod("pm", "13:00", "16:30")}).Stored);
    EXPECT_EQ(ShownDays(*m_dialog).at(0), "Mon 08:00-12:00 13:00-16:30");
    EXPECT_EQ(ShownDays(*m_dialog).at(1), "Tue 22:00-24:00");
    EXPECT_EQ(Find<QAbstractButton>(*m_dialog, "toolButton_tp1").text(), "pm 13:00-16:30");
}

TEST_F(ShiftConfigDlgTest, OnlyWhatIsNotInUseIsDeleted)
{
    StoreShifts();
    // Ann is on "Office", which puts that shift in use; "Rota" stays free.
    ASSERT_TRUE(CPersonArrangeManager::Instance()->ReplacePersonArrange({OnShift("Office"), "ann"}));
    Open();
    // "Office" is selected on opening. A shift in use is refused at once, without the question
    // whether to delete it.
    Press("toolButton_remove");
    EXPECT_EQ(TakeNotices(), Texts{"Delete failed, can not delete shift in use."});

    ClickItem(List(), "Rota");
    // Chooses "night" in the strip and leaves it chosen, for the check at the end.
    Press("toolButton_tp2");
    ExpectQuestion(DeleteQuestion, false);
    Press("toolButton_remove");
    ExpectQuestion(DeleteQuestion, true);
    Press("toolButton_remove");
    EXPECT_EQ(Rows(List()), Texts{"Office"});
    EXPECT_EQ(TextOf("shiftName"), "Office");
    EXPECT_FALSE(CShiftManager().HasShift("Rota"));

    ClickTab(ShiftConfigDlg::TimeFrameTab);
    ClickItem(List(), "pm");
    Press("toolButton_remove_1");
    EXPECT_EQ(TakeNotices(), Texts{"Delete failed, can not delete time frame in use."});
    // Only "Rota" used the night, so it can be deleted now that "Rota" is gone. "pm" is still held
    // by "Office".
    ClickItem(List(), "night");
    ExpectQuestion(DeleteQuestion, true);
    Press("toolButton_remove_1");
    EXPECT_FALSE(CTimePeriodManager().HasTimePeriod("night"));

    ClickTab(ShiftConfigDlg::ShiftTab);
    EXPECT_FALSE(Find(*m_dialog, "toolButton_tp2").isVisible());
    // The click has to place nothing, as the chosen time frame no longer exists.
    ClickDay(*m_dialog, 1);
    EXPECT_EQ(ShownDays(*m_dialog).at(1), "Tue") << "the deleted time frame was the chosen one";
}

TEST_F(ShiftConfigDlgTest, AFailingStoreKeepsTheEditAndTheList)
{
    StoreShifts();
    Open();
    Enter("shiftName", "Desk");
    {
        // The fault lasts until the end of the block, so the writes after it succeed again.
        const CDatabaseFault fault(CDatabaseFault::Commit);
        EXPECT_EQ(Save(), Texts{WriteFailure});
    }
    {
        const CDatabaseFault fault(CDatabaseFault::Commit);
        ExpectQuestion(DeleteQuestion, true);
        Press("toolButton_remove");
        EXPECT_EQ(TakeNotices(), Texts{WriteFailure});
    }
    // The failed save left the old name in the list, and the failed deletion left the row.
    EXPECT_EQ(Rows(List()), (Texts{"Office", "Rota"}));

    // The question comes because the edit still counts as unsaved after the failure, and the name
    // typed before it is what gets stored.
    ExpectQuestion(SaveQuestion, true);
    ClickCancel(*m_dialog);
    EXPECT_EQ(CShiftManager().GetShiftName("Office"), "Desk");
}

TEST_F(ShiftConfigDlgTest, TheListHasALimit)
{
    // Fills the store to the limit before the dialog opens, so the first press of the add button
    // is already one too many.
    for (int i = 0; i < MaxTimePeriods; ++i)
        ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod(std::to_string(i))));
    Open();
    ClickTab(ShiftConfigDlg::TimeFrameTab);
    Press("toolButton_add_1");
    EXPECT_EQ(TakeNotices(), Texts{"Up to 32 numbers of time frame can be added."});
    // The refusal has to come before a row is added to the list.
    EXPECT_EQ(List().model()->rowCount(), MaxTimePeriods);
}

} // namespace
