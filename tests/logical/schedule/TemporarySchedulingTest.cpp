#include "logical/schedule/TemporaryScheduling.h"

#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Clock.h"
#include "support/DatabaseFault.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"

namespace Testing {
namespace {

using namespace Rollcall;
using testing::ElementsAre;
using testing::ElementsAreArray;

CTempArrangeManager& Temporary()
{
    return *CTempArrangeManager::Instance();
}

TempArrangeParam Day(const std::string& day, std::vector<std::string> periodIDs, const std::string& staffID = "")
{
    return {.StaffID = staffID, .ArrangeDate = At(day), .TimePeriodArrange = std::move(periodIDs)};
}

std::string Named(const std::optional<TemporaryRefusal>& refusal)
{
    return refusal ? refusal->StaffID + " " + Fondel::TimeUtil::TimeT2StrDate(refusal->AdjacentDay) : "";
}

// The night's sign-out window closes at 07:00 the next morning, when the early period's sign-in window opens.
class TemporaryScheduling : public CSiteTest
{
protected:
    TemporaryScheduling()
    {
        TimePeriodParam night = MakePeriod("night", "22:00", "06:00");
        night.EndSignOutTime = 60;
        for (const TimePeriodParam& period : {night, MakePeriod("early", "07:00", "07:30"), MakePeriod("am", "08:00")})
            EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
        StoreArrangeOfPerson("cat", {.AttendanceValid = false});
    }

