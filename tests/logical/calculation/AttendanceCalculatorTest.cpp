#include "logical/calculation/AttendanceCalculator.h"

#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/calculation/Recalculation.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/database/WallClock.h"
#include "logical/records/AdjustDepartRecodeManager.h"
#include "logical/records/FillCheckManager.h"
#include "logical/records/RecordRules.h"
#include "logical/records/VacateInfoManager.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TemporaryScheduling.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Attendance.h"
#include "support/Schedules.h"

using namespace Rollcall;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class AttendanceCalculator : public CAttendanceTest
{
protected:
    static bool Calc(const char* day) { return CAttendanceCalculator::Instance()->CalcDay(At(day)); }

    static std::vector<std::vector<std::string>> Results()
    {
        return {Sql("SELECT * FROM AttendanceDetail"), Sql("SELECT * FROM AbnormalStatistics"),
                Sql("SELECT * FROM OvertimeStatistics")};
    }

    static bool AddHoliday(const char* day)
    {
        return CHolidayConfigManager::Instance()->AddHolidayConfig({"Founders' Day", At(day), At(day)});
    }
};

} // namespace

TEST_F(AttendanceCalculator, StoresADayOnceHoweverOftenItIsCalculated)
{
    StoreSwipe("ann", "2026-03-08 09:20");
    StoreSwipe("ann", "2026-03-08 17:45");
    StoreSwipe("cat", "2026-03-08 09:00"); // has no schedule
    ASSERT_TRUE(Calc("2026-03-08"));
    ASSERT_TRUE(Calc("2026-03-08"));

    EXPECT_THAT(Results(),
                ElementsAre(ElementsAre("ann|office|2026-03-08 00:00:00|daily|day|3|2|2026-03-08 09:20:00|"
                                        "2026-03-08 17:45:00|20|0|460|0|0|45|0",
                                        "bob|office|2026-03-08 00:00:00|daily|day|5|5|1970-01-01 01:00:00|"
                                        "1970-01-01 01:00:00|0|0|0|480|0|0|0"),
                            ElementsAre("ann|office|2026-03-08|Late|2026-03-08 09:00:00|2026-03-08 09:20:00",
                                        "bob|office|2026-03-08|Absentee|2026-03-08 09:00:00|2026-03-08 17:00:00"),
                            ElementsAre("ann|office|2026-03-08 00:00:00|45|1")));

    ASSERT_TRUE(AddHoliday("2026-03-08"));
    ASSERT_TRUE(Calc("2026-03-08"));
    EXPECT_THAT(Results(), testing::Each(IsEmpty()));
}

TEST_F(AttendanceCalculator, ANightReadsTheSwipesFillChecksAndLeaveOfTheNextDay)
{
    for (const char* personID : {"ann", "bob", "cat"}) {
        TempArrangeParam night;
        night.StaffID = personID;
        night.ArrangeDate = At("2026-03-05");
        night.TimePeriodArrange = {"night"};
        ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(night));
        StoreSwipe(personID, "2026-03-05 21:50");
    }
    StoreSwipe("ann", "2026-03-06 06:10");
    ASSERT_TRUE(
        CFillCheckManager::AddFillCheck({{"bob", "office", FillCheckType::CheckOut, At("2026-03-06 06:00"), ""}}));
    StoreSwipe("cat", "2026-03-06 02:00");
    ASSERT_TRUE(CVacateInfoManager::AddVacateInfo(
        {{"cat", "plant", "Leave", "Sick", At("2026-03-06 02:00"), At("2026-03-06 12:00"), ""}}));

    ASSERT_TRUE(Calc("2026-03-05"));
    EXPECT_THAT(StoredStatuses(), ElementsAre("ann|2026-03-05|0|0", "bob|2026-03-05|0|7", "cat|2026-03-05|0|8"));
}

TEST_F(AttendanceCalculator, AFillCheckTheEveningBeforeIsTheCheckInOfAPeriodAtMidnight)
{
    TimePeriodParam dawn = MakePeriod("dawn", "00:00", "08:00");
    dawn.BeginSignInTime = dawn.EndSignInTime = dawn.BeginSignOutTime = dawn.EndSignOutTime = 60;
    ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(dawn));
    TempArrangeParam early;
    early.StaffID = "ann";
    early.ArrangeDate = At("2026-03-05");
    early.TimePeriodArrange = {"dawn"};
    ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(early));
    StoreSwipe("ann", "2026-03-05 08:00");
    ASSERT_TRUE(Calc("2026-03-05"));
    ASSERT_THAT(StoredStatuses(), Contains("ann|2026-03-05|5|0"));

    // Check-in opens at 23:00 of the 4th; the fill check is dated the 4th and read by the 5th.
    const std::vector<FillCheckRecord> checks{{"ann", "office", FillCheckType::CheckIn, At("2026-03-04 23:50"), ""}};
    ASSERT_TRUE(
        StoreAndRecalculate([&] { return CFillCheckManager::AddFillCheck(checks); }, AffectedDays(checks)).IsStored());
    EXPECT_THAT(StoredStatuses(), Contains("ann|2026-03-05|6|0"));
}

TEST_F(AttendanceCalculator, FilesTheDaysBeforeAMoveUnderTheFormerDepartment)
{
    ASSERT_TRUE(Calc("2026-03-05"));
    m_company.MovePerson("ann", "plant");
    ASSERT_TRUE(Calc("2026-03-05")) << "a running recalculation, for which the storing of the move waits";
    ASSERT_TRUE(CAdjustDepartRecodeManager::Instance()->SetLastAdjustTime("ann", At("2026-03-06")));
    m_company.FillStaffList();

    ASSERT_TRUE(Calc("2026-03-06"));
    ASSERT_TRUE(Calc("2026-03-05"));
    EXPECT_THAT(
        Sql("SELECT date(AttendenceDate), DepartmentGUID FROM AttendanceDetail WHERE PersonGUID = 'ann' ORDER BY 1"),
        ElementsAre("2026-03-05|office", "2026-03-06|plant"));
}

