#pragma once

#include "logical/schedule/ScheduleParams.h"

#include <QDate>

// No swipe may belong to two time periods, so their sign-in/sign-out windows must not overlap or touch.
namespace Rollcall {

enum class AdjacentDay
{
    Before = 0,
    After = 1
};

/// Whether periods planned for a person's day run into that person's temporary schedule of the adjacent day.
/// The regular schedule is not looked at.
bool IsConflictWithAdjacentDay(const std::string& staffID, const QDate& day, const std::vector<std::string>& periodIDs,
                               AdjacentDay side);

/// Whether changing a stored period would make it run into another one in a shift or in a person's temporary
/// schedules. Narrowing a period never does, and a cycle's last day is not compared with its first.
bool IsTimePeriodOverlapping(const TimePeriodParam& edited);

} // namespace Rollcall
