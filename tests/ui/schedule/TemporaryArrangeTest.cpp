/*
 * Drives the dialog for temporary shifts and the schedule dialog of one person with simulated
 * clicks and keys, then compares notices, shown days and stored rows. TemporarySchedules stores
 * two periods and a shift; ScheduleDetails builds on it and holds the dialog under test. Notices
 * and hints pile up while a test runs until it takes them out, and a question or nested dialog is
 * announced before the click that raises it. The expected dates fit a current day of 2026-03-10:
 * days before it are calculated, that day itself is not.
 */
#include "controller/ModelMananger.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Company.h"
#include "support/ScheduleEditor.h"
#include "support/Schedules.h"
#include "ui/schedule/ArrangeDetailDlg.h"
#include "ui/schedule/TemporaryArrangeDlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace Testing {
namespace {

using namespace Rollcall;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char EarlyButton[] = "toolButton_tp0";
constexpr char NightButton[] = "toolButton_tp1";

class TemporarySchedules : public CGuiTest
{
protected:
    TemporarySchedules()
    {
        EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod("Early", "06:00", "14:00")));
        EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod("Night", "22:00", "06:00")));
        EXPECT_TRUE(CShiftManager::Instance()->AddShift({.ID = "Turns", .Name = "Turns", .PeriodCount = 2},
                                                        MakeDays("Turns", {{"Early"}, {"Night"}})));
        CModelMananger::Instance();
    }

    static void Store(const std::string& personID, const std::string& day, const std::string& periodID)
    {
        ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(
            {.StaffID = personID, .ArrangeDate = At(day), .TimePeriodArrange = {periodID}}));
    }

    /// Each stored day of the person as its date and its periods.
    static std::vector<std::string> StoredDays(const std::string& personID)
    {
        // A newly built manager is asked, not the shared Instance() that took the writes. A day
        // stored without periods comes out as its bare date.
        std::vector<std::string> days;
        for (const auto& [day, arrange] : CTempArrangeManager().GetTempArranges(personID)) {
            days.push_back(Fondel::TimeUtil::TimeT2StrDate(day));
            for (const std::string& periodID : arrange.TimePeriodArrange)
                days.back() += " " + periodID;
        }
        return days;
    }

    static std::vector<std::string> CalculatedDays()
    {
        // Sorting by date and person leaves two periods of one person on one day in no fixed
        // order, so such rows have to be compared unordered.
        return Sql("SELECT PersonGUID, date(AttendenceDate), Period FROM AttendanceDetail ORDER BY 2, 1");
    }

    static void Place(QWidget& dialog, const QString& button, int row)
    {
        // A second click on a chosen button takes the choice back, so a button that is already
        // checked is left alone.
        if (!Find<QAbstractButton>(dialog, button).isChecked())
            Click(dialog, button);
        ClickDay(dialog, row, "18:00");
    }

    /// Types over the day of the month, and stays in the field.
    static void TypeDay(const QWidget& dialog, const QString& name, const QString& day)
    {
        auto& edit = Find<QDateEdit>(dialog, name);
        edit.setFocus();
        // With the day section selected the keys replace the day and leave month and year: 08
        // typed over 2026-03-10 gives 2026-03-08.
        edit.setSelectedSection(QDateEdit::DaySection);
        QTest::keyClicks(&edit, day);
    }

    static QString Range(const QWidget& dialog)
    {
        return Find<QDateEdit>(dialog, "dateEdit_begin").text() + " " + Find<QDateEdit>(dialog, "dateEdit_end").text();
    }

    CCompany m_company;
};

