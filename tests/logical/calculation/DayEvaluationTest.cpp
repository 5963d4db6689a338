/*
 * Table-driven tests that run one person's day through CalcPersonDay and compare the outcome with
 * a single line of text. A case is a list of steps, small functions that each alter a Scene. Check
 * starts every case with a fresh Scene, applies the steps in the order given, places the periods
 * on the chosen day and renders the result through the Show overloads. Since later steps work on
 * what earlier ones left behind, steps that replace the period or move the day belong before those
 * that build on them.
 */
#include "logical/calculation/DayEvaluation.h"

#include "support/Clock.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Rollcall;
using Testing::At;

namespace {

TimeT TimeOfDay(const char* text)
{
    // ISO parsing takes both "08:00" and "08:05:01", so cases can probe a limit to the second.
    return FromQTime(QTime::fromString(text, Qt::ISODate));
}

/// Check-in from an hour before to 30 minutes after, check-out from 30 minutes before to three hours after,
/// and five minutes of grace on either side.
TimePeriodParam Period(const char* id, const char* on, const char* off)
{
    TimePeriodParam period;
    period.ID = id;
    period.OnTime = TimeOfDay(on);
    period.OffTime = TimeOfDay(off);
    // Minutes relative to the on and off times. For 08:00 to 17:00, check-in is open from 07:00 to
    // 08:30 and check-out from 16:30 to 20:00; the cases rely on both ends of these windows being
    // inclusive.
    period.BeginSignInTime = 60;
    period.EndSignInTime = period.BeginSignOutTime = 30;
    period.EndSignOutTime = 180;
    period.LateTime = period.LeaveEarlyTime = 5;
    return period;
}

/// One person's day, which a case changes step by step.
struct Scene
{
    DaySetting setting;
    ArrangeContext arrange;
    std::vector<Swipe> swipes;
    std::vector<Swipe> fillChecks;
    std::vector<Interval> leave;
    // The ID must stay "work", because Check lists that name in the arrangement and files this
    // period under it.
    TimePeriodParam period = Period("work", "08:00", "17:00");

