#pragma once

#include "Fondel/Singleton.h"
#include "Fondel/TimeUtil.h"

#include <map>
#include <string>

namespace Rollcall {

/// One person's attendance within one department. The counts are of time periods, not of days.
struct StatisticsSummaryParam
{
    std::string PersonGUID;
    std::string DepartmentGUID;
    int Due = 0;
    int Actual = 0; ///< of those that were due, the periods attended
    /// A period counts as late, early or absent as its anomalies do, even where the detail shows leave instead.
    int Late = 0;
    int Early = 0;
    int Absent = 0;
    int Overtime = 0;
    /// By leave type and by sub type: a leave record counts once for every period that it touches.
    std::map<std::string, int> VacateCounts;

    bool operator==(const StatisticsSummaryParam&) const = default;
};

/// By person and department.
using SummaryMap = std::map<std::pair<std::string, std::string>, StatisticsSummaryParam>;

class CStatisticsSummaryCalculator : public Fondel::CSingleton<CStatisticsSummaryCalculator>
{
public:
    /// Condenses the stored details of a department and those below it, of one person unless `personID` is empty.
    /// For any thread. After a failure `out` is empty.
    [[nodiscard]] static bool CalcSummary(const std::string& departmentID, const std::string& personID,
                                          Fondel::TimeT start, Fondel::TimeT end, SummaryMap& out);
};

} // namespace Rollcall
