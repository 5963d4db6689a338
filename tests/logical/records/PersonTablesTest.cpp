/*
 * Exercises the managers that keep attendance records per person: storing, querying, changing and
 * deleting, then reading many days on several threads. Queries choose by department, person and
 * time window; Found runs them through one signature, and Sql shows the raw rows behind them.
 * Injected faults check that a failed change leaves the tables as they were and that a failed
 * query hands out no partial result. The company in the fixture supplies the department tree that
 * the queries walk.
 */
#include "logical/AttendanceStatistics/AbnormalStatisticsManager.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/database/DateHelpers.h"
#include "logical/records/FillCheckManager.h"
#include "logical/records/VacateInfoManager.h"
#include "support/Company.h"
#include "support/SiteTest.h"

using namespace Rollcall;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

using Details = CAttendanceDetailManager;
using Anomalies = CAbnormalStatisticsManager;
using Overtimes = COvertimeStatisticsManager;
using Swipes = COriginalRecordManager;
using FillChecks = CFillCheckManager;
using Leave = CVacateInfoManager;

// The parameters are department, person, start, end and result. Sharing this signature lets Found
// serve several record types.
template <class Record>
using Query = bool (*)(const std::string&, const std::string&, TimeT, TimeT, std::vector<Record>&);

// An empty person means everybody in the department and the departments below it.
template <class Record>
std::vector<Record> Found(Query<Record> query, const std::string& start = "2026-01-01",
                          const std::string& end = "2026-12-31", const std::string& department = "acme",
                          const std::string& person = "")
{
    // Starts with one blank record, so a query that appends without clearing the vector shows up
    // in the comparison.
    std::vector<Record> found(1);
    EXPECT_TRUE(query(department, person, At(start), At(end), found));
    return found;
}

class PersonTables : public CSiteTest
{
protected:
    CCompany m_company;
};

TEST_F(PersonTables, RecordsComeBackAsTheyWereStored)
{
    const TimeT day = At("2026-03-09"), in = At("2026-03-09 08:10"), out = At("2026-03-09 17:00:05");
    // Each é takes two bytes in UTF-8, so this is 256 characters but 512 bytes: a limit counted in
    // bytes would refuse it.
    const std::string remark = QString(256, QChar(u'é')).toStdString();
    // The numbers 1 to 7 differ so that two swapped columns would be noticed. The 0 stands where
    // the check-out time goes and means that there is none.
    const AttendanceDetailParam detail{
        "ann", "office", day, "Day", "p1", WorkStatus::Late, WorkStatus::NoValidPunch, in, 0, 1, 2, 3, 4, 5, 6, 7};
    const AbnormalStatisticsParam anomaly{"ann", "office", day, "Late", in, out};
    const OvertimeStatisticsParam overtime{"ann", "office", day, 90, OvertimeType::Holiday};
    const FillCheckRecord fillCheck{"ann", "office", FillCheckType::CheckOut, out, remark};
    // The quote and the SQL after it must come back as plain text.
    const VacateInfoRecord leave{"ann", "office", "Leave", "'; DROP TABLE VacateInfo", in, out, remark};
    const corvane::CardLogRecord swipe{"office", "ann", in, "007", 4, 2};

    // Storing the same records twice shows which tables tolerate repeats: leave comes back twice
    // below, the others once.
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(Details::AddAttendanceDetail(detail, true) && Anomalies::AddAbnormalStatistics(anomaly, true));
        ASSERT_TRUE(Overtimes::AddOvertimeStatistics(overtime, true) && Swipes::InsertOriginalRecords({swipe}));
        ASSERT_TRUE(FillChecks::AddFillCheck({fillCheck}) && Leave::AddVacateInfo({leave}));
    }

    EXPECT_THAT(Found(Details::QueryAttendanceDetail), ElementsAre(detail));
    EXPECT_THAT(Found(Anomalies::QueryAbnormalStatistics), ElementsAre(anomaly));
    EXPECT_THAT(Found(Overtimes::QueryOvertimeStatistics), ElementsAre(overtime));
    EXPECT_THAT(Found(FillChecks::QueryFillCheck), ElementsAre(fillCheck));
    EXPECT_THAT(Found(Leave::QueryVacateInfo), ElementsAre(leave, leave));
    EXPECT_THAT(Found(Swipes::QueryOriginalRecord),
                ElementsAre(OriginalRecordParam{"ann", "office", "007", in, 4, CheckPointType::CheckOut}));
    // The raw row fixes the stored form: statuses as numbers, times as local text. The missing
    // check-out is time 0, which reads 01:00 in a zone one hour ahead of UTC.
    EXPECT_THAT(
        Sql("SELECT * FROM AttendanceDetail"),
        ElementsAre("ann|office|2026-03-09 00:00:00|Day|p1|3|5|2026-03-09 08:10:00|1970-01-01 01:00:00|1|2|3|4|5|6|7"));
    EXPECT_THAT(Sql("SELECT * FROM AbnormalStatistics"),
                ElementsAre("ann|office|2026-03-09|Late|2026-03-09 08:10:00|2026-03-09 17:00:05"));

    // Time 0 written in a zone eight hours ahead of UTC. It must still read back as 0, although
    // here the text would mean seven hours later.
    Sql("UPDATE AttendanceDetail SET CheckOutTime = '1970-01-01 08:00:00'");
    EXPECT_THAT(Found(Details::QueryAttendanceDetail), ElementsAre(detail)) << "written in another time zone";
}

