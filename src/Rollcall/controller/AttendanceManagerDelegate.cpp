#include "controller/AttendanceManagerDelegate.h"

#include "Fondel/GuidUtil.h"
#include "controller/ModelMananger.h"
#include "logical/config/CheckPointManager.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ScheduleColumns.h"
#include "logical/schedule/Scheduling.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/ShiftStore.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {

using corvane::ShiftCreatePeriod;
using corvane::ShiftCreateRequest;
using corvane::ShiftCreateResult;

namespace {

constexpr int YearsScheduled = 10;

std::string UniquePeriodName(const std::string& wished)
{
    std::string name = StoredName(wished);
    for (int number = 1; CTimePeriodManager::Instance()->HasTimePeriodName(name); ++number) {
        const std::string suffix = QString("_%1").arg(number).toStdString();
        name = CutToCharacters(wished, MaxNameLength - suffix.size()) + suffix;
    }
    return name;
}

bool AddPeriod(const std::string& id, const ShiftCreatePeriod& period, const ShiftCreateRequest& request)
{
    const auto minutes = [](int value) { return static_cast<std::uint16_t>(value); };
    const TimeT noRest = FromQTime(QTime(0, 0));
    return CTimePeriodManager::Instance()->AddTimePeriod({.ID = id,
                                                          .Name = UniquePeriodName(period.Name),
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
                                                          .MustSignOut = request.MustSignOut});
}

bool AddWorkingWeek(const std::string& shiftID, const std::string& name, const std::vector<std::string>& periodIDs)
{
    std::vector<ShiftDetailParam> days;
    for (std::uint16_t day = Qt::Monday; day <= Qt::Sunday; ++day)
        days.push_back({shiftID, day, day <= Qt::Friday ? periodIDs : std::vector<std::string>()});
    return CShiftManager::Instance()->AddShift(
        {.ID = shiftID, .Name = name, .StartDate = Today(), .PeriodType = CycleUnit::Week}, days);
}

bool ScheduleEveryDepartment(const std::string& shiftID)
{
    const TimeT today = Today();
    const ArrangeParam arrange = {.ShiftID = shiftID,
                                  .StartDate = today,
                                  .EndDate = FromQDate(ToQDate(today).addYears(YearsScheduled)),
                                  .ArrangeType = ArrangeKind::Shift};
    std::vector<std::string> departmentIDs;
    CModelMananger::Instance()->GetSubDepartmentIDs({}, departmentIDs);
    return ScheduleDepartments({arrange}, departmentIDs).Stored;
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
    CPersonArrangeManager& persons = *CPersonArrangeManager::Instance();
    return InTransaction([&] {
        PersonArrangeParam arrange = persons.GetPersonArrange(personID);
        if (arrange.StaffID.empty()) {
            arrange.StaffID = personID;
            arrange.StartDate = arrange.EndDate = Today();
        }
        arrange.AttendanceValid = flags.AttendanceValid;
        arrange.FreeSignIn = flags.FreeSignIn;
        arrange.FreeSignOut = flags.FreeSignOut;
        arrange.OvertimeValid = flags.OvertimeValid;
        arrange.HolidayValid = flags.HolidayValid;
        if (flags.FollowDepartment == 1)
            arrange.ArrangeType = ArrangeKind::FollowDepartment;
        else
            arrange.ArrangeType = arrange.ShiftID.empty() ? ArrangeKind::None : ArrangeKind::Shift;
        return persons.ReplacePersonArrange(arrange);
    });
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
    // Only the limits apply to the host's request: its periods' names are made unique rather than refused, the
    // shift's name is taken as it is, and the times are the host's to choose.
    if (CheckRoomForTimePeriods(static_cast<int>(request.Periods.size())))
        return ShiftCreateResult::TooManyTimePeriods;
    if (CheckRoomForShifts(1))
        return ShiftCreateResult::TooManyShifts;

    const std::string shiftID = Fondel::GuidUtil::CreateGuid();
    std::vector<std::string> periodIDs;
    const auto addPeriod = [&](const ShiftCreatePeriod& period) {
        return AddPeriod(periodIDs.emplace_back(Fondel::GuidUtil::CreateGuid()), period, request);
    };
    const bool stored = InTransaction([&] {
        return std::ranges::all_of(request.Periods, addPeriod) &&
               AddWorkingWeek(shiftID, request.ShiftName, periodIDs) &&
               (!request.AllDepartments || ScheduleEveryDepartment(shiftID));
    });
    if (!stored)
        return ShiftCreateResult::NotStored;

    for (std::size_t index = 0; index < periodIDs.size(); ++index)
        request.Periods[index].ID = periodIDs[index];
    return ShiftCreateResult::Created;
}

} // namespace Rollcall
