/*
 * Drives the host through its windows over a few days of March 2026 and checks the stored results
 * where one day or state touches another: nights that run into a weekend, corrections on a free
 * day, a move between departments, a late joining and a person taken out of attendance. Each test
 * calls StartOnWednesday first, writes swipe files, passes the nights in order so that the host
 * collects and calculates the day before, and then reads the rows with DetailsOf. Expected values
 * depend on the schedules made in StartOnWednesday, so a change there touches all tests.
 */
#include "Clerk.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "support/PersonPicker.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The Office works 09:00-17:00 from Monday to Friday, Dan nights from 22:00 to 06:00. Both sides of a period have
/// windows of an hour, so Friday's night takes swipes until 07:00 on Saturday.
class HostCalculation : public CClerkTest
{
protected:
    // Sets the clock and writes the register before the host starts, then enters the schedule
    // through the windows. A non-empty text for persons replaces the persons file of the small
    // register. The order of the later steps matters too: shifts need the time frames, and
    // schedules need the shifts.
    void StartOnWednesday(const std::string& persons = {})
    {
        SetClock("2026-03-04 08:00:00");
        WriteSmallRegister();
        if (!persons.empty())
            WriteFile(SitePath("persons.csv"), persons);
        StartHost();
        Click(OpenSettings("Attendance Check Point Management"), "checkBox");
        // The reader decides what a swipe can be: one at the Gate can begin work and one at the
        // Exit can end it.
        AddCheckPoint("Way in", "Gate", "On-Work Checking Point");
        AddCheckPoint("Way out", "Exit", "Off-Work Checking Point");
        AddTimeFrame("Day", "09:00", "17:00");
        AddTimeFrame("Night", "22:00", "06:00");
        // The number is the position of the time frame in the strip, which is sorted by start: Day
        // at 09:00 is 0 and Night at 22:00 is 1. A frame added later can shift these positions.
        AddShift("Days", 0);
        AddShift("Nights", 1);
        // The Plant gets no schedule of its own, so Dan, who belongs to it, works only by his
        // personal one.
        ScheduleDepartment("Office", "Days");
        SchedulePerson("Dan", "Nights");
    }

    // Gives one line for each result of the person on that day, with the columns joined by a bar:
    // department, the two statuses, check-in, check-out, then the minutes of attendance, absence
    // and overtime. A night belongs to the day on which it begins, so a check-out at 06:04 on
    // Saturday stands in Friday's line.
    static Lines DetailsOf(const std::string& person, const std::string& day)
    {
        // A missing punch is stored as the moment 0.
        return Sql("SELECT DepartmentGUID, StartWorkStatus, EndWorkStatus, iif(CheckInTime < '1970-01-02', '', "
                   "CheckInTime), iif(CheckOutTime < '1970-01-02', '', CheckOutTime), AttendanceDuration, "
                   "AbsenceDuration, OvertimeDuration FROM AttendanceDetail WHERE PersonGUID = '" +
                   person + "' AND date(AttendenceDate) = '" + day + "'");
    }
};

TEST_F(HostCalculation, TheTailOfFridaysNightIsNoWorkOnSaturday)
{
    StartOnWednesday();
    QWidget& rules = OpenSettings("Attendance Rules Settings");
    Click(rules, "checkBox_nonworkdays");
    Click(rules, "pushButton_save");

    // Dan takes a break from 00:30 to 02:09:55 and leaves at 06:04:14; he comes back for two and a half hours.
    WriteSwipes("2026-03-06", {"21:55:00,dan,gate"});
    WriteSwipes("2026-03-07", {"00:30:00,dan,exit", "02:09:55,dan,gate", "06:04:14,dan,exit", "10:00:00,dan,gate",
                               "12:30:00,dan,exit"});
    // The nights pass one by one, and each waits for a result of the day before: the night of the
    // 5th waits for one of the 4th. On the 8th only Dan's weekend work can supply it, as nobody is
    // scheduled on Saturday.
    for (const std::string night : {"2026-03-05", "2026-03-06", "2026-03-07", "2026-03-08"}) {
        const std::string dayBefore = Fondel::TimeUtil::TimeT2StrDate(Rollcall::AddDays(At(night), -1));
        ASSERT_TRUE(PassNight(night, "SELECT 1 FROM AttendanceDetail WHERE AttendenceDate >= '" + dayBefore + "'"));
    }

    // Saturday's work is 10:00 to 12:30, not 02:09:55 to 12:30 (620 minutes), and Friday's night is 480 minutes.
    EXPECT_THAT(DetailsOf("dan", "2026-03-07"),
                ElementsAre("plant|2|2|2026-03-07 10:00:00|2026-03-07 12:30:00|0|0|150"));
    // From 21:55 to 06:04:14 are 489 minutes, but only the 480 of the shift count, and the break
    // is not taken off.
    EXPECT_THAT(DetailsOf("dan", "2026-03-06"),
                ElementsAre("plant|0|0|2026-03-06 21:55:00|2026-03-07 06:04:14|480|0|0"));
    EXPECT_THAT(Rows(ListOf(Search("Work Overtime Query"))),
                ElementsAre("3|Dan|Acme/Plant|2026-03-07|150 min|Weekend Overtime"));
}