// The pages take 256 characters of a remark, and a leave type has at most 64: the next restore would refuse more.
TEST_F(PersonTables, ATextLongerThanItsPageTakesIsNotStored)
{
    const TimeT in = At("2026-03-09 08:10"), out = At("2026-03-09 17:00");
    const std::string longRemark = QString(257, QChar(u'é')).toStdString();
    const std::string longType = QString(65, QChar(u'é')).toStdString();
    const FillCheckRecord fillCheck{"ann", "office", FillCheckType::CheckOut, out, ""};
    const VacateInfoRecord leave{"ann", "office", "Leave", "Sick Leave", in, out, ""};
    ASSERT_TRUE(FillChecks::AddFillCheck({fillCheck}) && Leave::AddVacateInfo({leave}));

    FillCheckRecord remarked = fillCheck;
    remarked.Remark = longRemark;
    // Bob's record is valid and comes first, so the check at the end also proves that one bad
    // record refuses the whole list.
    EXPECT_FALSE(FillChecks::AddFillCheck({{"bob", "office", FillCheckType::CheckIn, in, ""}, remarked}));
    EXPECT_FALSE(FillChecks::ModifyFillCheck(fillCheck, remarked));
    // Each variant has exactly one text that is too long, so no check can hide behind another.
    // Adding and modifying are both tried.
    for (const VacateInfoRecord& changed :
         {VacateInfoRecord{"bob", "office", longType, "Sick Leave", in, out, ""},
          VacateInfoRecord{"bob", "office", "Leave", longType, in, out, ""},
          VacateInfoRecord{"bob", "office", "Leave", "Sick Leave", in, out, longRemark}}) {
        EXPECT_FALSE(Leave::AddVacateInfo({changed}));
        EXPECT_FALSE(Leave::ModifyVacateInfo(leave, changed));
    }
    EXPECT_THAT(Found(FillChecks::QueryFillCheck), ElementsAre(fillCheck));
    EXPECT_THAT(Found(Leave::QueryVacateInfo), ElementsAre(leave));
}

