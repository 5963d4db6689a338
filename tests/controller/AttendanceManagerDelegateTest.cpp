/*
 * Calls the attendance delegate as a host program would and checks the outcome twice: in the
 * tables, through SQL, and in the list models. One call stores periods, a shift with its week and
 * the arrangements that use it, so the tests look at these together. Requests come from one helper
 * and vary mainly in their number of periods. The tests count on today being 2026-03-10, the date
 * from which new arrangements run.
 */
#include "controller/AttendanceManagerDelegate.h"

#include "controller/ModelMananger.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/Scheduling.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/ShiftStore.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Company.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"

#include <thread>

namespace Testing {
namespace {

using namespace Rollcall;
using corvane::PersonAttendanceAttr;
using corvane::ShiftCreateRequest;
using corvane::ShiftCreateResult;
using testing::ElementsAre;
using testing::IsEmpty;

class AttendanceService : public CSiteTest
{
protected:
    // Zero is a valid count: it lets a test use up shifts without using up periods.
    static ShiftCreateRequest Request(int periodCount)
    {
        ShiftCreateRequest request = {.MustSignIn = true, .LateTime = 5, .LeaveEarlyTime = 6, .ShiftName = "Office"};
        // The periods are copies of each other, name included, so the store has to tell them
        // apart. The four numbers differ so that mixed-up columns show: 1 ends up in
        // BeginSignInTime and 4 in EndSignOutTime.
        request.Periods.assign(periodCount, {1, 2, 3, 4, QTime(8, 0), QTime(12, 30), "", "Morning"});
        return request;
    }

    // Works on a copy, so the period IDs that a caller could read from its request after the call
    // are lost here; a test that needs them calls the service itself.
    ShiftCreateResult Create(ShiftCreateRequest request) { return m_service.CreateShiftAndArrange(request); }