TEST_F(TemporarySchedules, EveryPersonGetsEveryDayAndOnlyPastDaysAreCalculated)
{
    TemporaryArrangeDlg dialog({"ann", "bob"}, nullptr);
    dialog.show();
    TypeDay(dialog, "dateEdit_begin", "08");
    // Return has to finish the date edit and no more; if it also confirmed the dialog, days would
    // be stored here.
    PressKey(Find(dialog, "dateEdit_begin"), Qt::Key_Return);
    ASSERT_THAT(StoredDays("bob"), IsEmpty());
    // The range now runs from the 8th to the 10th: row 0 is the 8th, row 2 the 10th, and the 9th
    // stays without a period.
    Place(dialog, EarlyButton, 0);
    Place(dialog, NightButton, 2);
    // The callback runs inside the next dialog, so it is registered before the click that opens
    // it. The refused confirmation leaves the options open, and the callback goes on in the same
    // dialog.
    OnNextDialog([this](QDialog& options) {
        Click(options, "checkBox_freeIn");
        Click(options, "checkBox_smart");
        ClickConfirm(options);
        EXPECT_THAT(TakeNotices(), ElementsAre("Selected time period can not be empty."));
        ClickItem(Find(options, "treeView_noUse"), "Night 22:00-06:00");
        Click(options, "pushButton_add");
        Click(options, "checkBox_smart");
        ClickConfirm(options);
    });
    Click(dialog, "toolButton_as");
    ClickConfirm(dialog);

    EXPECT_THAT(TakeNotices(), ElementsAre("Save successful.", "Add temporary shift successful."));
    EXPECT_THAT(StoredDays("bob"), ElementsAre("2026-03-08 Early", "2026-03-09", "2026-03-10 Night"));
    EXPECT_EQ(CTempArrangeManager().GetTempArranges("ann").at(At("2026-03-10")),
              (TempArrangeParam{.StaffID = "ann",
                                .ArrangeDate = At("2026-03-10"),
                                .FreeSignIn = true,
                                .TimePeriodArrange = {"Night"},
                                .TimePeriodSmart = {"Night"}}));
    // The 9th has no period to calculate, and the 10th has Night but is not past yet.
    EXPECT_THAT(CalculatedDays(), ElementsAre("ann|2026-03-08|Early", "bob|2026-03-08|Early"));
}

TEST_F(TemporarySchedules, TheRangeIsAtMostAMonthAndStartsWithinTheLastOne)
{
    // Each step starts from the range the one before left behind. After the first, the edit just
    // set wins and the other follows: an end of 31 May pulls the start up to 1 May, and an end of
    // 2 April, before that start, collapses the range to one day. For a start of 31 January 2027 a
    // month later is clamped to 28 February, and the range stops the day before, on the 27th.
    const struct
    {
        const char* edit;
        const char* date;
        const char* range;
    } steps[] = {
        {"dateEdit_begin", "2026-01-29", "2026-02-11 2026-03-10"},
        {"dateEdit_end", "2026-05-31", "2026-05-01 2026-05-31"},
        {"dateEdit_end", "2026-04-02", "2026-04-02 2026-04-02"},
        {"dateEdit_begin", "2027-03-31", "2027-03-31 2027-03-31"},
        {"dateEdit_begin", "2027-01-31", "2027-01-31 2027-02-27"},
    };
    const TemporaryArrangeDlg dialog({"ann"}, nullptr);
    for (const auto& step : steps) {
        SetTime(dialog, step.edit, step.date);
        EXPECT_EQ(Range(dialog), step.range);
    }
    EXPECT_THAT(TakeNotices(),
                ElementsAre("Can not set temporary schedule 1 month ago, date is revised to 2026-02-11."));
}

TEST_F(TemporarySchedules, NeighboursRefuseAndExistingDaysAreReplacedOnlyWhenAgreed)
{
    Store("bob", "2026-03-09", "Night");
    Store("bob", "2026-03-10", "Night");
    Store("bob", "2026-03-12", "Early");
    TemporaryArrangeDlg dialog({"ann", "bob"}, nullptr);
    dialog.show();
    SetTime(dialog, "dateEdit_end", "2026-03-11");

    // Row 0 is the 10th: Early starts at 06:00, just when Bob's Night of the 9th ends. After the
    // cleaning, Night on the 11th ends at 06:00 on the 12th, where his Early begins. Both
    // neighbours lie outside the range and are refused outright, without an offer to replace them.
    Place(dialog, EarlyButton, 0);
    ClickConfirm(dialog);
    Click(dialog, "toolButton_clean");
    Place(dialog, NightButton, 1);
    ClickConfirm(dialog);
    EXPECT_THAT(TakeNotices(),
                ElementsAre("Saving failed, conflict with the existing temporary scheduling of 2026-03-09.",
                            "Saving failed, conflict with the existing temporary scheduling of 2026-03-12."));

    const QString question =
        "Conflict with the existed temporary schedule. The existed temporary schedule will be overlapped. Continue?";
    // With the periods cleaned away, what remains is Bob's stored 10th inside the range, and that
    // leads to a question. No stores nothing, not even for Ann, who has no conflict; yes replaces
    // his Night by an empty day.
    Click(dialog, "toolButton_clean");
    ExpectQuestion(question, false);
    ClickConfirm(dialog);
    EXPECT_THAT(StoredDays("ann"), IsEmpty());
    ExpectQuestion(question, true);
    ClickConfirm(dialog);
    EXPECT_THAT(StoredDays("bob"), ElementsAre("2026-03-09 Night", "2026-03-10", "2026-03-11", "2026-03-12 Early"));
}

