#pragma once

namespace Bench {

/// Shrinks every site, so that all benchmarks run in moments.
void UseSmallSites();

} // namespace Bench
