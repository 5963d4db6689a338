#include "logical/AttendanceStatistics/StatisticsSummaryCalculator.h"

#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/records/VacateInfoManager.h"
#include "support/Attendance.h"

using namespace Rollcall;
using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

namespace {

class StatisticsSummary : public CAttendanceTest
{
protected:
    static AttendanceDetailParam Detail(const std::string& personID, const std::string& departmentID, const char* day,
                                        const char* period = "day")
    {
        return {personID, departmentID, At(day), "daily", period};
    }

    static void Store(const AttendanceDetailParam& detail)
    {
        ASSERT_TRUE(CAttendanceDetailManager::ReplaceAttendanceDetailsOfDay(detail.AttendenceDate, {}, {detail}));
    }

    bool Summarise(const std::string& departmentID, const std::string& personID = {})
    {
        return CStatisticsSummaryCalculator::CalcSummary(departmentID, personID, At("2026-03-02"), At("2026-03-04"),
                                                         m_lines);
    }

    SummaryMap m_lines;
};

} // namespace

TEST_F(StatisticsSummary, ClassifiesAPeriodByBothSides)
{
    using enum WorkStatus;
    const struct
    {
        const char* name;
        WorkStatus start, end;
        int AttendanceDetailParam::*minutes;
        std::array<int, 6> dueActualLateEarlyAbsentOvertime;
    } cases[] = {
        {"not required", NotRequired, NotRequired, nullptr, {1, 1, 0, 0, 0, 0}},
        {"late and early", Late, EarlyLeave, nullptr, {1, 1, 1, 1, 0, 0}},
        {"never came", NoValidPunch, NoValidPunch, nullptr, {1, 0, 0, 0, 1, 0}},
        {"came for a while",
         NoValidPunch,
         NoValidPunch,
         &AttendanceDetailParam::AttendanceDuration,
         {1, 1, 0, 0, 1, 0}},
        {"no check-out", Normal, NoValidPunch, nullptr, {1, 1, 0, 0, 1, 0}},
        {"on leave", OnLeave, OnLeave, nullptr, {1, 0, 0, 0, 0, 0}},
        {"overtime", Normal, Overtime, nullptr, {1, 1, 0, 0, 0, 1}},
        {"filled", FilledCheckIn, FilledCheckOut, nullptr, {1, 1, 0, 0, 0, 0}},
        {"filled overtime", Normal, FilledCheckOut, &AttendanceDetailParam::OvertimeDuration, {1, 1, 0, 0, 0, 1}},
        {"rest day", Overtime, Overtime, nullptr, {0, 0, 0, 0, 0, 1}},
        {"statuses of the other side", EarlyLeave, Late, nullptr, {1, 0, 0, 0, 0, 0}},
        {"fill checks of the other side", FilledCheckOut, FilledCheckIn, nullptr, {1, 0, 0, 0, 0, 0}},
    };
    for (const auto& [name, start, end, minutes, expected] : cases) {
        AttendanceDetailParam detail = Detail(name, "office", "2026-03-03");
        detail.StartWorkStatus = start;
        detail.EndWorkStatus = end;
        if (minutes)
            detail.*minutes = 45;
        Store(detail);

        ASSERT_TRUE(Summarise("office", name));
        ASSERT_EQ(m_lines.size(), 1U) << name;
        const StatisticsSummaryParam& line = m_lines.at({name, "office"});
        EXPECT_EQ((std::array{line.Due, line.Actual, line.Late, line.Early, line.Absent, line.Overtime}), expected)
            << name;
    }
}

TEST_F(StatisticsSummary, GivesALinePerPersonAndDepartmentWithTheLeaveOfEachPeriod)
{
    for (AttendanceDetailParam detail :
         {Detail("cat", "plant", "2026-03-01"), Detail("cat", "plant", "2026-03-02"),
          Detail("cat", "night", "2026-03-03"), Detail("cat", "plant", "2026-03-04"),
          Detail("cat", "plant", "2026-03-04", "night"), Detail("cat", "plant", "2026-03-04", "deleted"),
          Detail("ann", "office", "2026-03-03")}) {
        detail.VacateDuration = 60;
        Store(detail);
    }
    ASSERT_TRUE(CVacateInfoManager::AddVacateInfo({
        {"cat", "plant", "Leave", "Sick", At("2026-03-01"), At("2026-03-03 10:00"), ""},
        {"cat", "plant", "Leave", "Annual", At("2026-03-05 05:00"), At("2026-03-05 06:00"), ""},
        {"dan", "night", "Trip", "Fair", At("2026-03-01"), At("2026-03-06"), ""},
    }));

    ASSERT_TRUE(Summarise("plant"));
    ASSERT_EQ(m_lines.size(), 2U);
    EXPECT_EQ(m_lines.at({"cat", "plant"}).Due, 4);
    EXPECT_THAT(m_lines.at({"cat", "plant"}).VacateCounts,
                ElementsAre(Pair("Annual", 1), Pair("Leave", 2), Pair("Sick", 1)));
    EXPECT_THAT(m_lines.at({"cat", "night"}).VacateCounts, ElementsAre(Pair("Leave", 1), Pair("Sick", 1)));

    for (int step = 0; step < 3; ++step) {
        const CDatabaseFault fault(CDatabaseFault::Read, step);
        EXPECT_FALSE(Summarise("plant"));
        EXPECT_TRUE(m_lines.empty());
    }
}