TEST_F(TemporarySchedules, AConfirmationIsStoredWholeOrNotAtAll)
{
    TemporaryArrangeDlg dialog({"ann", "bob"}, nullptr);
    dialog.show();
    SetTime(dialog, "dateEdit_begin", "2026-03-09");
    Place(dialog, EarlyButton, 0);
    // The fault moves one step further in each round until a save gets by without meeting it, so
    // the number of writes need not be known. A struck fault has to leave the dialog open for the
    // next try.
    for (int step = 0;; ++step) {
        const CDatabaseFault fault(CDatabaseFault::Write, step);
        ClickConfirm(dialog);
        ASSERT_EQ(dialog.isVisible(), fault.HasStruck());
        if (!fault.HasStruck())
            break;
        // The text depends on whether the fault hits the storing or the calculation of the 9th,
        // the past day in the range. Either way a new manager and the shared one must both find
        // nothing.
        EXPECT_THAT(TakeNotices(), ElementsAre(testing::AnyOf(
                                       "Save failed, the database could not be written.",
                                       "Calculate attendance of 2026-03-09 failed. The change itself was not saved.")));
        EXPECT_THAT(StoredDays("ann"), IsEmpty());
        EXPECT_FALSE(CTempArrangeManager::Instance()->HasTempArrange("ann"));
    }
    EXPECT_THAT(StoredDays("bob"), ElementsAre("2026-03-09 Early", "2026-03-10"));
}

