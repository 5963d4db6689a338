#pragma once

#include "corvane/BaseObserver.h"
#include "logical/schedule/ScheduleParams.h"

// Observers are called on the thread that made the change, once it is stored. They may read the managers.
namespace Rollcall {

class CShiftMgrObserver : public corvane::IBaseObserver
{
public:
    virtual void OnShiftChanged(const ShiftBaseParam& shift) = 0;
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
