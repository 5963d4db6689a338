/*
 * Fills in missed check-ins and check-outs through the dialog of the process tab, then compares
 * the rows of the list and the stored daily statuses with what the schedule should give. A script
 * handed to Add or Modify runs while the dialog is open; its ClickConfirm saves, and the
 * assertions after the call read the outcome. Statuses depend on the schedule, so tests that check
 * them store shifts, and swipes where needed, before they enter a check. Several use times around
 * midnight, where the date of a check and the day it counts for differ.
 */
#include "ProcessTabFixture.h"

#include "logical/calculation/AttendanceCalculator.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Schedules.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QTest>

namespace Testing {
namespace {

using Rollcall::FillCheckType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class FillCheck : public CProcessTabTest
{
protected:
    // Expects a dialog with both boxes still unticked. A second call would click the boxes again,
    // so later changes in the same dialog go through SetTime alone.
    static void EnterTimes(QDialog& dialog, const QString& in, const QString& out)
    {
        Click(dialog, "checkBox_in");
        Click(dialog, "checkBox_out");
        SetTime(dialog, "dateTimeEdit_begin", in);
        SetTime(dialog, "dateTimeEdit_end", out);
    }

    /// Dan works 23:30 to 07:30 and may check in until 00:30 without being late; Cat works 00:00 to 08:00 and may
    /// check in from 23:00 the evening before.
    static void ScheduleAcrossMidnight()
    {
        // The first element names its type so that the list's element type can be deduced; the
        // second can then be a plain brace list. The person's ID also serves as the ID of the
        // period and of the shift, which keeps the two schedules apart.
        for (const auto& [personID, on, off] : {std::tuple("dan", "23:30", "07:30"), {"cat", "00:00", "08:00"}}) {
            Rollcall::TimePeriodParam period = MakePeriod(personID, on, off);
            // These margins are minutes. 60 before 00:00 opens Cat's check-in at 23:00 on the
            // previous date, and 60 after 23:30 keeps Dan's open until 00:30 on the next one.
            period.BeginSignInTime = period.EndSignInTime = period.BeginSignOutTime = period.EndSignOutTime = 60;
            // Without this allowance a check-in by Dan at 00:15, 45 minutes after 23:30, would not
            // count as punctual.
            period.LateTime = 60;
            ASSERT_TRUE(Rollcall::CTimePeriodManager::Instance()->AddTimePeriod(period));
            // The shift refers to the period just stored, and the arrangement below refers to the
            // shift, so the three are stored in this order. A failed ASSERT returns from this
            // helper alone; the calling test carries on.
            ASSERT_TRUE(Rollcall::CShiftManager::Instance()->AddShift({.ID = personID, .Name = personID},
                                                                      MakeDays(personID, {{personID}})));
            ASSERT_TRUE(Rollcall::CPersonArrangeManager::Instance()->AddPersonArrange({OnShift(personID), personID},
                                                                                      At("2026-03-01")));
        }
    }

    // Ticks the check-in box alone, so one confirmation stores one record. The name is the one
    // shown in the picker, not the person's ID.
    void AddCheckIn(const char* name, const char* time)
    {
        Add([&](QDialog& dialog) {
            Click(dialog, "checkBox_in");
            SetTime(dialog, "dateTimeEdit_begin", time);
            PickPersons(*this, Find(dialog, "lineEdit"), {name});
            ClickConfirm(dialog);
        });
    }
};

TEST_F(FillCheck, ChecksOfANightShiftChangeTheDayOnWhichItBegan)
{
    ASSERT_TRUE(Rollcall::CShiftManager::Instance()->AddShift({.ID = "nights", .Name = "nights"},
                                                              MakeDays("nights", {{"night"}})));
    ASSERT_TRUE(
        Rollcall::CPersonArrangeManager::Instance()->AddPersonArrange({OnShift("nights"), "dan"}, At("2026-03-01")));
    // One confirmation with both boxes ticked stores two records that share the remark.
    Add([&](QDialog& dialog) {
        EnterTimes(dialog, "2026-03-03 22:00", "2026-03-04 06:00");
        PickPersons(*this, Find(dialog, "lineEdit"), {"Dan Dyer"});
        Type(dialog, "textEdit", "card lost");
        ClickConfirm(dialog);
    });
    // The list puts the latest check first, so row 0 is the check-out. Modify below relies on
    // that.
    EXPECT_THAT(Rows(m_list),
                ElementsAre("1004|Dan Dyer|Acme/Plant/Night Crew|Fill Check Out|2026-03-04 06:00:00|card lost",
                            "1004|Dan Dyer|Acme/Plant/Night Crew|Fill Check In|2026-03-03 22:00:00|card lost"));
    // The check-out at 06:00 on the 4th counts for the 3rd, the day on which the shift began. The
    // two numbers are the start and end status; they read 6 and 7 while the filled check-in and
    // check-out are in place.
    EXPECT_THAT(StoredStatuses(), Contains("dan|2026-03-03|6|7"));

    // Row 0 is a check-out, so the fields for a check-in are locked: a record keeps its kind when
    // it is modified.
    Modify(0, [&](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "checkBox_in").isEnabled());
        EXPECT_FALSE(Find(dialog, "dateTimeEdit_begin").isEnabled());
        SetTime(dialog, "dateTimeEdit_end", "2026-03-08 06:00");
        ClickConfirm(dialog);
    });
    EXPECT_THAT(Column(m_list, 4), ElementsAre("2026-03-08 06:00:00", "2026-03-03 22:00:00"));
    // Moving the check-out to the 8th takes it away from the 3rd, whose end status falls back from
    // 7 to 5. The check-in was not touched, so the start status stays at 6.
    EXPECT_THAT(StoredStatuses(), Contains("dan|2026-03-03|6|5"));

