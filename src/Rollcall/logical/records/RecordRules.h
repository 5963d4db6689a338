#pragma once

#include "logical/records/Records.h"

#include <tuple>

// What the two kinds of record that are entered by hand have in common, so that one flow can serve both.
namespace Rollcall {

/// Both ends belong to it.
struct TimeSpan
{
    TimeT Start = 0;
    TimeT End = 0;
};

TimeSpan SpanOf(const FillCheckRecord& record);
TimeSpan SpanOf(const VacateInfoRecord& record);

/// What identifies a stored record.
using RecordKey = std::tuple<std::string, std::int64_t, std::int64_t>;
RecordKey KeyOf(const FillCheckRecord& record);
RecordKey KeyOf(const VacateInfoRecord& record);

/// The days to recalculate when the records come or go, in calendar order, within the days that may be recalculated.
/// A fill check of either kind touches the day before its date, its date and the day after; leave touches the day
/// before its start through the day of its end.
std::vector<TimeT> AffectedDays(const std::vector<FillCheckRecord>& records);
std::vector<TimeT> AffectedDays(const std::vector<VacateInfoRecord>& records);

/// Whether a record begins or ends on a day whose results may still be recalculated.
bool IsImpactOnAttendanceResult(const TimeSpan& span);

/// The stored records of the whole organisation that lie within the time which the given ones cover. Only when the
/// given ones belong to several persons are other persons' records among them.
[[nodiscard]] bool QueryAround(const std::vector<FillCheckRecord>& records, std::vector<FillCheckRecord>& out);
[[nodiscard]] bool QueryAround(const std::vector<VacateInfoRecord>& records, std::vector<VacateInfoRecord>& out);

/// The first wanted record that a stored one of the same person rules out, or null: a fill check of the same type at
/// the same second, or leave that shares an instant with it.
const FillCheckRecord* FindRepeat(const std::vector<FillCheckRecord>& wanted,
                                  const std::vector<FillCheckRecord>& stored);
const VacateInfoRecord* FindRepeat(const std::vector<VacateInfoRecord>& wanted,
                                   const std::vector<VacateInfoRecord>& stored);

/// A copy of each pattern for each person whom the host knows, filed under the person's present department.
template <class Record>
std::vector<Record> RecordsForPersons(const std::vector<std::string>& personIDs, const std::vector<Record>& patterns);

} // namespace Rollcall
