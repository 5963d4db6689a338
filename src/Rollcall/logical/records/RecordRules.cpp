#include "logical/records/RecordRules.h"

#include "logical/StaffDirectory.h"
#include "logical/calculation/Recalculation.h"
#include "logical/records/FillCheckManager.h"
#include "logical/records/VacateInfoManager.h"

#include <algorithm>
#include <set>

namespace Rollcall {

namespace {

bool ReachesIntoDayBefore(const FillCheckRecord& record)
{
    return record.FillCheckType == FillCheckType::CheckOut;
}

bool ReachesIntoDayBefore(const VacateInfoRecord&)
{
    return true;
}

bool Collide(const FillCheckRecord& one, const FillCheckRecord& other)
{
    return one.FillCheckType == other.FillCheckType && one.FillCheckDateTime == other.FillCheckDateTime;
}

bool Collide(const VacateInfoRecord& one, const VacateInfoRecord& other)
{
    return one.StartTime <= other.EndTime && other.StartTime <= one.EndTime;
}

template <class Record>
std::vector<TimeT> DaysAffectedBy(const std::vector<Record>& records)
{
    // Thousands of persons are usually given the same times.
    std::set<std::tuple<TimeT, TimeT, bool>> spans;
    for (const Record& record : records)
        spans.emplace(SpanOf(record).Start, SpanOf(record).End, ReachesIntoDayBefore(record));

    std::set<TimeT> days;
    for (const auto& [start, end, withDayBefore] : spans) {
        const std::vector<TimeT> range = RecalculableDaysOfRange(AddDays(start, withDayBefore ? -1 : 0), end);
        days.insert(range.begin(), range.end());
    }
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

    TimeSpan covered = SpanOf(records.front());
    std::string onlyPerson = records.front().PersonGUID;
    for (const Record& record : records) {
        covered = {std::min(covered.Start, SpanOf(record).Start), std::max(covered.End, SpanOf(record).End)};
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

template std::vector<FillCheckRecord> RecordsForPersons(const std::vector<std::string>&,
                                                        const std::vector<FillCheckRecord>&);
template std::vector<VacateInfoRecord> RecordsForPersons(const std::vector<std::string>&,
                                                         const std::vector<VacateInfoRecord>&);

} // namespace Rollcall
