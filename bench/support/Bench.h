#pragma once

#include "SampleSite/Plan.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

// A benchmark reports ratios of measurements from one run, which hold on any machine. The store is a set of
// process-wide singletons, so each site is measured in a child process:
//
//     ROLLCALL_BENCHMARK(CalculateDay)
//     {
//         const auto measure = [](const SampleSite::Plan& plan) {
//             return Figures{{"day", Seconds([&] { Require(CalcDay(plan.LastDay)); })}};
//         };
//         ReportGrowth(state, MeasureOnSite({.Persons = 10'000}, measure), MeasureOnSite({.Persons = 1'000}, measure),
//         12);
//     }
namespace Bench {

struct SiteSize
{
    int Persons = 10'000;
    int Days = 31;
};

using Figures = std::map<std::string, double>;
using Measurement = std::function<Figures(const SampleSite::Plan&)>;

/// Runs the measurement in a child process, on the GUI thread of an offscreen application, with a private copy of
/// a sample site as the program folder and the register, store, models and observers started as in the plug-in.
/// With --small the site is much smaller than asked for: take sizes and days from the plan.
Figures MeasureOnSite(const SiteSize& size, const Measurement& measurement);

/// How long the work takes.
double Seconds(const std::function<void()>& work);
/// The least of several runs, for work that is short and can be repeated.
double BestSeconds(const std::function<void()>& work, int runs = 3);
/// How long bare SQLite takes to run a query on the site's database and fetch every column of every row.
double BareQuerySeconds(const std::string& statement);
/// How far the work raises the resident memory at its peak.
double AddedMegabytes(const std::function<void()>& work);

/// Fails the benchmark unless the measured work did what it should.
void Require(bool succeeded, const std::string& what = "the measured work failed");

/// Reports the counters "<name>_s" for the measured time and "<name>_x" for its ratio to the base; a ratio above the
/// limit is named in the benchmark's label.
void ReportRatio(benchmark::State& state, const std::string& name, double measured, double base, double limit);
/// The same for every figure of a larger site against that of a smaller one.
void ReportGrowth(benchmark::State& state, const Figures& larger, const Figures& smaller, double limit);

bool Register(const char* name, void (*body)(benchmark::State&));

} // namespace Bench

/// Defines a benchmark whose body runs once, with `state` for its reports.
#define ROLLCALL_BENCHMARK(name)                                                                                       \
    static void name(benchmark::State& state);                                                                         \
    [[maybe_unused]] static const bool name##Registered = Bench::Register(#name, name);                                \
    static void name(benchmark::State& state)
