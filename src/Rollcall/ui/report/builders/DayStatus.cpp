/*
 * Condenses the work statuses of a day into one outcome and a short code. The statuses are first
 * reduced to flags, of which the highest-ranking decides the outcome, while the calendar settings
 * decide the kind of day. Both then go into the code, so a late day on a holiday with a fill check
 * reads "HLC(M)".
 */
#include "ui/report/builders/DayStatus.h"

#include "logical/AttendanceStatistics/DetailMeaning.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "ui/report/builders/ReportDataBuilder.h"

namespace Rollcall {

namespace {

/// In the order of rank, highest first.
DayOutcome GetOutcome(const DetailMeaning& meaning)
{
    if (meaning.Absent)
        return DayOutcome::Absent;
    // Has to come before the single checks, or a day with both would be reported as only early.
    if (meaning.Late && meaning.Early)
        return DayOutcome::LateAndEarly;
    if (meaning.Early)
        return DayOutcome::EarlyLeave;
    if (meaning.Late)
        return DayOutcome::LateCome;
    if (meaning.Leave)
        return DayOutcome::Leave;
    return meaning.Overtime ? DayOutcome::Overtime : DayOutcome::Present;
}

} // namespace

std::string DayStatus::Code() const
{
    // Indexed by the value of DayOutcome, so the order and number of entries must follow that
    // enumeration.
    constexpr const char* lettersOfOutcome[] = {"P", "OT", "LV", "LC", "EL", "L&E", "A"};
    return GetDayPrefix(Kind) + lettersOfOutcome[static_cast<int>(Outcome)] + (Manual ? "(M)" : "");
}

DayKind GetDayKind(TimeT day)
{
    // Asked first so that a holiday on a weekend keeps the holiday prefix.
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
    const DetailMeaning meaning = MeaningOf(statuses);
    return {kind, GetOutcome(meaning), meaning.Filled};
}

std::string CReportDataBuilder::GetDayStatusCode(const std::vector<WorkStatus>& statuses, TimeT day)
{
    return GetDayStatus(statuses, GetDayKind(day)).Code();
}

} // namespace Rollcall
