/*
 * Follows periods and shifts through storing, changing, deleting and purging. The two are mostly
 * handled side by side by the fixture's helpers, since both keep dated versions: a change or
 * deletion takes effect on the day of the clock and leaves earlier days as they were. The helpers
 * move the clock themselves and leave it there, so the order of calls in a test is its timeline.
 * Results are read from the live managers, from new ones that load the stored data, and from the
 * tables.
 */
#include "ScheduleStoreTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

class PeriodsAndShifts : public CScheduleStoreTest
{
protected:
    /// The names of the periods and the shifts in force on the day, a shift's with its number of days.
    static std::string InForceOn(const std::string& day)
    {
        std::map<std::string, TimePeriodParam> periodsOfDay;
        std::map<std::string, ShiftParam> shiftsOfDay;
        EXPECT_TRUE(CTimePeriodManager::QueryTimePeriodsAtDate(At(day), periodsOfDay));
        EXPECT_TRUE(CShiftManager::QueryShiftsAtDate(At(day), shiftsOfDay));
        std::string text;
        for (const auto& [id, period] : periodsOfDay)
            text += period.Name + " ";
        for (const auto& [id, shift] : shiftsOfDay)
            text += shift.Base.Name + std::to_string(shift.Details.size());
        return text;
    }

    // The shift has three days with the middle one free, so it shows up as a name followed by 3,
    // as in "first first3".
    void AddBoth(const std::string& id)
    {
        ASSERT_TRUE(periods.AddTimePeriod(MakePeriod(id)));
        ASSERT_TRUE(shifts.AddShift({.ID = id, .Name = id}, MakeDays(id, {{id}, {}, {id}})));
    }

    // The new version of the shift has a single free day. It thereby stops using the period, and
    // the trailing 1 in the text tells it from the version before.
    void RenameBothOn(const std::string& day, const std::string& id, const std::string& name)
    {
        SetClock(day + " 12:00:00");
        ASSERT_TRUE(periods.ModifyTimePeriod({.ID = id, .Name = name}));
        ASSERT_TRUE(shifts.ModifyShift({.ID = id, .Name = name}, MakeDays(id, {{}})));
    }

    void DeleteBothOn(const std::string& day, const std::string& id)
    {
        SetClock(day + " 12:00:00");
        ASSERT_TRUE(periods.DeleteTimePeriod(id));
        ASSERT_TRUE(shifts.DeleteShift(id));
    }
};

TEST_F(PeriodsAndShifts, APeriodComesBackWholeAfterARestart)
{
    // Each of the 64 characters takes three bytes in UTF-8. The extra "x" is expected to be cut
    // off, which shows that the limit counts characters, not bytes.
    std::string name;
    for (int character = 0; character < 64; ++character)
        name += "班";
    const auto time = Fondel::TimeUtil::StrTime2TimeT;
    TimePeriodParam period = MakePeriod("night", "22:00", "06:00");
    // Neighbouring numbers and times differ, so two columns swapped in writing or reading would be
    // noticed. The rate 1.25 is exact in binary, so it can be compared for equality after the
    // round trip.
    period = {period.ID,
              name + "x",
              0,
              period.OnTime,
              period.OffTime,
              1,
              2,
              3,
              4,
              5,
              6,
              time("23:00:00"),
              time("23:10:00"),
              time("01:00:00"),
              time("01:20:00"),
              time("03:00:00"),
              time("03:30:00"),
              false,
              true,
              true,
              false,
              420,
              15,
              1.25F};
    ASSERT_TRUE(periods.AddTimePeriod(period));

    // The expected value is adjusted for the two fields that do not come back as given: the
    // shortened name, and the serial, which was passed as 0 and is set from the time of adding.
    period.Name = name;
    period.AddSerial = periods.GetTimePeriod("night").AddSerial;
    EXPECT_NEAR(period.AddSerial, Fondel::TimeUtil::Now(), 60);
    EXPECT_EQ(periods.GetTimePeriod("night"), period);
    EXPECT_EQ(CTimePeriodManager().GetTimePeriod("night"), period);
    EXPECT_EQ(Sql("SELECT OnTime, BeginSignOutTime, MustSignIn, LeastOnMinutes, TimeRate, EndNoSalaryPeriod2 "
                  "FROM TimePeriod"),
              std::vector<std::string>{"22:00:00|3|0|420|1.25|01:20:00"});
}

TEST_F(PeriodsAndShifts, AShiftComesBackWithEveryPeriodOfEveryDay)
{
    // Fills one day to the maximum number of periods with distinct 32-character IDs, the largest
    // day to be stored. The free day and the unsorted "b", "a" check that empty days and the order
    // within a day survive.
    std::vector<std::string> allPeriods;
    for (int period = 0; period < MaxTimePeriods; ++period)
        allPeriods.emplace_back(32, static_cast<char>('A' + period));
    const auto days = MakeDays("s", {allPeriods, {}, {"b", "a"}});
    ASSERT_TRUE(shifts.AddShift({"s", "Rota", At("2026-03-02"), 0, CycleUnit::Week, 2}, days));

    // Copied into a local because the temporary manager is gone at the end of this statement.
    const ShiftParam stored = CShiftManager().GetShiftMap().at("s");
    EXPECT_EQ(stored.Base, (ShiftBaseParam{"s", "Rota", At("2026-03-02"), stored.Base.AddTimeT, CycleUnit::Week, 2}));
    EXPECT_EQ(stored.Details, days);
    EXPECT_EQ(shifts.GetShiftMap().at("s"), stored);
    EXPECT_TRUE(shifts.IsTimePeriodUsed("a"));
    EXPECT_TRUE(shifts.HasShiftName("Rota"));
    // The comparison of names is case-sensitive.
    EXPECT_FALSE(shifts.HasShiftName("rota"));
}

