#include "ui/report/builders/DayStatus.h"

#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "ui/report/builders/ReportDataBuilder.h"

#include <algorithm>

namespace Rollcall {

namespace {

DayOutcome GetOutcome(const std::vector<WorkStatus>& statuses)
{
    const auto has = [&](WorkStatus status) { return std::ranges::count(statuses, status) > 0; };
    if (has(WorkStatus::NoValidPunch))
        return DayOutcome::Absent;
    if (has(WorkStatus::EarlyLeave))
        return has(WorkStatus::Late) ? DayOutcome::LateAndEarly : DayOutcome::EarlyLeave;
    if (has(WorkStatus::Late))
        return DayOutcome::LateCome;
    if (has(WorkStatus::OnLeave))
        return DayOutcome::Leave;
    return has(WorkStatus::Overtime) ? DayOutcome::Overtime : DayOutcome::Present;
}

bool IsFillCheck(WorkStatus status)
{
    return status == WorkStatus::FilledCheckIn || status == WorkStatus::FilledCheckOut;
}

} // namespace

std::string DayStatus::Code() const
{
    constexpr const char* lettersOfOutcome[] = {"P", "OT", "LV", "LC", "EL", "L&E", "A"};
    return GetDayPrefix(Kind) + lettersOfOutcome[static_cast<int>(Outcome)] + (Manual ? "(M)" : "");
}

DayKind GetDayKind(TimeT day)
{
    if (CHolidayConfigManager::Instance()->IsHoliday(day))
        return DayKind::Holiday;
    return CAttendanceConfigManager::Instance()->IsWeekEnd(GetWeekday(day)) ? DayKind::Weekend : DayKind::Ordinary;
}

std::string GetDayPrefix(DayKind kind)
{
    if (kind == DayKind::Holiday)
        return "H";
    return kind == DayKind::Weekend ? "WO" : "";
}

DayStatus GetDayStatus(const std::vector<WorkStatus>& statuses, DayKind kind)
{
    return {kind, GetOutcome(statuses), std::ranges::any_of(statuses, IsFillCheck)};
}

std::string CReportDataBuilder::GetDayStatusCode(const std::vector<WorkStatus>& statuses, TimeT day)
{
    return GetDayStatus(statuses, GetDayKind(day)).Code();
}

} // namespace Rollcall
