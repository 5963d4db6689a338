/*
 * Enters a small company's rules through the pages, lets three days of swipes and their nights
 * pass, and compares lists, report, CSV export and daily form with figures worked out by hand. The
 * order carries the result: the rules come before the first swipes, each day's swipes before the
 * night that collects them, and the two corrections between the first look at the anomalies and
 * the other checks.
 */
#include "Clerk.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// The rows without the indent of their statuses and the unit of their minutes.
Texts Bare(Texts rows)
{
    // simplified() shrinks an indent to one blank, which the replacement then takes away: "|
    // Late|20 min" becomes "|Late|20".
    for (QString& row : rows)
        row = row.simplified().replace("| ", "|").remove(" min");
    return rows;
}

class EndToEnd : public CClerkTest
{
protected:
    /// The Office works 09:00-17:00 less an hour's rest, which makes 420 paid minutes; Dan works 22:00-06:00.
    /// Overtime counts from 45 minutes, the Dock is no check point, and Friday the 6th is a holiday.
    void EnterTheCompanysRules()
    {
        QWidget& basics = OpenSettings("Basic Settings");
        Type(basics, "lineEdit_companyname", "Acme Ltd");
        Click(basics, "pushButton_save");
        QWidget& rules = OpenSettings("Attendance Rules Settings");
        Type(rules, "lineEdit_countOvertimeMin", "45");
        Click(rules, "pushButton_save");
        // While all readers count, the Dock does too; with the box turned over, only the two
        // points added next do.
        Click(OpenSettings("Attendance Check Point Management"), "checkBox");
        AddCheckPoint("Way in", "Gate", "On-Work Checking Point");
        AddCheckPoint("Way out", "Exit", "Off-Work Checking Point");
        AddHoliday("Founders' Day", "2026-03-06");

        AddTimeFrame("Day", "09:00", "17:00", [](QDialog& dialog) {
            // With 5 minutes allowed, Ann's 09:05 is not late, while Bob's 09:20 is late by the
            // full 20.
            Type(dialog, "lineEdit_countLate", "5");
            Click(dialog, "checkBox_rest");
            SetTime(dialog, "timeEdit_restBegin_1", "12:00");
            SetTime(dialog, "timeEdit_restEnd_1", "13:00");
        });
        AddTimeFrame("Night", "22:00", "06:00");
        // The number is the place in the list of time frames, so Day has to be added before Night.
        AddShift("Days", 0);
        AddShift("Nights", 1);
        ScheduleDepartment("Office", "Days");
        SchedulePerson("Dan", "Nights");
    }

    static void WorkFromWednesdayToFriday()
    {
        WriteSwipes("2026-03-04", {"09:05:00,ann,gate", "09:20:00,bob,gate", "17:40:00,bob,exit", "17:50:00,ann,exit",
                                   "21:55:00,dan,gate"});
        ASSERT_TRUE(PassNight("2026-03-05", "SELECT 1 FROM AttendanceDetail"));
        // A night shift spreads over the files of two days: Dan comes on the 4th at 21:55 and
        // leaves on the 5th at 06:00, so his Wednesday is complete only with these swipes.
        WriteSwipes("2026-03-05", {"06:00:00,dan,exit", "08:55:00,bob,gate", "08:58:00,ann,gate", "14:00:00,bob,exit",
                                   "17:05:00,ann,dock", "22:00:00,dan,gate"});
        ASSERT_TRUE(PassNight("2026-03-06", "SELECT 1 FROM AttendanceDetail WHERE AttendenceDate >= '2026-03-05'"));
        WriteSwipes("2026-03-06", {"05:30:00,dan,exit", "09:00:00,ann,gate", "12:00:00,ann,exit"});
        // The holiday is expected to give no detail row, so the query waits for Dan's check-out at
        // 05:30, which belongs to the shift of the 5th.
        ASSERT_TRUE(PassNight("2026-03-07", "SELECT 1 FROM AttendanceDetail WHERE CheckOutTime >= '2026-03-06'"));
    }
};

