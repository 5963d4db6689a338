#pragma once

#include "logical/config/SettingsRules.h"
#include "logical/schedule/StoreOutcome.h"

// Saving the settings under their rules, for every writer. Each operation checks its rules and writes in one
// transaction, so that no other writer comes between.
namespace Rollcall {

using RulesOutcome = StoreOutcome<RulesRefusal>;
RulesOutcome SaveAttendanceRules(const AttendanceRuleConfigParam& rules);

using CheckPointOutcome = StoreOutcome<CheckPointFault>;
/// Adds the check point when `oldID` is not that of a stored one.
CheckPointOutcome SaveCheckPoint(const std::string& oldID, const CheckPointParam& checkPoint);

using HolidayOutcome = StoreOutcome<HolidayFault>;
/// Changes the modified holiday, or adds one if there is room.
HolidayOutcome SaveHoliday(const std::optional<HolidayConfigParam>& modified, const HolidayConfigParam& holiday);

using VacateTypeOutcome = StoreOutcome<VacateTypeFault>;
VacateTypeOutcome AddMainVacateType(const std::string& name);
VacateTypeOutcome RenameMainVacateType(const std::string& oldName, const std::string& newName);
VacateTypeOutcome AddSubVacateType(const std::string& mainType, const std::string& name);
VacateTypeOutcome RenameSubVacateType(const std::string& mainType, const std::string& oldName,
                                      const std::string& newName);

} // namespace Rollcall