    /// "06:00", or "+06:00" on the next day.
    TimeT Moment(const char* time) const
    {
        // The flag serves as a number twice: it moves the pointer past the plus sign and it is the
        // count of days to add. "+06:00" is thus parsed as "06:00" and put on the day after
        // setting.Day.
        const bool isNextDay = time[0] == '+';
        return CombineDateAndTime(TimeOfDay(time + isNextDay), AddDays(setting.Day, isNextDay));
    }
};

using Step = std::function<void(Scene&)>;

Step In(const char* time)
{
    // The moment is worked out when the step runs, not when it is created, so OnDay has to come
    // before any swipe, fill check or leave of the same case. Only the pointer to the text is
    // captured, which is fine for string literals but not for a temporary buffer.
    return [=](Scene& scene) { scene.swipes.push_back({scene.Moment(time), CheckPointType::CheckIn}); };
}

Step Out(const char* time)
{
    return [=](Scene& scene) { scene.swipes.push_back({scene.Moment(time), CheckPointType::CheckOut}); };
}

Step FillIn(const char* time)
{
    return [=](Scene& scene) { scene.fillChecks.push_back({scene.Moment(time), CheckPointType::CheckIn}); };
}

Step FillOut(const char* time)
{
    return [=](Scene& scene) { scene.fillChecks.push_back({scene.Moment(time), CheckPointType::CheckOut}); };
}

Step Leave(const char* start, const char* end)
{
    return [=](Scene& scene) { scene.leave.push_back({scene.Moment(start), scene.Moment(end)}); };
}

Step Rest(const char* begin, const char* end)
{
    // Writes only the second pair of rest times and switches rests on. A later Rest replaces an
    // earlier one, which is how a case overrides the default lunch.
    return [=](Scene& scene) {
        scene.period.NoSalaryPeriodValid = true;
        scene.period.BeginNoSalaryPeriod2 = TimeOfDay(begin);
        scene.period.EndNoSalaryPeriod2 = TimeOfDay(end);
    };
}

Step Hours(const char* on, const char* off)
{
    // Replaces the whole period, so the default lunch and any earlier change to the period are
    // lost. That is why Hours precedes the hourly pay and Rest steps in the cases below, and why a
    // case using Hours has no rest unless it adds one.
    return [=](Scene& scene) { scene.period = Period("work", on, off); };
}

Step OnDay(const char* day)
{
    return [=](Scene& scene) { scene.setting.Day = At(day); };
}

// Turns an assignment to a member of Scene into a step. The lambda captures nothing, so the
// assignment cannot use local variables, and a comma outside parentheses would split the macro's
// argument.
#define SET(assignment) [](Scene& scene) { scene.assignment; }

std::string Show(TimeT time, TimeT day)
{
    // Zero stands for no swipe at all and prints as a dash.
    if (time == 0)
        return "-";
    const QTime clock = ToQTime(time);
    // Midnight at the end of the day already counts as the next day and prints as "+00:00".
    // Seconds appear only when they are not zero, so "08:05" in an expected text means exactly
    // 08:05:00.
    return (time >= NextDay(day) ? "+" : "") + clock.toString(clock.second() ? "HH:mm:ss" : "HH:mm").toStdString();
}

std::string Show(const AttendanceDetailParam& detail, TimeT day)
{
    // Indexed by the numeric value of the status, so the order must follow the enumerators. Two of
    // them share the word "filled", so the text does not tell those two apart.
    const char* statuses[] = {"ok", "free", "overtime", "late", "early", "none", "filled", "filled", "leave"};
    // The inner parentheses make a std::string first; adding two plain character pointers would
    // not compile.
    std::string text = statuses[static_cast<int>(detail.StartWorkStatus)] + (" " + Show(detail.CheckInTime, day)) +
                       " " + statuses[static_cast<int>(detail.EndWorkStatus)] + " " + Show(detail.CheckOutTime, day);
    const std::pair<std::string, int> durations[] = {
        {"worked", detail.AttendanceDuration}, {"late", detail.LateDuration},    {"early", detail.EarlyDuration},
        {"absent", detail.AbsenceDuration},    {"leave", detail.VacateDuration}, {"overtime", detail.OvertimeDuration},
        {"lack", detail.LackOfTime},
    };
    // Zero durations are left out. An expected text that does not name a duration therefore
    // asserts that it is zero.
    for (const auto& [name, value] : durations)
        text += value != 0 ? " " + name + "=" + std::to_string(value) : "";
    // Details without a shift name print without the shift and period prefix; in these cases only
    // smart periods show one.
    return detail.Shift.empty() ? text : detail.Shift + " " + detail.Period + ": " + text;
}

/// The details, then the anomalies, then the overtime.
std::string Show(const PersonResults& results, TimeT day)
{
    // Stays empty when the day yields no detail, anomaly or overtime, which is what cases
    // expecting "" check.
    std::string text;
    const auto add = [&](const std::string& row) { text += (text.empty() ? "" : "; ") + row; };
    for (const AttendanceDetailParam& detail : results.Details)
        add(Show(detail, day));
    for (const AbnormalStatisticsParam& anomaly : results.Anomalies)
        add(anomaly.AbnormalStatus + " " + Show(anomaly.StartTime, day) + ".." + Show(anomaly.EndTime, day));
    if (const auto& overtime = results.Overtime) {
        // Also indexed by enumerator value; each word carries its own trailing space before the
        // minutes.
        const char* types[] = {"workday ", "weekend ", "holiday ", "rest day "};
        add(types[static_cast<int>(overtime->OvertimeType)] + std::to_string(overtime->Duration));
    }
    return text;
}

// The name is printed when the comparison fails, and the expected text must match the output of
// Show to the character.
struct Case
{
    const char* name;
    std::vector<Step> steps;
    const char* expected;
};

/// Unless a step says otherwise: 08:00 to 17:00 with lunch from 12:00 to 13:00, under the built-in rules.
void Check(std::initializer_list<Case> cases)
{
    for (const Case& test : cases) {
        Scene scene;
        scene.setting.Day = At("2026-03-09");
        scene.arrange.Periods = {"work"};
        // Runs before the case's own steps so that they can override or drop the lunch.
        Rest("12:00", "13:00")(scene);
        for (const Step& step : test.steps)
            step(scene);

        const TimeT day = scene.setting.Day;
        // Periods are placed only after all steps have run, so changes of day and hours take
        // effect. The three extra periods are defined in every case but matter only when the
        // arrangement names them. They have no rest, unlike "work", which explains figures such as
        // 540 worked minutes for "ten".
        for (const TimePeriodParam& period : {scene.period, Period("ten", "10:00", "19:00"),
                                              Period("tenish", "10:15", "19:00"), Period("evening", "21:30", "23:00")})
            scene.setting.Periods.emplace(period.ID, PlaceOnDay(period, day));
        // Leave is merged first, so cases may list it out of order or overlapping.
        const PersonRecords records{scene.swipes, scene.fillChecks, MergeVacateIntervals(scene.leave)};
        EXPECT_EQ(Show(CalcPersonDay(scene.setting, scene.arrange, records), day), test.expected) << test.name;
    }
}

} // namespace

