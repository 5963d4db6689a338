/*
 * Works out which days, stored records and persons a batch of fill checks or leave concerns.
 * Overloads of SpanOf, ReachOf and Collide carry what differs between the two kinds, and the
 * templates built on them hold the steps, so both kinds run through the same code. To find a
 * repeat, the stored records come from QueryAround and go into FindRepeat, which compares records
 * of the same person only. Nothing here writes a record or keeps state between calls.
 */
#include "logical/records/RecordRules.h"

#include "logical/StaffDirectory.h"
#include "logical/calculation/Recalculation.h"
#include "logical/records/FillCheckManager.h"
#include "logical/records/VacateInfoManager.h"

#include <algorithm>
#include <set>

namespace Rollcall {

namespace {

/// The calendar days before a record's first day and after its last one whose results read it.
struct DayReach
{
    int Before = 0;
    int After = 0;

    // The set of spans in DaysAffectedBy sorts its tuples, so DayReach needs an order of its own.
    auto operator<=>(const DayReach&) const = default;
};

// Check-in and check-out windows reach across midnight: a fill check of either kind may be the punch of a period
// of the day before, as a check-in at 00:15 for a night that began the evening before, or of the day after, as a
// check-in at 23:50 for a period that begins at 00:00.
DayReach ReachOf(const FillCheckRecord&)
{
    return {1, 1};
}

// Leave may cover the end of a shift that began the day before.
DayReach ReachOf(const VacateInfoRecord&)
{
    return {1, 0};
}

// Persons are not compared here, since FindCollision pairs only records of one person. A check-in
// and a check-out at the same second do not collide.
bool Collide(const FillCheckRecord& one, const FillCheckRecord& other)
{
    return one.FillCheckType == other.FillCheckType && one.FillCheckDateTime == other.FillCheckDateTime;
}

// Both ends count: leave from 08:00 to 12:00 collides with leave from 12:00 to 14:00, but not with
// leave that starts at 12:00:01.
bool Collide(const VacateInfoRecord& one, const VacateInfoRecord& other)
{
    return one.StartTime <= other.EndTime && other.StartTime <= one.EndTime;
}

template <class Record>
std::vector<TimeT> DaysAffectedBy(const std::vector<Record>& records)
{
    // Thousands of persons are usually given the same times.
    std::set<std::tuple<TimeT, TimeT, DayReach>> spans;
    for (const Record& record : records)
        spans.emplace(SpanOf(record).Start, SpanOf(record).End, ReachOf(record));

    std::set<TimeT> days;
    for (const auto& [start, end, reach] : spans) {
        // Leave from 3 to 5 March asks for 2 to 5 March; a fill check on 3 March asks for 2 to 4
        // March.
        const std::vector<TimeT> range =
            RecalculableDaysOfRange(AddDays(start, -reach.Before), AddDays(end, reach.After));
        days.insert(range.begin(), range.end());
    }
    // The set has merged days shared by several spans and yields them in ascending order.
    return {days.begin(), days.end()};
}

template <class Record, class Query>
bool QueryAroundWith(Query query, const std::vector<Record>& records, std::vector<Record>& out)
{
    out.clear();
    if (records.empty())
        return true;
    DepartmentInfo root;
    const auto* organisation = CStaffDirectory::Instance()->GetOrgnizationExManager();
    if (!organisation || !organisation->GetRootDepartment(root))
        return false;

    // One window covers the whole batch: fill checks at 08:00 and 17:00 also fetch what is stored
    // at noon, so a result is not yet a collision.
    TimeSpan covered = SpanOf(records.front());
    std::string onlyPerson = records.front().PersonGUID;
    for (const Record& record : records) {
        covered = {std::min(covered.Start, SpanOf(record).Start), std::max(covered.End, SpanOf(record).End)};
        // The first record of a second person clears the ID for the rest of the loop, and the
        // query then names no single person.
        if (record.PersonGUID != onlyPerson)
            onlyPerson.clear();
    }
    return query(root.ID, onlyPerson, covered.Start, covered.End, out);
}

template <class Record>
const Record* FindCollision(const std::vector<Record>& wanted, const std::vector<Record>& stored)
{
    RecordsByPerson<Record> storedOf;
    for (const Record& record : stored)
        storedOf[record.PersonGUID].push_back(record);

    const auto found = std::ranges::find_if(wanted, [&](const Record& record) {
        return std::ranges::any_of(storedOf[record.PersonGUID],
                                   [&](const Record& other) { return Collide(record, other); });
    });
    // The pointer leads into wanted, so it must not outlive that vector or a change to it.
    return found == wanted.end() ? nullptr : &*found;
}

} // namespace

TimeSpan SpanOf(const FillCheckRecord& record)
{
    return {record.FillCheckDateTime, record.FillCheckDateTime};
}

TimeSpan SpanOf(const VacateInfoRecord& record)
{
    return {record.StartTime, record.EndTime};
}

// Department and remark are left out, so a change to either keeps the key.
RecordKey KeyOf(const FillCheckRecord& record)
{
    return {record.PersonGUID, static_cast<int>(record.FillCheckType), record.FillCheckDateTime};
}

RecordKey KeyOf(const VacateInfoRecord& record)
{
    return {record.PersonGUID, record.StartTime, record.EndTime};
}

std::vector<TimeT> AffectedDays(const std::vector<FillCheckRecord>& records)
{
    return DaysAffectedBy(records);
}

std::vector<TimeT> AffectedDays(const std::vector<VacateInfoRecord>& records)
{
    return DaysAffectedBy(records);
}

bool IsImpactOnAttendanceResult(const TimeSpan& span)
{
    // One end is enough: leave that began too long ago still counts if it ends on a recalculable
    // day.
    return IsRecalculable(span.Start) || IsRecalculable(span.End);
}

bool QueryAround(const std::vector<FillCheckRecord>& records, std::vector<FillCheckRecord>& out)
{
    return QueryAroundWith(CFillCheckManager::QueryFillCheck, records, out);
}

bool QueryAround(const std::vector<VacateInfoRecord>& records, std::vector<VacateInfoRecord>& out)
{
    return QueryAroundWith(CVacateInfoManager::QueryVacateInfo, records, out);
}

const FillCheckRecord* FindRepeat(const std::vector<FillCheckRecord>& wanted,
                                  const std::vector<FillCheckRecord>& stored)
{
    return FindCollision(wanted, stored);
}

const VacateInfoRecord* FindRepeat(const std::vector<VacateInfoRecord>& wanted,
                                   const std::vector<VacateInfoRecord>& stored)
{
    return FindCollision(wanted, stored);
}

template <class Record>
std::vector<Record> RecordsForPersons(const std::vector<std::string>& personIDs, const std::vector<Record>& patterns)
{
    std::vector<Record> records;
    for (const std::string& personID : personIDs) {
        PersonInfo person;
        CStaffDirectory::Instance()->GetPersonInfo(personID, person);
        // An empty ID after the lookup means that the person is skipped, so the result may be
        // shorter than persons times patterns.
        if (person.ID.empty())
            continue;
        for (Record record : patterns) {
            record.PersonGUID = person.ID;
            record.DepartmentGUID = person.DepartmentID;
            records.push_back(std::move(record));
        }
    }
    return records;
}

// The template's body is in this source file, so each record type used elsewhere has to be
// instantiated here.
template std::vector<FillCheckRecord> RecordsForPersons(const std::vector<std::string>&,
                                                        const std::vector<FillCheckRecord>&);
template std::vector<VacateInfoRecord> RecordsForPersons(const std::vector<std::string>&,
                                                         const std::vector<VacateInfoRecord>&);

} // namespace Rollcall
