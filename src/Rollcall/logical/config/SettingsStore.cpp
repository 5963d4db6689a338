/*
 * Joins the rules for settings to the managers that store them. Each save hands CheckedWrite two
 * functions: one reads the stored records from a manager and checks the candidate against them,
 * the other writes through the same manager. The stored records are read inside the check rather
 * than before the call, so that they belong to the same transaction as the write.
 */
#include "logical/config/SettingsStore.h"

#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/CheckPointManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/config/VacateTypeManager.h"

namespace Rollcall {

namespace {

CVacateTypeManager& Types()
{
    return *CVacateTypeManager::Instance();
}

// An empty `oldName` stands for a new type.
std::optional<VacateTypeFault> CheckNewName(const std::string& name, const std::string& oldName = {})
{
    return CheckVacateTypeName(name, oldName, Types().GetAllVacateTypes());
}

} // namespace

RulesOutcome SaveAttendanceRules(const AttendanceRuleConfigParam& rules)
{
    // The check needs the stored rules because a field that keeps its number is exempt from its
    // range.
    return RulesOutcome::CheckedWrite(
        [&] { return CheckAttendanceRules(rules, CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig()); },
        [&] { return CAttendanceConfigManager::Instance()->SetAttendanceRuleConfig(rules); });
}

CheckPointOutcome SaveCheckPoint(const std::string& oldID, const CheckPointParam& checkPoint)
{
    CCheckPointManager& checkPoints = *CCheckPointManager::Instance();
    // New and changed check points take the same path. For a new one `oldID` is empty and the
    // checked ID is not, so ModifyCheckPoint goes on to AddCheckPoint.
    return CheckPointOutcome::CheckedWrite(
        [&] { return CheckCheckPoint(checkPoint, oldID, checkPoints.GetAllCheckPoints()); },
        [&] { return checkPoints.ModifyCheckPoint(oldID, checkPoint); });
}

HolidayOutcome SaveHoliday(const std::optional<HolidayConfigParam>& modified, const HolidayConfigParam& holiday)
{
    CHolidayConfigManager& holidays = *CHolidayConfigManager::Instance();
    const auto check = [&] {
        const std::vector<HolidayConfigParam> stored = holidays.GetAllHolidayConfigs();
        // A change leaves the count as it is, so a full list can still be edited. For a new
        // holiday, lack of room is reported before faults of the holiday itself.
        const std::optional<HolidayFault> refusal = modified ? std::nullopt : CheckRoomForHoliday(stored);
        return refusal ? refusal : CheckHoliday(holiday, modified, stored);
    };
    return HolidayOutcome::CheckedWrite(check, [&] {
        return modified ? holidays.ModifyHolidayConfig(*modified, holiday) : holidays.AddHolidayConfig(holiday);
    });
}

VacateTypeOutcome AddMainVacateType(const std::string& name)
{
    const auto check = [&] {
        // Room comes first: with eight main types listed, even an empty name gives
        // TooManyMainTypes.
        const std::optional<VacateTypeFault> refusal = CheckRoomForMainType(Types().GetAllVacateTypes());
        return refusal ? refusal : CheckNewName(name);
    };
    return VacateTypeOutcome::CheckedWrite(check, [&] { return Types().AddVacateMainType(name); });
}

VacateTypeOutcome RenameMainVacateType(const std::string& oldName, const std::string& newName)
{
    // Renaming adds nothing, so room is not checked. Passing `oldName` lets an unchanged name
    // through.
    return VacateTypeOutcome::CheckedWrite([&] { return CheckNewName(newName, oldName); },
                                           [&] { return Types().ModifyVacateMainType(oldName, newName); });
}

VacateTypeOutcome AddSubVacateType(const std::string& mainType, const std::string& name)
{
    const auto check = [&] {
        // The limit spans all main types, so `mainType` plays no part in the check. An unknown one
        // gets past it and fails in the write.
        const std::optional<VacateTypeFault> refusal = CheckRoomForSubType(Types().GetAllVacateTypes());
        return refusal ? refusal : CheckNewName(name);
    };
    return VacateTypeOutcome::CheckedWrite(check, [&] { return Types().AddVacateSubType(mainType, name); });
}

VacateTypeOutcome RenameSubVacateType(const std::string& mainType, const std::string& oldName,
                                      const std::string& newName)
{
    // The new name must be free among all main and sub types, though the write touches only the
    // row of `mainType`.
    return VacateTypeOutcome::CheckedWrite([&] { return CheckNewName(newName, oldName); },
                                           [&] { return Types().ModifyVacateSubType(mainType, oldName, newName); });
}

} // namespace Rollcall
