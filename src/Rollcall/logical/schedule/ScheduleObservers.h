#pragma once

#include "corvane/BaseObserver.h"
#include "logical/schedule/ScheduleParams.h"

// Observers are called on the thread that made the change, once it is stored. They may read the managers.
namespace Rollcall {

class CShiftMgrObserver : public corvane::IBaseObserver
{
public:
    /// A stored shift has a new version.
    virtual void OnShiftChanged(const ShiftBaseParam& shift) = 0;
    // A schedule names stored shifts only, so only a list of all shifts needs to hear of these.
    virtual void OnShiftAdded(const ShiftBaseParam& /*shift*/) {}
    virtual void OnShiftDeleted(const std::string& /*shiftID*/) {}
};

class CTimePeriodMgrObserver : public corvane::IBaseObserver
{
public:
    /// Added, or given a new version.
    virtual void OnTimePeriodStored(const TimePeriodBrief& period) = 0;
    virtual void OnTimePeriodDeleted(const std::string& periodID) = 0;
};

class CPersonArrangeMgrObserver : public corvane::IBaseObserver
{
public:
    virtual void OnPersonArrangeChanged(const PersonArrangeParam& arrange) = 0;
};

class CDepartArrangeMgrObserver : public corvane::IBaseObserver
{
public:
    virtual void OnDepartArrangeChanged(const DepartArrangeParam& arrange) = 0;
};

class CTempArrangeMgrObserver : public corvane::IBaseObserver
{
public:
    virtual void OnTempArrangeChanged(const TempArrangeNotifyParam& change) = 0;
};

} // namespace Rollcall
