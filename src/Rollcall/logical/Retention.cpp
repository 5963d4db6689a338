/*
 * Deletes stored rows that have passed their age limit and prunes superseded schedule versions.
 * The two functions treat failure differently: one goes on through its tables and reports at the
 * end whether every deletion succeeded, while the other runs in one transaction and stops at the
 * first purge that fails.
 */
#include "logical/Retention.h"

#include "logical/AttendanceStatistics/AbnormalStatisticsManager.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"
#include "logical/database/DateHelpers.h"
#include "logical/records/FillCheckManager.h"
#include "logical/records/VacateInfoManager.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {

bool DeleteOverdueRecords()
{
    using Fondel::TimeUtil::TimeT2StrDate;
    const std::string everybody;
    const std::string firstKept = TimeT2StrDate(GetTwelveMonthsAgo());

    bool all = COriginalRecordManager::DeleteOriginalRecordByDate(everybody, TimeT2StrDate(GetThreeMonthsAgo()), "<");
    // The &= evaluates its right side even when the result is already false, so the remaining
    // tables are still tried. With && the first failure would skip them.
    all &= COriginalRecordManager::DeleteCollectedDaysBefore(GetThreeMonthsAgo());
    all &= CAbnormalStatisticsManager::DeleteAbnormalStatisticsByDate(everybody, firstKept, "<");
    all &= COvertimeStatisticsManager::DeleteOvertimeStatisticsByDate(everybody, firstKept, "<");
    all &= CAttendanceDetailManager::DeleteAttendanceDetailByDate(everybody, firstKept, "<");
    all &= CFillCheckManager::DeleteFillCheckByDate(everybody, firstKept, "<");
    all &= CVacateInfoManager::DeleteVacateInfoByDate(everybody, firstKept, "<");
    return all;
}

bool PurgeOldSchedules()
{
    return InTransaction([] {
        // Here && is wanted: a purge that returns false ends the chain and makes the whole
        // transaction fail, so schedules are not left half purged.
        return CTimePeriodManager::Instance()->PurgeTimePeriods() && CShiftManager::Instance()->PurgeShifts() &&
               CTempArrangeManager::Instance()->PurgeTempArranges() &&
               CDepartArrangeManager::Instance()->PurgeDepartArranges() &&
               CPersonArrangeManager::Instance()->PurgePersonArranges();
    });
}

} // namespace Rollcall