    /// Ann's days around the 10th and 12th, and a day that Cat had before her attendance was switched off.
    static void StoreOnlyTheStartingDays()
    {
        for (const auto& [staffID, days] : Temporary().GetTempArrangeMap()) {
            for (const auto& [day, arrange] : days)
                ASSERT_TRUE(Temporary().DeleteTempArrange(staffID, day));
        }
        ASSERT_TRUE(
            Temporary().AddTempArranges({Day("2026-03-09", {"night"}, "ann"), Day("2026-03-13", {"early"}, "ann"),
                                         Day("2026-03-11", {"early"}, "cat")}));
    }
};

TEST_F(TemporaryScheduling, NoWriterStoresADayThatRunsIntoItsNeighbourOrAPersonOutsideAttendance)
{
    const std::vector<std::string> starting = {"ann|2026-03-09|night", "ann|2026-03-13|early", "cat|2026-03-11|early"};
    const struct
    {
        const char* name;
        TemporaryDays days;
        const char* refusal;
        std::vector<std::string> stored;
    } cases[] = {
        {"the night before runs into the first day",
         {{"ann"}, {Day("2026-03-10", {"early"})}},
         "ann 2026-03-09",
         starting},
        {"the last day runs into the day after",
         {{"ann"}, {Day("2026-03-11", {"am"}), Day("2026-03-12", {"night"})}},
         "ann 2026-03-13",
         starting},
        {"an hour after the night before",
         {{"ann"}, {Day("2026-03-10", {"am"})}},
         "",
         {"ann|2026-03-09|night", "ann|2026-03-10|am", "ann|2026-03-13|early", "cat|2026-03-11|early"}},
        {"a night that is replaced runs into nothing",
         {{"ann"}, {Day("2026-03-09", {"early"}), Day("2026-03-10", {"early"})}},
         "",
         {"ann|2026-03-09|early", "ann|2026-03-10|early", "ann|2026-03-13|early", "cat|2026-03-11|early"}},
        {"days off run into nothing",
         {{"ann"}, {Day("2026-03-12", {}), Day("2026-03-10", {})}},
         "",
         {"ann|2026-03-09|night", "ann|2026-03-10|", "ann|2026-03-12|", "ann|2026-03-13|early",
          "cat|2026-03-11|early"}},
        {"a person outside attendance is passed over",
         {{"cat", "ann"}, {Day("2026-03-10", {"night"})}},
         "",
         {"ann|2026-03-09|night", "ann|2026-03-10|night", "ann|2026-03-13|early", "cat|2026-03-11|early"}},
        {"one person's conflict stores nobody's days",
         {{"dan", "ann"}, {Day("2026-03-10", {"early"})}},
         "ann 2026-03-09",
         starting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreOnlyTheStartingDays();
        EXPECT_EQ(Named(CheckTemporaryDays(c.days)), c.refusal);

        const TemporaryOutcome outcome = SaveTemporaryDays(c.days);
        EXPECT_EQ(Named(outcome.Refusal), c.refusal);
        EXPECT_EQ(outcome.Stored, !outcome.Refusal);
        EXPECT_THAT(Sql("SELECT StaffID, date(ArrangeDate), TimePeriodArrange FROM TempArrange ORDER BY 1, 2"),
                    ElementsAreArray(c.stored));
    }
}

TEST_F(TemporaryScheduling, OnlyTheDaysOfPersonsInAttendanceReplaceStoredOnes)
{
    StoreOnlyTheStartingDays();
    EXPECT_TRUE(ReplacesTemporaryDays({{"cat", "ann"}, {Day("2026-03-12", {}), Day("2026-03-13", {})}}));
    EXPECT_FALSE(ReplacesTemporaryDays({{"cat", "ann"}, {Day("2026-03-11", {}), Day("2026-03-12", {})}}));
    EXPECT_EQ(PersonsInAttendance({"cat", "ann", "dan"}), (std::vector<std::string>{"ann", "dan"}));
}

// Ann was outside attendance until today, so that a past day is not hers to store, and her stored day after it does not
// stand in the way of Dan's, which is.
TEST_F(TemporaryScheduling, APastDayThatIsNotStoredMeetsNoNeighbour)
{
    StoreOnlyTheStartingDays();
    Sql("INSERT INTO PersonArrange (StaffID, StartDate, EndDate, EnableDate, ArrangeType, AttendanceValid)"
        " VALUES ('ann', '2026-03-01 00:00:00', '2026-12-31 00:00:00', '2026-03-01 00:00:00', 0, 0)");
    StoreArrangeOfPerson("ann", {.StartDate = At("2026-03-01"), .EndDate = At("2026-12-31")});
    ASSERT_TRUE(CPersonArrangeManager::Instance()->LoadAll() &&
                Temporary().AddTempArranges({Day("2026-03-06", {"early"}, "ann")}));
    const TemporaryDays night = {{"ann", "dan"}, {Day("2026-03-05", {"night"})}};

    const TemporaryOutcome outcome = SaveTemporaryDays(night);
    EXPECT_EQ(Named(outcome.Refusal), "");
    EXPECT_TRUE(outcome.Stored);
    EXPECT_THAT(Sql("SELECT date(ArrangeDate) FROM TempArrange WHERE StaffID = 'ann' ORDER BY 1"),
                ElementsAre("2026-03-06", "2026-03-09", "2026-03-13"));
    EXPECT_THAT(Sql("SELECT date(ArrangeDate) FROM TempArrange WHERE StaffID = 'dan'"), ElementsAre("2026-03-05"));
}

// The regular schedule holds again for a deleted day, so that it no longer stands in a new neighbour's way.
TEST_F(TemporaryScheduling, ADeletedDayIsGoneFromTheTableAndFromTheRulesOrStaysWhole)
{
    StoreOnlyTheStartingDays();
    const TemporaryDays early = {{"ann"}, {Day("2026-03-10", {"early"})}};
    const auto stored = [] { return Sql("SELECT StaffID, date(ArrangeDate) FROM TempArrange ORDER BY 1, 2"); };
    {
        const CDatabaseFault fault(CDatabaseFault::Write);
        EXPECT_FALSE(DeleteTemporaryDay("ann", At("2026-03-09")));
    }
    EXPECT_EQ(Named(CheckTemporaryDays(early)), "ann 2026-03-09");
    EXPECT_THAT(stored(), ElementsAre("ann|2026-03-09", "ann|2026-03-13", "cat|2026-03-11"));

    ASSERT_TRUE(DeleteTemporaryDay("ann", At("2026-03-09")));
    EXPECT_EQ(Named(CheckTemporaryDays(early)), "");
    EXPECT_THAT(stored(), ElementsAre("ann|2026-03-13", "cat|2026-03-11"));
    EXPECT_EQ(CTempArrangeManager().GetTempArranges("ann").count(At("2026-03-09")), 0U);
}

} // namespace
} // namespace Testing