// Eve joins on the 9th: her Sunday is passed over, and a Sunday alone is refused, the dialog staying open.
TEST_F(TemporarySchedules, DaysThatAreNotStoredAreNamedAndASaveOfNoneIsRefused)
{
    corvane::PersonInfo eve = Person("eve", "office", "Eve Evans", "1005");
    eve.JoinDate = At("2026-03-09");
    m_company.PutPerson(eve);
    const char* const passedOver =
        "Temporary shift of Eve Evans on 2026-03-08 was not saved. The person had not joined yet on that day.";
    TemporaryArrangeDlg dialog({"eve"}, nullptr);
    dialog.show();
    SetTime(dialog, "dateEdit_begin", "2026-03-08");
    SetTime(dialog, "dateEdit_end", "2026-03-08");
    Place(dialog, EarlyButton, 0);
    ClickConfirm(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_THAT(TakeNotices(), ElementsAre(QString("No temporary shift was added. ") + passedOver));

    // The range now holds a day that can be stored, so the save goes through. The 9th has no
    // period, yet it is stored as an empty day.
    SetTime(dialog, "dateEdit_end", "2026-03-09");
    ClickConfirm(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_THAT(TakeNotices(), ElementsAre(passedOver, "Add temporary shift successful."));
    EXPECT_THAT(StoredDays("eve"), ElementsAre("2026-03-09"));
}

// Adds the dialog for Ann's own schedule. A test stores what the dialog is to show and then calls
// Open; Tabs and ClickTemporaryTab dereference m_dialog and need that call first. The dialog is
// destroyed before the company of the base class.
class ScheduleDetails : public TemporarySchedules
{
protected:
    ArrangeDetailDlg& Open()
    {
        m_dialog.emplace(StaffDetailInfo{"ann", 1001, "Ann Archer", "Office"}, nullptr).show();
        return *m_dialog;
    }

    QTabWidget& Tabs() { return Find<QTabWidget>(*m_dialog, "tabWidget"); }

    void ClickTemporaryTab()
    {
        QTest::mouseClick(Tabs().tabBar(), Qt::LeftButton, {}, Tabs().tabBar()->tabRect(1).center());
    }

    static PersonArrangeParam Stored() { return CPersonArrangeManager().GetPersonArrange("ann"); }

    const QString m_saveQuestion = "Daily Shift changed, will save?";
    std::optional<ArrangeDetailDlg> m_dialog;
};

TEST_F(ScheduleDetails, TheDepartmentEntryShowsItsScheduleAndLeavesThePersonsDatesAlone)
{
    StoreArrangeOfDepartment("office", OnShift("Turns"));
    ArrangeDetailDlg& dialog = Open();
    Choose(dialog, "comboBox_shift", "Turns");
    SetTime(dialog, "dateEdit_end", "2026-06-30");

    // The department's range fills the same date edits, so Ann's own end of 30 June must be kept
    // aside until her entry is chosen again. The two days of the cycle make three rows, as Night
    // runs on into the next day.
    Choose(dialog, "comboBox_shift", "Department Shift Schedule(Turns)");
    Click(dialog, "checkBox_checkAttendance");
    EXPECT_EQ(Tabs().count(), 1);
    EXPECT_THAT(ShownDays(Find(dialog, "frame_dailyShift")), IsEmpty());
    Click(dialog, "checkBox_checkAttendance");
    EXPECT_EQ(Tabs().count(), 2);
    EXPECT_EQ(Range(dialog), "2026-03-01 2026-12-31");
    EXPECT_THAT(ShownDays(Find(dialog, "frame_dailyShift")), testing::SizeIs(3));

    Choose(dialog, "comboBox_shift", "Turns");
    // Two confirmations give one notice: the second must not report another save.
    ClickConfirm(dialog);
    ClickConfirm(dialog);
    EXPECT_THAT(TakeNotices(), ElementsAre("Save successful."));
    EXPECT_EQ(Stored().ShiftID, "Turns");
    EXPECT_EQ(Stored().EndDate, At("2026-06-30"));
}

TEST_F(ScheduleDetails, AnEditIsSavedOrDiscardedBeforeLeaving)
{
    StoreArrangeOfPerson("ann", OnShift("Turns"));
    ArrangeDetailDlg& dialog = Open();
    // The date is still being typed when Escape comes, yet it counts as an edit and the question
    // appears. Yes runs the ordinary checks, which refuse the stored start of 1 March as past.
    TypeDay(dialog, "dateEdit_end", "05");
    ExpectQuestion(m_saveQuestion, true);
    PressKey(dialog, Qt::Key_Escape);
    EXPECT_THAT(TakeHints(), ElementsAre("dateEdit_begin: Arrange start date can not earlier than today."));

    SetTime(dialog, "dateEdit_begin", "2026-12-10");
    ExpectQuestion(m_saveQuestion, true);
    ClickTemporaryTab();
    EXPECT_THAT(TakeNotices(), ElementsAre("The end date cannot be earlier than the start date."));

    SetTime(dialog, "dateEdit_end", "2026-12-10");
    {
        // The inner block ends the fault before the next steps. The edit is still pending
        // afterwards, as the following question shows.
        const CDatabaseFault fault(CDatabaseFault::Commit);
        ClickConfirm(dialog);
    }
    EXPECT_THAT(TakeNotices(), ElementsAre("Save failed, the database could not be written."));
    EXPECT_TRUE(dialog.isVisible() && Tabs().currentIndex() == 0);

    ExpectQuestion(m_saveQuestion, false);
    ClickTemporaryTab();
    EXPECT_EQ(Tabs().currentIndex(), 1);
    EXPECT_EQ(Range(dialog), "2026-03-01 2026-12-31");
    EXPECT_EQ(Stored().EndDate, At("2026-12-31"));
}

TEST_F(ScheduleDetails, DismissingTheQuestionGoesBackToTheEdit)
{
    StoreArrangeOfPerson("ann", OnShift("Turns"));
    ArrangeDetailDlg& dialog = Open();
    TypeDay(dialog, "dateEdit_end", "05");
    // Dismissing is a third answer beside yes and no: nothing is saved, the typed 5 December
    // stays, and neither the tab change nor Cancel goes ahead.
    for (const CUser::Reply reply : {CUser::Reply::Escape, CUser::Reply::CloseButton}) {
        ExpectQuestion(m_saveQuestion, reply);
        ClickTemporaryTab();
        ExpectQuestion(m_saveQuestion, reply);
        ClickCancel(dialog);
        EXPECT_TRUE(dialog.isVisible() && Tabs().currentIndex() == 0);
        EXPECT_EQ(Range(dialog), "2026-03-01 2026-12-05");
    }
    EXPECT_EQ(Stored().EndDate, At("2026-12-31"));
}

TEST_F(ScheduleDetails, AShiftThatNoLongerExistsIsSavedAsNoSchedule)
{
    StoreArrangeOfPerson("ann", OnShift("gone"));
    ArrangeDetailDlg& dialog = Open();
    // A combo box has index -1 when no entry is selected. Confirming in that state clears both the
    // kind and the ID.
    EXPECT_EQ(Find<QComboBox>(dialog, "comboBox_shift").currentIndex(), -1);
    ClickConfirm(dialog);
    EXPECT_THAT(TakeNotices(), ElementsAre("Save successful."));
    EXPECT_EQ(Stored().ArrangeType, ArrangeKind::None);
    EXPECT_EQ(Stored().ShiftID, "");
}

TEST_F(ScheduleDetails, TemporaryDaysAreListedModifiedAndDeletedWithTheirResults)
{
    // Store calculates nothing, so results found later stem from the dialog. The day in February
    // is stored but not listed. Nights are split at midnight, which gives the 4th the end of one
    // and the start of the next.
    for (const char* day : {"2026-02-27", "2026-03-03", "2026-03-04", "2026-03-09"})
        Store("ann", day, "Night");
    ArrangeDetailDlg& dialog = Open();
    ClickTemporaryTab();
    QWidget& frame = Find(dialog, "frame_tempShift");
    EXPECT_THAT(ShownDays(frame),
                ElementsAre("2026/03/03 22:00-24:00", "2026/03/04 00:00-06:00 22:00-24:00", "2026/03/05 00:00-06:00",
                            "2026/03/09 22:00-24:00", "2026/03/10 00:00-06:00"));

    OnNextDialog([](QDialog& modify) {
        Place(modify, EarlyButton, 0);
        ClickConfirm(modify);
    });
    // Row 3 is 9 March, after the 3rd, 4th and 5th. Early joins the Night already there, and as
    // the day is past both are calculated.
    Click(DayRow(frame, 3), "ModBtn");
    EXPECT_THAT(TakeNotices(), ElementsAre("Modify temporary shift successful."));
    EXPECT_THAT(CalculatedDays(), testing::UnorderedElementsAre("ann|2026-03-09|Night", "ann|2026-03-09|Early"));

    ExpectQuestion("Delete this temporary shift schedule?", true);
    Click(DayRow(frame, 3), "DelBtn");
    EXPECT_THAT(StoredDays("ann"), ElementsAre("2026-02-27 Night", "2026-03-03 Night", "2026-03-04 Night"));
    EXPECT_THAT(CalculatedDays(), IsEmpty());
    EXPECT_THAT(ShownDays(frame), testing::SizeIs(3));
}

TEST_F(ScheduleDetails, AFailedDeletionKeepsTheDayAndItsResults)
{
    Store("ann", "2026-03-09", "Night");
    ArrangeDetailDlg& dialog = Open();
    ClickTemporaryTab();
    QWidget& frame = Find(dialog, "frame_tempShift");
    for (int step = 0;; ++step) {
        // As with saving, the fault advances until a deletion runs through. The two rows that a
        // struck round must keep are the 9th and the tail of its night on the 10th.
        const CDatabaseFault fault(CDatabaseFault::Write, step);
        ExpectQuestion("Delete this temporary shift schedule?", true);
        Click(DayRow(frame, 0), "DelBtn");
        if (!fault.HasStruck())
            break;
        EXPECT_THAT(TakeNotices(), ElementsAre(testing::AnyOf(
                                       "Save failed, the database could not be written.",
                                       "Calculate attendance of 2026-03-09 failed. The change itself was not saved.")));
        EXPECT_THAT(StoredDays("ann"), ElementsAre("2026-03-09 Night"));
        EXPECT_TRUE(CTempArrangeManager::Instance()->HasTempArrange("ann"));
        EXPECT_THAT(ShownDays(frame), testing::SizeIs(2));
    }
    EXPECT_THAT(StoredDays("ann"), IsEmpty());
    EXPECT_THAT(ShownDays(frame), IsEmpty());
}

} // namespace
} // namespace Testing