TEST(DayEvaluation, JudgesSwipesByTheirWindows)
{
    // Presence is cut to the period and lunch is taken off: 07:00 to 17:10 counts as 08:00 to
    // 17:00, 540 - 60 = 480. Grace spares the status but not the minutes, so 08:05 to 16:55 is
    // "ok" with 470. Durations drop their seconds: 08:05:01 to 16:54:59 is 469 minutes 58 seconds,
    // shown as 469. A swipe in the gap between the two windows is still shown and still bounds the
    // worked time, but its side is marked "none" and the time lost is absence.
    Check({
        {"first in and last out count",
         {In("07:30"), In("07:00"), Out("17:10"), Out("12:00")},
         "ok 07:00 ok 17:10 worked=480"},
        {"last seconds of grace", {In("08:05"), Out("16:55")}, "ok 08:05 ok 16:55 worked=470"},
        {"first seconds beyond it",
         {In("08:05:01"), Out("16:54:59")},
         "late 08:05:01 early 16:54:59 worked=469 late=5 early=5; Late 08:00..08:05:01; Early 16:54:59..17:00"},
        {"edges of the windows",
         {In("08:30"), Out("16:30")},
         "late 08:30 early 16:30 worked=420 late=30 early=30; Late 08:00..08:30; Early 16:30..17:00"},
        {"after check-in closes",
         {In("08:30:01"), Out("17:00")},
         "none 08:30:01 ok 17:00 worked=449 absent=30; Absentee 08:00..08:30:01"},
        {"before check-out opens",
         {In("08:00"), Out("16:29:59")},
         "ok 08:00 none 16:29:59 worked=449 absent=30; Absentee 16:29:59..17:00"},
        {"outside the period", {In("06:59:59"), Out("20:00:01")}, "none - none - absent=480; Absentee 08:00..17:00"},
        {"no check-in", {Out("17:00")}, "none - ok 17:00 absent=480; Absentee 08:00..17:00"},
        {"a check-out before the check-in is none",
         {Out("07:50"), In("08:20")},
         "late 08:20 none - late=20 absent=460; Late 08:00..08:20; Absentee 08:20..17:00"},
        {"one morning swipe for both directions",
         {In("08:00"), Out("08:00")},
         "ok 08:00 none - absent=480; Absentee 08:00..17:00"},
        {"one evening swipe for both directions",
         {In("16:40"), Out("16:40")},
         "none - early 16:40 early=20 absent=460; Early 16:40..17:00; Absentee 08:00..16:40"},
        {"free check-in", {SET(arrange.FreeSignIn = true), Out("17:05")}, "free - ok 17:05 worked=480"},
        {"check-out not required", {SET(period.MustSignOut = false), In("08:00")}, "ok 08:00 free - worked=480"},
        {"nothing required",
         {SET(period.MustSignIn = false), SET(arrange.FreeSignOut = true), In("09:00")},
         "free - free - worked=480"},
    });
}

TEST(DayEvaluation, TakesAFillCheckOnlyWhenItWidensThePresence)
{
    // A fill check must be strictly earlier than the check-in or strictly later than the check-out
    // to be taken; an equal one leaves the status "ok". Once taken it is judged like a swipe, so a
    // fill at 08:10 still gives "late", with 10 minutes instead of 20.
    Check({
        {"wider",
         {In("07:55"), FillIn("07:50"), Out("16:40"), FillOut("17:00")},
         "filled 07:50 filled 17:00 worked=480"},
        {"narrower", {In("07:55"), FillIn("07:55"), Out("17:10"), FillOut("17:00")}, "ok 07:55 ok 17:10 worked=480"},
        {"late and early all the same",
         {In("08:20"), FillIn("08:10"), FillOut("16:45")},
         "late 08:10 early 16:45 worked=455 late=10 early=15; Late 08:00..08:10; Early 16:45..17:00"},
        {"not after the check-in",
         {In("08:00"), FillOut("08:00")},
         "ok 08:00 none - absent=480; Absentee 08:00..17:00"},
    });
}

