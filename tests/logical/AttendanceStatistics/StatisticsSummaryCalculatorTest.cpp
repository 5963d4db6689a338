/*
 * Checks how stored attendance details are added up into one line for each person and department.
 * The tests either store details directly or let the attendance calculator make them from swipes
 * and leave, then call Summarise and read m_lines. The range is the same throughout, 2026-03-02 to
 * 2026-03-04 with both days included, so details outside it show that the limits hold.
 */
#include "logical/AttendanceStatistics/StatisticsSummaryCalculator.h"

#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/calculation/AttendanceCalculator.h"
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

    // The empty list leaves the rows already stored for that day in place: the tests call this
    // repeatedly for one day and count on all of them.
    static void Store(const AttendanceDetailParam& detail)
    {
        ASSERT_TRUE(CAttendanceDetailManager::ReplaceAttendanceDetailsOfDay(detail.AttendenceDate, {}, {detail}));
    }

    // Without a person the whole department is summarised, with those below it: a summary of plant
    // also gives a line for night.
    bool Summarise(const std::string& departmentID, const std::string& personID = {})
    {
        return CStatisticsSummaryCalculator::CalcSummary(departmentID, personID, At("2026-03-02"), At("2026-03-04"),
                                                         m_lines);
    }

    // Keyed by person and department. Each call replaces the lines of the call before, which is
    // why a test can summarise in a loop and expect a single line.
    SummaryMap m_lines;
};

} // namespace