TEST_F(PersonTables, AQueryCoversTheWholeDepartmentAndWindow)
{
    // Holds characters that need care in quoting, escaping or pattern matching, to show that a
    // department's key is matched literally.
    const std::string odd = "a\"b\\c'%\t";
    m_company.Change([&](Pellucor::Register& company) {
        // The departments hang below "plant", and the odd one below team4999. Finding dan through
        // "plant" therefore takes a walk of two levels over more than 5000 departments.
        for (int number = 0; number < 5000; ++number)
            company.Departments.push_back({"team" + std::to_string(number), "plant", "Team"});
        company.Departments.push_back({odd, "team4999", "Odd"});
    });
    const AttendanceDetailParam ann{"ann", "office", At("2026-03-03")};
    // The period "z" is stored before "a", which tells storing order apart from sorting by period.
    const AttendanceDetailParam morning{"cat", "plant", At("2026-03-02"), "Split", "z"};
    const AttendanceDetailParam evening{"cat", "plant", At("2026-03-02"), "Split", "a"};
    const AttendanceDetailParam dan{"dan", odd, At("2026-03-04")};
    for (const auto& detail : {ann, morning, evening, dan})
        ASSERT_TRUE(Details::AddAttendanceDetail(detail, false));

    const auto query = Details::QueryAttendanceDetail;
    // The latest day comes first. The two periods of cat keep the order in which they were stored.
    EXPECT_THAT(Found(query, "2026-03-02", "2026-03-04"), ElementsAre(dan, ann, morning, evening));
    // A detail is dated at its day's midnight, so a window that opens one second later leaves that
    // day out.
    EXPECT_THAT(Found(query, "2026-03-02 00:00:01", "2026-03-03 23:59:59"), ElementsAre(ann));
    EXPECT_THAT(Found(query, "2026-03-02", "2026-03-04", "plant"), ElementsAre(dan, morning, evening));
    EXPECT_THAT(Found(query, "2026-03-02", "2026-03-04", "plant", "dan"), ElementsAre(dan));
    EXPECT_THAT(Found(query, "2026-03-02", "2026-03-04", "office", "dan"), IsEmpty());

    const CDatabaseFault fault(CDatabaseFault::Read);
    // The vector is filled beforehand to prove that a failed query empties it instead of leaving
    // old records to be taken for results.
    std::vector<AttendanceDetailParam> found{ann};
    EXPECT_FALSE(query("acme", "", ann.AttendenceDate, ann.AttendenceDate, found));
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(PersonTables, AnomaliesMustLieInTheWindowAndLeaveNeedOnlyTouchIt)
{
    const TimeT start = At("2026-03-02 22:00"), end = At("2026-03-03 06:00");
    ASSERT_TRUE(Anomalies::AddAbnormalStatistics({"ann", "office", At("2026-03-02"), "Absentee", start, end}, false));
    ASSERT_TRUE(Leave::AddVacateInfo({{"ann", "office", "Leave", "", start, end}}));

    // Both ends of the window are inclusive. Leave ending at 06:00:00 is found by a window that
    // opens at that second, but not by one that opens at 06:00:01. The anomaly drops out as soon
    // as either of its ends lies outside.
    const std::tuple<const char*, const char*, std::size_t, std::size_t> cases[] = {
        // window, anomalies, leave
        {"2026-03-02 22:00:00", "2026-03-03 06:00:00", 1, 1}, {"2026-03-02 22:00:01", "2026-03-03 06:00:00", 0, 1},
        {"2026-03-02 22:00:00", "2026-03-03 05:59:59", 0, 1}, {"2026-03-03 01:00:00", "2026-03-03 02:00:00", 0, 1},
        {"2026-03-03 06:00:00", "2026-03-03 07:00:00", 0, 1}, {"2026-03-03 06:00:01", "2026-03-03 07:00:00", 0, 0},
        {"2026-03-02 20:00:00", "2026-03-02 21:59:59", 0, 0},
    };
    for (const auto& [from, to, anomalies, leave] : cases) {
        EXPECT_EQ(Found(Anomalies::QueryAbnormalStatistics, from, to).size(), anomalies) << from << " " << to;
        EXPECT_EQ(Found(Leave::QueryVacateInfo, from, to).size(), leave) << from << " " << to;
    }
}

TEST_F(PersonTables, DeletingByDateTakesWholeDaysOfOnePerson)
{
    // The operator compares whole days, not moments. With "<=" the marks 1, 2 and 3 go, including
    // the day's last second, and 4 stays; with ">" only 4 goes. The last two operators are refused
    // and must delete nothing.
    const std::pair<const char*, const char*> cases[] = {
        // operator, what stays: 1 the day before, 2 and 3 the day's first and last second, 4 the day after
        {"=", "14"},  {"!=", "23"}, {">", "123"},   {">=", "1"},
        {"<", "234"}, {"<=", "4"},  {"==", "1234"}, {"= '' OR 1 >", "1234"}};
    const char* times[] = {"2026-03-01 23:59:59", "2026-03-02 00:00:00", "2026-03-02 23:59:59", "2026-03-03 00:00:00"};
    for (const auto& [compare, staying] : cases) {
        SCOPED_TRACE(compare);
        // An empty person takes in everybody, and the date lies after all the test's swipes, so
        // each round starts with an empty table.
        ASSERT_TRUE(Swipes::DeleteOriginalRecordByDate("", "2027-01-01", "<"));
        ASSERT_TRUE(Anomalies::DeleteAbnormalStatisticsByPerson("ann"));
        for (int i = 0; i < 4; ++i) {
            const std::string mark = std::to_string(i + 1);
            // Bob's swipes carry no mark. They add an empty group to the query below, and their
            // count shows that deleting for ann spared them.
            ASSERT_TRUE(Swipes::InsertOriginalRecords(
                {{"office", "ann", At(times[i]), mark}, {"office", "bob", At(times[i])}}));
            ASSERT_TRUE(Anomalies::AddAbnormalStatistics({"ann", "office", At(times[i]), mark}, false));
        }

        // Four marks left means that the operator was invalid. The std::string makes this a
        // comparison of text, not of pointers.
        const bool valid = staying != std::string("1234");
        EXPECT_EQ(Swipes::DeleteOriginalRecordByDate("ann", "2026-03-02", compare), valid);
        EXPECT_EQ(Anomalies::DeleteAbnormalStatisticsByDate("ann", "2026-03-02", compare), valid);
        EXPECT_THAT(Sql("SELECT group_concat(CardID, '') FROM OriginalRecord GROUP BY PersonGUID"),
                    ElementsAre(staying, ""));
        EXPECT_THAT(Sql("SELECT count(*) FROM OriginalRecord WHERE PersonGUID = 'bob'"), ElementsAre("4"));
        EXPECT_THAT(Sql("SELECT group_concat(AbnormalStatus, '') FROM AbnormalStatistics"), ElementsAre(staying));
    }
    // The date lacks its leading zeros and must be refused, since unpadded text would not sort by
    // date.
    EXPECT_FALSE(Swipes::DeleteOriginalRecordByDate("", "2027-1-1", "<"));
}

TEST_F(PersonTables, ADayIsReadInOneStatementAlsoWhenItLasts25Hours)
{
    // The clocks go back on this day, so its last second lies 89,999 seconds after midnight.
    // Adding 24 hours to the start would miss the final hour.
    const TimeT day = At("2025-10-26"), lastSecond = At("2025-10-26 23:59:59"), next = At("2025-10-27");
    const FillCheckRecord ann{"ann", "office", FillCheckType::CheckIn, day};
    const FillCheckRecord bob{"bob", "office", FillCheckType::CheckOut, lastSecond};
    // This leave ends in the day's first second and the next one begins in its last, so each
    // touches the day by a single second.
    const VacateInfoRecord before{"ann", "office", "Leave", "", At("2025-10-01"), day};
    const VacateInfoRecord after{"bob", "office", "Leave", "", lastSecond, At("2025-11-01")};
    ASSERT_TRUE(FillChecks::AddFillCheck({ann, bob, {"cat", "plant", FillCheckType::CheckIn, next}}));
    ASSERT_TRUE(Leave::AddVacateInfo({before, after, {"cat", "plant", "Leave", "", next, At("2025-11-01")}}));
    // The later swipe is inserted first; the result must still be in order of time.
    ASSERT_TRUE(Swipes::InsertOriginalRecords(
        {{"office", "ann", lastSecond, "", 1, 2}, {"office", "ann", day, "", 1, 1}, {"plant", "cat", next, "", 1, 3}}));

    // Three reads pass and a fourth would fail, so the three calls below succeed only if each
    // makes do with one statement.
    const CDatabaseFault fourthStatement(CDatabaseFault::Read, 3);
    RecordsByPerson<FillCheckRecord> fillChecks;
    RecordsByPerson<VacateInfoRecord> leave;
    RecordsByPerson<Swipe> swipes;
    ASSERT_TRUE(FillChecks::GetFillChecksOfDay(day, fillChecks) && Leave::GetVacatesOfDay(day, leave) &&
                Swipes::GetSwipesOfSpan(day, lastSecond, swipes));
    EXPECT_THAT(fillChecks, UnorderedElementsAre(Pair("ann", ElementsAre(ann)), Pair("bob", ElementsAre(bob))));
    EXPECT_THAT(leave, UnorderedElementsAre(Pair("ann", ElementsAre(before)), Pair("bob", ElementsAre(after))));
    EXPECT_THAT(swipes, ElementsAre(Pair("ann", ElementsAre(Swipe{day, CheckPointType::CheckIn},
                                                            Swipe{lastSecond, CheckPointType::CheckOut}))));
}

TEST_F(PersonTables, ChangesHitTheirOwnRowsAndAreAllOrNothing)
{
    const TimeT day = At("2026-03-02"), next = At("2026-03-03");
    const FillCheckRecord in{"ann", "office", FillCheckType::CheckIn, day, "in"};
    const FillCheckRecord out{"ann", "office", FillCheckType::CheckOut, day, "out"};
    const FillCheckRecord moved{"ann", "office", FillCheckType::CheckOut, next, "moved"};
    const VacateInfoRecord sick{"ann", "office", "Leave", "", day, day, "sick"};
    const VacateInfoRecord trip{"ann", "office", "Trip", "", day, next, "trip"};
    const VacateInfoRecord fair{"ann", "office", "Trip", "", next, next, "fair"};
    ASSERT_TRUE(Details::AddAttendanceDetail({"ann", "office", next, "other day"}, false));
    // Folds three tables into one string, fill checks first, then leave, then details. One
    // comparison thus shows what a change did to its own rows and to those of its neighbours.
    const auto content = [] {
        return Sql("SELECT group_concat(Remark) FROM (SELECT Remark FROM FillCheck UNION ALL SELECT Remark FROM "
                   "VacateInfo"
                   " UNION ALL SELECT Shift FROM AttendanceDetail)")
            .at(0);
    };

    // The changes run in this order and build on each other: each expected text is the starting
    // point of the next entry.
    const std::pair<std::function<bool()>, std::string> changes[] = {
        {[&] {
             return FillChecks::AddFillCheck({in, out});
         },
         "in,out,other day"},
        {[&] { return FillChecks::ModifyFillCheck(out, moved); }, "in,moved,other day"},
        {[&] {
             // By now the row of "out" has become "moved" and no longer matches. Only "in" is
             // deleted, and a record without a row does not make the call fail.
             return FillChecks::DeleteFillCheck({in, out});
         },
         "moved,other day"},
        {[&] { return FillChecks::DeleteFillCheckByPerson("ann"); }, "other day"},
        {[&] {
             // Both leaves begin on the 2nd, but "trip" ends on the 3rd. The deletion before the
             // 3rd takes only "sick", so it goes by the end.
             return Leave::AddVacateInfo({sick, trip});
         },
         "sick,trip,other day"},
        {[&] { return Leave::DeleteVacateInfoByDate("", "2026-03-03", "<"); }, "trip,other day"},
        {[&] { return Leave::ModifyVacateInfo(trip, fair); }, "fair,other day"},
        {[&] {
             // "trip" was changed into "fair" just before, so a single row matches.
             return Leave::DeleteVacateInfo({trip, fair});
         },
         "other day"},
        {[&] {
             return Details::ReplaceAttendanceDetailsOfDay(
                 day, {"ann", "bob"}, {{"ann", "office", day, "old"}, {"bob", "office", day, "kept"}});
         },
         "other day,old,kept"},
        {[&] {
             // Naming ann alone replaces her "old" with "new". Bob's detail of the same day and
             // ann's of the next day stay.
             return Details::ReplaceAttendanceDetailsOfDay(day, {"ann"}, {{"ann", "office", day, "new"}});
         },
         "other day,kept,new"},
    };
    for (const auto& [change, expected] : changes) {
        const std::string before = content();
        // Moves the fault one write further each time until it lies beyond the change's last
        // write. A change that makes three writes fails at steps 0, 1 and 2 and succeeds at step
        // 3, which ends the loop.
        for (int step = 0;; ++step) {
            const CDatabaseFault fault(CDatabaseFault::Write, step);
            const bool stored = change();
            // Stored and struck must be opposites: a change may neither hide a fault nor fail
            // without one.
            ASSERT_NE(stored, fault.HasStruck()) << expected;
            ASSERT_EQ(content(), stored ? expected : before);
            if (stored)
                break;
        }
    }
}

} // namespace