namespace {

struct DayBeforeAMove
{
    const char* Name;
    const char* SwipesFiledUnder; ///< by the collection of Cat's weekend swipes: "office" once collected again
    const char* FridayFiledUnder; ///< Cat's results of the 6th; none without
    bool HasMondayResults;        ///< of the 9th, under the Plant
    std::vector<std::string> Weekend;
};

class DayBeforeAMoveTest : public AttendanceCalculator, public testing::WithParamInterface<DayBeforeAMove>
{
};

} // namespace

// Cat followed the Plant, whose week has the day from Monday to Friday, until she moved on the 10th to the Office,
// whose schedule has the day every day. She worked from 06:00 to 12:00 on Saturday the 7th and from 10:00 to 12:00 on
// Sunday; rest days count overtime only since the move. Judged by the Plant, as of then, her weekend is 360 and 120
// minutes of weekend overtime; judged by the Office, it would be two days of the day. A day that nothing stored names
// is left alone, and the calculation says so.
TEST_P(DayBeforeAMoveTest, IsJudgedByTheDepartmentThatWhatIsStoredOfThenNames)
{
    const ShiftBaseParam week{.ID = "week", .Name = "week", .PeriodType = CycleUnit::Week};
    ASSERT_TRUE(CShiftManager::Instance()->AddShift(
        week, MakeDays(week.ID, {{"day"}, {"day"}, {"day"}, {"day"}, {"day"}, {}, {}})));
    ASSERT_TRUE(CDepartArrangeManager::Instance()->AddDepartArrange({OnShift(week.ID), "plant"}, At("2026-03-01")));
    ASSERT_TRUE(CDepartArrangeManager::Instance()->AddDepartArrange({OnShift("daily"), "office"}, At("2026-03-01")));
    const ArrangeParam followsDepartment{.ArrangeType = ArrangeKind::FollowDepartment};
    ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange({followsDepartment, "cat"}, At("2026-03-01")));
    const int both = static_cast<int>(CheckPointType::Both);
    for (const char* time : {"2026-03-07 06:00", "2026-03-07 12:00", "2026-03-08 10:00", "2026-03-08 12:00"}) {
        ASSERT_TRUE(COriginalRecordManager::InsertOriginalRecords(
            {{GetParam().SwipesFiledUnder, "cat", At(time), "card", 1, both}}));
    }
    if (*GetParam().FridayFiledUnder) {
        ASSERT_TRUE(Calc("2026-03-06"));
        Sql(std::string("UPDATE AttendanceDetail SET DepartmentGUID = '") + GetParam().FridayFiledUnder + "'");
    }
    if (GetParam().HasMondayResults) {
        ASSERT_TRUE(Calc("2026-03-09"));
    }
    ASSERT_TRUE(Calc("2026-03-07"));
    ASSERT_TRUE(Calc("2026-03-08"));

    m_company.MovePerson("cat", "office");
    ASSERT_TRUE(CAdjustDepartRecodeManager::Instance()->SetLastAdjustTime("cat", At("2026-03-10")));
    m_company.FillStaffList();
    AttendanceRuleConfigParam rules = CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
    rules.NonworkdaysCountOvertime = true;
    ASSERT_TRUE(CAttendanceConfigManager::Instance()->SetAttendanceRuleConfig(rules));
    const RecalcOutcome outcome = StoreAndRecalculate([] { return true; }, {At("2026-03-07"), At("2026-03-08")});

    ASSERT_TRUE(outcome.IsStored());
    EXPECT_THAT(Sql("SELECT date(AttendenceDate), DepartmentGUID, StartWorkStatus, EndWorkStatus, OvertimeDuration"
                    " FROM AttendanceDetail WHERE PersonGUID = 'cat' AND AttendenceDate BETWEEN '2026-03-07' AND"
                    " '2026-03-09' ORDER BY 1"),
                ElementsAreArray(GetParam().Weekend));
    EXPECT_EQ(DaysLeftForMoves(outcome, {"cat"}).size(), GetParam().Weekend.empty() ? 2U : 0U);
}

INSTANTIATE_TEST_SUITE_P(
    , DayBeforeAMoveTest,
    testing::Values(DayBeforeAMove{"ByTheResultsOfTheDaysAround",
                                   "office",
                                   "plant",
                                   true,
                                   {"2026-03-07|plant|2|2|360", "2026-03-08|plant|2|2|120"}},
                    DayBeforeAMove{
                        "ByItsSwipes", "plant", "", false, {"2026-03-07|plant|2|2|360", "2026-03-08|plant|2|2|120"}},
                    // Saturday is nearer to Friday than to Monday; Sunday is as near to Saturday, judged just before,
                    // as to Monday, and the earlier day wins. The Night Crew has no schedule: a rest day too.
                    DayBeforeAMove{"ByTheNearerOfTheDaysAround",
                                   "office",
                                   "night",
                                   true,
                                   {"2026-03-07|night|2|2|360", "2026-03-08|night|2|2|120"}},
                    DayBeforeAMove{"NotWhereNothingNamesIt", "office", "", false, {}}),
    [](const auto& test) { return std::string(test.param.Name); });

