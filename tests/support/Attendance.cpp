/*
 * The fixture fills a fresh store through the program's own managers, and its helpers add swipes
 * and read results back as text. Periods, shift and arrangements are stored in that order because
 * each refers to the one before by its ID.
 */
#include "support/Attendance.h"

#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/Store.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Schedules.h"

namespace Testing {

using namespace Rollcall;

CAttendanceTest::CAttendanceTest()
{
    EXPECT_TRUE(LoadStore());
    m_company.FillStaffList();
    // The loop takes copies because the elements of a braced list are const, and the windows are
    // still to be set.
    for (TimePeriodParam period : {MakePeriod("day", "09:00", "17:00"), MakePeriod("night", "22:00", "06:00")}) {
        period.BeginSignInTime = period.EndSignInTime = period.BeginSignOutTime = period.EndSignOutTime = 60;
        EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
    }

    ShiftBaseParam shift;
    shift.ID = shift.Name = "daily";
    EXPECT_TRUE(CShiftManager::Instance()->AddShift(shift, MakeDays(shift.ID, {{"day"}})));
    for (const char* personID : {"ann", "bob"})
        EXPECT_TRUE(
            CPersonArrangeManager::Instance()->AddPersonArrange({OnShift(shift.ID), personID}, At("2026-03-01")));
}

void CAttendanceTest::StoreSwipe(const std::string& personID, const std::string& time)
{
    // A swipe for both directions can count as a check-in or a check-out.
    const int both = static_cast<int>(CheckPointType::Both);
    ASSERT_TRUE(COriginalRecordManager::InsertOriginalRecords({{"office", personID, At(time), "card", 1, both}}));
    const std::string day = "'" + time.substr(0, 10) + "'";
    // The day is the first ten characters of the time, such as '2026-03-10'. A second swipe on the
    // same day adds no second row.
    Sql("INSERT INTO CollectedDay SELECT " + day +
        " WHERE NOT EXISTS (SELECT 1 FROM CollectedDay WHERE CollectedDate = " + day + ")");
}

std::vector<std::string> CAttendanceTest::StoredSwipes()
{
    return Sql("SELECT PersonGUID, SwipCardTime FROM OriginalRecord ORDER BY 2, 1");
}

// Rows come by date first and then by person, so expected lists must be in that order.
std::vector<std::string> CAttendanceTest::StoredStatuses()
{
    return Sql("SELECT PersonGUID, date(AttendenceDate), StartWorkStatus, EndWorkStatus FROM AttendanceDetail"
               " ORDER BY 2, 1");
}

} // namespace Testing
