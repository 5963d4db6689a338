#include "support/Bench.h"
#include "support/Sites.h"

namespace Bench {

namespace {

bool anyFailed = false;
std::string misses;

void RunOnce(benchmark::State& state, void (*body)(benchmark::State&))
{
    misses.clear();
    for ([[maybe_unused]] const auto iteration : state) {
        try {
            body(state);
        } catch (const std::exception& error) {
            anyFailed = true;
            state.SkipWithError(error.what());
            break;
        }
    }
    state.SetLabel(misses);
}

} // namespace

bool Register(const char* name, void (*body)(benchmark::State&))
{
    return benchmark::RegisterBenchmark(name, RunOnce, body)->Iterations(1)->Unit(benchmark::kSecond);
}

void ReportRatio(benchmark::State& state, const std::string& name, double measured, double base, double limit)
{
    state.counters[name + "_s"] = measured;
    state.counters[name + "_x"] = measured / base;
    if (measured > base * limit)
        misses += "OVER THE LIMIT: " + name + " ";
}

void ReportGrowth(benchmark::State& state, const Figures& larger, const Figures& smaller, double limit)
{
    for (const auto& [name, value] : larger)
        ReportRatio(state, name, value, smaller.at(name), limit);
}

} // namespace Bench

int main(int argc, char** argv)
{
    Fondel::TimeUtil::PinZone();
    benchmark::Initialize(&argc, argv);
    if (argc == 2 && std::string_view(argv[1]) == "--small")
        Bench::UseSmallSites();
    else if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench::anyFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
