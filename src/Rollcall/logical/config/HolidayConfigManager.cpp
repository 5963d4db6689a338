/*
 * Keeps the holidays in the HolidayConfig table behind a cached list. Reads go to the list, and
 * the writes run inside its Change. A holiday has no ID: its start and end dates together find its
 * row.
 */
#include "logical/config/HolidayConfigManager.h"

namespace Rollcall {

using Fondel::TimeUtil::TimeT2StrDatetime;

namespace {

HolidayConfigParam ReadHoliday(const Vandro::CSQLite3Recordset& row)
{
    return {row.GetString(0), row.GetDateTime(1), row.GetDateTime(2)};
}

bool DeleteHolidayConfig(const HolidayConfigParam& holiday)
{
    // The name plays no part in the match. The dates are compared as text, so they must be
    // formatted by the same function that wrote them.
    return Database().Exec("DELETE FROM HolidayConfig WHERE StartDate = ? AND EndDate = ?",
                           {TimeT2StrDatetime(holiday.StartDate), TimeT2StrDatetime(holiday.EndDate)});
}

} // namespace

CHolidayConfigManager::CHolidayConfigManager() : m_holidays("SELECT * FROM HolidayConfig ORDER BY rowid", ReadHoliday)
{
}

bool CHolidayConfigManager::IsHoliday(TimeT moment) const
{
    return m_holidays.AnyOf([moment](const HolidayConfigParam& holiday) {
        // Both bounds are included. For a holiday from 1 May 00:00 to 3 May 00:00, 3 May 00:00
        // matches but 3 May 08:00 does not.
        return holiday.StartDate <= moment && moment <= holiday.EndDate;
    });
}

bool CHolidayConfigManager::AddHolidayConfig(const HolidayConfigParam& holiday)
{
    return m_holidays.Change([&] {
        return Database().Exec(
            "INSERT INTO HolidayConfig VALUES (?, ?, ?)",
            {holiday.HolidayName, TimeT2StrDatetime(holiday.StartDate), TimeT2StrDatetime(holiday.EndDate)});
    });
}

bool CHolidayConfigManager::ModifyHolidayConfig(const HolidayConfigParam& stored, const HolidayConfigParam& changed)
{
    return m_holidays.Change([&] {
        // An update in place leaves the row where it is in the rowid order, so a changed holiday
        // keeps its position in the list.
        return Database().UpdateExisting(
            "UPDATE HolidayConfig SET HolidayName = ?, StartDate = ?, EndDate = ? WHERE StartDate = ? AND EndDate = ?",
            {changed.HolidayName, TimeT2StrDatetime(changed.StartDate), TimeT2StrDatetime(changed.EndDate),
             TimeT2StrDatetime(stored.StartDate), TimeT2StrDatetime(stored.EndDate)});
    });
}

bool CHolidayConfigManager::DeleteHolidayConfigs(const std::vector<HolidayConfigParam>& holidays)
{
    return m_holidays.Change([&] { return WriteEach(holidays, DeleteHolidayConfig); });
}

} // namespace Rollcall
