#pragma once

#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"

namespace Testing {

using namespace Rollcall;

/// The five schedule managers, as they are after a start.
struct ScheduleStore
{
    CTimePeriodManager periods;
    CShiftManager shifts;
    CDepartArrangeManager departments;
    CPersonArrangeManager persons;
    CTempArrangeManager temporary;
};

class CScheduleStoreTest : public CSiteTest,
                           protected ScheduleStore,
                           private CShiftMgrObserver,
                           private CPersonArrangeMgrObserver,
                           private CDepartArrangeMgrObserver,
                           private CTempArrangeMgrObserver
{
protected:
    CScheduleStoreTest()
    {
        shifts.RegisterObserver(this);
        departments.RegisterObserver(this);
        persons.RegisterObserver(this);
        temporary.RegisterObserver(this);
    }

    /// What the observers were told since the last call.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

private:
    void OnShiftChanged(const ShiftBaseParam& shift) override { m_heard.push_back("shift " + shift.Name); }
    void OnPersonArrangeChanged(const PersonArrangeParam& arrange) override { m_heard.push_back(arrange.StaffID); }
    void OnDepartArrangeChanged(const DepartArrangeParam& arrange) override { m_heard.push_back(arrange.DepartID); }
    void OnTempArrangeChanged(const TempArrangeNotifyParam& change) override
    {
        m_heard.push_back(change.StaffID + (change.HasTempArrange ? " has days" : " has none"));
    }

    std::vector<std::string> m_heard;
};

} // namespace Testing
