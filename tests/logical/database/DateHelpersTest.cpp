/*
 * Checks date arithmetic by the calendar instead of by counted seconds, then the strict reading of
 * dates and operators. At turns text into a time, while SetZone and SetClock fix the surroundings
 * a case depends on.
 */
#include "logical/database/DateHelpers.h"

#include "support/SiteTest.h"

using namespace Rollcall;
using namespace Testing;
using Fondel::TimeUtil::TimeT2StrDatetime;
using testing::ElementsAre;

TEST(DateHelpers, DaysAreCalendarDaysAcrossClockChanges)
{
    // Where the clocks go forward on 29 March, these midnights lie 47 hours apart; whole 24-hour
    // spans would give 1.
    EXPECT_EQ(DaysBetweenDates("2026-03-30", "2026-03-28"), 2);
    EXPECT_EQ(DaysBetweenDates("2024-02-28", "2024-03-01"), -2);
    EXPECT_THAT(DaysOfRange(At("2026-10-24 17:00"), At("2026-10-26")),
                ElementsAre(At("2026-10-24"), At("2026-10-25"), At("2026-10-26")));
    EXPECT_EQ(EndOfDay(At("2026-03-29")), At("2026-03-29 23:59:59"));
    EXPECT_EQ(CombineDateAndTime(At("2026-01-05 08:30:15"), At("2026-03-29 23:00")), At("2026-03-29 08:30:15"));
}

TEST(DateHelpers, ADayWithoutMidnightStartsAtItsFirstMoment)
{
    SetZone("America/Santiago");
    const TimeT day = NextDay(At("2026-09-05"));
    EXPECT_EQ(TimeT2StrDatetime(day), "2026-09-06 01:00:00");
    // Starting from 01:00, the next day must still begin at midnight and not carry the hour along.
    EXPECT_EQ(TimeT2StrDatetime(NextDay(day)), "2026-09-07 00:00:00");
    EXPECT_EQ(FromQDate(QDate(2026, 9, 6)), day);
}

TEST(DateHelpers, MonthWindowsKeepTheEndOfAMonth)
{
    // A month's last day maps to a last day: 31 May gives 29 February, and 30 April gives 31
    // January, not the 30th.
    const struct
    {
        const char* today;
        const char* threeMonthsAgo;
        const char* twelveMonthsAgo;
    } cases[] = {
        {"2024-03-15 12:00", "2023-12-15", "2023-03-15"},
        {"2024-05-31 12:00", "2024-02-29", "2023-05-31"},
        {"2024-04-30 12:00", "2024-01-31", "2023-04-30"},
        {"2025-02-28 12:00", "2024-11-30", "2024-02-29"},
    };
    for (const auto& window : cases) {
        SetClock(window.today);
        EXPECT_EQ(GetThreeMonthsAgo(), At(window.threeMonthsAgo)) << window.today;
        EXPECT_EQ(GetTwelveMonthsAgo(), At(window.twelveMonthsAgo)) << window.today;
    }
}

TEST(DateHelpers, TextsAreCheckedWhole)
{
    EXPECT_EQ(GetWeekdayOfDate("2000-02-29"), 2);
    for (const char* text : {"2024-1-1", " 2024-01-01", "2024-01-01 00:00:00"})
        EXPECT_EQ(GetWeekdayOfDate(text), -1) << text;
    for (const char* text : {"==", "<>", "> ", "= 1 OR 1 ="})
        EXPECT_FALSE(IsCompareOperator(text)) << text;
}