// Until the 10th, today, Ann's own schedule checks no attendance, and Bob follows the Office, whose schedule checks
// none. Cat followed the Plant, which checked attendance, until she moved to the Office on the 6th. All three are in
// attendance now. A temporary day of the 5th counts for Cat alone, judged by the Plant as her results of the 5th say;
// one of the 12th counts for all three.
TEST_F(AttendanceCalculator, TakesATemporaryDayOnlyWhereItJudgesThatDayByIt)
{
    const ArrangeParam out{.AttendanceValid = false};
    const ArrangeParam follows{.ArrangeType = ArrangeKind::FollowDepartment};
    ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange({out, "ann"}, At("2026-03-01")));
    ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange({follows, "bob"}, At("2026-03-01")));
    ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange({follows, "cat"}, At("2026-03-01")));
    ASSERT_TRUE(CDepartArrangeManager::Instance()->AddDepartArrange({out, "office"}, At("2026-03-01")));
    ASSERT_TRUE(CDepartArrangeManager::Instance()->AddDepartArrange({OnShift("daily"), "plant"}, At("2026-03-01")));
    ASSERT_TRUE(Calc("2026-03-05"));
    ASSERT_THAT(StoredStatuses(), ElementsAre("cat|2026-03-05|5|5"));

    m_company.MovePerson("cat", "office");
    ASSERT_TRUE(CAdjustDepartRecodeManager::Instance()->SetLastAdjustTime("cat", At("2026-03-06")));
    m_company.FillStaffList();
    ASSERT_TRUE(CPersonArrangeManager::Instance()->ReplacePersonArrange({OnShift("daily"), "ann"}));
    ASSERT_TRUE(CDepartArrangeManager::Instance()->ReplaceDepartArrange({OnShift("daily"), "office"}));

    const auto day = [](const char* date) {
        return TempArrangeParam{.ArrangeDate = At(date), .TimePeriodArrange = {"day"}};
    };
    const TemporaryDays days{{"ann", "bob", "cat"}, {day("2026-03-05"), day("2026-03-12")}};
    ASSERT_TRUE(SaveTemporaryDays(days).Stored);
    EXPECT_THAT(Sql("SELECT StaffID, date(ArrangeDate) FROM TempArrange ORDER BY 1, 2"),
                ElementsAre("ann|2026-03-12", "bob|2026-03-12", "cat|2026-03-05", "cat|2026-03-12"));

    ASSERT_TRUE(Calc("2026-03-05"));
    EXPECT_THAT(Sql("SELECT PersonGUID, DepartmentGUID, Shift, Period FROM AttendanceDetail"),
                ElementsAre("cat|plant|Temporary Shift Schedule|day"));
}

// Bob is out of attendance. Cat followed the Plant until she moved on the 10th, today, to the Office, which checks
// attendance only from today: her results of Friday the 6th name the Plant, by which her weekend is judged. Dan moved
// from the Night Crew, which has no schedule, on the 10th too, and nothing stored names his department of then. Eve
// joined on Sunday. Each day that is not stored is named, and a save that would store nothing is refused.
TEST_F(AttendanceCalculator, StoresATemporaryDayOnlyWhereTheCalculationTakesItAndNamesTheOthers)
{
    const ArrangeParam follows{.ArrangeType = ArrangeKind::FollowDepartment};
    ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange({follows, "cat"}, At("2026-03-01")));
    ASSERT_TRUE(CDepartArrangeManager::Instance()->AddDepartArrange({OnShift("daily"), "plant"}, At("2026-03-01")));
    ASSERT_TRUE(
        CDepartArrangeManager::Instance()->AddDepartArrange({{.AttendanceValid = false}, "office"}, At("2026-03-01")));
    ASSERT_TRUE(Calc("2026-03-06"));
    ASSERT_THAT(Sql("SELECT DepartmentGUID FROM AttendanceDetail WHERE PersonGUID = 'cat'"), ElementsAre("plant"));

    StoreArrangeOfPerson("bob", {.AttendanceValid = false});
    StoreArrangeOfDepartment("office", OnShift("daily"));
    m_company.MovePerson("cat", "office");
    m_company.MovePerson("dan", "plant");
    corvane::PersonInfo eve = Person("eve", "office", "Eve Evans", "1005");
    eve.JoinDate = At("2026-03-08");
    m_company.PutPerson(eve);
    for (const char* personID : {"cat", "dan"})
        ASSERT_TRUE(CAdjustDepartRecodeManager::Instance()->SetLastAdjustTime(personID, At("2026-03-10")));
    m_company.FillStaffList();

    const auto day = [](const char* date) {
        return TempArrangeParam{.ArrangeDate = At(date), .TimePeriodArrange = {"day"}};
    };
    const std::vector<TempArrangeParam> weekend{day("2026-03-07"), day("2026-03-08")};
    const TemporaryOutcome outcome = SaveTemporaryDays({{"ann", "bob", "cat", "dan", "eve"}, weekend});
    ASSERT_TRUE(outcome.Stored);
    EXPECT_THAT(outcome.PassedOver,
                ElementsAre(PassedOverDay{"bob", 0, PassedOverReason::OutOfAttendance},
                            PassedOverDay{"dan", At("2026-03-07"), PassedOverReason::MovedUnnamed},
                            PassedOverDay{"dan", At("2026-03-08"), PassedOverReason::MovedUnnamed},
                            PassedOverDay{"eve", At("2026-03-07"), PassedOverReason::NotJoinedYet}));
    const std::vector<std::string> stored{"ann|2026-03-07", "ann|2026-03-08", "cat|2026-03-07", "cat|2026-03-08",
                                          "eve|2026-03-08"};
    const auto storedDays = [] { return Sql("SELECT StaffID, date(ArrangeDate) FROM TempArrange ORDER BY 1, 2"); };
    EXPECT_THAT(storedDays(), ElementsAreArray(stored));
    ASSERT_TRUE(Calc("2026-03-07"));
    EXPECT_THAT(Sql("SELECT PersonGUID, DepartmentGUID, Shift FROM AttendanceDetail WHERE PersonGUID IN ('cat', "
                    "'dan') AND date(AttendenceDate) = '2026-03-07'"),
                ElementsAre("cat|plant|Temporary Shift Schedule"));

    const TemporaryOutcome nothing = SaveTemporaryDays({{"bob", "dan"}, weekend});
    EXPECT_FALSE(nothing.Stored);
    EXPECT_EQ(nothing.Refusal, TemporaryRefusal{.Rule = TemporaryRule::NothingToStore});
    EXPECT_EQ(nothing.PassedOver.size(), 3U);
    {
        const CDatabaseFault fault(CDatabaseFault::Read);
        const TemporaryOutcome unread =
            SaveTemporaryDays({{"ann"}, {TempArrangeParam{.ArrangeDate = At("2026-03-09")}}});
        EXPECT_TRUE(fault.HasStruck());
        EXPECT_FALSE(unread.Stored || unread.Refusal);
    }
    EXPECT_THAT(storedDays(), ElementsAreArray(stored));
}