TEST(DayEvaluation, LeaveExcusesWhatItCovers)
{
    // Worked, late, early, absent and leave minutes share out the period without its rest. With
    // leave until 08:15 and a check-in at 08:20, that is 460 + 5 + 15 = 480. The anomaly keeps the
    // full span 08:00..08:20 although only 5 minutes count as late. Leave up to the start of lunch
    // excuses an arrival until lunch ends, so 12:55 costs nothing and 13:05 costs 5 minutes.
    Check({
        {"all day in two pieces", {Leave("10:00", "+12:00"), Leave("00:00", "09:59:59")}, "leave - leave - leave=480"},
        {"the longer of two with one start",
         {Leave("08:00", "09:00"), Leave("08:00", "17:00")},
         "leave - leave - leave=480"},
        {"a period that ends with its rest",
         {Rest("16:00", "17:00"), Leave("08:00", "17:00")},
         "leave - leave - leave=480"},
        {"back in time",
         {Leave("08:00", "12:00"), In("12:55"), Out("17:00")},
         "leave 12:55 ok 17:00 worked=240 leave=240"},
        {"back too late",
         {Leave("08:00", "12:00"), In("13:05"), Out("17:00")},
         "leave 13:05 ok 17:00 worked=235 absent=5 leave=240; Absentee 08:00..13:05"},
        {"present all the same",
         {Leave("09:00", "11:00"), In("08:00"), Out("17:00")},
         "ok 08:00 ok 17:00 worked=360 leave=120"},
        {"leave from before the check-out to after the off time: only its part within the presence is not worked",
         {Leave("16:00", "18:00"), In("08:00"), Out("16:30")},
         "ok 08:00 leave 16:30 worked=420 leave=60"},
        {"a night with leave inside it, worked or on leave",
         {Hours("22:00", "06:00"), Leave("23:00", "+02:00"), In("21:55"), Out("+06:05")},
         "ok 21:55 ok +06:05 worked=300 leave=180"},
        {"part of a lateness, the worked day of docs/calculation.md",
         {Leave("08:00", "08:15"), In("08:20"), Out("12:02"), In("12:58"), Out("17:45")},
         "leave 08:20 overtime 17:45 worked=460 late=5 leave=15 overtime=45; Late 08:00..08:20; workday 45"},
        {"part of an early leave",
         {Leave("16:45", "17:00"), In("08:00"), Out("16:40")},
         "ok 08:00 leave 16:40 worked=460 early=5 leave=15; Early 16:40..17:00"},
        {"all of a lateness",
         {Leave("08:00", "08:20"), In("08:20"), Out("17:00")},
         "leave 08:20 ok 17:00 worked=460 leave=20"},
        {"part of a lateness and part of an early leave, without a rest",
         {SET(period.NoSalaryPeriodValid = false), Leave("08:00", "08:10"), Leave("16:50", "17:00"), In("08:20"),
          Out("16:40")},
         "leave 08:20 leave 16:40 worked=500 late=10 early=10 leave=20; Late 08:00..08:20; Early 16:40..17:00"},
    });
}