    CCompany m_company;
    CModelMananger& m_models = *CModelMananger::Instance();
    CAttendanceManagerDelegate m_service;
};

TEST_F(AttendanceService, ReadsAndSetsAPersonsFlags)
{
    PersonAttendanceAttr flags;
    m_service.GetPersonAttendanceAttr("ann", flags);
    // This test has stored nothing for Ann yet, so these are the defaults: attendance, overtime
    // and holidays count, and neither free sign-in nor free sign-out is granted.
    EXPECT_EQ(flags, (PersonAttendanceAttr{1, 0, 0, 1, 1, 0}));

    StoreArrangeOfPerson("bob", OnShift("Days"));
    StoreArrangeOfPerson("cat", OnShift("Days"));
    // The last value decides ArrangeType: Cat's 1 makes her follow the department, Bob's 0 leaves
    // him type 2 with his own shift, and Ann's 2 gives type 0, as she has no shift.
    ASSERT_TRUE(m_service.SetPersonAttendanceAttr("ann", {1, 1, 0, 0, 1, 2}));
    ASSERT_TRUE(m_service.SetPersonAttendanceAttr("bob", {0, 0, 1, 1, 0, 0}));
    ASSERT_TRUE(m_service.SetPersonAttendanceAttr("cat", {1, 0, 1, 0, 1, 1}));
    EXPECT_THAT(Sql("SELECT StaffID, ArrangeType, EndDate, AttendanceValid, FreeSignIn, FreeSignOut, OvertimeValid, "
                    "HolidayValid FROM PersonArrange ORDER BY 1"),
                ElementsAre("ann|0|2026-03-10|1|1|0|0|1", "bob|2|2026-12-31|0|0|1|1|0", "cat|1|2026-12-31|1|0|1|0|1"));
    m_service.GetPersonAttendanceAttr("cat", flags);
    EXPECT_EQ(flags, (PersonAttendanceAttr{1, 0, 1, 0, 1, 1}));
}

// The schedule dialogs let a person who follows the department go of their shift; the host only sets flags, so a
// person whom it lets follow the department returns to their shift when it stops.
TEST_F(AttendanceService, KeepsTheShiftOfAPersonWhomItLetsFollowTheDepartment)
{
    StoreArrangeOfPerson("ann", OnShift("Days"));
    StoreArrangeOfPerson("bob", OnShift("Days"));
    ASSERT_TRUE(m_service.SetPersonAttendanceAttr("ann", {1, 0, 0, 1, 1, 1}));
    ArrangeParam follow = OnShift("");
    follow.ArrangeType = ArrangeKind::FollowDepartment;
    ASSERT_TRUE(SchedulePersons(follow, {"bob"}).Stored);
    EXPECT_THAT(Sql("SELECT StaffID, ArrangeType, ShiftID FROM PersonArrange ORDER BY 1"),
                ElementsAre("ann|1|Days", "bob|1|"));

    // Both get the same flags, but the outcome depends on the ShiftID that was kept: Ann's "Days"
    // brings back type 2, Bob's empty one gives type 0.
    ASSERT_TRUE(m_service.SetPersonAttendanceAttr("ann", {1, 0, 0, 1, 1, 0}));
    ASSERT_TRUE(m_service.SetPersonAttendanceAttr("bob", {1, 0, 0, 1, 1, 0}));
    EXPECT_THAT(Sql("SELECT StaffID, ArrangeType, ShiftID FROM PersonArrange ORDER BY 1"),
                ElementsAre("ann|2|Days", "bob|0|"));
}

TEST_F(AttendanceService, CreatesAWorkingWeekAndSchedulesTheWholeTree)
{
    // Bob has a shift of his own and Cat is exempt from attendance. Arranging all departments must
    // pass over both, so only Ann and Dan end up with type 1.
    StoreArrangeOfPerson("bob", OnShift("own"));
    StoreArrangeOfPerson("cat", {.AttendanceValid = false});
    ShiftCreateRequest request = Request(2);
    request.AllDepartments = true;
    ASSERT_EQ(m_service.CreateShiftAndArrange(request), ShiftCreateResult::Created);

    EXPECT_THAT(Sql("SELECT Name, OnTime, OffTime, BeginSignInTime, EndSignOutTime, LateTime, LeaveEarlyTime, "
                    "MustSignIn, MustSignOut FROM TimePeriod ORDER BY AddSerial"),
                ElementsAre("Morning|08:00:00|12:30:00|1|4|5|6|1|0", "Morning_1|08:00:00|12:30:00|1|4|5|6|1|0"));
    // A day stores its periods as one text of IDs joined by commas. Seven rows make the week: five
    // working days with both periods, then two empty ones.
    const std::string both = request.Periods[0].ID + "," + request.Periods[1].ID;
    EXPECT_THAT(Sql("SELECT TimePeriod FROM ShiftDetail ORDER BY SerialNumber"),
                ElementsAre(both, both, both, both, both, "", ""));
    // COUNT(*) folds the departments into one row: four arrangements, running ten years from
    // today.
    EXPECT_THAT(Sql("SELECT COUNT(*), Name, PeriodType, DepartArrange.StartDate, EndDate FROM DepartArrange "
                    "JOIN ShiftBase ON ID = ShiftID"),
                ElementsAre("4|Office|1|2026-03-10|2036-03-10"));
    EXPECT_THAT(Sql("SELECT StaffID, ArrangeType FROM PersonArrange ORDER BY 1"),
                ElementsAre("ann|1", "bob|2", "cat|0", "dan|1"));

    // The call ran on the test's own thread, so the lists are checked at once, without waiting.
    EXPECT_EQ(m_models.GetTimePeriodModel()->item(1)->text(), "Morning_1");
    EXPECT_EQ(m_models.GetShiftModel()->item(0)->data(CShiftModel::NameRole), "Office");
    EXPECT_TRUE(m_service.IsShiftNameExist("Office") && m_service.IsDepartDefaultArrange("night"));
}

TEST_F(AttendanceService, RefusesToGoBeyondTheLimits)
{
    ASSERT_EQ(Create(Request(30)), ShiftCreateResult::Created);
    // At most 32 periods may exist. 30 + 3 is refused as a whole, without storing the two that
    // would fit, so 30 + 2 still succeeds.
    EXPECT_EQ(Create(Request(3)), ShiftCreateResult::TooManyTimePeriods);
    EXPECT_EQ(Create(Request(2)), ShiftCreateResult::Created);
    // Two shifts exist by now; 62 more without periods make 64, the most that is allowed.
    for (int shift = 2; shift < 64; ++shift)
        ASSERT_EQ(Create(Request(0)), ShiftCreateResult::Created);
    EXPECT_EQ(Create(Request(0)), ShiftCreateResult::TooManyShifts);
    // Both limits are reached here, and the one on periods is the one reported.
    EXPECT_EQ(Create(Request(1)), ShiftCreateResult::TooManyTimePeriods);
}

TEST_F(AttendanceService, CountsTheLimitsInTheStoreWhateverWroteIt)
{
    // These rows bypass the delegate, so a count of its own would miss them: 31 + 2 exceeds 32, 31
    // + 1 does not.
    for (int period = 0; period < 31; ++period)
        ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod(std::to_string(period))));
    EXPECT_EQ(Create(Request(2)), ShiftCreateResult::TooManyTimePeriods);
    ASSERT_EQ(Create(Request(1)), ShiftCreateResult::Created);

