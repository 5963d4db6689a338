#include "Pellucor/RegisterFiles.h"
#include "support/Bench.h"

using namespace Bench;

ROLLCALL_BENCHMARK(ReadRegister)
{
    const auto measure = [](const SampleSite::Plan& plan) {
        const auto read = [&] { Require(Pellucor::ReadRegisterFiles(plan.Company) == plan.Company); };
        return Figures{{"read", BestSeconds(read)}};
    };
    ReportGrowth(state, MeasureOnSite({10'000, 1}, measure), MeasureOnSite({1'000, 1}, measure), 12);
}