    Delete({0, 1}, ImpactQuestion);
    EXPECT_THAT(Rows(m_list), IsEmpty());
    EXPECT_THAT(StoredStatuses(), Contains("dan|2026-03-03|5|5"));
}

TEST_F(FillCheck, ACheckInAcrossMidnightChangesTheDayOfItsPeriod)
{
    ScheduleAcrossMidnight();
    // Both swipes fall at the end of the work that counts for the 5th: Dan's night of the 5th ends
    // at 07:30 on the 6th, Cat's at 08:00 on the 5th.
    StoreSwipe("dan", "2026-03-06 07:30");
    StoreSwipe("cat", "2026-03-05 08:00");
    // Calculates the 5th before any check is filled in, so the change seen afterwards must come
    // from the checks.
    ASSERT_TRUE(Rollcall::CAttendanceCalculator::Instance()->CalcDay(At("2026-03-05")));
    // Sorting by the first column puts cat before dan, which the ordered comparisons below need.
    const auto ofTheFifth = [] {
        return Sql("SELECT PersonGUID, StartWorkStatus, EndWorkStatus FROM AttendanceDetail"
                   " WHERE date(AttendenceDate) = '2026-03-05' AND PersonGUID IN ('cat', 'dan') ORDER BY 1");
    };
    ASSERT_THAT(ofTheFifth(), ElementsAre("cat|5|0", "dan|5|0")) << "the only swipe is also the check-in";

    // Neither check is dated the 5th, yet both belong to it: 00:15 on the 6th is 45 minutes after
    // Dan's start, and 23:50 on the 4th is 10 minutes before Cat's. Recalculating just the date of
    // each check would leave the start status at 5.
    AddCheckIn("Dan Dyer", "2026-03-06 00:15");
    AddCheckIn("Cat Cooper", "2026-03-04 23:50");
    EXPECT_THAT(ofTheFifth(), ElementsAre("cat|6|0", "dan|6|0"));
}

