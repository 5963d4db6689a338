#pragma once

#include "Fondel/Singleton.h"
#include "logical/AttendanceStatistics/ResultRecords.h"

#include <functional>
#include <optional>
#include <vector>

namespace Rollcall {

/// The department that a person's results of a day are filed under.
struct DatedDepartment
{
    TimeT Day = 0;
    std::string DepartmentID;
};

/// The table of attendance details, for any thread. See PersonTable for the queries and the deletes by date.
class CAttendanceDetailManager : public Fondel::CSingleton<CAttendanceDetailManager>
{
public:
    using Visitor = std::function<void(const AttendanceDetailParam&)>;

    /// With `deleteFirst` the record takes the place of a stored one of the same identity.
    [[nodiscard]] static bool AddAttendanceDetail(const AttendanceDetailParam& record, bool deleteFirst);
    /// Puts the records, as they are, in the place of these persons' rows of the day.
    [[nodiscard]] static bool ReplaceAttendanceDetailsOfDay(TimeT day, const std::vector<std::string>& personIDs,
                                                            const std::vector<AttendanceDetailParam>& records);
    [[nodiscard]] static bool DeleteAttendanceDetailByDate(const std::string& personID, const std::string& day,
                                                           std::string_view compareOperator);
    [[nodiscard]] static bool DeleteAttendanceDetailByPerson(const std::string& personID);

    /// The department that the person's details of the day are filed under; empty when there are none.
    [[nodiscard]] static bool GetDepartmentOfDay(const std::string& personID, TimeT day, std::string& out);
    enum class NearestDay
    {
        Latest,
        Earliest
    };
    /// The department that the person's details of the latest, or the earliest, day from `from` to before `until`
    /// are filed under, and that day; nothing when there are none.
    [[nodiscard]] static bool GetDepartmentOfDays(const std::string& personID, TimeT from, TimeT until,
                                                  NearestDay nearest, std::optional<DatedDepartment>& out);
    /// The latest day first; within a day by person, and a person's periods in the order in which they were stored.
    [[nodiscard]] static bool QueryAttendanceDetail(const std::string& departmentID, const std::string& personID,
                                                    TimeT start, TimeT end, std::vector<AttendanceDetailParam>& out);
    /// The same rows one by one, without holding them all. After a failure the visitor has seen only some of them.
    [[nodiscard]] static bool ForEachAttendanceDetail(const std::string& departmentID, const std::string& personID,
                                                      TimeT start, TimeT end, const Visitor& visit);
};

} // namespace Rollcall
