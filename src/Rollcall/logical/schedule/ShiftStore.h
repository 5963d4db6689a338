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

/// Adds the shift, or changes it from today on, if its form passes its rules and no two periods of its days meet, on
/// one day or across two consecutive ones.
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

enum class ServiceLimit
{
    TimePeriods,
    Shifts
};

/// A weekly shift as the host's service asks for it.
struct ServiceShift
{
    std::string Name;
    std::vector<TimePeriodParam> Periods; ///< worked from Monday to Friday; their IDs are made here
    bool AllDepartments = false;          ///< schedule every department on it from today for ten years
};

/// The host's service's variant of saving time periods and a shift: only the limits apply, the time periods' before
/// the shifts'. It leaves out the rules of the shift settings, as the host chooses what they would refuse: the periods'
/// names are made unique rather than refused, the shift's name is taken as it is, and neither the forms of the periods
/// nor the overlap of their windows are checked. The periods carry their new IDs afterwards.
StoreOutcome<ServiceLimit> CreateServiceShift(ServiceShift& shift);

} // namespace Rollcall
