#pragma once

#include "logical/config/ConfigRecords.h"
#include "logical/database/CachedList.h"

namespace Rollcall {

class CHolidayConfigManager : public Fondel::CSingleton<CHolidayConfigManager>
{
public:
    CHolidayConfigManager();
    /// Reads the table again. After a failure the list is as it was.
    [[nodiscard]] bool LoadAll() { return m_holidays.Load(); }
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_holidays.ReadWhenBuilt(); }

    /// In the order in which they were added.
    std::vector<HolidayConfigParam> GetAllHolidayConfigs() const { return m_holidays.Get(); }
    /// Holidays end with the first moment of their last day, so ask with the start of a day.
    bool IsHoliday(TimeT moment) const;

    [[nodiscard]] bool AddHolidayConfig(const HolidayConfigParam& holiday);
    [[nodiscard]] bool ModifyHolidayConfig(const HolidayConfigParam& stored, const HolidayConfigParam& changed);
    [[nodiscard]] bool DeleteHolidayConfigs(const std::vector<HolidayConfigParam>& holidays);

private:
    CCachedList<HolidayConfigParam> m_holidays;
};

} // namespace Rollcall
