/*
 * Pins down how a person's schedule for one day is chosen, on data built in memory. The first test
 * places dates within a repeating cycle. The second copies one base day for each case, changes a
 * detail or two, and compares a short text that tells a skipped person from a resting one and from
 * one with periods to work.
 */
#include "logical/calculation/ScheduleChoice.h"

#include "logical/database/StoredText.h"
#include "support/Clock.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Rollcall;
using Testing::At;

TEST(ScheduleChoice, FindsTheDayInACycle)
{
    // From midnight on 25 March to midnight on 30 March is 119 hours, as the 29th has only 23.
    // Dividing seconds by 86400 would count 4 days and give index 1 in a cycle of four; the
    // calendar counts 5, and 5 % 4 + 1 = 2.
    const TimeT wednesday = At("2026-03-25"); // the clocks go forward on the Sunday after it
    // Cycles of weeks are laid from the Monday of the starting week: the start itself, a
    // Wednesday, is day 3, and 6 April, 14 days after Monday 23 March, wraps to 1. A count of 0
    // must still yield day 1.
    const struct
    {
        CycleUnit unit;
        std::uint16_t count;
        const char* day;
        int index;
    } cases[] = {
        {CycleUnit::Day, 4, "2026-03-25", 1},    {CycleUnit::Day, 4, "2026-03-28", 4},
        {CycleUnit::Day, 4, "2026-03-30", 2},    {CycleUnit::Day, 0, "2026-03-30", 1},
        {CycleUnit::Week, 1, "2026-03-29", 7},   {CycleUnit::Week, 1, "2026-03-30", 1},
        {CycleUnit::Week, 2, "2026-03-25", 3},   {CycleUnit::Week, 2, "2026-04-01", 10},
        {CycleUnit::Week, 2, "2026-04-05", 14},  {CycleUnit::Week, 2, "2026-04-06", 1},
        {CycleUnit::Month, 1, "2026-03-31", 31},
    };
    for (const auto& [unit, count, day, index] : cases) {
        ShiftBaseParam shift;
        shift.PeriodType = unit;
        shift.PeriodCount = count;
        EXPECT_EQ(GetDayIndex(shift, wednesday, At(day)), index) << day << " of " << count;
    }
}

TEST(ScheduleChoice, PrefersTemporaryToOwnToDepartment)
{
    DaySchedules base;
    base.Day = At("2026-03-09");
    ShiftParam& shift = base.Shifts["rota"];
    shift.Base.Name = "Rota";
    shift.Base.PeriodCount = 2;
    shift.Details = {{"rota", 1, {"early"}}, {"rota", 2, {"late", "night"}}};

    DepartArrangeParam& ofPlant = base.OfDepartments["plant"];
    ofPlant.ShiftID = "rota";
    ofPlant.ArrangeType = ArrangeKind::Shift;
    ofPlant.StartDate = ofPlant.EndDate = base.Day;
    ofPlant.TimePeriods = {"spare"};
    PersonArrangeParam& ofCat = base.OfPersons["cat"];
    static_cast<ArrangeParam&>(ofCat) = ofPlant;
    ofCat.ArrangeType = ArrangeKind::FollowDepartment;
    // One day before the department's start, so 9 March is day 2 by the person's own origin (late,
    // night) and day 1 by the department's (early).
    ofCat.StartDate = At("2026-03-08");

    DaySchedules day;
    const auto own = [&]() -> ArrangeParam& { return day.OfPersons["cat"]; };
    const auto department = [&]() -> ArrangeParam& { return day.OfDepartments["plant"]; };
    const auto temporary = [&]() -> TempArrangeParam& {
        day.Temporary["cat"].TimePeriodArrange = {"extra"};
        return day.Temporary["cat"];
    };
    // Attendance switched off wins over a temporary entry and a holiday. A temporary entry then
    // replaces the own schedule, even when it is empty. A cycle without an entry for the day skips
    // the person, whereas an entry without periods means rest.
    const struct
    {
        const char* name;
        std::function<void()> change;
        const char* expected;
    } cases[] = {
        {"follows the department", [] {}, "Department Shift Schedule(Rota) early/"},
        {"with its smart periods", [&] { department().SmartValid = true; },
         "Department Shift Schedule(Rota) early/spare"},
        {"own shift, own origin", [&] { own().ArrangeType = ArrangeKind::Shift; }, "Rota late,night/"},
        {"no schedule stored", [&] { day.OfPersons.clear(); }, "rest"},
        {"no schedule chosen", [&] { own().ArrangeType = ArrangeKind::None; }, "rest"},
        {"department without one", [&] { day.OfDepartments.clear(); }, "rest"},
        {"not begun", [&] { department().StartDate = At("2026-03-10"); }, "rest"},
        {"ended", [&] { department().EndDate = At("2026-03-08"); }, "rest"},
        {"shift deleted", [&] { day.Shifts.clear(); }, "rest"},
        {"day off in the cycle", [&] { day.Shifts["rota"].Details[0].TimePeriods.clear(); }, "rest"},
        {"holiday", [&] { day.IsHoliday = true; }, "rest"},
        {"works on holidays", [&] { day.IsHoliday = true, department().HolidayValid = false; },
         "Department Shift Schedule(Rota) early/"},
        {"person not checked", [&] { own().AttendanceValid = false; }, "skipped"},
        {"department not checked", [&] { department().AttendanceValid = false; }, "skipped"},
        {"cycle too short", [&] { day.Shifts["rota"].Details.clear(); }, "skipped"},
        {"temporary goes first", [&] { temporary(), own().AttendanceValid = false, day.IsHoliday = true; }, "skipped"},
        {"temporary goes first in attendance", [&] { temporary(), own().ArrangeType = ArrangeKind::None; },
         "Temporary Shift Schedule extra/"},
        {"temporary over a holiday", [&] { temporary(), day.IsHoliday = true; }, "Temporary Shift Schedule extra/"},
        {"temporary, department not checked", [&] { temporary(), department().AttendanceValid = false; }, "skipped"},
        {"also when empty", [&] { temporary().TimePeriodArrange.clear(); }, "rest"},
        {"unless it yields to holidays", [&] { temporary().HolidayValid = day.IsHoliday = true; }, "rest"},
    };
    for (const auto& [name, change, expected] : cases) {
        // The changes act on day itself, so without this reset the cases would add up.
        day = base;
        change();
        const std::optional<ArrangeContext> chosen = ChooseArrange(day, {"cat", "Cat", "Plant", "plant"});
        const std::string shown = !chosen               ? "skipped"
                                  : chosen->IsRestDay() ? "rest"
                                                        : chosen->Name + " " + JoinList(chosen->Periods, ',') + "/" +
                                                              JoinList(chosen->SmartPeriods, ',');
        EXPECT_EQ(shown, expected) << name;
    }
}
