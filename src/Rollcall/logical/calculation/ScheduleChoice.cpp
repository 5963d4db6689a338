/*
 * Decides which schedule a person follows on a day and which periods it offers. ChooseArrange
 * first rules out people who are not in attendance, then tries the temporary schedule, then the
 * person's own, which may hand over to the department's. Schedules based on a shift pass through
 * FromShift, where GetDayIndex turns the date into a place in the shift's cycle. A rest day and no
 * result differ: the first is still calculated, the second is not.
 */
#include "logical/calculation/ScheduleChoice.h"

#include "logical/database/DateHelpers.h"
#include "logical/schedule/InAttendance.h"

#include <QCoreApplication>

#include <algorithm>

namespace Rollcall {

namespace {

constexpr int DaysPerWeek = 7;

const ArrangeContext RestDay;

template <class T>
const T* Find(const std::map<std::string, T>& entries, const std::string& id)
{
    const auto found = entries.find(id);
    return found != entries.end() ? &found->second : nullptr;
}

// Serves temporary, personal and department schedules alike, as they share the names of these
// flags. The smart periods are dropped here when switched off, which IsRestDay relies on.
template <class TArrange>
ArrangeContext MakeContext(std::string name, const TArrange& arrange, const std::vector<std::string>& periods,
                           const std::vector<std::string>& smartPeriods)
{
    return {
        .Name = std::move(name),
        .FreeSignIn = arrange.FreeSignIn,
        .FreeSignOut = arrange.FreeSignOut,
        .OvertimeValid = arrange.OvertimeValid,
        .Periods = periods,
        .SmartPeriods = arrange.SmartValid ? smartPeriods : std::vector<std::string>(),
    };
}

ArrangeContext FromTemporary(const DaySchedules& schedules, const TempArrangeParam& arrange)
{
    // With this flag a holiday overrides even a temporary schedule.
    if (arrange.HolidayValid && schedules.IsHoliday)
        return RestDay;
    const QString name = QCoreApplication::translate("CAttendanceCalculator", "Temporary Shift Schedule");
    return MakeContext(name.toStdString(), arrange, arrange.TimePeriodArrange, arrange.TimePeriodSmart);
}

std::optional<ArrangeContext> FromShift(const DaySchedules& schedules, const ArrangeParam& arrange)
{
    const ShiftParam* shift = Find(schedules.Shifts, arrange.ShiftID);
    // Both the start and the end date belong to the schedule.
    const bool isInForce = arrange.StartDate <= schedules.Day && schedules.Day <= arrange.EndDate;
    if (arrange.ArrangeType == ArrangeKind::None || !shift || !isInForce ||
        (arrange.HolidayValid && schedules.IsHoliday))
        return RestDay;

    const int index = GetDayIndex(shift->Base, arrange.StartDate, schedules.Day);
    // The index counts from 1, so one equal to the number of details is still valid. Day 31 of a
    // monthly shift with 30 details gives no schedule at all, not a rest day.
    if (index > std::ssize(shift->Details))
        return std::nullopt;
    return MakeContext(shift->Base.Name, arrange, shift->Details[index - 1].TimePeriods, arrange.TimePeriods);
}

/// Only the department's own schedule counts, never that of a department above it.
std::optional<ArrangeContext> FromDepartment(const DaySchedules& schedules, const std::string& departmentID)
{
    const DepartArrangeParam* arrange = Find(schedules.OfDepartments, departmentID);
    if (!arrange || arrange->ArrangeType != ArrangeKind::Shift)
        return RestDay;

    std::optional<ArrangeContext> context = FromShift(schedules, *arrange);
    if (context) {
        const QString prefix = QCoreApplication::translate("CAttendanceCalculator", "Department Shift Schedule");
        context->Name = prefix.toStdString() + "(" + context->Name + ")";
    }
    return context;
}

/// 0 for Monday to 6 for Sunday.
int DaysSinceMonday(TimeT day)
{
    // GetWeekday counts from Sunday as 0: Sunday gives (0 + 6) % 7 = 6, Monday (1 + 6) % 7 = 0.
    return (GetWeekday(day) + DaysPerWeek - 1) % DaysPerWeek;
}

} // namespace

std::optional<ArrangeContext> ChooseArrange(const DaySchedules& schedules, const StaffRowInfo& person)
{
    const PersonArrangeParam* own = Find(schedules.OfPersons, person.PersonGUID);
    // A temporary day stored before the person was taken out of attendance does not bring them back in. The schedules
    // below are those of a person in attendance.
    if (!IsInAttendance(own, Find(schedules.OfDepartments, person.DepartmentGUID)))
        return std::nullopt;
    if (const TempArrangeParam* temporary = Find(schedules.Temporary, person.PersonGUID))
        return FromTemporary(schedules, *temporary);

    if (!own)
        return RestDay;
    if (own->ArrangeType == ArrangeKind::FollowDepartment)
        return FromDepartment(schedules, person.DepartmentGUID);
    return FromShift(schedules, *own);
}

int GetDayIndex(const ShiftBaseParam& shift, TimeT origin, TimeT day)
{
    // In a cycle of 3 days, the day 4 days after the origin gives 4 % 3 + 1 = 2. A count of 0 is
    // taken as 1, which avoids a division by zero.
    if (shift.PeriodType == CycleUnit::Day)
        return static_cast<int>(DaysBetween(day, origin) % std::max<int>(shift.PeriodCount, 1)) + 1;
    // A monthly cycle goes by the day of the month, whatever the origin.
    if (shift.PeriodType != CycleUnit::Week)
        return ToQDate(day).day();

    // Weekly cycles start on the Monday of the origin's week, not on the origin. With one week and
    // a Wednesday as origin, the day 6 days later gives (2 + 6) % 7 + 1 = 2, a Tuesday. Any count
    // other than 1 means two weeks.
    const int length = shift.PeriodCount == 1 ? DaysPerWeek : 2 * DaysPerWeek;
    return static_cast<int>((DaysSinceMonday(origin) + DaysBetween(day, origin)) % length) + 1;
}

} // namespace Rollcall