TEST_F(PersonTables, DaysReadOnSeveralThreadsComeAsOneReadAtOneMomentBringsThem)
{
    // Twenty days of details, stored in no order of days, two periods of each person on each day.
    const TimeT first = At("2026-03-01");
    // The number keeps the place in storing order, which later settles ties between two periods of
    // one person on one day.
    std::vector<std::pair<std::size_t, AttendanceDetailParam>> stored;
    for (int i = 0; i < 20; ++i) {
        // As 7 and 20 share no factor, the twenty days come up once each: 0, 7, 14, 1, 8 and so
        // on.
        const TimeT day = AddDays(first, (i * 7) % 20);
        for (const std::string person : {"dan", "ann", "cat"}) {
            for (const std::string period : {"p2", "p1"})
                stored.emplace_back(stored.size(), AttendanceDetailParam{person, person == "cat" ? "plant" : "office",
                                                                         day, "Day", period});
        }
    }
    for (const auto& [place, detail] : stored)
        ASSERT_TRUE(Details::AddAttendanceDetail(detail, false));
    // Builds the order the queries promise: latest day first, then person, then storing order. The
    // date is negated to turn its direction around.
    std::ranges::sort(stored, [](const auto& a, const auto& b) {
        return std::tuple(-a.second.AttendenceDate, a.second.PersonGUID, a.first) <
               std::tuple(-b.second.AttendenceDate, b.second.PersonGUID, b.first);
    });
    // Filtering the sorted list keeps its order, so the results can be compared element by
    // element.
    const auto expected = [&](const std::function<bool(const AttendanceDetailParam&)>& wanted) {
        std::vector<AttendanceDetailParam> details;
        for (const auto& [place, detail] : stored) {
            if (wanted(detail))
                details.push_back(detail);
        }
        return details;
    };
    const auto visited = [](const std::string& department, const std::string& person, TimeT start, TimeT end) {
        std::vector<AttendanceDetailParam> details;
        EXPECT_TRUE(Details::ForEachAttendanceDetail(department, person, start, end,
                                                     [&](const auto& detail) { details.push_back(detail); }));
        return details;
    };
    const TimeT last = AddDays(first, 19);

    EXPECT_EQ(Found(Details::QueryAttendanceDetail, "2026-03-01", "2026-03-20", "office"),
              expected([](const auto& detail) { return detail.DepartmentGUID == "office"; }));
    EXPECT_EQ(visited("acme", "cat", first, last),
              expected([](const auto& detail) { return detail.PersonGUID == "cat"; }));
    // Opening one second after midnight drops the 4th, while closing at noon keeps the 15th,
    // because details are dated at midnight.
    EXPECT_EQ(visited("acme", "", At("2026-03-04 00:00:01"), At("2026-03-15 12:00")), expected([](const auto& detail) {
                  return detail.AttendenceDate >= At("2026-03-05") && detail.AttendenceDate <= At("2026-03-15");
              }));

    // A detail stored once the days have begun to be read is not among them, wherever it lies.
    const AttendanceDetailParam later{"bob", "office", first, "Late"};
    std::vector<AttendanceDetailParam> details;
    ASSERT_TRUE(Details::ForEachAttendanceDetail("acme", "", first, last, [&](const auto& detail) {
        // The vector is empty only during the first call, so the extra detail is stored once, in
        // the middle of the reading.
        if (details.empty()) {
            EXPECT_TRUE(Details::AddAttendanceDetail(later, false));
        }
        details.push_back(detail);
    }));
    EXPECT_EQ(details, expected([](const auto&) { return true; }));
    EXPECT_EQ(visited("acme", "bob", first, last), std::vector{later});

    // Within its own transaction a thread sees what it has not yet stored.
    EXPECT_FALSE(InTransaction([&] {
        // Not yet committed, so a reading by other connections would miss it. With the "Late"
        // detail it makes two, and returning false rolls it back.
        EXPECT_TRUE(Details::AddAttendanceDetail({"bob", "office", last, "Early"}, false));
        EXPECT_EQ(visited("acme", "bob", first, last).size(), 2U);
        return false;
    }));

    // Fails the first read, a few in between and a late one. Days already read by then must not
    // reach the caller.
    for (const int step : {0, 1, 7, 19}) {
        const CDatabaseFault fault(CDatabaseFault::Read, step);
        std::vector<AttendanceDetailParam> found{later};
        EXPECT_FALSE(Details::QueryAttendanceDetail("acme", "", first, last, found)) << step;
        EXPECT_THAT(found, IsEmpty());
    }
}