TEST_F(AttendanceCalculator, AMoveThatCannotBeStoredIsInForceAndStoredWithTheNextCalculation)
{
    const auto daysOfAnn = [] {
        return Sql("SELECT date(AttendenceDate), DepartmentGUID, StartWorkStatus FROM AttendanceDetail"
                   " WHERE PersonGUID = 'ann' ORDER BY 1");
    };
    ASSERT_TRUE(Calc("2026-03-05"));
    ASSERT_THAT(daysOfAnn(), ElementsAre("2026-03-05|office|5"));
    StoreSwipe("ann", "2026-03-05 09:00");

    m_company.MovePerson("ann", "plant");
    {
        const CDatabaseFault fault(CDatabaseFault::Write);
        EXPECT_FALSE(CAdjustDepartRecodeManager::Instance()->SetLastAdjustTime("ann", At("2026-03-06")));
    }
    m_company.FillStaffList();
    {
        const CDatabaseFault fault(CDatabaseFault::Write);
        EXPECT_FALSE(Calc("2026-03-06")) << "the move is stored with the results, or neither";
    }
    EXPECT_THAT(Sql("SELECT * FROM AdjustDepartRecode"), IsEmpty());

    ASSERT_TRUE(Calc("2026-03-05"));
    EXPECT_THAT(daysOfAnn(), ElementsAre("2026-03-05|office|0")) << "judged again as of the office, not of plant";
    EXPECT_EQ(CAdjustDepartRecodeManager().GetLastAdjustTime("ann"), At("2026-03-06")) << "after a restart";
    EXPECT_THAT(ReadFile(SitePath("rollcall.log")), HasSubstr("The department changes of ann could not be stored."));
}

namespace {

struct RestDayAfterANight
{
    const char* Name;
    std::vector<std::string> FirstDay; ///< of the Plant's cycle of two days
    bool IsSmart = false;           ///< Cat's temporary day on the 5th has the day, with the night as a smart candidate
    bool MovesOnTheRestDay = false; ///< to the Office, which has no schedule
    bool IsHoliday = false;         ///< the 6th is a holiday, which the schedule observes, and not a day off
};

class RestDayAfterANightTest : public AttendanceCalculator, public testing::WithParamInterface<RestDayAfterANight>
{
};

} // namespace

// Cat follows the Plant's schedule, which gives the 5th a night from 22:00 and the 6th nothing; the windows are an
// hour. Cat leaves that night at 06:04:14 after a break, and works from 10:00 to 12:30 on the 6th: the rest day has
// 150 minutes of overtime, not 620 from the return at 02:09:55.
TEST_P(RestDayAfterANightTest, LeavesToTheNightWhatItsWindowsMayTake)
{
    AttendanceRuleConfigParam rules = CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
    rules.NonworkdaysCountOvertime = true;
    ASSERT_TRUE(CAttendanceConfigManager::Instance()->SetAttendanceRuleConfig(rules));
    for (const char* time :
         {"2026-03-05 21:55", "2026-03-06 02:09:55", "2026-03-06 06:04:14", "2026-03-06 10:00", "2026-03-06 12:30"})
        StoreSwipe("cat", time);
    const ShiftBaseParam shift{.ID = "alternate", .Name = "alternate", .PeriodCount = 2};
    const std::vector<std::string> secondDay = GetParam().IsHoliday ? GetParam().FirstDay : std::vector<std::string>();
    ASSERT_TRUE(CShiftManager::Instance()->AddShift(shift, MakeDays(shift.ID, {GetParam().FirstDay, secondDay})));
    if (GetParam().IsHoliday) {
        ASSERT_TRUE(AddHoliday("2026-03-06"));
    }
    ASSERT_TRUE(CDepartArrangeManager::Instance()->AddDepartArrange({OnShift(shift.ID), "plant"}, At("2026-03-01")));
    const ArrangeParam followsDepartment{.ArrangeType = ArrangeKind::FollowDepartment};
    ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange({followsDepartment, "cat"}, At("2026-03-01")));
    if (GetParam().IsSmart) {
        const TempArrangeParam smart{.StaffID = "cat",
                                     .ArrangeDate = At("2026-03-05"),
                                     .SmartValid = true,
                                     .TimePeriodArrange = {"day"},
                                     .TimePeriodSmart = {"night"}};
        ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(smart));
    }

    ASSERT_TRUE(Calc("2026-03-05"));
    ASSERT_THAT(Sql("SELECT DepartmentGUID, StartWorkStatus, EndWorkStatus, CheckOutTime FROM AttendanceDetail"
                    " WHERE PersonGUID = 'cat'"),
                ElementsAre("plant|0|0|2026-03-06 06:04:14"));
    if (GetParam().MovesOnTheRestDay) {
        m_company.MovePerson("cat", "office");
        ASSERT_TRUE(CAdjustDepartRecodeManager::Instance()->SetLastAdjustTime("cat", At("2026-03-06")));
        m_company.FillStaffList();
    }
    ASSERT_TRUE(Calc("2026-03-06"));
    EXPECT_THAT(Sql("SELECT DepartmentGUID, CheckInTime, CheckOutTime, OvertimeDuration FROM AttendanceDetail"
                    " WHERE PersonGUID = 'cat' AND date(AttendenceDate) = '2026-03-06'"),
                ElementsAre((GetParam().MovesOnTheRestDay ? "office" : "plant") +
                            std::string("|2026-03-06 10:00:00|2026-03-06 12:30:00|150")));
}

INSTANTIATE_TEST_SUITE_P(, RestDayAfterANightTest,
                         testing::Values(RestDayAfterANight{"TheNightOfTheCycle", {"night"}},
                                         RestDayAfterANight{"ASmartCandidateOfATemporaryDay", {"day"}, true},
                                         // Judged by the Office, the 5th would claim nothing of the 6th.
                                         RestDayAfterANight{"AMoveOnTheRestDay", {"night"}, false, true},
                                         RestDayAfterANight{"AHolidayAfterANight", {"night"}, false, false, true}),
                         [](const auto& test) { return std::string(test.param.Name); });

