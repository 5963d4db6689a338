#include "logical/Store.h"

#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/CheckPointManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/config/VacateTypeManager.h"
#include "logical/records/AdjustDepartRecodeManager.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {

namespace {

template <class... TManagers>
bool LoadEach()
{
    return (TManagers::Instance()->LoadAll() && ...);
}

} // namespace

bool LoadStore()
{
    return LoadEach<CAttendanceConfigManager, CCheckPointManager, CHolidayConfigManager, CVacateTypeManager,
                    CAdjustDepartRecodeManager, CTimePeriodManager, CShiftManager, CDepartArrangeManager,
                    CPersonArrangeManager, CTempArrangeManager>();
}

} // namespace Rollcall
