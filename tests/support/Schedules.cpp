#include "support/Schedules.h"

#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "support/Clock.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Rollcall;

TimePeriodParam MakePeriod(const std::string& id, const std::string& on, const std::string& off)
{
    using Fondel::TimeUtil::StrTime2TimeT;
    return {.ID = id, .Name = id, .OnTime = StrTime2TimeT(on + ":00"), .OffTime = StrTime2TimeT(off + ":00")};
}

std::vector<ShiftDetailParam> MakeDays(const std::string& shiftID, const std::vector<std::vector<std::string>>& days)
{
    std::vector<ShiftDetailParam> details;
    for (const std::vector<std::string>& periods : days)
        details.push_back({shiftID, static_cast<std::uint16_t>(details.size() + 1), periods});
    return details;
}

ArrangeParam OnShift(const std::string& shiftID)
{
    return {.ShiftID = shiftID,
            .StartDate = At("2026-03-01"),
            .EndDate = At("2026-12-31"),
            .ArrangeType = ArrangeKind::Shift};
}

void StoreShift(const std::string& id)
{
    ASSERT_TRUE(CShiftManager::Instance()->AddShift({.ID = id, .Name = id}, MakeDays(id, {{}})));
}

void StoreArrangeOfPerson(const std::string& personID, const ArrangeParam& arrange)
{
    ASSERT_TRUE(CPersonArrangeManager::Instance()->ReplacePersonArrange({arrange, personID}));
}

void StoreArrangeOfDepartment(const std::string& departmentID, const ArrangeParam& arrange)
{
    ASSERT_TRUE(CDepartArrangeManager::Instance()->ReplaceDepartArrange({arrange, departmentID}));
}

} // namespace Testing
