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

#include <utility>

namespace Rollcall {

namespace {

template <class TManager>
bool Load()
{
    static bool isBuilt = false;
    if (!std::exchange(isBuilt, true))
        return TManager::Instance()->ReadWhenBuilt();
    return TManager::Instance()->LoadAll();
}

template <class... TManagers>
bool LoadEach()
{
    return (Load<TManagers>() && ...);
}

} // namespace

bool LoadStore()
{
    return LoadEach<CAttendanceConfigManager, CCheckPointManager, CHolidayConfigManager, CVacateTypeManager,
                    CAdjustDepartRecodeManager, CTimePeriodManager, CShiftManager, CDepartArrangeManager,
                    CPersonArrangeManager, CTempArrangeManager>();
}

} // namespace Rollcall
