#pragma once

namespace Rollcall {

/// Builds every manager that caches a table, which reads the table as it is built; a manager that an earlier call built
/// reads its table again. A new database is given the default leave types. False when one of them could not read its
/// table, or the defaults could not be written: the store would pass for empty, so the program must not go on.
///
/// Call it before anything else uses a manager, and before any other thread starts. Loading may write, and a manager
/// that is built on first use would then wait for another thread's transaction while that thread waits for the manager.
[[nodiscard]] bool LoadStore();

} // namespace Rollcall
