#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"
#include "ui/common/ResultColumns.h"

namespace Rollcall {

/// One side of a time period, as the detail list shows it.
struct ShownStatus
{
    WorkStatus Status = WorkStatus::Normal;
    bool LacksTime = false;
};

/// The status in words, behind a coloured dot where it deserves attention.
ResultColumn WorkStatusColumn(const QString& header, ValueOfRow<ShownStatus> status);

} // namespace Rollcall
