#include "support/BareDatabase.h"
#include "support/Bench.h"

#include <malloc.h>

#include <chrono>
#include <fstream>

namespace Bench {

namespace {

double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the process status lacks " + field);
}

} // namespace

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestSeconds(const std::function<void()>& work, int runs)
{
    double best = Seconds(work);
    for (int run = 1; run < runs; ++run)
        best = std::min(best, Seconds(work));
    return best;
}

double BareQuerySeconds(const std::string& statement)
{
    CBareDatabase database;
    return BestSeconds([&] { database.Run(statement); });
}

double AddedMegabytes(const std::function<void()>& work)
{
    constexpr char ResetPeak[] = "5";
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << ResetPeak;
    const double before = StatusMegabytes("VmRSS:");
    work();
    return StatusMegabytes("VmHWM:") - before;
}

void Require(bool succeeded, const std::string& what)
{
    if (!succeeded)
        throw std::runtime_error(what);
}

} // namespace Bench
