#pragma once

#include <filesystem>

namespace Bench {

struct SiteOptions
{
    bool Small = false;           ///< shrinks every site, so that all benchmarks run in moments
    bool Year = false;            ///< a year of history wherever a benchmark does not ask for a certain length
    std::filesystem::path KeptIn; ///< where the sites stay for later runs of the day; empty for nowhere
};

void SetSiteOptions(const SiteOptions& options);
bool AreSitesSmall();

/// The most resident memory that a measuring process has had since the last call.
double TakePeakMegabytes();

} // namespace Bench
