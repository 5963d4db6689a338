#pragma once

#include <QTime>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

struct PersonAttendanceAttr
{
    std::uint8_t AttendanceValid = 0;
    std::uint8_t FreeSignIn = 0;
    std::uint8_t FreeSignOut = 0;
    std::uint8_t OvertimeValid = 0;
    std::uint8_t HolidayValid = 0;
    std::uint8_t FollowDepartment = 0; ///< only 1 means yes

    bool operator==(const PersonAttendanceAttr&) const = default;
};

struct ShiftCreatePeriod
{
    // The check-in and check-out windows, in minutes before and after the on and off times.
    int BeginSignInTime = 0;
    int EndSignInTime = 0;
    int BeginSignOutTime = 0;
    int EndSignOutTime = 0;
    QTime OnTime;
    QTime OffTime;
    std::string ID; ///< output: the ID of the new time period
    std::string Name;
};

struct ShiftCreateRequest
{
    bool MustSignIn = false;
    bool MustSignOut = false;
    bool AllDepartments = false; ///< schedule every department on the new shift
    int LateTime = 0;            ///< minutes
    int LeaveEarlyTime = 0;      ///< minutes
    std::string ShiftName;
    std::vector<ShiftCreatePeriod> Periods;
};

enum class ShiftCreateResult
{
    Created = 0,
    TooManyTimePeriods = 1,
    TooManyShifts = 2,
    NotStored = 3
};

/// The service that an attendance plug-in offers the host. CreateShiftAndArrange belongs to the GUI thread;
/// the other operations may be called from any thread.
class IAbstractAttendanceManager
{
public:
    virtual ~IAbstractAttendanceManager() = default;

    virtual void GetPersonAttendanceAttr(const std::string& personID, PersonAttendanceAttr& out) = 0;
    /// Returns whether the flags were stored.
    virtual bool SetPersonAttendanceAttr(const std::string& personID, const PersonAttendanceAttr& flags) = 0;
    /// 0 for a reader whose swipes do not count, 1 check-in, 2 check-out, 3 both.
    virtual int GetCheckPointType(const std::string& readerID) = 0;
    virtual bool IsDepartDefaultArrange(const std::string& departmentID) = 0;
    virtual bool IsShiftNameExist(const std::string& name) = 0;
    virtual ShiftCreateResult CreateShiftAndArrange(ShiftCreateRequest& request) = 0;
};

} // namespace corvane
