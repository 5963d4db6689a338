#pragma once

#include "SampleSite/Plan.h"

namespace SampleSite {

/// Writes a site into a new or empty folder, which becomes the program folder: a process can write only one.
/// It needs an application object. Failures are thrown as std::runtime_error.
Plan WriteSampleSite(const std::string& folder, const Options& options);

} // namespace SampleSite