TEST_F(StatisticsSummary, ClassifiesAPeriodByBothSides)
{
    using enum WorkStatus;
    // The start and the end of a period are judged apart, and a status counts only on the side it
    // belongs to: Late at the end or EarlyLeave at the start adds nothing but the period due.
    // Overtime on both sides is a rest day, where nothing is due.
    const struct
    {
        const char* name;
        WorkStatus start, end;
        // A field to set to 45 minutes, or null where the statuses alone decide. Minutes of
        // attendance make a period without valid punches count as attended, and minutes of
        // overtime make a filled check-out count as overtime.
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
        {"late without a check-out", Late, NoValidPunch, nullptr, {1, 1, 1, 0, 1, 0}},
        {"left early without a check-in", NoValidPunch, EarlyLeave, nullptr, {1, 1, 0, 1, 1, 0}},
        {"overtime without a check-in", NoValidPunch, Overtime, nullptr, {1, 1, 0, 0, 1, 1}},
        {"on leave", OnLeave, OnLeave, nullptr, {1, 0, 0, 0, 0, 0}},
        {"overtime", Normal, Overtime, nullptr, {1, 1, 0, 0, 0, 1}},
        {"filled", FilledCheckIn, FilledCheckOut, nullptr, {1, 1, 0, 0, 0, 0}},
        {"filled overtime", Normal, FilledCheckOut, &AttendanceDetailParam::OvertimeDuration, {1, 1, 0, 0, 0, 1}},
        {"rest day", Overtime, Overtime, nullptr, {0, 0, 0, 0, 0, 1}},
        {"statuses of the other side", EarlyLeave, Late, nullptr, {1, 0, 0, 0, 0, 0}},
        {"fill checks of the other side", FilledCheckOut, FilledCheckIn, nullptr, {1, 0, 0, 0, 0, 0}},
    };
    for (const auto& [name, start, end, minutes, expected] : cases) {
        // The name of the case serves as the person, so the cases share a day and a department and
        // still get a line each.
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

TEST_F(StatisticsSummary, CountsWhatLeaveLeftOfALatenessOrAnAbsence)
{
    // From 09:00 to 17:00, without grace.
    const struct
    {
        const char* day;
        const char* personID;
        const char* leaveEnds;
        std::vector<const char*> swipes;
    } days[] = {
        {"2026-03-03", "ann", "09:15", {"09:20", "17:45"}},    // 5 minutes late
        {"2026-03-03", "bob", "09:30", {"17:00"}},             // absent from 09:30 to 17:00
        {"2026-03-04", "ann", "09:15", {"09:15:20", "17:00"}}, // late by less than a minute
        {"2026-03-04", "bob", "09:20", {"09:20", "17:00"}},    // leave covers all of the lateness
    };
    // Leave and swipes are stored for all days first, as CalcDay works from what it finds in the
    // database.
    for (const auto& [day, personID, leaveEnds, swipes] : days) {
        const std::string date = day;
        ASSERT_TRUE(CVacateInfoManager::AddVacateInfo(
            {{personID, "office", "Leave", "Sick", At(date + " 09:00"), At(date + " " + leaveEnds), ""}}));
        for (const char* swipe : swipes)
            StoreSwipe(personID, date + " " + swipe);
    }
    for (const char* day : {"2026-03-03", "2026-03-04"})
        ASSERT_TRUE(CAttendanceCalculator::Instance()->CalcDay(At(day)));
    // The start status is 8 in all four rows, so the lateness does not show in it. The durations
    // run from the end of the leave: 09:15 to 09:20 gives 5 minutes late, 09:30 to 17:00 gives 450
    // minutes absent. The 20 seconds of 2026-03-04 round down to 0.
    ASSERT_THAT(Sql("SELECT PersonGUID, date(AttendenceDate), StartWorkStatus, EndWorkStatus, LateDuration,"
                    " AbsenceDuration FROM AttendanceDetail ORDER BY 2, 1"),
                ElementsAre("ann|2026-03-03|8|2|5|0", "bob|2026-03-03|8|0|0|450", "ann|2026-03-04|8|0|0|0",
                            "bob|2026-03-04|8|0|0|0"));
    // Here the time starts with the period at 09:00, not with the end of the leave. The 20 seconds
    // do have a row, unlike the lateness of bob on that day, which leave covers in full.
    ASSERT_THAT(Sql("SELECT PersonGUID, AbnormalStatus, StartTime, time(EndTime) FROM AbnormalStatistics"
                    " ORDER BY StartTime, EndTime"),
                ElementsAre("ann|Late|2026-03-03 09:00:00|09:20:00", "bob|Absentee|2026-03-03 09:00:00|17:00:00",
                            "ann|Late|2026-03-04 09:00:00|09:15:20"));

    ASSERT_TRUE(Summarise("office"));
    const auto counts = [&](const char* personID) {
        const StatisticsSummaryParam& line = m_lines.at({personID, "office"});
        return std::array{line.Due, line.Actual, line.Late, line.Early, line.Absent, line.Overtime};
    };
    // Both days of ann count as late, the one with 0 minutes too, so the count cannot rest on the
    // minutes alone. Her overtime comes from the swipe at 17:45.
    EXPECT_EQ(counts("ann"), (std::array{2, 2, 2, 0, 0, 1}));
    // Bob is absent once and still attended on both days, as he swiped at 17:00 on the first.
    EXPECT_EQ(counts("bob"), (std::array{2, 2, 0, 0, 1, 0}));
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
    // ann belongs to office, which is not below plant, and dan has a trip but no attendance
    // detail, so neither gets a line.
    ASSERT_EQ(m_lines.size(), 2U);
    // One period on 2026-03-02 and three on 2026-03-04, the one named "deleted" included;
    // 2026-03-01 lies before the range.
    EXPECT_EQ(m_lines.at({"cat", "plant"}).Due, 4);
    // The annual leave is on the morning after the last day, and is counted with the night period
    // of 2026-03-04. "Leave" adds up its kinds, here 1 Sick and 1 Annual.
    EXPECT_THAT(m_lines.at({"cat", "plant"}).VacateCounts,
                ElementsAre(Pair("Annual", 1), Pair("Leave", 2), Pair("Sick", 1)));
    EXPECT_THAT(m_lines.at({"cat", "night"}).VacateCounts, ElementsAre(Pair("Leave", 1), Pair("Sick", 1)));

    // Lets a different read fail in each round. A failure at any of the three must also empty
    // m_lines, which still holds two lines from the call above in the first round, so that no
    // partial or old result is taken for a new one.
    for (int step = 0; step < 3; ++step) {
        const CDatabaseFault fault(CDatabaseFault::Read, step);
        EXPECT_FALSE(Summarise("plant"));
        EXPECT_TRUE(m_lines.empty());
    }
}
