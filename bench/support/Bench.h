#pragma once

#include "SampleSite/Plan.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

// A benchmark reports ratios of measurements from one run, which depend little on the machine. The store is a set of
// process-wide singletons, so each site is measured in a child process:
//
//     ROLLCALL_BENCHMARK(CalculateDay)
//     {
//         ReportTenfoldStaff(state, [](const SampleSite::Plan& plan) {
//             return Figures{{"day", BestSeconds([&] { Require(CalcDay(plan.LastDay)); })}};
//         });
//     }
namespace Bench {

constexpr int DaysOfAMonth = 31;
constexpr int DaysOfAYear = 365;
constexpr int WholeStaff = 10'000;

/// What ten times the persons or rows may cost.
constexpr double TenfoldLimit = 12;
/// What twelve months of history may cost against one.
constexpr double HistoryLimit = 1.5;

struct SiteSize
{
    int Persons = WholeStaff;
    std::optional<int> Days; ///< by default a month, and with --year a year
};

using Figures = std::map<std::string, double>;
using Measurement = std::function<Figures(const SampleSite::Plan&)>;
using Work = std::function<void()>;

/// Runs the measurement in a child process, on the GUI thread of an offscreen application, with a private copy of
/// a sample site as the program folder and the register, store, models and observers started as in the plug-in.
/// With --small the site is much smaller than asked for: take sizes and days from the plan.
Figures MeasureOnSite(const SiteSize& size, const Measurement& measurement);
/// For a measurement: how long its process took to build the models as it started.
double ModelStartSeconds();

/// The first of the plan's last `count` days, or of all if it has fewer.
Fondel::TimeT FirstOfLastDays(const SampleSite::Plan& plan, int count);
/// A day on which every shift is worked.
Fondel::TimeT LastWednesday(const SampleSite::Plan& plan);
std::vector<std::string> Everybody(const SampleSite::Plan& plan);

/// How long the work takes.
double Seconds(const Work& work);
/// The least of several timings: five at least, and more while they are short.
double Best(const std::function<double()>& timing);
/// The best time of work that can be repeated as it is.
double BestSeconds(const Work& work);
/// The best time of each piece of work. They take turns, so that a busy moment of the machine does not fall on one.
Figures BestByTurns(const std::map<std::string, Work>& works);
/// How far the work raises the resident memory at its peak.
double AddedMegabytes(const Work& work);
/// The most resident memory that a running process has had.
double PeakMegabytes(std::int64_t processID);

/// Fails the benchmark unless the measured work did what it should.
void Require(bool succeeded, const std::string& what = "the measured work failed");

/// Reports a counter; above its limit, it is named in the benchmark's label.
void ReportLimited(benchmark::State& state, const std::string& name, double value, double limit);
/// Reports "<name>_s" for the measured time and "<name>_x" for its ratio to the base.
void ReportRatio(benchmark::State& state, const std::string& name, double measured, double base, double limit);
/// The same for every figure of the whole staff against that of a tenth.
void ReportTenfoldStaff(benchmark::State& state, const Measurement& measurement);
/// The same for every figure on a year of history against that on a month.
void ReportYearToMonth(benchmark::State& state, const Measurement& measurement);

bool Register(const char* name, void (*body)(benchmark::State&));

} // namespace Bench

/// Defines a benchmark whose body runs once, with `state` for its reports.
#define ROLLCALL_BENCHMARK(name)                                                                                       \
    static void name(benchmark::State& state);                                                                         \
    [[maybe_unused]] static const bool name##Registered = Bench::Register(#name, name);                                \
    static void name(benchmark::State& state)
