/*
 * Holds the program's entry, its options and the reports that benchmarks make. RunOnce wraps each
 * registered body: it turns an exception into a failed benchmark and puts the limits that were
 * exceeded into the label. The two comparing reports measure a small site and a large one, and
 * pass each pair of figures through ReportRatio to ReportLimited.
 */
#include "support/Bench.h"
#include "support/Sites.h"

#include <iostream>
#include <span>

namespace Bench {

namespace {

// Stays set once any benchmark has thrown, and decides the exit code. A missed limit only goes
// into `misses`, which starts empty for each benchmark, and does not fail the program.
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
    state.counters["peak_MB"] = TakePeakMegabytes();
    state.SetLabel(misses);
}

void PrintUsage()
{
    std::cout << "rollcall-bench [--year] [--small] [--sites=DIR]\n"
                 "  --year       on twelve months of results and three of swipes, not one month\n"
                 "  --small      on tiny sites, only to show that every benchmark runs\n"
                 "  --sites=DIR  keeps the generated sites there for further runs on the same day\n";
    benchmark::PrintDefaultHelp();
}

std::optional<SiteOptions> ParseOptions(std::span<char*> arguments)
{
    constexpr std::string_view KeptIn = "--sites=";
    SiteOptions options;
    for (const std::string_view argument : arguments) {
        if (argument == "--small")
            options.Small = true;
        else if (argument == "--year")
            options.Year = true;
        else if (argument.starts_with(KeptIn))
            options.KeptIn = argument.substr(KeptIn.size());
        else
            return std::nullopt;
    }
    return options;
}

} // namespace

bool Register(const char* name, void (*body)(benchmark::State&))
{
    // One iteration is enough, because the bodies take their own repeated timings.
    return benchmark::RegisterBenchmark(name, RunOnce, body)->Iterations(1)->Unit(benchmark::kSecond);
}

void ReportLimited(benchmark::State& state, const std::string& name, double value, double limit)
{
    state.counters[name] = value;
    // A value equal to the limit still passes.
    if (value > limit)
        misses += "OVER THE LIMIT: " + name + " ";
}

void ReportRatio(benchmark::State& state, const std::string& name, double measured, double base, double limit)
{
    state.counters[name + "_s"] = measured;
    ReportLimited(state, name + "_x", measured / base, limit);
}

void ReportTenfoldStaff(benchmark::State& state, const Measurement& measurement)
{
    // The base has 10,000 / 10 = 1,000 persons. The measurement must return the same names for
    // both sites: at() throws for a name that the base lacks, and the benchmark fails.
    const Figures tenth = MeasureOnSite({.Persons = WholeStaff / 10}, measurement);
    for (const auto& [name, seconds] : MeasureOnSite({}, measurement))
        ReportRatio(state, name, seconds, tenth.at(name), TenfoldLimit);
}

void ReportYearToMonth(benchmark::State& state, const Measurement& measurement)
{
    const Figures month = MeasureOnSite({.Days = DaysOfAMonth}, measurement);
    for (const auto& [name, seconds] : MeasureOnSite({.Days = DaysOfAYear}, measurement))
        ReportRatio(state, name, seconds, month.at(name), HistoryLimit);
}

} // namespace Bench

int main(int argc, char** argv)
{
    Fondel::TimeUtil::PinZone();
    // The library takes its own flags out of argv here, so ParseOptions sees only the rest and can
    // refuse whatever it does not know.
    benchmark::Initialize(&argc, argv, Bench::PrintUsage);
    const std::optional<Bench::SiteOptions> options = Bench::ParseOptions({argv + 1, argv + argc});
    if (!options) {
        Bench::PrintUsage();
        return EXIT_FAILURE;
    }
    // Must come before the benchmarks run, since the sites they measure depend on these options.
    Bench::SetSiteOptions(*options);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench::anyFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
