/*
 * Sorts days into those whose swipes are complete enough to calculate and those that still wait
 * for a collection, by checking each day that their calculation reads.
 */
#include "logical/calculation/SwipeReadiness.h"

#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/calculation/DayInputs.h"
#include "logical/database/WallClock.h"

namespace Rollcall {

namespace {

std::vector<TimeT> DaysRead(TimeT day)
{
    std::vector<TimeT> read;
    if (!LoadDaysOfSwipes(day, read))
        read = DaysOfRange(AddDays(day, -1), NextDay(day));
    return read;
}

} // namespace

SwipeReadiness CheckSwipesCollected(const std::vector<TimeT>& days)
{
    const TimeT today = CWallClock::Instance()->RealToday();
    SwipeReadiness readiness;
    for (const TimeT day : days) {
        bool isReady = true;
        for (const TimeT read : DaysRead(day)) {
            if (read >= today || COriginalRecordManager::WasCollectedAfterItEnded(read))
                continue;
            // The loop goes on after the first gap, so that every uncollected day is listed with
            // all the days that wait for it.
            readiness.Uncollected[read].push_back(day);
            isReady = false;
        }
        if (isReady)
            readiness.Ready.push_back(day);
    }
    return readiness;
}

} // namespace Rollcall