    for (int shift = 1; shift < 64; ++shift)
        StoreShift(std::to_string(shift));
    EXPECT_EQ(Create(Request(0)), ShiftCreateResult::TooManyShifts);
    EXPECT_EQ(CShiftManager::Instance()->GetAllShifts().size(), 64U);
}

TEST_F(AttendanceService, ItsShiftReachesTheListsFromTheHostsThreads)
{
    // The thread is joined at once, so the call has ended by the next line, but the lists may
    // follow only when the event loop runs; hence the wait.
    std::jthread([&] { EXPECT_EQ(Create(Request(2)), ShiftCreateResult::Created); }).join();
    ASSERT_TRUE(WaitUntil([&] { return m_models.GetShiftModel()->rowCount() == 1; }));
    EXPECT_EQ(m_models.GetShiftModel()->item(0)->data(CShiftModel::NameRole), "Office");
    QStringList periods;
    for (int row = 0; row < m_models.GetTimePeriodModel()->rowCount(); ++row) {
        const QStandardItem& period = *m_models.GetTimePeriodModel()->item(row);
        const auto timeOf = [&](int role) { return ToQTime(period.data(role).toLongLong()).toString("HH:mm"); };
        periods << period.data(CTimePeriodModel::NameRole).toString() + " " + timeOf(CTimePeriodModel::OnTimeRole) +
                       "-" + timeOf(CTimePeriodModel::OffTimeRole);
    }
    EXPECT_EQ(periods, QStringList({"Morning 08:00-12:30", "Morning_1 08:00-12:30"}));

    const std::string shiftID = CShiftManager::Instance()->GetAllShifts().at(0).second;
    std::jthread([&] { EXPECT_TRUE(DeleteUnusedShift(shiftID).Stored); }).join();
    ASSERT_TRUE(WaitUntil([&] { return m_models.GetShiftModel()->rowCount() == 0; }));
    // Deleting the shift leaves its two periods in place.
    EXPECT_EQ(m_models.GetTimePeriodModel()->rowCount(), 2);
}

// The host chooses its names and times itself; only the limits hold it back.
TEST_F(AttendanceService, StoresWhatTheShiftSettingsWouldRefuse)
{
    ASSERT_EQ(Create(Request(0)), ShiftCreateResult::Created);
    ShiftCreateRequest request = Request(1);
    request.Periods[0].Name = "New Time Period";
    request.Periods[0].OnTime = request.Periods[0].OffTime = QTime(8, 0);
    ASSERT_EQ(m_service.CreateShiftAndArrange(request), ShiftCreateResult::Created);

    EXPECT_THAT(Sql("SELECT Name FROM ShiftBase"), ElementsAre("Office", "Office"));
    EXPECT_THAT(Sql("SELECT Name, OnTime, OffTime FROM TimePeriod"), ElementsAre("New Time Period|08:00:00|08:00:00"));
    const TimePeriodParam stored = CTimePeriodManager::Instance()->GetTimePeriod(request.Periods[0].ID);
    // Given the very period that the host stored, the settings object to its default name, not to
    // its empty time span.
    EXPECT_EQ(SaveTimeFrame({stored}).Refusal.value_or(FormRefusal{}).Rule, FormRule::DefaultName)
        << "the same period from the shift settings";
}

TEST_F(AttendanceService, CreatesNothingWhenAnyWriteFails)
{
    ShiftCreateRequest request = Request(1);
    request.AllDepartments = true;
    // Each round makes a later write fail, until a round ends without reaching the failure: by
    // then every write of the call has had its turn, and the request goes through.
    for (int step = 0;; ++step) {
        const CDatabaseFault fault(CDatabaseFault::Write, step);
        const ShiftCreateResult result = Create(request);
        ASSERT_EQ(result, fault.HasStruck() ? ShiftCreateResult::NotStored : ShiftCreateResult::Created);
        if (!fault.HasStruck())
            break;
        // The writes stand or fall together: a failure late in the call must also take back the
        // periods and the shift written before it.
        EXPECT_THAT(
            Sql("SELECT ID FROM TimePeriod UNION SELECT ID FROM ShiftBase UNION SELECT DepartID FROM DepartArrange"),
            IsEmpty());
        // The lists must not run ahead of the store: a period announced before the last write
        // succeeded would still be on show here.
        EXPECT_EQ(m_models.GetTimePeriodModel()->rowCount() + m_models.GetShiftModel()->rowCount(), 0);
        EXPECT_FALSE(m_service.IsShiftNameExist("Office"));
    }
}

} // namespace
} // namespace Testing