namespace {

enum class PunchKind
{
    Gate,    ///< a check-in reader
    Exit,    ///< a check-out reader
    Both,    ///< a reader for both directions
    FillIn,  ///< a fill check in
    FillOut, ///< a fill check out
};

struct Punch
{
    const char* Time;
    PunchKind Kind;
};

struct WorkDay
{
    const char* Day;
    std::vector<std::string> Periods;
    std::vector<std::string> Smart = {};
    bool FreeSignIn = false;
    bool FreeSignOut = false;
};

struct RestDayPunches
{
    const char* Name;
    std::vector<WorkDay> WorkDays; ///< Cat's temporary days; Cat has no other schedule
    std::vector<Punch> Punches;
    const char* RestDay;
    const char* Expected; ///< the rest day's check-in, check-out and weekend overtime, or "" for no row
};

class RestDayPunchesTest : public AttendanceCalculator, public testing::WithParamInterface<RestDayPunches>
{
};

/// In on Friday at 21:55 and back from a break at 02:00, and no check-out; then in on Saturday from 10:00 to 12:30.
const std::vector<Punch> NoCheckOutAfterABreak{{"2026-03-06 21:55", PunchKind::Gate},
                                               {"2026-03-07 02:00", PunchKind::Gate},
                                               {"2026-03-07 10:00", PunchKind::Gate},
                                               {"2026-03-07 12:30", PunchKind::Exit}};

} // namespace

// A punch of a rest day is work on it unless a period of the day before or after takes it as its check-in or
// check-out, or it lies between the two that such a period takes. The period "dawn" runs from 00:30 to 08:30, so its
// check-in window opens at 23:30 of the day before; the night's check-out window closes at 07:00 of the day after. The
// "tight night" is the night with windows of half an hour. The "handover" runs from 23:30 to 23:45 with windows of an
// hour: a late check-in may come after its end, until 00:30.
TEST_P(RestDayPunchesTest, CountsWhatNoPeriodOfTheDaysAroundTakes)
{
    AttendanceRuleConfigParam rules = CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
    rules.NonworkdaysCountOvertime = true;
    ASSERT_TRUE(CAttendanceConfigManager::Instance()->SetAttendanceRuleConfig(rules));
    for (auto [period, window] : {std::pair{MakePeriod("dawn", "00:30", "08:30"), 60},
                                  std::pair{MakePeriod("tight night", "22:00", "06:00"), 30},
                                  std::pair{MakePeriod("handover", "23:30", "23:45"), 60}}) {
        period.BeginSignInTime = period.EndSignInTime = period.BeginSignOutTime = period.EndSignOutTime = window;
        ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
    }
    for (const WorkDay& day : GetParam().WorkDays) {
        ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange({.StaffID = "cat",
                                                                     .ArrangeDate = At(day.Day),
                                                                     .FreeSignIn = day.FreeSignIn,
                                                                     .FreeSignOut = day.FreeSignOut,
                                                                     .SmartValid = !day.Smart.empty(),
                                                                     .TimePeriodArrange = day.Periods,
                                                                     .TimePeriodSmart = day.Smart}));
    }
    for (const auto& [time, kind] : GetParam().Punches) {
        if (kind == PunchKind::FillIn || kind == PunchKind::FillOut) {
            const FillCheckType type = kind == PunchKind::FillIn ? FillCheckType::CheckIn : FillCheckType::CheckOut;
            ASSERT_TRUE(CFillCheckManager::AddFillCheck({{"cat", "plant", type, At(time), ""}}));
            continue;
        }
        const CheckPointType type = kind == PunchKind::Gate   ? CheckPointType::CheckIn
                                    : kind == PunchKind::Exit ? CheckPointType::CheckOut
                                                              : CheckPointType::Both;
        ASSERT_TRUE(COriginalRecordManager::InsertOriginalRecords(
            {{"plant", "cat", At(time), "card", 1, static_cast<int>(type)}}));
    }

    ASSERT_TRUE(Calc(GetParam().RestDay));
    const std::string restDay = std::string("date(AttendenceDate) = '") + GetParam().RestDay + "'";
    const std::vector<std::string> rows =
        Sql("SELECT StartWorkStatus, EndWorkStatus, CheckInTime, CheckOutTime, OvertimeDuration FROM AttendanceDetail"
            " WHERE PersonGUID = 'cat' AND " +
            restDay);
    if (*GetParam().Expected == 0) {
        EXPECT_THAT(rows, IsEmpty());
        return;
    }
    EXPECT_THAT(rows, ElementsAre(std::string("2|2|") + GetParam().Expected));
    const std::string expected = GetParam().Expected;
    const std::string minutes = expected.substr(expected.rfind('|') + 1);
    EXPECT_THAT(Sql("SELECT Duration || '|' || OvertimeType FROM OvertimeStatistics WHERE PersonGUID = 'cat' AND "
                    "date(OvertimeDate) = '" +
                    std::string(GetParam().RestDay) + "'"),
                ElementsAre(minutes + "|1"));
}

