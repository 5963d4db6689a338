/*
 * Covers the schedules given to departments, to persons and to single days of a person. The tests
 * write through the fixture's managers, then look at the result from several sides: the same
 * manager, a freshly constructed one that has to load what was stored, the raw table rows, and the
 * notices returned by Heard(). Reading the notices also clears them, so each check sees those
 * raised since the last one. Dates in the cases are relative to the fixture's today, 2026-03-10.
 */
#include "ScheduleStoreTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

using Arranges = CScheduleStoreTest;

TEST_F(Arranges, ComeBackAfterARestart)
{
    // The period IDs are deliberately out of order: "b,a" in the stored row shows that the order
    // given is kept rather than sorted.
    const ArrangeParam common = {
        "s", At("2026-03-29"), At("2026-10-25"), ArrangeKind::Shift, true, true, false, false, true, true, {"b", "a"}};
    const DepartArrangeParam department = {common, "sales", false, true};
    const PersonArrangeParam person = {common, "ann"};
    const TempArrangeParam day = {"ann", At("2026-03-29"), false, true, false, true, false, {"x", "y"}, {}};
    ASSERT_TRUE(departments.ReplaceDepartArrange(department));
    ASSERT_TRUE(persons.ReplacePersonArrange(person));
    // A person with an empty schedule is stored too and must come back without dates, not with
    // some placeholder date.
    ASSERT_TRUE(persons.ReplacePersonArrange({{}, "bob"}));
    ASSERT_TRUE(temporary.AddTempArrange(day));
    EXPECT_THAT(Heard(), ElementsAre("sales", "ann", "bob", "ann has days"));

    // Constructed after the writes, so whatever it returns has been through the database.
    const ScheduleStore restarted;
    EXPECT_EQ(restarted.departments.GetDepartArrange("sales"), department);
    EXPECT_EQ(restarted.persons.GetPersonArrange("ann"), person);
    EXPECT_EQ(restarted.persons.GetPersonArrange("bob"), persons.GetPersonArrange("bob"));
    EXPECT_FALSE(restarted.persons.GetPersonArrange("bob").HasDates());
    EXPECT_EQ(restarted.temporary.GetTempArranges("ann"), (TempArrangesByDay{{day.ArrangeDate, day}}));
    EXPECT_FALSE(restarted.departments.IsDefaultArrange("sales") || restarted.departments.IsDefaultArrange("other"));
    // The sixth column, 2026-03-10, is not among the values given: it is the day the version takes
    // effect, here today. The kind is stored as a number and the flags as 0 or 1, in the order
    // they were passed.
    EXPECT_THAT(Sql("SELECT * FROM DepartArrange"),
                ElementsAre("sales|s|b,a|2026-03-29|2026-10-25|2026-03-10|2|1|1|0|0|1|1|0|1"));
    // The empty list of smart periods becomes an empty column between the two bars.
    EXPECT_THAT(Sql("SELECT * FROM TempArrange"), ElementsAre("ann|x,y||2026-03-29|0|1|0|1|0"));
}

