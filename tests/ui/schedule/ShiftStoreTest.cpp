/*
 * Runs the delete, save and schedule entry points against the managers' real stores and checks
 * both the answer and what is stored afterwards. Tests prepare data directly through the managers
 * or the Store helpers, call the function under test, then read back through the same managers, so
 * setup skips the rules being tested. Refusals are compared as user-visible text, with an empty
 * string standing for acceptance. A refused action must leave the stores as they were, and an
 * accepted deletion must also clear references held by schedules that are switched off.
 */
#include "logical/schedule/ShiftStore.h"

#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/Scheduling.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Clock.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"
#include "support/Translation.h"
#include "ui/schedule/Refusals.h"

namespace Testing {
namespace {

using namespace Rollcall;

// Hands out a reference to the manager behind Instance(), so a period added here is the one later
// calls in the test look up.
CTimePeriodManager& Periods()
{
    return *CTimePeriodManager::Instance();
}

CShiftManager& Shifts()
{
    return *CShiftManager::Instance();
}

/// Empty for none.
QString TextOf(const std::optional<FormRefusal>& refusal)
{
    return refusal ? RefusalText(*refusal) : QString();
}

// Drops the Stored flag, so a test that cares whether the entry was written has to check that flag
// or the manager as well.
QString RefusalOf(const EntryOutcome& outcome)
{
    return TextOf(outcome.Refusal);
}

/// Smart schedules list their periods; a switched-off list, or a schedule that is not calculated, uses none.
ArrangeParam Smart(const std::string& periodID, bool smart = true, bool attendance = true)
{
    // Starts from a schedule on shift "s" and lists exactly one period. The list is filled even
    // when a flag is false, which is what lets the tests tell a listed period from a used one.
    ArrangeParam arrange = OnShift("s");
    arrange.SmartValid = smart;
    arrange.AttendanceValid = attendance;
    arrange.TimePeriods = {periodID};
    return arrange;
}

using ShiftStore = CSiteTest;

// Each case puts one period into one kind of place. Whether it counts as used depends on the flags
// as well as on the list: the last two cases list the period but expect the deletion to go
// through.
TEST_F(ShiftStore, ATimePeriodInUseStaysAndAnUnusedOneLeavesEverySchedule)
{
    const QString inUse = "Delete failed, can not delete time frame in use.";
    const struct
    {
        const char* name;
        // Returns void because ASSERT_TRUE may only be used in functions without a return value. A
        // failed assertion leaves just the lambda, not the test.
        std::function<void(const std::string&)> use;
        bool used;
    } cases[] = {
        {"on a day of a shift",
         [](const std::string& id) {
             // The first day is empty and the period sits on the second, so a search that looked
             // only at the first day would miss it.
             ASSERT_TRUE(Shifts().AddShift({.ID = id}, MakeDays(id, {{}, {id}})));
         },
         true},
        {"in a temporary schedule",
         [](const std::string& id) {
             ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(
                 {.StaffID = id, .ArrangeDate = At("2026-03-12"), .TimePeriodArrange = {id}}));
         },
         true},
        {"in a person's smart schedule", [](const std::string& id) { StoreArrangeOfPerson(id, Smart(id)); }, true},
        {"in a department's smart schedule", [](const std::string& id) { StoreArrangeOfDepartment(id, Smart(id)); },
         true},
        {"in a smart list that is off", [](const std::string& id) { StoreArrangeOfPerson(id, Smart(id, false)); },
         false},
        {"of a department without attendance",
         [](const std::string& id) { StoreArrangeOfDepartment(id, Smart(id, true, false)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name serves as period, shift, staff and department ID alike. As the names
        // differ, a case that leaves its data behind cannot affect the next one.
        const std::string id = c.name;
        ASSERT_TRUE(Periods().AddTimePeriod(MakePeriod(id)));
        c.use(id);
        // The check is asked before the deletion, and both must give the same answer. It must not
        // delete anything itself, or the deletion below would have nothing left to work on.
        EXPECT_EQ(TextOf(CheckTimePeriodDeletion(id)), c.used ? inUse : "");

        const EntryOutcome outcome = DeleteUnusedTimePeriod(id);
        EXPECT_EQ(RefusalOf(outcome), c.used ? inUse : "");
        EXPECT_EQ(outcome.Stored, !c.used);
        EXPECT_EQ(Periods().HasTimePeriod(id), c.used);
        // Only one of the two schedules was given the period, but both are read for every unused
        // case. The one that listed it must have lost it, although its list was switched off.
        if (!c.used) {
            EXPECT_TRUE(CPersonArrangeManager::Instance()->GetPersonArrange(id).TimePeriods.empty());
            EXPECT_TRUE(CDepartArrangeManager::Instance()->GetDepartArrange(id).TimePeriods.empty());
        }
    }
}

// "worked" has two users, a person and a department, while "off" is named only by a schedule whose
// attendance is off. The first must survive until no schedule works it; the second can go at once.
TEST_F(ShiftStore, AShiftThatAScheduleWorksStaysAndAnUnusedOneLeavesEverySchedule)
{
    ArrangeParam switchedOff = OnShift("off");
    switchedOff.AttendanceValid = false;
    StoreArrangeOfPerson("ann", OnShift("worked"));
    StoreArrangeOfDepartment("sales", OnShift("worked"));
    StoreArrangeOfPerson("bob", switchedOff);
    for (const char* id : {"worked", "off"})
        StoreShift(id);

    EXPECT_EQ(RefusalOf(DeleteUnusedShift("worked")), "Delete failed, can not delete shift in use.");
    // Replaces Ann's schedule with one that holds nothing but her ID. The department is then the
    // only user left, so the second refusal proves that departments are searched too.
    ASSERT_TRUE(CPersonArrangeManager::Instance()->ReplacePersonArrange({{}, "ann"}));
    EXPECT_EQ(RefusalOf(DeleteUnusedShift("worked")), "Delete failed, can not delete shift in use.")
        << "the department still works it";
    EXPECT_TRUE(Shifts().HasShift("worked"));

    EXPECT_EQ(CheckShiftDeletion("off"), std::nullopt);
    ASSERT_TRUE(DeleteUnusedShift("off").Stored);
    EXPECT_FALSE(Shifts().HasShift("off"));
    // Bob's schedule remains, but its shift ID is emptied and its kind falls back to None, so it
    // does not point at a shift that no longer exists.
    const PersonArrangeParam bob = CPersonArrangeManager::Instance()->GetPersonArrange("bob");
    EXPECT_EQ(bob.ShiftID, "");
    EXPECT_EQ(bob.ArrangeType, ArrangeKind::None);
}

TEST_F(ShiftStore, SavingAppliesTheRulesOfAFormAndTheLimits)
{
    // Leaves exactly one free place: with a limit of 32, 31 periods are stored, so room for one is
    // granted and room for two is refused.
    for (int period = 0; period < MaxTimePeriods - 1; ++period)
        ASSERT_TRUE(Periods().AddTimePeriod(MakePeriod(std::to_string(period), "18:00", "19:00")));
    EXPECT_EQ(CheckRoomForTimePeriods(1), std::nullopt);
    EXPECT_EQ(TextOf(CheckRoomForTimePeriods(2)), "Up to 32 numbers of time frame can be added.");

    TimeFrameInput morning{MakePeriod("am", "08:00", "08:00")};
    EXPECT_EQ(RefusalOf(SaveTimeFrame(morning)), "On time can not equal to off time.");
    // Only the off time is mended, so the next refusal can come from nothing but the field marked
    // as empty.
    morning.Period.OffTime = MakePeriod("", "08:00", "12:00").OffTime;
    morning.EmptyFields = {FormField::LeastWork};
    const EntryOutcome empty = SaveTimeFrame(morning);
    EXPECT_EQ(RefusalOf(empty), "Input cannot be empty.");
    // With value_or, a missing refusal shows up as a failed comparison instead of a read from an
    // empty optional.
    EXPECT_EQ(empty.Refusal.value_or(FormRefusal{}).Field, FormField::LeastWork);
    EXPECT_FALSE(Periods().HasTimePeriod("am"));

    morning.EmptyFields.clear();
    // Takes the last free place. That is why "pm", which has valid times of its own, is refused
    // below for the limit alone.
    ASSERT_TRUE(SaveTimeFrame(morning).Stored);
    EXPECT_EQ(RefusalOf(SaveTimeFrame({MakePeriod("pm", "13:00", "17:00")})),
              "Up to 32 numbers of time frame can be added.");
    EXPECT_FALSE(Periods().HasTimePeriod("pm"));

    // Stores 63 of 64 shifts. Saving under ID "0" replaces a stored shift and uses up no place, so
    // "last" still fits afterwards and "more" is the first one too many.
    for (int shift = 0; shift < MaxShifts - 1; ++shift)
        StoreShift(std::to_string(shift));
    EXPECT_EQ(RefusalOf(SaveShift({{.ID = "0", .Name = "1"}})), "Name already exists.");
    ASSERT_TRUE(SaveShift({{.ID = "0", .Name = "Zero"}}).Stored);
    EXPECT_EQ(Shifts().GetShiftName("0"), "Zero");
    ASSERT_TRUE(SaveShift({{.ID = "last", .Name = "Last"}}).Stored);
    EXPECT_EQ(RefusalOf(SaveShift({{.ID = "more", .Name = "More"}})), "Up to 64 numbers of shift can be added.");
    EXPECT_FALSE(Shifts().HasShift("more"));
}

TEST_F(ShiftStore, AStoredTimeFrameMayNotGrowIntoItsNeighbour)
{
    for (const TimePeriodParam& period : {MakePeriod("am", "08:00", "12:00"), MakePeriod("pm", "13:00", "17:00")})
        ASSERT_TRUE(Periods().AddTimePeriod(period));
    ASSERT_TRUE(Shifts().AddShift({.ID = "s"}, MakeDays("s", {{"am", "pm"}})));

    // The new end equals the start of "pm" at 13:00, and merely touching already counts as
    // overlap. One minute less, 12:59, is accepted below.
    const TimePeriodParam touching = MakePeriod("am", "08:00", "13:00");
    EXPECT_EQ(RefusalOf(SaveTimeFrame({touching})),
              "Modify time period failed, there is overlap with the other period of time in shift or temporary "
              "schedule.");
    // The refused save must leave the old end of 12:00 in the store.
    EXPECT_EQ(Periods().GetTimePeriod("am").OffTime, MakePeriod("am", "08:00", "12:00").OffTime);
    ASSERT_TRUE(SaveTimeFrame({MakePeriod("am", "08:00", "12:59")}).Stored);
    EXPECT_EQ(Periods().GetTimePeriod("am").OffTime, MakePeriod("am", "08:00", "12:59").OffTime);
}

// The shift settings dialog says them: a translation of its words reaches them too.
TEST_F(ShiftStore, RefusalsAreInTheWordsOfTheShiftSettings)
{
    StoreArrangeOfPerson("ann", OnShift("worked"));
    StoreShift("worked");
    const struct
    {
        const char* text;
        // Kept as a function so that the text is made inside the loop, while the translator for it
        // exists.
        std::function<QString()> refuse;
    } refusals[] = {
        {"Shift name can't be empty.", [] { return RefusalOf(SaveShift({{.ID = "new"}})); }},
        {"Delete failed, can not delete shift in use.", [] { return RefusalOf(DeleteUnusedShift("worked")); }},
    };
    for (const auto& [text, refuse] : refusals) {
        // Lives for one pass of the loop. The expected suffix names the context in which the text
        // was looked up, so a refusal translated under another context fails here.
        const CContextShowingTranslator translator(text);
        EXPECT_EQ(refuse(), QString(text) + " [Rollcall::ShiftConfigDlg]");
    }
}

TEST_F(ShiftStore, ASchedulingThatTheRulesRefuseStoresNothing)
{
    // The expectations take 2026-03-10 as today: a start on the 9th is too early and one on the
    // 10th is allowed. Each refused schedule breaks a single rule, so the reason given is
    // unambiguous.
    ArrangeParam fromYesterday = OnShift("s");
    fromYesterday.StartDate = At("2026-03-09");
    ArrangeParam endsBeforeItStarts = OnShift("s");
    endsBeforeItStarts.StartDate = At("2026-03-10");
    endsBeforeItStarts.EndDate = At("2026-03-09");
    ArrangeParam noSmartPeriod = Smart("p");
    noSmartPeriod.StartDate = At("2026-03-10");
    noSmartPeriod.TimePeriods.clear();
    // Copies the schedule with the empty period list and changes only the smart flag, showing that
    // the list may be empty once smart scheduling is off.
    ArrangeParam fromToday = noSmartPeriod;
    fromToday.SmartValid = false;

    EXPECT_EQ(SchedulePersons(fromYesterday, {"ann"}).Refusal, ArrangeRefusal::StartBeforeToday);
    EXPECT_EQ(ScheduleDepartments({endsBeforeItStarts}, {"sales"}).Refusal, ArrangeRefusal::StartAfterEnd);
    EXPECT_EQ(SchedulePersons(noSmartPeriod, {"ann"}).Refusal, ArrangeRefusal::NoSmartPeriod);
    // Reads both tables at once, because the refused calls were aimed at persons as well as
    // departments. It has to run before the accepted schedule below adds a row.
    EXPECT_THAT(Sql("SELECT StaffID FROM PersonArrange UNION SELECT DepartID FROM DepartArrange"), testing::IsEmpty());

    const ArrangeOutcome stored = SchedulePersons(fromToday, {"ann"});
    EXPECT_EQ(stored.Refusal, std::nullopt);
    EXPECT_TRUE(stored.Stored);
    EXPECT_EQ(CPersonArrangeManager::Instance()->GetPersonArrange("ann").StartDate, At("2026-03-10"));
}

} // namespace
} // namespace Testing
