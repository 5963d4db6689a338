#pragma once

#include "logical/schedule/ScheduleParams.h"
#include "schedule/ScheduleFrame.h"

// Moves stored time periods into and out of the time-period editor, by their IDs.
namespace Rollcall {

/// Leaves out a period that no longer exists and, with the frame's notice, one that the frame refuses.
void PlaceTimePeriods(HalvexGUIToolkit::ScheduleFrame& frame, int day, const std::vector<std::string>& periodIDs);
/// Replaces the frame's periods by those of a shift's days.
void PlaceShiftDays(HalvexGUIToolkit::ScheduleFrame& frame, const std::vector<ShiftDetailParam>& days);

std::vector<std::string> GetPlacedPeriodIDs(const HalvexGUIToolkit::ScheduleFrame& frame, int day);

/// Lays out the days of a cycle, and the day after it for as long as a period reaches into that.
void ShowCycle(HalvexGUIToolkit::ScheduleFrame& frame, CycleUnit unit, int count);

} // namespace Rollcall
