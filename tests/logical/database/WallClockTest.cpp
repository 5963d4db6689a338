/*
 * Feeds CClockCheck sequences of paired readings, wall clock and time since boot, and checks its
 * verdict at each step and the real time it derives at the end. What matters is how far the wall
 * clock has gained on the time since boot.
 */
#include "logical/database/WallClock.h"

#include "support/SiteTest.h"

using namespace Rollcall;
using namespace Testing;

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::seconds;

constexpr Seconds Hour = 1h;
constexpr Seconds Day = 24h;
constexpr Seconds Year = 365 * Day;

} // namespace

TEST(ClockCheck, TakesAJumpOfMoreThanADayForAWrongClockButNotASuspension)
{
    struct Step
    {
        std::chrono::nanoseconds Wall;      ///< after the first reading
        std::chrono::nanoseconds SinceBoot; ///< the same, as the time since boot counts it
    };
    // A gain of 24 hours is still right, and so is one of 24 h 0.4 s, but 24 h 1 s is wrong. Gains
    // add up: twenty hours twice makes 40, hence "RW". A clock put back is accepted, and its
    // return is not held against it: after -23 h and 0, a gain of 2 h stays right.
    const struct
    {
        const char* Name;
        std::vector<Step> Steps;
        const char* Verdicts; ///< R for right, W for wrong, one a step
        Seconds RealTime;     ///< after the first reading, at the last step
    } cases[] = {
        {"running", {{10s, 10s}}, "R", 10s},
        {"suspended for three days", {{3 * Day, 3 * Day}}, "R", 3 * Day},
        {"a year ahead", {{Year + 10s, 10s}}, "W", 10s},
        {"three months ahead", {{92 * Day + 10s, 10s}}, "W", 10s},
        {"a day ahead and no more", {{Day + 10s, 10s}}, "R", Day + 10s},
        {"a day ahead, the clocks read 0.4 s apart",
         {{Day + 10s, 10s - 400ms}, {Day + 11s, 11s + 400ms}},
         "RR",
         Day + 11s},
        {"a day and a second ahead", {{Day + 11s, 10s}}, "W", 10s},
        {"a year ahead and running on", {{Year + 10s, 10s}, {Year + 70s, 70s}}, "WW", 70s},
        {"a year ahead and put right", {{Year + 10s, 10s}, {Day / 2, 60s}}, "WR", Day / 2},
        {"a year back and put right", {{10s - Year, 10s}, {70s, 70s}}, "RR", 70s},
        {"suspended while a year ahead", {{Year + 10s, 10s}, {Year + 3 * Day, 3 * Day}}, "WW", 3 * Day},
        {"a day ahead in two steps, and a second more", {{Day / 2, 0s}, {Day, 0s}, {Day + 1s, 0s}}, "RRW", 0s},
        {"twenty hours ahead twice", {{20 * Hour + 10s, 10s}, {40 * Hour + 20s, 20s}}, "RW", 20s},
        {"put back ten hours, then on twenty twice",
         {{10s - 10 * Hour, 10s}, {20s + 10 * Hour, 20s}, {30s + 30 * Hour, 30s}},
         "RRW",
         30s},
        {"put back 23 hours, right again, then two hours ahead",
         {{10s - 23 * Hour, 10s}, {20s, 20s}, {30s + 2 * Hour, 30s}},
         "RRR",
         30s + 2 * Hour},
        {"put back 23 hours, right again, then two days ahead",
         {{10s - 23 * Hour, 10s}, {20s, 20s}, {30s + 2 * Day, 30s}},
         "RRW",
         30s},
    };
    const ClockReading first{Seconds(At("2026-03-10 09:00")), 1000s};
    for (const auto& [name, steps, verdicts, realTime] : cases) {
        SCOPED_TRACE(name);
        // Each case needs its own check, because later verdicts depend on the earlier steps.
        CClockCheck check(first);
        std::string seen;
        ClockReading reading;
        for (const Step& step : steps) {
            reading = {first.Wall + step.Wall, first.SinceBoot + step.SinceBoot};
            seen += check.IsRight(reading) ? 'R' : 'W';
        }
        EXPECT_EQ(seen, verdicts);
        // After a wrong verdict, time since boot counts from the first reading: twenty hours ahead
        // twice ends at 20 s. After a right one the wall clock counts, jump included.
        EXPECT_EQ(check.RealTime(reading) - At("2026-03-10 09:00"), realTime.count());
    }
}
