#include "logical/schedule/TemporaryScheduling.h"

#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Clock.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"

namespace Testing {
namespace {

using namespace Rollcall;
using testing::ElementsAreArray;

CTempArrangeManager& Temporary()
{
    return *CTempArrangeManager::Instance();
}

TempArrangeParam Day(const std::string& staffID, const std::string& day, std::vector<std::string> periodIDs)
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
            Temporary().AddTempArranges({Day("ann", "2026-03-09", {"night"}), Day("ann", "2026-03-13", {"early"}),
                                         Day("cat", "2026-03-09", {"night"})}));
    }
};

TEST_F(TemporaryScheduling, NoWriterStoresADayThatRunsIntoItsNeighbourOrAPersonOutsideAttendance)
{
    const std::vector<std::string> starting = {"ann|2026-03-09|night", "ann|2026-03-13|early", "cat|2026-03-09|night"};
    const struct
    {
        const char* name;
        std::vector<TempArrangeParam> days;
        const char* refusal;
        std::vector<std::string> stored;
    } cases[] = {
        {"the night before runs into the first day", {Day("ann", "2026-03-10", {"early"})}, "ann 2026-03-09", starting},
        {"the last day runs into the day after",
         {Day("ann", "2026-03-11", {"am"}), Day("ann", "2026-03-12", {"night"})},
         "ann 2026-03-13",
         starting},
        {"an hour after the night before",
         {Day("ann", "2026-03-10", {"am"})},
         "",
         {"ann|2026-03-09|night", "ann|2026-03-10|am", "ann|2026-03-13|early", "cat|2026-03-09|night"}},
        {"a night that is replaced runs into nothing",
         {Day("ann", "2026-03-09", {"early"}), Day("ann", "2026-03-10", {"early"})},
         "",
         {"ann|2026-03-09|early", "ann|2026-03-10|early", "ann|2026-03-13|early", "cat|2026-03-09|night"}},
        {"days off run into nothing",
         {Day("ann", "2026-03-10", {}), Day("ann", "2026-03-12", {})},
         "",
         {"ann|2026-03-09|night", "ann|2026-03-10|", "ann|2026-03-12|", "ann|2026-03-13|early",
          "cat|2026-03-09|night"}},
        {"a person outside attendance is passed over",
         {Day("cat", "2026-03-10", {"early"}), Day("ann", "2026-03-10", {"am"}), Day("cat", "2026-03-11", {"am"})},
         "",
         {"ann|2026-03-09|night", "ann|2026-03-10|am", "ann|2026-03-13|early", "cat|2026-03-09|night"}},
        {"one person's conflict stores nobody's days",
         {Day("dan", "2026-03-10", {"night"}), Day("ann", "2026-03-10", {"early"})},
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
    EXPECT_TRUE(ReplacesTemporaryDays({Day("ann", "2026-03-10", {}), Day("ann", "2026-03-13", {})}));
    EXPECT_FALSE(ReplacesTemporaryDays({Day("ann", "2026-03-10", {}), Day("cat", "2026-03-09", {})}));
    EXPECT_EQ(PersonsInAttendance({"cat", "ann", "dan"}), (std::vector<std::string>{"ann", "dan"}));
}

} // namespace
} // namespace Testing
