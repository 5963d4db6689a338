/*
 * Keeps the schedules of persons or of departments in a versioned table, with the latest one of
 * each owner in a cache. One template serves both: IsOfDepartment picks the table, the owner field
 * and the two extra columns at compile time. Questions about current use are answered from the
 * cache, while QueryAtDate goes to the table for a given day. Saving writes the table first and
 * then the cache, so the derived managers should change schedules through SaveVersion and not
 * through the cache.
 */
#include "logical/schedule/ArrangeStore.h"

#include "logical/schedule/ScheduleColumns.h"
#include "logical/schedule/VersionTable.h"

namespace Rollcall {

namespace {

using Fondel::TimeUtil::TimeT2StrDate;

template <class TParam>
constexpr bool IsOfDepartment = std::same_as<TParam, DepartArrangeParam>;

// Each of the two instantiations has its own static table object, built on first use.
template <class TParam>
const CVersionTable& TableOf()
{
    static const CVersionTable table(IsOfDepartment<TParam> ? "DepartArrange" : "PersonArrange",
                                     IsOfDepartment<TParam> ? "DepartID" : "StaffID", CVersionTable::Deletion::NotKept);
    return table;
}

template <class TParam>
std::string& OwnerOf(TParam& arrange)
{
    if constexpr (IsOfDepartment<TParam>)
        return arrange.DepartID;
    else
        return arrange.StaffID;
}

// The order is the one that FromRow reads by index: 13 values for a person, and 15 for a
// department, whose last two are at 13 and 14.
template <class TParam>
Vandro::SqlValues ToRow(const std::string& ownerID, const TParam& arrange, TimeT enableDate)
{
    Vandro::SqlValues row = {ownerID,
                             arrange.ShiftID,
                             JoinIDs(arrange.TimePeriods),
                             TimeT2StrDate(arrange.StartDate),
                             TimeT2StrDate(arrange.EndDate),
                             TimeT2StrDate(enableDate),
                             arrange.ArrangeType,
                             arrange.AttendanceValid,
                             arrange.FreeSignIn,
                             arrange.FreeSignOut,
                             arrange.OvertimeValid,
                             arrange.HolidayValid,
                             arrange.SmartValid};
    if constexpr (IsOfDepartment<TParam>)
        row.insert(row.end(), {arrange.DefaultArrange, arrange.IsSubSame});
    return row;
}

template <class TParam>
TParam FromRow(const Vandro::CSQLite3Recordset& row)
{
    TParam arrange;
    OwnerOf(arrange) = row.GetString(0);
    arrange.ShiftID = row.GetString(1);
    arrange.TimePeriods = SplitIDs(row.GetStringView(2));
    arrange.StartDate = row.GetDate(3);
    arrange.EndDate = row.GetDate(4);
    // Column 5, the day from which the version applies, is passed over because the schedule has no
    // field for it.
    arrange.ArrangeType = static_cast<ArrangeKind>(row.GetInt(6));
    arrange.AttendanceValid = row.GetInt(7) != 0;
    arrange.FreeSignIn = row.GetInt(8) != 0;
    arrange.FreeSignOut = row.GetInt(9) != 0;
    arrange.OvertimeValid = row.GetInt(10) != 0;
    arrange.HolidayValid = row.GetInt(11) != 0;
    arrange.SmartValid = row.GetInt(12) != 0;
    if constexpr (IsOfDepartment<TParam>) {
        arrange.DefaultArrange = row.GetInt(13) != 0;
        arrange.IsSubSame = row.GetInt(14) != 0;
    }
    return arrange;
}

} // namespace

template <class TParam>
CArrangeStore<TParam>::CArrangeStore()
{
    m_readWhenBuilt = LoadAll();
}

template <class TParam>
bool CArrangeStore<TParam>::LoadAll()
{
    // Reading into a local map first means that a failed query leaves the cache as it was.
    std::map<std::string, TParam> arranges;
    if (!QueryAtDate(CVersionTable::Latest, arranges))
        return false;
    m_cache.Load(std::move(arranges));
    return true;
}

template <class TParam>
bool CArrangeStore<TParam>::IsShiftArranged(const std::string& shiftID) const
{
    // Without the test for an empty ID, a schedule that names no shift could match.
    return !shiftID.empty() &&
           m_cache.AnyOf([&](const TParam& arrange) { return arrange.WorksShift() && arrange.ShiftID == shiftID; });
}

template <class TParam>
bool CArrangeStore<TParam>::IsTimePeriodArranged(const std::string& periodID) const
{
    // A period that is listed while SmartValid is off does not count as arranged.
    return m_cache.AnyOf([&](const TParam& arrange) {
        return arrange.WorksShift() && arrange.SmartValid && ListsID(arrange.TimePeriods, periodID);
    });
}

template <class TParam>
bool CArrangeStore<TParam>::RemoveTimePeriodFromArrangements(const std::string& periodID)
{
    return InTransaction([&] {
        for (TParam& arrange : m_cache.GetAll()) {
            // A new version is saved only where the ID was really listed. Unlike
            // IsTimePeriodArranged, this also covers schedules that do not use their list at
            // present.
            if (std::erase(arrange.TimePeriods, periodID) > 0 && !SaveVersion(arrange, Today()))
                return false;
        }
        return true;
    });
}

template <class TParam>
bool CArrangeStore<TParam>::SaveVersion(TParam& arrange, TimeT enableDate)
{
    // The table stores dates without a time of day, so cutting them here makes the cached schedule
    // equal to one read back later. The caller's object is changed even if saving then fails.
    arrange.StartDate = StartOfDay(arrange.StartDate);
    arrange.EndDate = StartOfDay(arrange.EndDate);
    const std::string& ownerID = OwnerOf(arrange);
    return InTransaction([&] {
        if (ownerID.empty() ||
            !TableOf<TParam>().SaveVersion(ownerID, enableDate, {ToRow(ownerID, arrange, enableDate)}))
            return false;
        // The cache is updated only after the table has accepted the version; an empty owner ID
        // gets into neither.
        m_cache.Put(ownerID, arrange);
        return true;
    });
}

template <class TParam>
bool CArrangeStore<TParam>::DeleteAllVersions(const std::string& ownerID)
{
    return InTransaction([&] {
        m_cache.Erase(ownerID);
        return TableOf<TParam>().DeleteAllVersions(ownerID);
    });
}

template <class TParam>
std::vector<TParam> CArrangeStore<TParam>::WithoutShift(const std::string& shiftID) const
{
    std::vector<TParam> arranges = m_cache.GetAll();
    // An empty shift ID drops every schedule from the list, since it would otherwise select those
    // that name no shift.
    std::erase_if(arranges, [&](const TParam& arrange) { return shiftID.empty() || arrange.ShiftID != shiftID; });
    for (TParam& arrange : arranges) {
        if (arrange.WorksShift())
            continue;
        arrange.ShiftID.clear();
        // Only the kind Shift becomes None; a schedule of another kind merely loses its shift ID.
        // These are copies, so nothing changes until the caller saves them.
        if (arrange.ArrangeType == ArrangeKind::Shift)
            arrange.ArrangeType = ArrangeKind::None;
    }
    return arranges;
}

template <class TParam>
bool CArrangeStore<TParam>::Purge()
{
    return TableOf<TParam>().Purge();
}

template <class TParam>
bool CArrangeStore<TParam>::QueryAtDate(TimeT day, std::map<std::string, TParam>& out)
{
    out.clear();
    // The hint only speeds up insertion when rows arrive in order of owner; the map is correct in
    // any order, and an owner's first row wins.
    return TableOf<TParam>().SelectInForce(
        day, [&](const auto& row) { out.emplace_hint(out.end(), row.GetString(0), FromRow<TParam>(row)); });
}

// The header declares these two as extern, so their code has to be generated here.
template class CArrangeStore<PersonArrangeParam>;
template class CArrangeStore<DepartArrangeParam>;

} // namespace Rollcall
