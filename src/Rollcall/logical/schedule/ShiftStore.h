#pragma once

#include "logical/schedule/ShiftValidation.h"
#include "logical/schedule/StoreOutcome.h"

// Saving and deleting shifts and time periods under their rules, for every writer: the shift settings and the
// host's service alike. Each operation stores all of its changes or none.
namespace Rollcall {

using EntryOutcome = StoreOutcome<FormRefusal>;

/// Refused when `more` new shifts would take the store beyond MaxShifts.
std::optional<FormRefusal> CheckRoomForShifts(int more);
/// Refused when `more` new time periods would take the store beyond MaxTimePeriods.
std::optional<FormRefusal> CheckRoomForTimePeriods(int more);

/// Adds the shift, or changes it from today on.
EntryOutcome SaveShift(const ShiftParam& shift);
/// Adds the time frame, or changes it from today on. A change may not make it run into another period of a shift
/// or of a temporary schedule.
EntryOutcome SaveTimeFrame(const TimeFrameInput& input);

/// Refused while a person's or a department's schedule works the shift.
std::optional<FormRefusal> CheckShiftDeletion(const std::string& id);
/// Refused while a shift, a temporary schedule, or a person's or a department's schedule uses the time period.
std::optional<FormRefusal> CheckTimePeriodDeletion(const std::string& id);

/// Deletes the shift from today on, if nothing uses it, and takes it out of the schedules that still name it.
EntryOutcome DeleteUnusedShift(const std::string& id);
/// Deletes the time period from today on, if nothing uses it, and takes it out of the schedules that still list it.
EntryOutcome DeleteUnusedTimePeriod(const std::string& id);

} // namespace Rollcall
