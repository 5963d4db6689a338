#pragma once

#include "corvane/AttendanceManager.h"

namespace Rollcall {

/// The service that the plug-in hands to the host. It keeps no state.
class CAttendanceManagerDelegate : public corvane::IAbstractAttendanceManager
{
public:
    void GetPersonAttendanceAttr(const std::string& personID, corvane::PersonAttendanceAttr& out) override;
    bool SetPersonAttendanceAttr(const std::string& personID, const corvane::PersonAttendanceAttr& flags) override;
    int GetCheckPointType(const std::string& readerID) override;
    bool IsDepartDefaultArrange(const std::string& departmentID) override;
    bool IsShiftNameExist(const std::string& name) override;
    /// Creates a weekly shift that works the request's periods from Monday to Friday: all of it, or nothing.
    corvane::ShiftCreateResult CreateShiftAndArrange(corvane::ShiftCreateRequest& request) override;
};

} // namespace Rollcall
