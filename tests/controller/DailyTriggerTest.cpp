/*
 * Feeds one trigger a run of clock readings and checks after each whether the daily time, 01:00,
 * counts as passed.
 */
#include "controller/DailyTrigger.h"

#include "support/Clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Testing::At;

TEST(DailyTrigger, PassesOnceADayWhateverTheClockDoes)
{
    Rollcall::CDailyTrigger trigger(1h, At("2026-03-10 09:00"));
    // The readings share the trigger, so their order matters: 01:00:05 is refused only because
    // 01:00:00 of that day came earlier, and the reading of 2031 must not keep 2026-03-13 from
    // passing.
    const struct
    {
        const char* name;
        const char* time;
        bool passed;
    } readings[] = {
        {"started after the time", "2026-03-10 09:00:01", false},
        {"a second before", "2026-03-11 00:59:59", false},
        {"on the second", "2026-03-11 01:00:00", true},
        {"the same second again", "2026-03-11 01:00:00", false},
        {"put back an hour", "2026-03-11 00:00:01", false},
        {"the time repeats", "2026-03-11 01:00:05", false},
        {"the time was missed", "2026-03-12 03:00:00", true},
        {"a wrong date", "2031-01-01 12:00:00", true},
        {"is corrected", "2026-03-12 12:00:00", false},
        {"and the days go on", "2026-03-13 01:00:00", true},
    };
    for (const auto& [name, time, passed] : readings)
        EXPECT_EQ(trigger.HasPassed(At(time)), passed) << name;
}
