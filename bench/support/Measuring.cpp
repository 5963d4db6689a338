/*
 * Provides the clocks and memory gauges that measurements are built from. Repeat decides how often
 * work runs, and the functions for best times keep the least of its timings, the one least
 * disturbed by other processes. Memory figures come from Linux's /proc.
 */
#include "support/Bench.h"
#include "support/Sites.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace Bench {

namespace {

constexpr int FewestRuns = 5;
constexpr int MostRuns = 15;
constexpr std::chrono::seconds PatienceForMoreRuns{2};

void Repeat(const Work& run)
{
    if (AreSitesSmall())
        return run();
    const auto end = std::chrono::steady_clock::now() + PatienceForMoreRuns;
    // Work of one second runs five times, work of 0.3 seconds about seven times until the two
    // seconds are over, and very short work 15 times.
    for (int done = 0; done < FewestRuns || (done < MostRuns && std::chrono::steady_clock::now() < end); ++done)
        run();
}

double StatusMegabytes(std::int64_t processID, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(processID) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel counts in kB: "VmRSS:  2048 kB" yields 2. stod skips the blanks and stops at
        // the unit.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the process status lacks " + field);
}

} // namespace

double Seconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Best(const std::function<double()>& timing)
{
    std::vector<double> timings;
    Repeat([&] { timings.push_back(timing()); });
    return std::ranges::min(timings);
}

double BestSeconds(const Work& work)
{
    return Best([&] { return Seconds(work); });
}

Figures BestByTurns(const std::map<std::string, Work>& works)
{
    Figures best;
    Repeat([&] {
        for (const auto& [name, work] : works) {
            const double seconds = Seconds(work);
            // Without the test, a new entry would start at 0 and win every comparison.
            best[name] = best.contains(name) ? std::min(best[name], seconds) : seconds;
        }
    });
    return best;
}

double PeakMegabytes(std::int64_t processID)
{
    return StatusMegabytes(processID, "VmHWM:");
}

double AddedMegabytes(const Work& work)
{
    constexpr char ResetPeak[] = "5";
    // Free heap memory goes back to the system first, or the work could reuse it without raising
    // the figure. The peak is then lowered to the present use, since an earlier, higher one would
    // hide what the work adds.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << ResetPeak;
    const double before = StatusMegabytes(getpid(), "VmRSS:");
    work();
    return PeakMegabytes(getpid()) - before;
}

void Require(bool succeeded, const std::string& what)
{
    if (!succeeded)
        throw std::runtime_error(what);
}

} // namespace Bench