// A version stays in force from its day until the next one begins. Each shift ID here is the date
// of its own version, so the ID found tells directly which version was chosen.
TEST_F(Arranges, KeepOneVersionADayUntilThePurgeOrThePersonGoes)
{
    for (const char* day : {"2025-09-10", "2025-10-10", "2025-11-10", "2026-02-28"}) {
        ASSERT_TRUE(persons.AddPersonArrange({OnShift(day), "ann"}, At(day)));
        ASSERT_TRUE(departments.AddDepartArrange({OnShift(day), "sales"}, At(day)));
    }
    // Two replacements on the same day leave one version: "today" overwrites "mistake", which
    // therefore never shows up in the rows below.
    ASSERT_TRUE(persons.ReplacePersonArrange({OnShift("mistake"), "ann"}));
    ASSERT_TRUE(persons.ReplacePersonArrange({OnShift("today"), "ann"}));

    const auto shiftOn = [](const char* day) {
        // The lookup with [] creates an empty entry when ann has no version yet, so "nothing in
        // force" reads as an empty shift ID.
        std::map<std::string, PersonArrangeParam> inForce;
        EXPECT_TRUE(CPersonArrangeManager::QueryPersonArrangesAtDate(At(day), inForce));
        return inForce["ann"].ShiftID;
    };
    EXPECT_EQ(shiftOn("2025-09-09"), "");
    EXPECT_EQ(shiftOn("2026-03-09"), "2026-02-28");
    EXPECT_EQ(shiftOn("2026-03-10"), "today");

    // The window starts on 2025-12-10. The version of 2025-11-10 is older but was still in force
    // on that day, so it has to stay, while those of September and October were already superseded
    // and go.
    ASSERT_TRUE(persons.PurgePersonArranges() && departments.PurgeDepartArranges());
    EXPECT_THAT(Sql("SELECT ShiftID FROM PersonArrange ORDER BY 1"), ElementsAre("2025-11-10", "2026-02-28", "today"));
    EXPECT_THAT(Sql("SELECT ShiftID FROM DepartArrange ORDER BY 1"), ElementsAre("2025-11-10", "2026-02-28"));

    // Deleting the person removes the history as well: yesterday, which had a shift a moment ago,
    // now has none.
    ASSERT_TRUE(persons.DeletePersonArrange("ann"));
    EXPECT_EQ(shiftOn("2026-03-09"), "");
    EXPECT_EQ(persons.GetPersonArrange("ann"), PersonArrangeParam{});
}

// A shift or period counts as arranged when the kind is Shift and attendance is calculated. In the
// other cases the leftover ID does not block anything and is cleared on removal.
TEST_F(Arranges, OnlyACalculatedShiftScheduleHoldsOnToItsShiftAndSmartPeriods)
{
    const struct
    {
        ArrangeKind kind;
        bool valid;
        bool holdsOn;
        ArrangeKind kindAfterwards;
    } cases[] = {
        {ArrangeKind::None, true, false, ArrangeKind::None},
        {ArrangeKind::FollowDepartment, false, false, ArrangeKind::FollowDepartment},
        {ArrangeKind::Shift, false, false, ArrangeKind::None},
        {ArrangeKind::Shift, true, true, ArrangeKind::Shift},
    };
    for (const auto& test : cases) {
        const ArrangeParam arrange = {.ShiftID = "s",
                                      .ArrangeType = test.kind,
                                      .AttendanceValid = test.valid,
                                      .SmartValid = true,
                                      .TimePeriods = {"a", "b"}};
        ASSERT_TRUE(persons.ReplacePersonArrange({arrange, "ann"}));
        EXPECT_EQ(persons.IsShiftArranged("s"), test.holdsOn);
        EXPECT_EQ(persons.IsTimePeriodArranged("a"), test.holdsOn);

        // Removing a shift that is held on to succeeds but leaves it in place. A leftover one is
        // emptied, and a schedule of kind Shift then falls back to None. The period "a" is taken
        // out of the list in every case.
        ASSERT_TRUE(persons.RemoveShiftFromArrangements("s") && persons.RemoveTimePeriodFromArrangements("a"));
        const PersonArrangeParam stored = CPersonArrangeManager().GetPersonArrange("ann");
        EXPECT_EQ(stored.ShiftID, test.holdsOn ? "s" : "");
        EXPECT_EQ(stored.ArrangeType, test.kindAfterwards);
        EXPECT_THAT(stored.TimePeriods, ElementsAre("b"));
        // One notice is expected for the replacement and the two removals together.
        EXPECT_THAT(Heard(), ElementsAre("ann"));
    }

    ASSERT_TRUE(departments.ReplaceDepartArrange({{.ShiftID = "s"}, "sales"}));
    ASSERT_TRUE(departments.ReplaceDepartArrange({{}, "other"}));
    Heard();
    // "other" has an empty shift ID, so a removal of "" that matched by plain comparison would
    // touch it and add a second notice.
    ASSERT_TRUE(departments.RemoveShiftFromArrangements("s") && departments.RemoveShiftFromArrangements(""));
    EXPECT_THAT(Heard(), ElementsAre("sales"));
}