TEST(DayEvaluation, RulesMayCountAMissingPunchAsLateOrEarly)
{
    // Under a mild rule a side without a valid swipe costs a flat 60 minutes instead of an
    // absence. A swipe outside its window still sets the worked time: 08:45 to 17:00 gives 435
    // worked beside 60 late, so here the figures may add up to more than 480.
    const Step mildIn = SET(setting.Rules.NoCheckInIsAbsent = false);
    const Step mildOut = SET(setting.Rules.NoCheckOutIsAbsent = false);
    Check({
        {"no check-in", {mildIn, Out("17:00")}, "late - ok 17:00 worked=420 late=60; Late 08:00..09:00"},
        {"no check-out", {mildOut, In("08:00")}, "ok 08:00 early - worked=420 early=60; Early 16:00..17:00"},
        {"neither, both mild",
         {mildIn, mildOut},
         "late - early - worked=360 late=60 early=60; Late 08:00..09:00; Early 16:00..17:00"},
        {"neither, mild check-in",
         {mildIn},
         "late - none - late=60 absent=420; Late 08:00..09:00; Absentee 09:00..17:00"},
        {"neither, mild check-out",
         {mildOut},
         "none - early - early=60 absent=420; Early 16:00..17:00; Absentee 08:00..16:00"},
        {"too late to check in, mild check-in",
         {mildIn, In("08:45"), Out("17:00")},
         "late 08:45 ok 17:00 worked=435 late=60; Late 08:00..09:00"},
        {"too late to check in and too early to check out, mild check-in",
         {mildIn, In("08:45"), Out("16:00")},
         "late 08:45 none 16:00 worked=375 late=60 absent=60; Late 08:00..09:00; Absentee 16:00..17:00"},
        {"too early to check out, mild check-out",
         {mildOut, In("08:00"), Out("16:15")},
         "ok 08:00 early 16:15 worked=435 early=60; Early 16:00..17:00"},
    });
}

TEST(DayEvaluation, CountsLackOfTimeAndHourlyPay)
{
    // Demands the full 480 minutes, so even an arrival within grace leaves a shortfall: 08:04
    // gives 476 worked and 4 short. The shortfall goes to absence and is reported as "lack" in
    // seconds, 240, with an anomaly running on from the off time. A day already late gets no such
    // addition, while one with an absence has the 4 minutes added to it, 60 + 4 = 64, without a
    // separate entry.
    const Step fullTime = SET(period.LeastOnMinutes = 480);
    // Worked minutes are rounded down to whole units of 30 and then multiplied by the rate: 475
    // becomes 450, times 1.5 is 675.
    const Step hourly = [](Scene& scene) {
        scene.period.EnableHourlyPay = true;
        scene.period.RoundingUnit = 30;
        scene.period.TimeRate = 1.5F;
    };
    // Seconds must survive until the rounding to units: 480 less 30.5 minutes of leave is 449.5,
    // paid as 420, whereas leave cut to 30 minutes first would give 450. The rates are floats, and
    // 1.05F lies slightly below 1.05, so a plain product with 480 cut to an integer would give 503
    // instead of 504.
    Check({
        {"punctual but short",
         {fullTime, In("08:04"), Out("17:00")},
         "ok 08:04 ok 17:00 worked=476 absent=4 lack=240; Lack of time 17:00..17:04"},
        {"just enough", {SET(period.LeastOnMinutes = 476), In("08:04"), Out("17:00")}, "ok 08:04 ok 17:00 worked=476"},
        {"late already",
         {fullTime, In("08:10"), Out("17:00")},
         "late 08:10 ok 17:00 worked=470 late=10; Late 08:00..08:10"},
        {"added to an absence",
         {fullTime, In("08:04"), Out("16:00")},
         "ok 08:04 none 16:00 worked=416 absent=64; Absentee 16:00..17:00"},
        {"475 minutes are paid as 450", {hourly, In("08:05"), Out("17:00")}, "ok 08:05 ok 17:00 worked=675"},
        {"449.5 minutes without the leave are paid as 420",
         {hourly, Leave("09:00", "09:30:30"), In("08:00"), Out("17:00")},
         "ok 08:00 ok 17:00 worked=630 leave=30"},
        // Rates as the editor takes them, to the hundredth, multiply exactly.
        {"480 minutes at 1.05",
         {hourly, SET(period.TimeRate = 1.05F), Rest("12:00", "13:00"), In("08:00"), Out("17:00")},
         "ok 08:00 ok 17:00 worked=504"},
        {"450 minutes at 1.06",
         {Hours("08:00", "15:30"), hourly, SET(period.TimeRate = 1.06F), In("08:00"), Out("15:30")},
         "ok 08:00 ok 15:30 worked=477"},
        {"300 minutes at 1.18",
         {Hours("08:00", "13:00"), hourly, SET(period.TimeRate = 1.18F), In("08:00"), Out("13:00")},
         "ok 08:00 ok 13:00 worked=354"},
        {"300 minutes at 0.21",
         {Hours("08:00", "13:00"), hourly, SET(period.TimeRate = 0.21F), In("08:00"), Out("13:00")},
         "ok 08:00 ok 13:00 worked=63"},
    });
}