// Friday's night takes 06:00 as its check-out, although its window closes at 07:00; Bob's dawn on Monday takes 00:30
// as its check-in, although its window opens at 23:30 on Sunday. What lies outside is weekend work.
TEST_F(HostCalculation, WeekendWorkInsideTheWindowsOfTheNightsAroundIsOvertime)
{
    StartOnWednesday();
    AddTimeFrame("Dawn", "00:30", "08:30");
    AddShift("Dawns", 0); // the strip lists Dawn, the earliest, first
    // Bob's own schedule goes before that of the Office, so his Monday is judged from 00:30 to
    // 08:30 and not from 09:00 to 17:00.
    SchedulePerson("Bob", "Dawns");
    // Saved before the first night passes, so that all days are calculated under the same rule.
    QWidget& rules = OpenSettings("Attendance Rules Settings");
    Click(rules, "checkBox_nonworkdays");
    Click(rules, "pushButton_save");

    WriteSwipes("2026-03-06", {"21:55:00,dan,gate"});
    WriteSwipes("2026-03-07", {"06:00:00,dan,exit", "06:30:00,dan,gate", "14:30:00,dan,exit"});
    WriteSwipes("2026-03-08", {"15:00:00,bob,gate", "23:45:00,bob,exit"});
    WriteSwipes("2026-03-09", {"00:30:00,bob,gate", "08:30:00,bob,exit"});
    // Goes on to the 10th, because Bob's dawn on Monday the 9th is calculated only in the night
    // after it.
    for (const std::string night :
         {"2026-03-05", "2026-03-06", "2026-03-07", "2026-03-08", "2026-03-09", "2026-03-10"}) {
        const std::string dayBefore = Fondel::TimeUtil::TimeT2StrDate(Rollcall::AddDays(At(night), -1));
        ASSERT_TRUE(PassNight(night, "SELECT 1 FROM AttendanceDetail WHERE AttendenceDate >= '" + dayBefore + "'"));
    }

    EXPECT_THAT(DetailsOf("dan", "2026-03-06"),
                ElementsAre("plant|0|0|2026-03-06 21:55:00|2026-03-07 06:00:00|480|0|0"));
    EXPECT_THAT(DetailsOf("dan", "2026-03-07"),
                ElementsAre("plant|2|2|2026-03-07 06:30:00|2026-03-07 14:30:00|0|0|480"));
    // The check-out at 23:45 already lies in the window of Monday's dawn, yet it closes Sunday's
    // work: 15:00 to 23:45 are 525 minutes.
    EXPECT_THAT(DetailsOf("bob", "2026-03-08"),
                ElementsAre("office|2|2|2026-03-08 15:00:00|2026-03-08 23:45:00|0|0|525"));
    EXPECT_THAT(DetailsOf("bob", "2026-03-09"),
                ElementsAre("office|0|0|2026-03-09 00:30:00|2026-03-09 08:30:00|480|0|0"));
    EXPECT_THAT(Rows(ListOf(Search("Work Overtime Query"))),
                testing::UnorderedElementsAre("3|Dan|Acme/Plant|2026-03-07|480 min|Weekend Overtime",
                                              "2|Bob|Acme/Office|2026-03-08|525 min|Weekend Overtime"));
}

