#include "controller/AttendanceManagerDelegate.h"

#include "logical/config/CheckPointManager.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/Scheduling.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/ShiftStore.h"

namespace Rollcall {

using corvane::ShiftCreatePeriod;
using corvane::ShiftCreateRequest;
using corvane::ShiftCreateResult;

namespace {

/// The host's flag of following the department carries the stored schedule type: that of following, and no other
/// value, means yes.
constexpr auto FollowsDepartment = static_cast<std::uint8_t>(ArrangeKind::FollowDepartment);

TimePeriodParam MakeServicePeriod(const ShiftCreatePeriod& period, const ShiftCreateRequest& request)
{
    const auto minutes = [](int value) { return static_cast<std::uint16_t>(value); };
    const TimeT noRest = FromQTime(QTime(0, 0));
    return {.Name = period.Name,
            .OnTime = FromQTime(period.OnTime),
            .OffTime = FromQTime(period.OffTime),
            .BeginSignInTime = minutes(period.BeginSignInTime),
            .EndSignInTime = minutes(period.EndSignInTime),
            .BeginSignOutTime = minutes(period.BeginSignOutTime),
            .EndSignOutTime = minutes(period.EndSignOutTime),
            .LateTime = minutes(request.LateTime),
            .LeaveEarlyTime = minutes(request.LeaveEarlyTime),
            .BeginNoSalaryPeriod1 = noRest,
            .EndNoSalaryPeriod1 = noRest,
            .BeginNoSalaryPeriod2 = noRest,
            .EndNoSalaryPeriod2 = noRest,
            .BeginNoSalaryPeriod3 = noRest,
            .EndNoSalaryPeriod3 = noRest,
            .MustSignIn = request.MustSignIn,
            .MustSignOut = request.MustSignOut};
}

} // namespace

void CAttendanceManagerDelegate::GetPersonAttendanceAttr(const std::string& personID,
                                                         corvane::PersonAttendanceAttr& out)
{
    const PersonArrangeParam arrange = CPersonArrangeManager::Instance()->GetPersonArrange(personID);
    out = {.AttendanceValid = arrange.AttendanceValid,
           .FreeSignIn = arrange.FreeSignIn,
           .FreeSignOut = arrange.FreeSignOut,
           .OvertimeValid = arrange.OvertimeValid,
           .HolidayValid = arrange.HolidayValid,
           .FollowDepartment = arrange.ArrangeType == ArrangeKind::FollowDepartment};
}

bool CAttendanceManagerDelegate::SetPersonAttendanceAttr(const std::string& personID,
                                                         const corvane::PersonAttendanceAttr& flags)
{
    return SetAttendanceFlags(personID, {.AttendanceValid = flags.AttendanceValid != 0,
                                         .FreeSignIn = flags.FreeSignIn != 0,
                                         .FreeSignOut = flags.FreeSignOut != 0,
                                         .OvertimeValid = flags.OvertimeValid != 0,
                                         .HolidayValid = flags.HolidayValid != 0,
                                         .FollowDepartment = flags.FollowDepartment == FollowsDepartment});
}

int CAttendanceManagerDelegate::GetCheckPointType(const std::string& readerID)
{
    return static_cast<int>(CCheckPointManager::Instance()->GetCheckPointType(readerID));
}

bool CAttendanceManagerDelegate::IsDepartDefaultArrange(const std::string& departmentID)
{
    return CDepartArrangeManager::Instance()->IsDefaultArrange(departmentID);
}

bool CAttendanceManagerDelegate::IsShiftNameExist(const std::string& name)
{
    return CShiftManager::Instance()->HasShiftName(name);
}

ShiftCreateResult CAttendanceManagerDelegate::CreateShiftAndArrange(ShiftCreateRequest& request)
{
    ServiceShift shift{.Name = request.ShiftName, .AllDepartments = request.AllDepartments};
    for (const ShiftCreatePeriod& period : request.Periods)
        shift.Periods.push_back(MakeServicePeriod(period, request));

    const StoreOutcome<ServiceLimit> outcome = CreateServiceShift(shift);
    if (outcome.Refusal) {
        return *outcome.Refusal == ServiceLimit::TimePeriods ? ShiftCreateResult::TooManyTimePeriods
                                                             : ShiftCreateResult::TooManyShifts;
    }
    if (!outcome.Stored)
        return ShiftCreateResult::NotStored;
    for (std::size_t index = 0; index < shift.Periods.size(); ++index)
        request.Periods[index].ID = shift.Periods[index].ID;
    return ShiftCreateResult::Created;
}

} // namespace Rollcall