TEST_F(FillCheck, MovingOrDeletingACheckInAcrossMidnightChangesTheDaysAroundBothDates)
{
    ScheduleAcrossMidnight();
    // Gives each person a swipe at the end of work for the 5th and for the 8th, the days between
    // which the check-ins move. The end status is therefore 0 on both days, and the start status
    // alone shows where the check-in counts.
    for (const auto& [personID, swipe] : {std::pair("dan", "2026-03-06 07:30"),
                                          {"dan", "2026-03-09 07:30"},
                                          {"cat", "2026-03-05 08:00"},
                                          {"cat", "2026-03-08 08:00"}})
        StoreSwipe(personID, swipe);
    AddCheckIn("Dan Dyer", "2026-03-06 00:15");
    AddCheckIn("Cat Cooper", "2026-03-04 23:50");
    const auto ofDay = [](const std::string& day) {
        return Sql("SELECT PersonGUID, StartWorkStatus, EndWorkStatus FROM AttendanceDetail"
                   " WHERE date(AttendenceDate) = '" +
                   day + "' AND PersonGUID IN ('cat', 'dan') ORDER BY 1");
    };
    // No explicit calculation precedes this; adding the checks calculated the days around them.
    ASSERT_THAT(ofDay("2026-03-05"), ElementsAre("cat|6|0", "dan|6|0"));
    ASSERT_THAT(ofDay("2026-03-08"), IsEmpty()) << "not calculated yet";

    // Dan's check-in moves into the night that begins on the 8th, Cat's to the evening before the 8th. The days around
    // the new dates (the 6th to the 9th) leave out the 5th.
    for (const auto& [name, time] : {std::pair("Dan Dyer", "2026-03-09 00:15"), {"Cat Cooper", "2026-03-07 23:50"}}) {
        // Reads the names again on each pass, because the first move may reorder the list and a
        // remembered row number could then open the other person's record. Each person has one
        // record here, so the name identifies the row.
        const Texts names = Column(m_list, 1);
        Modify(static_cast<int>(std::ranges::find(names, QString(name)) - names.begin()), [&](QDialog& dialog) {
            SetTime(dialog, "dateTimeEdit_begin", time);
            ClickConfirm(dialog);
        });
    }
    EXPECT_THAT(Column(m_list, 4), testing::UnorderedElementsAre("2026-03-09 00:15:00", "2026-03-07 23:50:00"));
    // The 5th lies outside the days around the new dates, so it returns to 5 only if the days
    // around the old dates are calculated too.
    EXPECT_THAT(ofDay("2026-03-05"), ElementsAre("cat|5|0", "dan|5|0")) << "around the old dates";
    EXPECT_THAT(ofDay("2026-03-08"), ElementsAre("cat|6|0", "dan|6|0")) << "around the new dates";

    Delete({0, 1}, ImpactQuestion);
    EXPECT_THAT(Rows(m_list), IsEmpty());
    EXPECT_THAT(ofDay("2026-03-08"), ElementsAre("cat|5|0", "dan|5|0"));
}