// A new period or shift is in force from 365 days before it was added: 2024-05-10 gives
// 2023-05-11, not 05-10, because a leap day lies between. Later changes start on their own day, so
// 06-02 still shows the first version and 06-03 the second.
TEST_F(PeriodsAndShifts, AChangeNeverReachesBack)
{
    SetClock("2024-05-10 09:30:00");
    AddBoth("first");
    RenameBothOn("2024-06-03", "first", "mistake");
    // The second change on the same day overwrites the first, so "mistake" is never in force,
    // though both raise a notice.
    RenameBothOn("2024-06-03", "first", "second");
    EXPECT_FALSE(shifts.IsTimePeriodUsed("first"));
    DeleteBothOn("2024-07-01", "first");

    const std::pair<const char*, const char*> cases[] = {
        {"2023-05-10", ""},
        {"2023-05-11", "first first3"},
        {"2024-06-02", "first first3"},
        {"2024-06-03", "second second1"},
        {"2024-06-30", "second second1"},
        {"2024-07-01", ""},
    };
    for (const auto& [day, expected] : cases)
        EXPECT_EQ(InForceOn(day), expected) << day;
    EXPECT_FALSE(periods.HasTimePeriod("first") || CTimePeriodManager().HasTimePeriod("first"));
    EXPECT_FALSE(shifts.HasShift("first") || CShiftManager().HasShift("first"));
    EXPECT_THAT(Heard(), ElementsAre("shift mistake", "shift second"));
}

TEST_F(PeriodsAndShifts, ListsKeepTheOrderOfCreationWithinOneSecondAndAfterAChange)
{
    // Added in an order that differs from sorting by ID, so a list that fell back to the ID would
    // come out as a, b, c. The rename must not move "c" to the end.
    for (const char* id : {"c", "a", "b"})
        AddBoth(id);
    RenameBothOn("2026-03-11", "c", "renamed");

    const auto named = [](const char* name) { return Field(&TimePeriodBrief::Name, name); };
    ScheduleStore restarted;
    // The cast gives both pointers the same type, without which the braced list could not be
    // deduced.
    for (const ScheduleStore* store : {static_cast<ScheduleStore*>(this), &restarted}) {
        EXPECT_THAT(store->periods.GetAllTimePeriods(), ElementsAre(named("renamed"), named("a"), named("b")));
        EXPECT_THAT(store->shifts.GetAllShifts(), ElementsAre(Pair("renamed", "c"), Pair("a", "a"), Pair("b", "b")));
    }
}

// Purging on 2024-06-01 keeps what is needed from 03-01 on, plus the version in force just before
// it. For "changed" that leaves February and March and drops January and the original.
TEST_F(PeriodsAndShifts, ThePurgeKeepsWhatTheLastThreeMonthsNeed)
{
    SetClock("2023-12-01 12:00:00");
    for (const char* id : {"changed", "gone", "gone lately", "untouched"})
        AddBoth(id);
    RenameBothOn("2024-01-01", "changed", "january");
    RenameBothOn("2024-02-01", "changed", "february");
    DeleteBothOn("2024-02-10", "gone");
    RenameBothOn("2024-03-01", "changed", "march");
    DeleteBothOn("2024-03-01", "gone lately");

    SetClock("2024-06-01 00:00:00");
    ASSERT_TRUE(periods.PurgeTimePeriods());
    ASSERT_TRUE(shifts.PurgeShifts());

    for (const std::string table : {"TimePeriod", "ShiftBase", "ShiftDetail"}) {
        // A deletion is itself a dated row: "gone lately" keeps its original and the marker of
        // 03-01, while "gone", deleted on 02-10, disappears entirely. "untouched" stays despite
        // its age, being still in force. DISTINCT folds the several day rows a shift can have.
        EXPECT_THAT(Sql("SELECT DISTINCT ID, EnableDate FROM " + table + " ORDER BY 1, 2"),
                    ElementsAre("changed|2024-02-01", "changed|2024-03-01", "gone lately|2022-12-01",
                                "gone lately|2024-03-01", "untouched|2022-12-01"))
            << table;
    }
}

TEST_F(PeriodsAndShifts, AnUnknownIDIsNotModifiedAndAKnownOneNotAddedAgain)
{
    EXPECT_FALSE(periods.ModifyTimePeriod(MakePeriod("x")));
    EXPECT_FALSE(shifts.ModifyShift({.ID = "x"}, {}));
    // Deleting an unknown ID succeeds, as the helper asserts, but must not write a deletion row;
    // the empty result below confirms it.
    DeleteBothOn("2026-03-10", "x");
    EXPECT_THAT(Sql("SELECT ID FROM TimePeriod UNION SELECT ID FROM ShiftBase"), IsEmpty());

    AddBoth("x");
    EXPECT_FALSE(periods.AddTimePeriod({.ID = "x", .Name = "again"}));
    EXPECT_FALSE(shifts.AddShift({.ID = "x", .Name = "again"}, {}));
    // The refused additions left the first version as it was, name and three days included.
    EXPECT_EQ(InForceOn("2026-03-10"), "x x3");
}

} // namespace
} // namespace Testing
