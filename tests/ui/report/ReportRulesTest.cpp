/*
 * Checks the rules by which reports turn attendance data into dates, codes, marks, shortened texts
 * and sorted rows. Most tests run a table of cases through one function and name the failing case.
 * The duty marks take the longer way: their cases are stored as attendance details, one day each,
 * and read back as a single month row.
 */
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "support/Company.h"
#include "support/SiteTest.h"
#include "ui/report/ReportFields.h"
#include "ui/report/builders/ReportDataBuilder.h"
#include "ui/report/builders/ReportSources.h"

using namespace Rollcall;
using namespace Testing;

using ReportRules = CSiteTest;

TEST_F(ReportRules, AttendanceMonthsFollowTheirFirstDay)
{
    // A month runs up to the day before the next one begins. If the start day does not exist, the
    // month begins on the first of the following one: start day 30 in February 2026 gives 1 March
    // to 29 March. Only year and month of the given date matter.
    const struct
    {
        QDate Month;
        int StartDate;
        const char* First;
        const char* Last;
    } cases[] = {
        {{2028, 2, 20}, 1, "2028-02-01", "2028-02-29"},  {{2026, 12, 1}, 16, "2026-12-16", "2027-01-15"},
        {{2026, 1, 31}, 31, "2026-01-31", "2026-02-28"}, {{2026, 2, 1}, 30, "2026-03-01", "2026-03-29"},
        {{2026, 4, 30}, 31, "2026-05-01", "2026-05-30"}, {{2028, 1, 5}, 29, "2028-01-29", "2028-02-28"},
    };
    for (const auto& [month, startDate, first, last] : cases) {
        const DayRange range = GetAttendanceMonth(month, startDate);
        EXPECT_EQ(range.First, At(first)) << first;
        EXPECT_EQ(range.Last, At(last)) << last;
    }
}

TEST_F(ReportRules, TheWorstStatusOfADayGivesItsCode)
{
    using enum WorkStatus;
    // Both days belong to the holiday, the last one included: the case on the 9th still gets a
    // holiday code.
    ASSERT_TRUE(CHolidayConfigManager::Instance()->AddHolidayConfig({"Spring", At("2026-03-08"), At("2026-03-09")}));
    // The order of the statuses does not matter, and repeats add nothing. Leave outranks overtime,
    // lateness or leaving early outranks leave, the two together give "L&E", and a missing punch
    // outranks them; a filled check adds "(M)".
    const struct
    {
        std::vector<WorkStatus> Statuses;
        const char* Day;
        const char* Code;
    } cases[] = {
        {{}, "2026-03-07", "WOP"},
        {{Overtime, Overtime}, "2026-03-08", "HOT"},
        {{NoValidPunch, FilledCheckIn}, "2026-03-09", "HA(M)"},
        {{NotRequired, FilledCheckOut}, "2026-03-10", "P(M)"},
        {{OnLeave, Overtime}, "2026-03-10", "LV"},
        {{OnLeave, Late, Late}, "2026-03-10", "LC"},
        {{OnLeave, EarlyLeave}, "2026-03-10", "EL"},
        {{EarlyLeave, Late}, "2026-03-10", "L&E"},
        {{Late, NoValidPunch, EarlyLeave}, "2026-03-10", "A"},
    };
    for (const auto& [statuses, day, code] : cases)
        EXPECT_EQ(CReportDataBuilder::GetDayStatusCode(statuses, At(day)), code);
}

class DutyRanking : public CSiteTest
{
protected:
    CCompany m_company;
};