// Ann swipes in on Saturday and is given a fill check out; Bob is given both, in one entry of the fill-check page.
TEST_F(HostCalculation, FillChecksOnASaturdayAreWeekendWork)
{
    StartOnWednesday();
    QWidget& rules = OpenSettings("Attendance Rules Settings");
    Click(rules, "checkBox_nonworkdays");
    Click(rules, "pushButton_save");
    WriteSwipes("2026-03-07", {"09:00:00,ann,gate"});
    // Saturday leaves no result here, as Ann has a single swipe. The wait therefore also accepts a
    // collected swipe; with results alone the night of the 8th would never be seen to pass.
    for (const std::string night : {"2026-03-05", "2026-03-06", "2026-03-07", "2026-03-08"}) {
        const std::string dayBefore = Fondel::TimeUtil::TimeT2StrDate(Rollcall::AddDays(At(night), -1));
        ASSERT_TRUE(PassNight(night, "SELECT 1 FROM OriginalRecord WHERE SwipCardTime >= '" + dayBefore +
                                         "' UNION "
                                         "SELECT 1 FROM AttendanceDetail WHERE AttendenceDate >= '" +
                                         dayBefore + "'"));
    }
    ASSERT_THAT(DetailsOf("ann", "2026-03-07"), IsEmpty()) << "one swipe alone is no work";

    AddFillCheckOut("Ann", "2026-03-07 15:00");
    EnterRecord(OpenFillChecks(), "m_pToolButtonAdd", [&](QDialog& dialog) {
        Click(dialog, "checkBox_in");
        SetTime(dialog, "dateTimeEdit_begin", "2026-03-07 09:00");
        Click(dialog, "checkBox_out");
        SetTime(dialog, "dateTimeEdit_end", "2026-03-07 15:00");
        PickPersons(*this, Find(dialog, "lineEdit"), {"Bob"});
    });

    // No night passes after the entries, so these lines show that a fill check calculates its day
    // at once. Ann's check-in is her swipe and her check-out the entry; 09:00 to 15:00 are 360
    // minutes.
    EXPECT_THAT(DetailsOf("ann", "2026-03-07"),
                ElementsAre("office|2|2|2026-03-07 09:00:00|2026-03-07 15:00:00|0|0|360"));
    EXPECT_THAT(DetailsOf("bob", "2026-03-07"),
                ElementsAre("office|2|2|2026-03-07 09:00:00|2026-03-07 15:00:00|0|0|360"));
    EXPECT_THAT(Rows(ListOf(Search("Work Overtime Query"))),
                testing::UnorderedElementsAre("1|Ann|Acme/Office|2026-03-07|360 min|Weekend Overtime",
                                              "2|Bob|Acme/Office|2026-03-07|360 min|Weekend Overtime"));
}

TEST_F(HostCalculation, ACorrectionBeforeAMoveIsCalculatedForTheFormerDepartmentAndItsSwipesStayOnTheReports)
{
    StartOnWednesday();
    WriteSwipes("2026-03-04", {"09:00:00,bob,gate"});
    // Asks for Bob by name, since a result of somebody else would not show that his is stored.
    ASSERT_TRUE(PassNight("2026-03-05", "SELECT 1 FROM AttendanceDetail WHERE PersonGUID = 'bob'"));
    // A check-in without a check-out earns nothing: the whole day of 480 minutes counts as
    // absence.
    ASSERT_THAT(DetailsOf("bob", "2026-03-04"), ElementsAre("office|0|5|2026-03-04 09:00:00||0|480|0"));

    // Only Bob's department differs from before, so his is the one move that the host has to find.
    WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n"
                                       "ann,office,1,Ann,F,Clerk,2020-01-06\n"
                                       "bob,plant,2,Bob,M,Clerk,2020-01-06\n"
                                       "dan,plant,3,Dan,M,Fitter,2020-01-06\n");
    // The move must be recorded before the correction is entered, or the test would correct a
    // person who still belongs to the Office.
    ASSERT_TRUE(WaitUntil([] { return !Sql("SELECT 1 FROM AdjustDepartRecode").empty(); }));

    // The fill check touches the 3rd to the 5th: the 5th is today, and the 3rd, a day before the Office had its
    // schedule, is judged by the Office that Bob's results of the 4th name, as a day without work.
    TakeNotices();
    AddFillCheckOut("Bob", "2026-03-04 17:00");
    EXPECT_THAT(TakeNotices(), Not(Contains(testing::Property(&QString::toStdString, HasSubstr("not recalculated")))));
    EXPECT_THAT(DetailsOf("bob", "2026-03-03"), IsEmpty());
    // The Plant has no schedule, so 480 minutes under the Office show that the day was judged by
    // the former department.
    EXPECT_THAT(DetailsOf("bob", "2026-03-04"),
                ElementsAre("office|0|7|2026-03-04 09:00:00|2026-03-04 17:00:00|480|0|0"));

    // Collected again, Bob's swipe is filed under the Plant.
    Recalculate("2026-03-04", "2026-03-04");
    ASSERT_THAT(Sql("SELECT DepartmentGUID FROM OriginalRecord WHERE PersonGUID = 'bob'"), ElementsAre("plant"));
    // The swipe now names the Plant, but the result must keep the Office even when the day is
    // calculated anew.
    EXPECT_THAT(DetailsOf("bob", "2026-03-04"),
                ElementsAre("office|0|7|2026-03-04 09:00:00|2026-03-04 17:00:00|480|0|0"));
    // The forms write the day first, so 2026-03-04 appears as 04/03/2026. The bars around the name
    // match it as a whole cell.
    const auto bobsLine = AllOf(HasSubstr("|Bob|"), HasSubstr("|04/03/2026|"), EndsWith("|09:00:00"));
    const auto matches = [](const auto& matcher) { return testing::Property(&QString::toStdString, matcher); };
    EXPECT_THAT(GenerateForm("Daily Report"), Contains(matches(bobsLine)));
    EXPECT_THAT(GenerateForm("Punch Report"), Contains(matches(bobsLine)));
}