TEST_F(EndToEnd, ThreeDaysOfANewSiteGiveTheFiguresWorkedOutByHand)
{
    SetClock("2026-03-04 08:00:00");
    WriteSmallRegister();
    StartHost();
    // A failed ASSERT leaves only the helper it stands in; this ends the test as well.
    ASSERT_NO_FATAL_FAILURE(EnterTheCompanysRules());
    ASSERT_NO_FATAL_FAILURE(WorkFromWednesdayToFriday());

    // On Thursday Ann left by the Dock, and Bob went home ill at two.
    EXPECT_THAT(Rows(ListOf(Search("Attendance Anomaly Statistics"))),
                UnorderedElementsAre("2|Bob|Acme/Office|Late|2026-03-04 09:00:00|2026-03-04 09:20:00|20 min",
                                     "1|Ann|Acme/Office|Absentee|2026-03-05 09:00:00|2026-03-05 17:00:00|480 min",
                                     "2|Bob|Acme/Office|Absentee|2026-03-05 14:00:00|2026-03-05 17:00:00|180 min",
                                     "3|Dan|Acme/Plant|Early|2026-03-06 05:30:00|2026-03-06 06:00:00|30 min"));
    AddFillCheckOut("Ann", "2026-03-05 17:00");
    AddLeave("Bob", "2026-03-05 14:00", "2026-03-05 17:00");

    EXPECT_THAT(Column(ListOf(Search("Attendance Anomaly Statistics")), 3), UnorderedElementsAre("Late", "Early"));
    // Ann stayed 50 minutes past 17:00; Bob's 40 are below the 45 from which overtime counts.
    EXPECT_THAT(Rows(ListOf(Search("Work Overtime Query"))),
                ElementsAre("1|Ann|Acme/Office|2026-03-04|50 min|Weekday Overtime"));
    // The days' 5, 6 and 3 swipes make 14, less Ann's at the Dock.
    EXPECT_EQ(Rows(ListOf(Search("Original Record"))).size(), 13U);

    // Minutes late, early, worked, absent, on leave and of overtime.
    const QString ann = "1|Ann|Acme/Office|", bob = "2|Bob|Acme/Office|", dan = "3|Dan|Acme/Plant|";
    const QString days = "|Department Shift Schedule(Days)|Day|", nights = "|Nights|Night|";
    // Work counts only within the time frame and without the rest: Ann's 09:05 to 17:00 is 475 -
    // 60 = 415 minutes, Bob's Thursday from 09:00 to 14:00 is 300 - 60 = 240. Dan has no rest, so
    // 22:00 to 05:30 gives 450.
    const Texts details = {
        ann + "2026-03-04" + days + "Normal|Over Time|2026-03-04 09:05:00|2026-03-04 17:50:00|0|0|415|0|0|50",
        bob + "2026-03-04" + days + "Late|Normal|2026-03-04 09:20:00|2026-03-04 17:40:00|20|0|400|0|0|0",
        dan + "2026-03-04" + nights + "Normal|Normal|2026-03-04 21:55:00|2026-03-05 06:00:00|0|0|480|0|0|0",
        ann + "2026-03-05" + days + "Normal|Fill Check Out|2026-03-05 08:58:00|2026-03-05 17:00:00|0|0|420|0|0|0",
        bob + "2026-03-05" + days + "Normal|Vacate|2026-03-05 08:55:00|2026-03-05 14:00:00|0|0|240|0|180|0",
        dan + "2026-03-05" + nights + "Normal|Early|2026-03-05 22:00:00|2026-03-06 05:30:00|0|30|450|0|0|0",
    };
    QWidget& detailPage = Search("Attendance Detail");
    EXPECT_THAT(Bare(Rows(ListOf(detailPage))), UnorderedElementsAreArray(details));
    // With bars for commas the file's lines read like the list's rows, which works as long as no
    // field holds a comma.
    const QStringList file = QString::fromStdString(Export(detailPage)).trimmed().replace(',', '|').split('\n');
    EXPECT_THAT(Bare({file.begin() + 1, file.end()}), UnorderedElementsAreArray(details));

    // Periods due, attended, late, early, absent, with overtime, and with leave of each main type.
    EXPECT_THAT(Report(Search("Attendance Statistics Summary")),
                ElementsAre(testing::_, "1|Ann|Office|2|2|0|0|0|1|0|0|0", "2|Bob|Office|2|2|1|0|0|0|1|0|0",
                            "3|Dan|Plant|2|2|0|1|0|0|0|0|0"));

    // Hours worked, of overtime, in total, late, early, absent and on leave.
    const auto line = [](const std::string& text) { return testing::Property(&QString::toStdString, HasSubstr(text)); };
    // The same minutes as hours: Ann's 415 and 50 are 06:55 and 00:50, in total 07:45.
    EXPECT_THAT(GenerateForm("Daily Report"),
                IsSupersetOf({line("Acme Ltd"), line("|09:05:00|17:50:00|06:55|00:50|07:45|00:00|00:00|00:00|00:00|"),
                              line("|09:20:00|17:40:00|06:40|00:00|06:40|00:20|00:00|00:00|00:00|"),
                              line("|08:55:00|14:00:00|04:00|00:00|04:00|00:00|00:00|00:00|03:00|"),
                              line("|22:00:00|05:30:00|07:30|00:00|07:30|00:00|00:30|00:00|00:00|")}));
}

} // namespace
} // namespace Testing
