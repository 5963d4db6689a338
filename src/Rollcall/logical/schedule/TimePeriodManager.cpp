/*
 * Keeps the current time periods in a cache in front of a version table and tells observers of
 * changes. Adding, modifying and deleting run inside InTransaction, write a version that applies
 * from a certain day on, and notify last. Questions about the present are answered from the cache,
 * while QueryTimePeriodsAtDate reads the table for any day.
 */
#include "logical/schedule/TimePeriodManager.h"

#include "logical/schedule/ScheduleColumns.h"
#include "logical/schedule/VersionTable.h"

namespace Rollcall {

namespace {

/// The most that can be entered; a damaged rate must not overflow the minutes worked.
constexpr double LargestTimeRate = 10;

using namespace Fondel::TimeUtil;

// With AsInvalidVersion, deleting a period writes a last version marked invalid, and past days
// still find the earlier ones.
const CVersionTable Table("TimePeriod", "ID", CVersionTable::Deletion::AsInvalidVersion);

// The values must stand in the table's column order, because the insert names no columns. FromRow
// reads by the same positions, so a change here needs the same change there.
Vandro::SqlValues ToRow(const TimePeriodParam& period, TimeT enableDate, bool invalid)
{
    return {period.ID,
            StoredName(period.Name),
            TimeT2StrDate(enableDate),
            period.AddSerial,
            invalid,
            TimeT2StrTime(period.OnTime),
            TimeT2StrTime(period.OffTime),
            period.BeginSignInTime,
            period.EndSignInTime,
            period.BeginSignOutTime,
            period.EndSignOutTime,
            period.LateTime,
            period.LeaveEarlyTime,
            period.MustSignIn,
            period.MustSignOut,
            period.LeastOnMinutes,
            period.EnableHourlyPay,
            static_cast<double>(period.TimeRate),
            period.RoundingUnit,
            period.NoSalaryPeriodValid,
            TimeT2StrTime(period.BeginNoSalaryPeriod1),
            TimeT2StrTime(period.EndNoSalaryPeriod1),
            TimeT2StrTime(period.BeginNoSalaryPeriod2),
            TimeT2StrTime(period.EndNoSalaryPeriod2),
            TimeT2StrTime(period.BeginNoSalaryPeriod3),
            TimeT2StrTime(period.EndNoSalaryPeriod3)};
}

// Columns 2 and 4, the enable date and the invalid mark, are left out, as the query has already
// used them to choose the row. The rate is clamped: a stored 12.5 reads as 10 and a stored -1 as
// 0.
TimePeriodParam FromRow(const Vandro::CSQLite3Recordset& row)
{
    const auto minutes = [&row](int column) { return static_cast<std::uint16_t>(row.GetInt(column)); };
    return {.ID = row.GetString(0),
            .Name = row.GetString(1),
            .AddSerial = row.GetInt64(3),
            .OnTime = row.GetTime(5),
            .OffTime = row.GetTime(6),
            .BeginSignInTime = minutes(7),
            .EndSignInTime = minutes(8),
            .BeginSignOutTime = minutes(9),
            .EndSignOutTime = minutes(10),
            .LateTime = minutes(11),
            .LeaveEarlyTime = minutes(12),
            .BeginNoSalaryPeriod1 = row.GetTime(20),
            .EndNoSalaryPeriod1 = row.GetTime(21),
            .BeginNoSalaryPeriod2 = row.GetTime(22),
            .EndNoSalaryPeriod2 = row.GetTime(23),
            .BeginNoSalaryPeriod3 = row.GetTime(24),
            .EndNoSalaryPeriod3 = row.GetTime(25),
            .MustSignIn = row.GetInt(13) != 0,
            .MustSignOut = row.GetInt(14) != 0,
            .NoSalaryPeriodValid = row.GetInt(19) != 0,
            .EnableHourlyPay = row.GetInt(16) != 0,
            .LeastOnMinutes = minutes(15),
            .RoundingUnit = minutes(18),
            .TimeRate = static_cast<float>(std::clamp(row.GetDouble(17), 0.0, LargestTimeRate))};
}

TimePeriodBrief BriefOf(const TimePeriodParam& period)
{
    return {period.ID, period.Name, period.AddSerial, period.OnTime, period.OffTime};
}

} // namespace

CTimePeriodManager::CTimePeriodManager()
{
    // A constructor cannot return the failure, so it is kept for ReadWhenBuilt. A later LoadAll
    // does not change that flag.
    m_readWhenBuilt = LoadAll();
}

bool CTimePeriodManager::LoadAll()
{
    // Filled apart from the cache, so that a failed read leaves the cache as it was.
    std::map<std::string, TimePeriodParam> periods;
    if (!QueryTimePeriodsAtDate(CVersionTable::Latest, periods))
        return false;
    m_cache.Load(std::move(periods));
    return true;
}

bool CTimePeriodManager::AddTimePeriod(TimePeriodParam period)
{
    return InTransaction([&] {
        const std::vector<TimePeriodBrief> earlier = GetAllTimePeriods();
        // Overwrites whatever AddSerial the caller passed. The last brief is the newest because
        // GetAllTimePeriods sorts by this field.
        period.AddSerial = NextCreationMoment(earlier.empty() ? 0 : earlier.back().AddSerial);
        if (HasTimePeriod(period.ID) || !SaveVersion(period, FirstVersionDate()))
            return false;
        NotifyStored(period.ID);
        return true;
    });
}

bool CTimePeriodManager::ModifyTimePeriod(TimePeriodParam period)
{
    return InTransaction([&] {
        // Keeps the moment of creation, and with it the period's place in the list. An unknown ID
        // gets the default record's value here and is turned away on the next line.
        period.AddSerial = GetTimePeriod(period.ID).AddSerial;
        if (!HasTimePeriod(period.ID) || !SaveVersion(period, Today()))
            return false;
        NotifyStored(period.ID);
        return true;
    });
}

void CTimePeriodManager::NotifyStored(const std::string& id)
{
    // Reads the period from the cache, so it has to follow SaveVersion; observers then get the
    // values as the table returned them.
    m_observers.Notify(&CTimePeriodMgrObserver::OnTimePeriodStored, BriefOf(GetTimePeriod(id)));
}

// Caches what the table gives back, so that nothing reads differently after a restart.
bool CTimePeriodManager::SaveVersion(const TimePeriodParam& period, TimeT enableDate)
{
    std::map<std::string, TimePeriodParam> stored;
    // The cache is touched only after both steps succeed. The new row is in force on its own
    // enable date, so the query for that day contains it.
    if (!Table.SaveVersion(period.ID, enableDate, {ToRow(period, enableDate, false)}) ||
        !QueryTimePeriodsAtDate(enableDate, stored))
        return false;
    m_cache.Put(period.ID, stored[period.ID]);
    return true;
}

bool CTimePeriodManager::DeleteTimePeriod(const std::string& id)
{
    return InTransaction([&] {
        // A copy, as the closing version below still needs the values after the cache entry is
        // gone. An unknown ID ends here without a notification.
        const std::optional<TimePeriodParam> period = m_cache.Find(id);
        if (!period)
            return true;
        m_cache.Erase(id);
        const TimeT today = Today();
        if (!Table.SaveVersion(id, today, {ToRow(*period, today, true)}))
            return false;
        m_observers.Notify(&CTimePeriodMgrObserver::OnTimePeriodDeleted, id);
        return true;
    });
}

bool CTimePeriodManager::PurgeTimePeriods()
{
    return Table.Purge();
}

TimePeriodParam CTimePeriodManager::GetTimePeriod(const std::string& id) const
{
    // An unknown ID cannot be told from the result; HasTimePeriod answers that.
    return m_cache.Find(id).value_or(TimePeriodParam{});
}

bool CTimePeriodManager::HasTimePeriod(const std::string& id) const
{
    return m_cache.Contains(id);
}

bool CTimePeriodManager::HasTimePeriodName(const std::string& name) const
{
    return m_cache.AnyOf([&](const TimePeriodParam& period) { return period.Name == name; });
}

std::vector<TimePeriodBrief> CTimePeriodManager::GetAllTimePeriods() const
{
    std::vector<TimePeriodBrief> briefs;
    for (const TimePeriodParam& period : m_cache.GetAll())
        briefs.push_back(BriefOf(period));
    // Periods with equal AddSerial keep the order in which the cache gave them.
    std::ranges::stable_sort(briefs, {}, &TimePeriodBrief::AddSerial);
    return briefs;
}

bool CTimePeriodManager::QueryTimePeriodsAtDate(TimeT day, std::map<std::string, TimePeriodParam>& out)
{
    out.clear();
    // The query groups by ID, so emplace meets each ID once.
    return Table.SelectInForce(day, [&](const auto& row) { out.emplace(row.GetString(0), FromRow(row)); });
}

} // namespace Rollcall