TEST_F(HostCalculation, APersonHasNoResultsBeforeJoining)
{
    // Eve joins on the 5th, one day after the host starts, so the 4th is a working day of her
    // department on which she is not yet there.
    StartOnWednesday("id,department_id,job_number,name,gender,designation,joined\n"
                     "ann,office,1,Ann,F,Clerk,2020-01-06\n"
                     "dan,plant,3,Dan,M,Fitter,2020-01-06\n"
                     "eve,office,4,Eve,F,Clerk,2026-03-05\n");
    WriteSwipes("2026-03-04", {"09:00:00,ann,gate", "17:00:00,ann,exit"});
    WriteSwipes("2026-03-05", {"09:00:00,ann,gate", "17:00:00,ann,exit", "09:00:00,eve,gate", "17:00:00,eve,exit"});
    // Waiting for Ann's result proves that the 4th has been calculated; otherwise Eve's missing
    // rows could just mean that the host is not done.
    ASSERT_TRUE(PassNight("2026-03-05", "SELECT 1 FROM AttendanceDetail WHERE PersonGUID = 'ann'"));
    EXPECT_THAT(Sql("SELECT 1 FROM AttendanceDetail WHERE PersonGUID = 'eve' UNION ALL "
                    "SELECT 1 FROM AbnormalStatistics WHERE PersonGUID = 'eve'"),
                IsEmpty());

    ASSERT_TRUE(PassNight("2026-03-06", "SELECT 1 FROM AttendanceDetail WHERE AttendenceDate >= '2026-03-05'"));
    EXPECT_THAT(DetailsOf("eve", "2026-03-05"),
                ElementsAre("office|0|0|2026-03-05 09:00:00|2026-03-05 17:00:00|480|0|0"));
    // Checked again after the second night, which must not add the 4th for her later.
    EXPECT_THAT(DetailsOf("eve", "2026-03-04"), IsEmpty());
}

TEST_F(HostCalculation, ATemporaryDayGivesNoResultsToAPersonOutOfAttendance)
{
    StartOnWednesday();
    // The time frame was entered through the window, so its ID has to be read back. The size is
    // asserted before the first element is taken.
    const Lines day = Sql("SELECT ID FROM TimePeriod WHERE Name = 'Day'");
    ASSERT_THAT(day, testing::SizeIs(1));
    // Friday's day was given to Ann while her attendance was still checked; then it was switched off.
    ASSERT_TRUE(Rollcall::CTempArrangeManager::Instance()->AddTempArrange(
        {.StaffID = "ann", .ArrangeDate = At("2026-03-06"), .TimePeriodArrange = {day.front()}}));
    // Starts from the stored arrangement, so that replacing it changes the attendance flag and
    // keeps the rest.
    Rollcall::PersonArrangeParam ann = Rollcall::CPersonArrangeManager::Instance()->GetPersonArrange("ann");
    ann.StaffID = "ann";
    ann.AttendanceValid = false;
    ASSERT_TRUE(Rollcall::CPersonArrangeManager::Instance()->ReplacePersonArrange(ann));

    LetTimePass("2026-03-07 00:59:00");
    ASSERT_TRUE(PassNight("2026-03-07", "SELECT 1 FROM AttendanceDetail WHERE AttendenceDate >= '2026-03-06'"));
    // Bob has no swipes and is absent for all 480 minutes. His line shows that Friday was
    // calculated, which gives the empty answer for Ann its meaning.
    EXPECT_THAT(DetailsOf("bob", "2026-03-06"), ElementsAre("office|5|5|||0|480|0"));
    EXPECT_THAT(Sql("SELECT 1 FROM AttendanceDetail WHERE PersonGUID = 'ann' UNION ALL "
                    "SELECT 1 FROM AbnormalStatistics WHERE PersonGUID = 'ann'"),
                IsEmpty());
}

} // namespace
} // namespace Testing