INSTANTIATE_TEST_SUITE_P(
    , RestDayPunchesTest,
    testing::Values(
        // Friday's night ends at 06:00 on Saturday; Cat comes in again at 06:30, inside its window.
        RestDayPunches{"WorkThatBeginsInsideLastNightsWindow",
                       {{"2026-03-06", {"night"}}},
                       {{"2026-03-06 21:55", PunchKind::Gate},
                        {"2026-03-07 06:00", PunchKind::Exit},
                        {"2026-03-07 06:30", PunchKind::Gate},
                        {"2026-03-07 14:30", PunchKind::Exit}},
                       "2026-03-07",
                       "2026-03-07 06:30:00|2026-03-07 14:30:00|480"},
        // Sunday's work ends at 23:45, inside the window of Monday's dawn, which begins at 00:30.
        RestDayPunches{"WorkThatEndsInsideTheNextDaysWindow",
                       {{"2026-03-09", {"dawn"}}},
                       {{"2026-03-08 15:00", PunchKind::Gate},
                        {"2026-03-08 23:45", PunchKind::Exit},
                        {"2026-03-09 00:30", PunchKind::Gate},
                        {"2026-03-09 08:30", PunchKind::Exit}},
                       "2026-03-08",
                       "2026-03-08 15:00:00|2026-03-08 23:45:00|525"},
        // Monday's dawn takes the swipe at 23:30, the opening of its window, as its check-in.
        RestDayPunches{"ACheckInOfTheNextDayOnTheOpeningOfItsWindow",
                       {{"2026-03-09", {"dawn"}}},
                       {{"2026-03-08 15:00", PunchKind::Both},
                        {"2026-03-08 23:00", PunchKind::Both},
                        {"2026-03-08 23:30", PunchKind::Both},
                        {"2026-03-09 08:30", PunchKind::Both}},
                       "2026-03-08",
                       "2026-03-08 15:00:00|2026-03-08 23:00:00|480"},
        // Friday's night takes the swipe at 07:00, the closing of its window, as its check-out.
        RestDayPunches{"ACheckOutOfLastNightOnTheClosingOfItsWindow",
                       {{"2026-03-06", {"night"}}},
                       {{"2026-03-06 21:55", PunchKind::Both},
                        {"2026-03-07 07:00", PunchKind::Both},
                        {"2026-03-07 10:00", PunchKind::Both},
                        {"2026-03-07 12:30", PunchKind::Both}},
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        // The swipe at 04:00 comes before the night's check-out window opens at 05:00: the night has no check-out,
        // and holds Cat from her check-in until 06:00 all the same. The swipe at 12:00 alone is no work.
        RestDayPunches{"APunchThatLastNightJudgesMissing",
                       {{"2026-03-06", {"night"}}},
                       {{"2026-03-06 21:55", PunchKind::Both},
                        {"2026-03-07 04:00", PunchKind::Both},
                        {"2026-03-07 12:00", PunchKind::Both}},
                       "2026-03-07",
                       ""},
        // Friday's night takes the check-in at 21:55 and finds no check-out: it holds Cat until 06:00, and her return
        // from a break at 02:00 is part of it. So it is without a duty to check in.
        RestDayPunches{"ANightWithoutACheckOut",
                       {{"2026-03-06", {"night"}}},
                       NoCheckOutAfterABreak,
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        RestDayPunches{"ANightWithoutACheckOutNorADutyToCheckIn",
                       {{"2026-03-06", {"night"}, {}, true}},
                       NoCheckOutAfterABreak,
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        // In at 21:55 and back at 02:00 without a check-out, in windows of half an hour, with and without a duty to
        // check in; and the mirror, the check-in missing and the check-out at 06:00 taken. Each time the night holds
        // Cat from 22:00, or from 21:55, until 06:00: not 630 minutes from 02:00.
        RestDayPunches{"ATightNightWithoutACheckOut",
                       {{"2026-03-06", {"tight night"}}},
                       NoCheckOutAfterABreak,
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        RestDayPunches{"ATightNightWithoutACheckOutNorADutyToCheckIn",
                       {{"2026-03-06", {"tight night"}, {}, true}},
                       NoCheckOutAfterABreak,
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        RestDayPunches{"ATightNightWithoutACheckIn",
                       {{"2026-03-06", {"tight night"}}},
                       {{"2026-03-07 02:00", PunchKind::Gate},
                        {"2026-03-07 06:00", PunchKind::Exit},
                        {"2026-03-07 10:00", PunchKind::Gate},
                        {"2026-03-07 12:30", PunchKind::Exit}},
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        // Friday's handover takes the late check-in at 00:15, after its end, and finds no check-out: it holds Cat from
        // 23:45 to 00:15, and her work begins at 10:00.
        RestDayPunches{"ALateCheckInAfterTheEndOfLastNightsPeriod",
                       {{"2026-03-06", {"handover"}}},
                       {{"2026-03-07 00:15", PunchKind::Gate},
                        {"2026-03-07 10:00", PunchKind::Gate},
                        {"2026-03-07 12:30", PunchKind::Exit}},
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        // Cat forgot to check in on Friday: the night judges the swipe at 02:00 too late for its check-in, takes the
        // check-out at 06:05, and holds her from 22:00.
        RestDayPunches{"ANightWithoutACheckIn",
                       {{"2026-03-06", {"night"}}},
                       {{"2026-03-07 02:00", PunchKind::Gate},
                        {"2026-03-07 06:05", PunchKind::Exit},
                        {"2026-03-07 10:00", PunchKind::Gate},
                        {"2026-03-07 12:30", PunchKind::Exit}},
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        // Friday's day went well, so its smart night was not tried, although Cat came back at 21:55.
        RestDayPunches{"ASmartPeriodThatIsNotChosen",
                       {{"2026-03-06", {"day"}, {"night"}}},
                       {{"2026-03-06 09:00", PunchKind::Both},
                        {"2026-03-06 17:00", PunchKind::Both},
                        {"2026-03-06 21:55", PunchKind::Both},
                        {"2026-03-07 05:30", PunchKind::Both},
                        {"2026-03-07 12:00", PunchKind::Both}},
                       "2026-03-07",
                       "2026-03-07 05:30:00|2026-03-07 12:00:00|390"},
        RestDayPunches{"ASwipeInAndAFillCheckOut",
                       {},
                       {{"2026-03-07 09:00", PunchKind::Gate}, {"2026-03-07 15:00", PunchKind::FillOut}},
                       "2026-03-07",
                       "2026-03-07 09:00:00|2026-03-07 15:00:00|360"},
        RestDayPunches{"FillChecksAlone",
                       {},
                       {{"2026-03-07 09:00", PunchKind::FillIn}, {"2026-03-07 15:00", PunchKind::FillOut}},
                       "2026-03-07",
                       "2026-03-07 09:00:00|2026-03-07 15:00:00|360"},
        // Without a duty to check in, Friday's night holds Cat at work from 22:00 to the check-out at 06:04:14, and the
        // return from the break at 02:09:55 is part of it; without a duty to check out, from 21:55 to 06:00.
        RestDayPunches{"ANightWithoutADutyToCheckIn",
                       {{"2026-03-06", {"night"}, {}, true}},
                       {{"2026-03-06 21:55", PunchKind::Gate},
                        {"2026-03-07 02:09:55", PunchKind::Gate},
                        {"2026-03-07 06:04:14", PunchKind::Exit},
                        {"2026-03-07 10:00", PunchKind::Gate},
                        {"2026-03-07 12:30", PunchKind::Exit}},
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        RestDayPunches{"ANightWithoutADutyToCheckOut",
                       {{"2026-03-06", {"night"}, {}, false, true}},
                       {{"2026-03-06 21:55", PunchKind::Gate},
                        {"2026-03-07 02:09:55", PunchKind::Gate},
                        {"2026-03-07 06:04:14", PunchKind::Exit},
                        {"2026-03-07 10:00", PunchKind::Gate},
                        {"2026-03-07 12:30", PunchKind::Exit}},
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        // Friday's night takes 06:00 and Sunday's dawn 23:40, at a reader for both directions.
        RestDayPunches{"BetweenANightAndADawn",
                       {{"2026-03-06", {"night"}}, {"2026-03-08", {"dawn"}}},
                       {{"2026-03-06 21:55", PunchKind::Both},
                        {"2026-03-07 06:00", PunchKind::Both},
                        {"2026-03-07 10:00", PunchKind::Both},
                        {"2026-03-07 18:00", PunchKind::Both},
                        {"2026-03-07 23:40", PunchKind::Both},
                        {"2026-03-08 08:30", PunchKind::Both}},
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 18:00:00|480"},
        RestDayPunches{"AFillCheckInBeforeASwipeIn",
                       {},
                       {{"2026-03-07 09:00", PunchKind::Gate},
                        {"2026-03-07 08:30", PunchKind::FillIn},
                        {"2026-03-07 15:00", PunchKind::Exit}},
                       "2026-03-07",
                       "2026-03-07 08:30:00|2026-03-07 15:00:00|390"},
        // The fill check out at 06:30 corrects the night's check-out at 06:00, which then lies inside what it takes.
        RestDayPunches{"AFillCheckThatCorrectsLastNightsCheckOut",
                       {{"2026-03-06", {"night"}}},
                       {{"2026-03-06 21:55", PunchKind::Gate},
                        {"2026-03-07 06:00", PunchKind::Both},
                        {"2026-03-07 06:30", PunchKind::FillOut},
                        {"2026-03-07 10:00", PunchKind::Gate},
                        {"2026-03-07 12:30", PunchKind::Exit}},
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"},
        // Without a duty to check in, Monday's dawn holds Cat at work from 00:30: the swipe at 23:45 ends Sunday's
        // work.
        RestDayPunches{"ADawnWithoutADutyToCheckIn",
                       {{"2026-03-09", {"dawn"}, {}, true}},
                       {{"2026-03-08 15:00", PunchKind::Both},
                        {"2026-03-08 23:45", PunchKind::Both},
                        {"2026-03-09 08:30", PunchKind::Both}},
                       "2026-03-08",
                       "2026-03-08 15:00:00|2026-03-08 23:45:00|525"},
        // The swipe at 01:00 is too late for the night's check-in; the fill check out at 06:00 is its check-out.
        RestDayPunches{"AFillCheckThatLastNightTakes",
                       {{"2026-03-06", {"night"}}},
                       {{"2026-03-07 01:00", PunchKind::Gate}, {"2026-03-07 06:00", PunchKind::FillOut}},
                       "2026-03-07",
                       ""},
        // Saturday has no periods, and its smart night, from 22:00, fits none of its punches: a rest day.
        RestDayPunches{"ADayWithSmartPeriodsAlone",
                       {{"2026-03-07", {}, {"night"}}},
                       {{"2026-03-07 06:00", PunchKind::Gate}, {"2026-03-07 12:00", PunchKind::Exit}},
                       "2026-03-07",
                       "2026-03-07 06:00:00|2026-03-07 12:00:00|360"},
        // Friday's day fails, and its smart night takes 21:55 and 06:05, which is no work of Saturday.
        RestDayPunches{"ADayWithSmartPeriodsAloneAfterAChosenNight",
                       {{"2026-03-06", {"day"}, {"night"}}, {"2026-03-07", {}, {"night"}}},
                       {{"2026-03-06 21:55", PunchKind::Both},
                        {"2026-03-07 06:05", PunchKind::Both},
                        {"2026-03-07 10:00", PunchKind::Both},
                        {"2026-03-07 12:30", PunchKind::Both}},
                       "2026-03-07",
                       "2026-03-07 10:00:00|2026-03-07 12:30:00|150"}),
    [](const auto& test) { return std::string(test.param.Name); });

// Cat and Dan work their own shift from 08:00 to 17:00, Monday to Friday; the rules count overtime on rest days. Their
// smart list is offered on Saturday too: Cat's night fits none of her swipes, so her Saturday is a rest day; Dan's list
// also holds his weekday hours, which fit his.
TEST_F(AttendanceCalculator, WeekendWorkUnderASmartListIsOvertimeUnlessACandidateTakesIt)
{
    AttendanceRuleConfigParam rules = CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
    rules.NonworkdaysCountOvertime = true;
    ASSERT_TRUE(CAttendanceConfigManager::Instance()->SetAttendanceRuleConfig(rules));
    ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod("office hours", "08:00", "17:00")));
    const std::vector<std::string> weekday{"office hours"};
    const ShiftBaseParam shift{.ID = "weekdays", .Name = "weekdays", .PeriodType = CycleUnit::Week};
    ASSERT_TRUE(CShiftManager::Instance()->AddShift(
        shift, MakeDays(shift.ID, {weekday, weekday, weekday, weekday, weekday, {}, {}})));
    for (const auto& [personID, smart] : {std::pair{"cat", std::vector<std::string>{"night"}},
                                          std::pair{"dan", std::vector<std::string>{"night", "office hours"}}}) {
        ArrangeParam own = OnShift(shift.ID);
        own.SmartValid = true;
        own.TimePeriods = smart;
        ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange({own, personID}, At("2026-03-01")));
    }
    for (const char* time : {"2026-03-07 06:00", "2026-03-07 12:00"})
        StoreSwipe("cat", time);
    for (const char* time : {"2026-03-07 08:00", "2026-03-07 17:00"})
        StoreSwipe("dan", time);

    ASSERT_TRUE(Calc("2026-03-07"));
    EXPECT_THAT(Sql("SELECT PersonGUID, Shift, Period, StartWorkStatus, EndWorkStatus, CheckInTime, CheckOutTime, "
                    "AttendanceDuration, OvertimeDuration FROM AttendanceDetail WHERE PersonGUID IN ('cat', 'dan') "
                    "ORDER BY 1"),
                ElementsAre("cat|||2|2|2026-03-07 06:00:00|2026-03-07 12:00:00|0|360",
                            "dan|Smart Shift Schedule|office hours|0|0|2026-03-07 08:00:00|2026-03-07 17:00:00|540|0"));
    EXPECT_THAT(Sql("SELECT PersonGUID, Duration, OvertimeType FROM OvertimeStatistics"), ElementsAre("cat|360|1"));
}

TEST_F(AttendanceCalculator, KeepsTheOldResultsWhicheverStatementFails)
{
    ASSERT_TRUE(Calc("2026-03-09"));
    for (const auto& [kind, personID] : {std::pair(CDatabaseFault::Read, "ann"), {CDatabaseFault::Write, "bob"}}) {
        StoreSwipe(personID, "2026-03-09 09:10");
        StoreSwipe(personID, "2026-03-09 18:00");
        const auto before = Results();
        for (int step = 0;; ++step) {
            {
                const CDatabaseFault fault(kind, step);
                const bool stored = Calc("2026-03-09");
                ASSERT_NE(stored, fault.HasStruck());
                if (stored)
                    break;
            }
            ASSERT_EQ(Results(), before) << step;
        }
        EXPECT_NE(Results(), before);
    }
}

TEST_F(AttendanceCalculator, StoresAChangeAndItsRecalculationTogetherOrNotAtAll)
{
    using Status = RecalcOutcome::Status;
    const std::vector<TimeT> days{At("2026-03-05"), At("2026-03-06")};
    std::vector<Status> failures;
    for (int step = 0;; ++step) {
        const RecalcOutcome outcome = [&] {
            const CDatabaseFault fault(CDatabaseFault::Write, step);
            return StoreAndRecalculate([] { return AddHoliday("2026-03-06"); }, days);
        }();
        if (outcome.IsStored())
            break;
        failures.push_back(outcome.Result);
        ASSERT_EQ(outcome.FailedDays, outcome.Result == Status::CalcFailed ? days : std::vector<TimeT>());
        ASSERT_FALSE(CHolidayConfigManager::Instance()->IsHoliday(days[1]));
        ASSERT_THAT(StoredStatuses(), IsEmpty());
    }

    failures.erase(std::unique(failures.begin(), failures.end()), failures.end());
    EXPECT_THAT(failures, ElementsAre(Status::NotSaved, Status::CalcFailed, Status::NotSaved)); // change, days, commit
    EXPECT_THAT(StoredStatuses(), ElementsAre("ann|2026-03-05|5|5", "bob|2026-03-05|5|5"));
}

TEST_F(AttendanceCalculator, AChangeWhileTheClockIsWrongRecalculatesTheDaysBeforeTheRealToday)
{
    CWallClock::Instance();
    SetClock("2026-03-13 09:00:00");
    // A fill check on the real today touches the day before and the day after, which has not come.
    const std::vector<TimeT> days = RecalculableDays({At("2026-03-09"), At("2026-03-10"), At("2026-03-11")});
    EXPECT_THAT(days, ElementsAre(At("2026-03-09")));
    EXPECT_THAT(RecalculableDaysOfRange(At("2026-03-08"), At("2026-03-12")),
                ElementsAre(At("2026-03-08"), At("2026-03-09")));

    EXPECT_TRUE(StoreAndRecalculate([] { return AddHoliday("2026-03-10"); }, days).IsStored());
    EXPECT_TRUE(CHolidayConfigManager::Instance()->IsHoliday(At("2026-03-10")));
    EXPECT_THAT(StoredStatuses(), ElementsAre("ann|2026-03-09|5|5", "bob|2026-03-09|5|5"));
}

TEST(Recalculation, CoversTheThreeMonthsBeforeToday)
{
    EXPECT_THAT(RecalculableDays({At("2026-03-10"), At("2026-03-09 23:59:59"), At("2025-12-09 23:59:59"),
                                  At("2025-12-10"), At("2026-03-09")}),
                ElementsAre(At("2025-12-10"), At("2026-03-09")));
    EXPECT_THAT(RecalculableDaysOfRange(At("2020-01-01"), At("2025-12-10")), ElementsAre(At("2025-12-10")));
    EXPECT_THAT(RecalculableDaysOfRange(At("2026-03-09 18:00"), At("2030-01-01")), ElementsAre(At("2026-03-09")));
    EXPECT_THAT(RecalculableDaysOfRange(At("2026-03-10"), At("2026-03-11")), IsEmpty());
}

TEST(Recalculation, NamesTheDaysLeftForAMoveInOneOrSeveral)
{
    const std::string reason = "The person has moved to another department since, and has no results of ";
    EXPECT_EQ(MovedDaysText({At("2026-03-03")}).toStdString(),
              "Attendance of 2026-03-03 was not recalculated. " + reason + "that day.");
    EXPECT_EQ(MovedDaysText({At("2026-03-02"), At("2026-03-03")}).toStdString(),
              "Attendance of 2026-03-02, 2026-03-03 was not recalculated. " + reason + "those days.");
    EXPECT_EQ(MovedDaysText({At("2026-03-01"), At("2026-03-02"), At("2026-03-03"), At("2026-03-04"), At("2026-03-05")})
                  .toStdString(),
              "Attendance of 2026-03-01, 2026-03-02, 2026-03-03 and other 2 days was not recalculated. " + reason +
                  "those days.");
}
