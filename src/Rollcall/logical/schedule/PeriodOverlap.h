#pragma once

#include "logical/schedule/ScheduleParams.h"
#include "logical/schedule/TimePeriodViews.h"

#include <QDate>

#include <map>

// No swipe may belong to two time periods, so their sign-in/sign-out windows must not overlap or touch.
namespace Rollcall {

enum class AdjacentDay
{
    Before = 0,
    After = 1
};

/// Time periods planned on days that are numbered in their order, consecutive days by consecutive numbers.
using PlannedPeriods = std::map<int, std::vector<TimePeriodView>>;

/// Whether the period, planned on the day, would meet a period of the plan on any of its days. This is the one rule
/// of periods that meet: the time-period editor, every store operation that plans periods on days, the check of a
/// person's adjacent temporary day and the check of a changed period all ask it.
bool MeetsPlannedPeriod(const PlannedPeriods& plan, int day, const TimePeriodView& view);
/// Whether two periods of the plan meet.
bool HasMeetingPeriods(const PlannedPeriods& plan);

/// The stored periods of a shift's days, by serial number; a cycle's last day is not compared with its first.
/// Periods that are not stored are left out.
PlannedPeriods PlanOfShift(const std::vector<ShiftDetailParam>& days);
/// The stored periods of temporary days, numbered by date.
PlannedPeriods PlanOfTemporaryDays(const std::vector<TempArrangeParam>& days);

/// Whether periods planned for a person's day run into that person's temporary schedule of the adjacent day.
/// The regular schedule is not looked at.
bool IsConflictWithAdjacentDay(const std::string& staffID, const QDate& day, const std::vector<std::string>& periodIDs,
                               AdjacentDay side);

/// Whether changing a stored period would make it run into another one in a shift or in a person's temporary
/// schedules. Narrowing a period never does, and a cycle's last day is not compared with its first.
bool IsTimePeriodOverlapping(const TimePeriodParam& edited);

} // namespace Rollcall