TEST(DayEvaluation, PlacesRestsAndNightsByTheWallClock)
{
    const Step night = Hours("22:00", "06:00");
    // A rest that starts before the on time is ignored as a whole, not clipped. For a night
    // period, a rest at 01:00 falls on the next day. The last two cases count elapsed time, 7 and
    // 9 hours between the same clock times, and hold only in a time zone whose clocks change
    // during those two nights.
    Check({
        {"rests switched off",
         {SET(period.NoSalaryPeriodValid = false), In("08:00"), Out("17:00")},
         "ok 08:00 ok 17:00 worked=540"},
        {"a rest without length", {Rest("12:00", "12:00"), In("08:00"), Out("17:00")}, "ok 08:00 ok 17:00 worked=540"},
        {"a rest that begins too early",
         {Rest("07:30", "08:30"), In("08:00"), Out("17:00")},
         "ok 08:00 ok 17:00 worked=540"},
        {"a rest after midnight",
         {night, Rest("01:00", "02:00"), In("22:00"), Out("+06:10")},
         "ok 22:00 ok +06:10 worked=420"},
        {"a rest across midnight",
         {night, Rest("23:30", "00:15"), In("22:00"), Out("+06:00")},
         "ok 22:00 ok +06:00 worked=435"},
        {"clocks go forward",
         {OnDay("2026-03-28"), night, In("22:00"), Out("+06:00")},
         "ok 22:00 ok +06:00 worked=420"},
        {"clocks go back", {OnDay("2026-10-24"), night, In("22:00"), Out("+06:00")}, "ok 22:00 ok +06:00 worked=540"},
    });
}

TEST(DayEvaluation, CountsOvertime)
{
    const Step twoPeriods = SET(arrange.Periods.push_back("evening"));
    const Step atMost100 = SET(setting.Rules.OvertimeMaxMinutes = 100);
    const Step weekend = SET(setting.IsWeekEnd = true);
    // Overtime starts at the off time and needs 30 full minutes; coming early earns none. It runs
    // from the arrival if that is later, so 17:30 to 18:30 gives 60. The cap applies to each
    // detail and again to the sum: 80 + 30 = 110 becomes 100, while the details keep their own
    // figures. A holiday takes precedence over a weekend.
    Check({
        {"too little", {In("07:00"), Out("17:29:59")}, "ok 07:00 ok 17:29:59 worked=480"},
        {"enough", {In("08:00"), Out("17:30")}, "ok 08:00 overtime 17:30 worked=480 overtime=30; workday 30"},
        {"not allowed",
         {SET(arrange.OvertimeValid = false), In("08:00"), Out("19:00")},
         "ok 08:00 ok 19:00 worked=480"},
        {"filled in, capped, on a weekend",
         {atMost100, weekend, In("08:00"), FillOut("19:00")},
         "ok 08:00 filled 19:00 worked=480 overtime=100; weekend 100"},
        {"only from the arrival, on a holiday",
         {weekend, SET(setting.IsHoliday = true), In("17:30"), Out("18:30")},
         "none 17:30 overtime 18:30 absent=480 overtime=60; Absentee 08:00..17:00; holiday 60"},
        {"the day's total is capped too",
         {twoPeriods, atMost100, In("08:00"), Out("18:20"), In("21:30"), Out("23:30")},
         "ok 08:00 overtime 18:20 worked=480 overtime=80; ok 21:30 overtime 23:30 worked=90 overtime=30; workday 100"},
    });
}