TEST_F(Arranges, ATemporaryDayIsReplacedDeletedAndPurged)
{
    const TimeT oldestKept = At("2025-12-10");
    const TimeT tooOld = At("2025-12-09");
    // Four days for two persons raise one notice per person, not one per day.
    ASSERT_TRUE(
        temporary.AddTempArranges({{"ann", tooOld}, {"ann", oldestKept}, {"bob", tooOld}, {"ann", At("2026-03-12")}}));
    // The time of day is dropped: 15:00 on 2025-12-10 lands on the midnight key already stored for
    // ann and replaces that entry instead of adding another.
    ASSERT_TRUE(
        temporary.AddTempArrange({.StaffID = "ann", .ArrangeDate = At("2025-12-10 15:00"), .FreeSignIn = true}));
    EXPECT_THAT(Heard(), ElementsAre("ann has days", "bob has days", "ann has days"));
    EXPECT_TRUE(temporary.GetTempArranges("ann").at(oldestKept).FreeSignIn);

    // The day exactly three months back survives and the one before it goes. That was bob's only
    // day, so he is announced as having none, while ann still has the kept day after her later one
    // is deleted.
    ASSERT_TRUE(temporary.PurgeTempArranges());
    ASSERT_TRUE(temporary.DeleteTempArrange("ann", At("2026-03-12")));
    EXPECT_THAT(Heard(), ElementsAre("bob has none", "ann has days"));
    EXPECT_THAT(Sql("SELECT StaffID, ArrangeDate, FreeSignIn FROM TempArrange"), ElementsAre("ann|2025-12-10|1"));
    EXPECT_TRUE(temporary.HasTempArrangeAt("ann", oldestKept));
    EXPECT_FALSE(temporary.HasTempArrangeAt("ann", tooOld));

    // Looks up a single day across persons; the map is keyed by person.
    std::map<std::string, TempArrangeParam> ofDay;
    ASSERT_TRUE(CTempArrangeManager::QueryTempArrangesAtDate(oldestKept, ofDay));
    EXPECT_THAT(ofDay, ElementsAre(Key("ann")));

    ASSERT_TRUE(temporary.DeleteTempArrange("ann", oldestKept));
    EXPECT_THAT(Heard(), ElementsAre("ann has none"));
    EXPECT_THAT(temporary.GetTempArrangeMap(), IsEmpty());
}

// Periods worked by plan count whether or not the smart schedule is on. "tried" is in use through
// bob, whose smart schedule is on; "idle" appears in ann's candidates alone, and hers is off.
TEST_F(Arranges, ACandidatePeriodIsInUseOnlyWhileTheSmartScheduleIsOn)
{
    const TimeT day = At("2026-03-12");
    ASSERT_TRUE(temporary.AddTempArranges({
        {.StaffID = "ann", .ArrangeDate = day, .TimePeriodArrange = {"worked"}, .TimePeriodSmart = {"idle", "tried"}},
        {.StaffID = "bob", .ArrangeDate = day, .SmartValid = true, .TimePeriodSmart = {"tried"}},
    }));
    EXPECT_TRUE(temporary.IsTimePeriodUsed("worked") && temporary.IsTimePeriodUsed("tried"));
    EXPECT_FALSE(temporary.IsTimePeriodUsed("idle"));

    // Although "idle" does not count as in use, its removal must still strip it from the stored
    // list, or ann would keep naming a deleted period.
    ASSERT_TRUE(temporary.RemoveTimePeriodFromTempArranges("idle"));
    EXPECT_THAT(temporary.GetTempArranges("ann").at(day).TimePeriodSmart, ElementsAre("tried"));
    EXPECT_EQ(CTempArrangeManager().GetTempArrangeMap(), temporary.GetTempArrangeMap());
}

} // namespace
} // namespace Testing