// Absent, then late or early, lack of time, leave, overtime, normal; a day's two periods add up their flags.
TEST_F(DutyRanking, TheHighestFlagOfADaysPeriodsMarksIt)
{
    using enum WorkStatus;
    // The two ends of one period. A status counts only at the end it belongs to: leaving early at
    // the start or being late at the end marks nothing, as the last case shows.
    struct Side
    {
        WorkStatus Start;
        WorkStatus End;
        int LackOfTime = 0;
    };
    const struct
    {
        const char* Name;
        Side Morning;
        Side Afternoon;
        DutyMark Mark;
    } cases[] = {
        {"absent before late", {Late, Normal}, {NoValidPunch, NoValidPunch}, DutyMark::Absent},
        {"late before lack of time", {Late, Normal}, {Normal, Normal, 60}, DutyMark::LateOrEarly},
        {"early before lack of time", {Normal, Normal, 60}, {Normal, EarlyLeave}, DutyMark::LateOrEarly},
        {"lack of time before leave", {OnLeave, OnLeave}, {Normal, Normal, 60}, DutyMark::LackOfTime},
        {"leave before overtime", {Normal, Overtime}, {OnLeave, OnLeave}, DutyMark::Leave},
        {"overtime before normal", {Normal, Normal}, {Normal, Overtime}, DutyMark::Overtime},
        {"a fill check is normal", {FilledCheckIn, FilledCheckIn}, {FilledCheckOut, FilledCheckOut}, DutyMark::Normal},
        {"statuses of the other side mark nothing",
         {EarlyLeave, Late},
         {FilledCheckOut, FilledCheckIn},
         DutyMark::None},
    };
    const DayRange month{At("2026-03-01"), At("2026-03-31")};
    // Each case gets a day of its own, counted from 1 March, so the cases cannot influence one
    // another. The loop that compares the marks counts in the same order.
    for (int day = 0; const auto& c : cases) {
        const TimeT date = month.Days().at(day++);
        // The two details of a day differ in their period, and their flags are combined into one
        // mark.
        for (const auto& [period, side] : {std::pair("am", c.Morning), std::pair("pm", c.Afternoon)}) {
            AttendanceDetailParam detail{.PersonGUID = "ann",
                                         .DepartmentGUID = "office",
                                         .AttendenceDate = date,
                                         .Period = period,
                                         .StartWorkStatus = side.Start,
                                         .EndWorkStatus = side.End,
                                         .LackOfTime = side.LackOfTime};
            ASSERT_TRUE(CAttendanceDetailManager::AddAttendanceDetail(detail, false));
        }
    }

    std::vector<MonthDutySummaryRow> rows;
    ASSERT_TRUE(CReportDataBuilder::BuildMonthDutySummaryRows(month, {"ann"}, rows));
    // One person gives one row for the whole month; the check also guards the access to rows[0]
    // below.
    ASSERT_EQ(rows.size(), 1U);
    for (int day = 0; const auto& c : cases)
        EXPECT_EQ(rows[0].Days.at(day++), c.Mark) << c.Name;
}

TEST_F(ReportRules, AColumnIsElidedAsEachOfItsTextsIsMeasured)
{
    // Short plain texts are taken without measuring; the others are measured.
    const QString texts[] = {"",
                             "Ann",
                             "Archer, Ann",
                             "Wolfeschlegelsteinhausenbergerdorff",
                             "WWWWWWWWWWWWWWWW",
                             "iiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
                             "Zoë Ångström",
                             QString::fromUtf8("山田太郎山田太郎山田太郎"),
                             "tab\there"};
    // From a width too small for any text to one that takes most short names, so both the quick
    // way and the measured one are used.
    for (const int width : {1, 20, 40, 60, 95, 195}) {
        // One elider serves the texts of a column in turn, so an earlier text must not affect the
        // result for a later one.
        CElider elide(width);
        for (const QString& text : texts)
            EXPECT_EQ(elide(text), Elide(text, width)) << text.toStdString() << " in " << width << " pixels";
    }
    // The loop shows only that the two ways agree. These two lines fix the result itself: a text
    // that fits stays whole, and one that does not ends in an ellipsis.
    EXPECT_EQ(CElider(195)("Archer, Ann"), "Archer, Ann");
    EXPECT_TRUE(CElider(40)("Wolfeschlegelsteinhausenbergerdorff").endsWith(QChar(0x2026)));
}

TEST(ReportRows, AreSortedByTheirKeysAndEqualOnesKeepTheirOrder)
{
    // With the keys 2, 1, 2, 1 the rows b and d come first, then a and c; each pair keeps its
    // earlier order.
    const struct
    {
        const char* name;
        std::vector<int> keys; // of the rows "a", "b", ... in turn
        std::vector<std::string> sorted;
    } cases[] = {
        {"in order already", {1, 2, 3}, {"a", "b", "c"}},
        {"each moved one on", {3, 1, 2}, {"b", "c", "a"}},
        {"reversed", {4, 3, 2, 1}, {"d", "c", "b", "a"}},
        {"equal keys in turns", {2, 1, 2, 1}, {"b", "d", "a", "c"}},
        {"two pairs swapped", {2, 1, 4, 3}, {"b", "a", "d", "c"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rows;
        for (std::size_t row = 0; row < c.keys.size(); ++row)
            rows.push_back(std::string(1, static_cast<char>('a' + row)));
        // The key is found through the row's letter, not its position, so it stays with the row
        // while the rows are moved.
        SortRowsByKey(rows, [&](const std::string& row) { return c.keys[static_cast<std::size_t>(row[0] - 'a')]; });
        EXPECT_EQ(rows, c.sorted) << c.name;
    }
}