TEST(DayEvaluation, ARestDayYieldsOvertimeOrNothing)
{
    const Step restDay = SET(arrange.Periods.clear());
    const Step counted = SET(setting.Rules.NonworkdaysCountOvertime = true);
    // Stretches that belong to the night periods of the days before and after. Their ends are
    // inclusive: swipes at exactly 07:00 and 21:00 are dropped too, leaving 10:00 to 12:30, or 150
    // minutes.
    const Step claimedByNights = [](Scene& scene) {
        scene.arrange.ClaimedByNeighbours = {{scene.Moment("00:00"), scene.Moment("07:00")},
                                             {scene.Moment("21:00"), scene.Moment("+07:00")}};
    };
    // A day without periods needs a check-in and a later check-out at least 60 minutes apart. The
    // check-out at "+00:00" belongs to the next day and does not stretch the one at 08:59:59.
    Check({
        {"not counted", {restDay, In("08:00"), Out("17:00")}, ""},
        {"one swipe", {restDay, counted, Out("17:00")}, ""},
        {"too short", {restDay, counted, In("08:00"), Out("08:59:59"), Out("+00:00")}, ""},
        {"long enough",
         {restDay, counted, In("08:00"), Out("09:00")},
         "overtime 08:00 overtime 09:00 overtime=60; rest day 60"},
        {"capped",
         {restDay, counted, SET(setting.Rules.OvertimeMaxMinutes = 600), In("00:00"), Out("23:59:59")},
         "overtime 00:00 overtime 23:59:59 overtime=600; rest day 600"},
        {"the tail of last night's window, and the head of tonight's, are no rest-day work",
         {restDay, counted, claimedByNights, Out("06:04:14"), In("07:00"), In("10:00"), Out("12:30"), Out("21:00"),
          In("21:00:01")},
         "overtime 10:00 overtime 12:30 overtime=150; rest day 150"},
    });
}

TEST(DayEvaluation, ASmartPeriodReplacesTheDayOnlyWhenItFitsBetter)
{
    // "deleted" has no definition among the periods and must be passed over without disturbing the
    // other two. The order matters, as the earlier period wins a tie.
    const Step smart = [](Scene& scene) { scene.arrange.SmartPeriods = {"deleted", "ten", "tenish"}; };
    const Step weekendCounted = [](Scene& scene) {
        scene.arrange.Periods.clear();
        scene.setting.IsWeekEnd = true;
        scene.setting.Rules.NonworkdaysCountOvertime = true;
    };
    // Candidates are ranked punctual, then late, then absent, and a smart period must rank
    // strictly better to replace the current choice. At 10:15 "ten" is late and "tenish" punctual,
    // so "tenish" wins; at 10:25 both are late, so "ten" stays. Ranking looks at the swipes
    // without regard to leave, or an excused absence would keep the regular period. The replaced
    // period's overtime goes with it: a check-out at 19:00 would otherwise earn 120 minutes after
    // 17:00.
    Check({
        {"the regular period fits", {smart, In("08:00"), Out("17:00")}, "ok 08:00 ok 17:00 worked=480"},
        {"the first that fits, without the regular overtime",
         {smart, In("10:00"), Out("19:00")},
         "Smart Shift Schedule ten: ok 10:00 ok 19:00 worked=540"},
        {"late beats absent, punctual beats late",
         {smart, In("10:15"), Out("19:00")},
         "Smart Shift Schedule tenish: ok 10:15 ok 19:00 worked=525"},
        {"late does not beat late",
         {smart, In("10:25"), Out("19:00")},
         "Smart Shift Schedule ten: late 10:25 ok 19:00 worked=515 late=25; Late 10:00..10:25"},
        {"none fits", {smart}, "none - none - absent=480; Absentee 08:00..17:00"},
        {"leave does not hide an absence",
         {smart, Leave("08:00", "08:30"), In("10:00"), Out("19:00")},
         "Smart Shift Schedule ten: ok 10:00 ok 19:00 worked=540"},
        {"nor a lateness",
         {smart, Leave("10:00", "10:10"), In("08:20"), In("10:20"), Out("19:00")},
         "Smart Shift Schedule tenish: ok 10:20 ok 19:00 worked=520"},
        {"only smart periods",
         {smart, SET(arrange.Periods.clear()), In("10:00"), Out("19:30")},
         "Smart Shift Schedule ten: ok 10:00 overtime 19:30 worked=540 overtime=30; workday 30"},
        {"only smart periods, on a weekend counting rest-day overtime: the one that fits",
         {SET(arrange.SmartPeriods = {"work"}), weekendCounted, SET(period.NoSalaryPeriodValid = false), In("08:00"),
          Out("17:00")},
         "Smart Shift Schedule work: ok 08:00 ok 17:00 worked=540"},
        {"or a rest day where none fits",
         {smart, weekendCounted, In("06:00"), Out("12:00")},
         "overtime 06:00 overtime 12:00 overtime=360; weekend 360"},
    });
}
