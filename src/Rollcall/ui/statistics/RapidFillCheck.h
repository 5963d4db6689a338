#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"
#include "logical/records/Records.h"

namespace Rollcall {

struct FillCheckChoice
{
    bool CheckIn = false;
    bool CheckOut = false;
};

struct RapidFillCheck
{
    std::vector<FillCheckRecord> Records;
    std::vector<TimeT> Days; ///< of the details, so not the morning on which a night shift ends
};

/// Puts the chosen checks of each detail at the on and off times that its time period had on that day. A detail whose
/// person or period no longer exists is skipped. False when the periods cannot be read.
[[nodiscard]] bool PlanRapidFillCheck(const std::vector<AttendanceDetailParam>& details, FillCheckChoice choice,
                                      RapidFillCheck& out);

} // namespace Rollcall