TEST_F(FillCheck, DialogRefusesInOrder)
{
    // Stored directly so that the last refusal has a record to clash with.
    StoreFillCheck({"bob", "office", FillCheckType::CheckOut, At("2026-03-03 17:00")});
    Add([&](QDialog& dialog) {
        // Each step below corrects just the field that was refused last, which brings the next
        // check to light.
        EXPECT_EQ(Refusal(dialog), "checkBox_in: Please select at least one type of fill check.");
        // The clock stands at 2026-03-10, so the limit is the start of 2025-12-10 and this time
        // misses it by one second. Both times are too old, and the begin time is the one reported
        // first.
        EnterTimes(dialog, "2025-12-09 23:59:59", "2025-12-09 23:59:59");
        EXPECT_EQ(Refusal(dialog), "dateTimeEdit_begin: Can not add fill check record before recent 3 months.");
        SetTime(dialog, "dateTimeEdit_begin", "2026-03-03 17:00");
        EXPECT_EQ(Refusal(dialog), "dateTimeEdit_end: Can not add fill check record before recent 3 months.");
        SetTime(dialog, "dateTimeEdit_end", "2026-03-03 17:00");
        EXPECT_EQ(Refusal(dialog), "lineEdit: Please enter a name.");
        // Picking the department takes in its members, Ann and Bob. Bob's check-out is the one
        // that repeats; a check-in at the same moment is no clash, since the hint points at the
        // end time.
        PickPersons(*this, Find(dialog, "lineEdit"), {"Office"});
        EXPECT_EQ(Refusal(dialog), "dateTimeEdit_end: Bob Baker:Repeat Date.");
        // One second of difference is enough to make the check-out a new one.
        SetTime(dialog, "dateTimeEdit_end", "2026-03-03 17:00:01");
        ClickConfirm(dialog);
    });
    // One record stored beforehand plus two persons with two checks each gives 5, so the refused
    // attempts left nothing behind.
    EXPECT_THAT(Sql("SELECT COUNT(*) FROM FillCheck"), ElementsAre("5"));
}

TEST_F(FillCheck, ATimeTypedToItsMinuteHasNoSeconds)
{
    // The 55 seconds must not reach the dialog, which starts at 09:14:00.
    SetClock("2026-03-10 09:14:55");
    Add([&](QDialog& dialog) {
        // Tab moves the focus between widgets only in an active window.
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(Find<QDateTimeEdit>(dialog, "dateTimeEdit_begin").text(), "2026-03-10 09:14:00");
        Click(dialog, "checkBox_in");
        Click(dialog, "checkBox_out");
        // Twelve digits fill year, month, day, hour and minute, and the seconds keep their 00. The
        // first Tab leads from the box clicked last to the begin time, the second on to the end
        // time.
        for (const char* typed : {"202603090855", "202603091730"}) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(dialog.focusWidget(), typed);
        }
        PickPersons(*this, Find(dialog, "lineEdit"), {"Bob Baker"});
        ClickConfirm(dialog);
    });
    Search();
    EXPECT_THAT(Column(m_list, 4), ElementsAre("2026-03-09 17:30:00", "2026-03-09 08:55:00"));
}

TEST_F(FillCheck, AfterThePickTheKeysGoToTheRemark)
{
    Add([&](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        Click(dialog, "checkBox_in");
        SetTime(dialog, "dateTimeEdit_begin", "2026-03-09 08:55");
        PickPersons(*this, Find(dialog, "lineEdit"), {"Bob Baker"});
        // No field is named here: the keys go to whichever widget has the focus after the pick,
        // and the last column of the row below shows that it was the remark.
        QTest::keyClicks(dialog.focusWidget(), "card lost");
        ClickConfirm(dialog);
    });
    Search();
    EXPECT_THAT(Rows(m_list), ElementsAre("1002|Bob Baker|Acme/Office|Fill Check In|2026-03-09 08:55:00|card lost"));
}

TEST_F(FillCheck, ListShowsACheckThatWasStoredAlreadyOnceAndAsItIsStored)
{
    StoreFillCheck({"bob", "office", FillCheckType::CheckOut, At("2026-03-03 06:00"), "first"});
    Search();
    Add([&](QDialog& dialog) {
        // The check-out at 06:00 is in the database already, so the check-in at 22:00 is the one
        // new record.
        EnterTimes(dialog, "2026-03-03 22:00", "2026-03-03 06:00");
        PickPersons(*this, Find(dialog, "lineEdit"), {"Bob Baker"});
        Type(dialog, "textEdit", "second");
        ClickConfirm(dialog);
    });
    // Two rows rather than three, and the one for 06:00 keeps the stored remark "first" instead of
    // the one just typed.
    EXPECT_THAT(Column(m_list, 5), ElementsAre("second", "first"));
}

} // namespace
} // namespace Testing
