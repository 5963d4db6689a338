#pragma once

#include "logical/StaffDirectory.h"
#include "logical/calculation/Intervals.h"
#include "logical/schedule/ScheduleParams.h"

#include <optional>

namespace Rollcall {

/// The schedule in force for one person on one day. Without any period to try, the day is a rest day.
struct ArrangeContext
{
    std::string Name; ///< as the detail rows show it
    bool FreeSignIn = false;
    bool FreeSignOut = false;
    bool OvertimeValid = true;
    std::vector<std::string> Periods;
    std::vector<std::string> SmartPeriods; ///< empty unless the smart schedule is switched on
    /// On a rest day: what the periods of the day before and after take of the punches, each from the check-in to the
    /// check-out that it takes. A swipe or fill check in there is no work on the rest day.
    std::vector<Interval> ClaimedByNeighbours;

    bool IsRestDay() const { return Periods.empty() && SmartPeriods.empty(); }
};

/// The versions in force on one day, each under the ID of its owner.
struct DaySchedules
{
    TimeT Day = 0;
    bool IsHoliday = false;
    std::map<std::string, TempArrangeParam> Temporary;
    std::map<std::string, PersonArrangeParam> OfPersons;
    std::map<std::string, DepartArrangeParam> OfDepartments;
    std::map<std::string, ShiftParam> Shifts;
};

/// Nothing for a person who is not calculated on that day, and so keeps whatever results they have.
std::optional<ArrangeContext> ChooseArrange(const DaySchedules& schedules, const StaffRowInfo& person);

/// The place of the day in a shift's cycle, from 1, for a schedule that starts on the day `origin`.
int GetDayIndex(const ShiftBaseParam& shift, TimeT origin, TimeT day);

} // namespace Rollcall
