#pragma once

#include "Fondel/Singleton.h"
#include "logical/AttendanceStatistics/ResultRecords.h"

#include <functional>
#include <vector>

namespace Rollcall {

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
    /// As GetDepartmentOfDay for details filed under the day's first moment, as the calculation files them.
    [[nodiscard]] static bool GetDepartmentFiledOn(const std::string& personID, TimeT day, std::string& out);
    /// The first day that has details; 0 when there are none.
    [[nodiscard]] static bool GetFirstDay(TimeT& out);
    /// The latest day first; within a day by person, and a person's periods in the order in which they were stored.
    [[nodiscard]] static bool QueryAttendanceDetail(const std::string& departmentID, const std::string& personID,
                                                    TimeT start, TimeT end, std::vector<AttendanceDetailParam>& out);
    /// The same rows one by one, without holding them all. After a failure the visitor has seen only some of them.
    [[nodiscard]] static bool ForEachAttendanceDetail(const std::string& departmentID, const std::string& personID,
                                                      TimeT start, TimeT end, const Visitor& visit);
};

} // namespace Rollcall