TEST_F(PersonTables, SwipesOfManyDaysReadOnSeveralThreadsComeEachOnce)
{
    std::vector<corvane::CardLogRecord> swipes;
    std::vector<std::pair<std::string, TimeT>> expected;
    for (int day = 0; day < 12; ++day) {
        // The day's first and last seconds are included, where a split by days could lose a swipe
        // or deliver it twice.
        for (const char* time : {" 00:00:00", " 08:01:02", " 23:59:59"}) {
            const TimeT at = At("2026-03-" + std::to_string(10 + day) + time);
            swipes.push_back({"office", "ann", at});
            // A swipe of another department one second later must be left out. After 23:59:59 it
            // even falls on the next day.
            swipes.push_back({"plant", "cat", at + 1});
            expected.emplace_back("ann", at);
        }
    }
    ASSERT_TRUE(Swipes::InsertOriginalRecords(swipes));

    std::vector<std::pair<std::string, TimeT>> found;
    // The callback appends without a lock and so relies on calls that do not overlap, although
    // several threads read.
    ASSERT_TRUE(
        Swipes::ForEachSwipeTime("office", "", At("2026-03-10"), At("2026-03-21 23:59:59"),
                                 [&](std::string_view person, TimeT time) { found.emplace_back(person, time); }));
    // The order is left open, but the match is one to one: each of the 36 swipes must appear, and
    // a duplicate fails the test.
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));
}
