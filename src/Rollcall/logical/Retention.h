#pragma once

namespace Rollcall {

/// Deletes the swipes before the last three months, and the results, fill checks and leave before the last twelve.
/// A table that fails does not keep the others from being purged.
[[nodiscard]] bool DeleteOverdueRecords();

/// Deletes the versions of time periods, shifts and schedules that no day of the last three months needs.
[[nodiscard]] bool PurgeOldSchedules();

} // namespace Rollcall
