#include "Fondel/TimeUtil.h"

#include <gtest/gtest.h>

using namespace Fondel::TimeUtil;

TEST(TimeUtil, TextsAreLocalTimeAndSurviveTheYear2038)
{
    const struct
    {
        const char* text;
        Fondel::TimeT moment;
    } cases[] = {
        {"1970-01-01 01:00:00", 0},
        {"2026-07-01 02:00:00", 1'782'864'000},
        {"2040-01-01 01:00:00", 2'208'988'800},
        // In turns: days far from a clock change, the day of one and the day after, a day again, and the same day
        // of the month in another year.
        {"2026-03-26 12:00:00", 1'774'522'800},
        {"2026-03-29 01:30:00", 1'774'744'200},
        {"2026-03-30 12:00:00", 1'774'864'800},
        {"2026-04-02 12:00:00", 1'775'124'000},
        {"2026-03-26 23:59:59", 1'774'565'999},
        {"2025-03-26 12:00:00", 1'742'986'800},
    };
    for (const auto& [text, moment] : cases) {
        EXPECT_EQ(StrDatetime2TimeT(text), moment);
        EXPECT_EQ(TimeT2StrDatetime(moment), text);
    }
    EXPECT_EQ(StrDate2TimeT("2026-03-30"), 1'774'821'600);
    EXPECT_EQ(StrTime2TimeT("22:00:30") - StrTime2TimeT("06:00:00"), 16 * 3600 + 30);
    EXPECT_EQ(TimeT2StrTime(StrTime2TimeT("22:00:30")), "22:00:30");
}

TEST(TimeUtil, ASkippedTimeMovesForwardAndARepeatedTimeIsItsFirst)
{
    EXPECT_EQ(TimeT2StrDatetime(StrDatetime2TimeT("2026-03-29 02:30:00")), "2026-03-29 03:30:00");
    EXPECT_EQ(StrDatetime2TimeT("2026-10-25 02:30:00") - StrDatetime2TimeT("2026-10-25 01:30:00"), 3600);
    EXPECT_EQ(StrDatetime2TimeT("2026-10-25 03:00:00") - StrDatetime2TimeT("2026-10-25 01:00:00"), 3 * 3600);
}

TEST(TimeUtil, OnlyRealDatesAndTimesParse)
{
    for (const char* text : {"", "2026-03-10", "2026-02-30 08:00:00", "2026-03-10 24:00:00", "2026-03-10T08:00:00",
                             "2026-3-10 08:00:000", "2026-03-10 08:00:00 "})
        EXPECT_FALSE(ParseDatetime(text)) << text;
}
