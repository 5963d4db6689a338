#include "logical/database/WallClock.h"

#include "support/SiteTest.h"

using namespace Rollcall;
using namespace Testing;

namespace {

constexpr TimeT Hour = 60 * 60;
constexpr TimeT Day = 24 * Hour;
constexpr TimeT Year = 365 * Day;

} // namespace

TEST(ClockCheck, TakesAJumpOfMoreThanADayForAWrongClockButNotASuspension)
{
    struct Step
    {
        TimeT Wall;      ///< seconds after the first reading
        TimeT SinceBoot; ///< the same, as the time since boot counts them
    };
    const struct
    {
        const char* Name;
        std::vector<Step> Steps;
        const char* Verdicts; ///< R for right, W for wrong, one a step
        TimeT RealTime;       ///< after the first reading, at the last step
    } cases[] = {
        {"running", {{10, 10}}, "R", 10},
        {"suspended for three days", {{3 * Day, 3 * Day}}, "R", 3 * Day},
        {"a year ahead", {{Year + 10, 10}}, "W", 10},
        {"three months ahead", {{92 * Day + 10, 10}}, "W", 10},
        {"a day ahead and no more", {{Day + 10, 10}}, "R", Day + 10},
        {"a day and a second ahead", {{Day + 11, 10}}, "W", 10},
        {"a year ahead and running on", {{Year + 10, 10}, {Year + 70, 70}}, "WW", 70},
        {"a year ahead and put right", {{Year + 10, 10}, {Day / 2, 60}}, "WR", Day / 2},
        {"a year back and put right", {{10 - Year, 10}, {70, 70}}, "RR", 70},
        {"suspended while a year ahead", {{Year + 10, 10}, {Year + 3 * Day, 3 * Day}}, "WW", 3 * Day},
        {"a day ahead in two steps, and a second more", {{Day / 2, 0}, {Day, 0}, {Day + 1, 0}}, "RRW", 0},
        {"twenty hours ahead twice", {{20 * Hour + 10, 10}, {40 * Hour + 20, 20}}, "RW", 20},
        {"put back ten hours, then on twenty twice",
         {{10 - 10 * Hour, 10}, {20 + 10 * Hour, 20}, {30 + 30 * Hour, 30}},
         "RRW",
         30 - 10 * Hour},
    };
    const ClockReading first{At("2026-03-10 09:00"), 1000};
    for (const auto& [name, steps, verdicts, realTime] : cases) {
        SCOPED_TRACE(name);
        CClockCheck check(first);
        std::string seen;
        ClockReading reading;
        for (const Step& step : steps) {
            reading = {first.Wall + step.Wall, first.SinceBoot + step.SinceBoot};
            seen += check.IsRight(reading) ? 'R' : 'W';
        }
        EXPECT_EQ(seen, verdicts);
        EXPECT_EQ(check.RealTime(reading) - first.Wall, realTime);
    }
}
