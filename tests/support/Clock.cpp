/*
 * The process restarts itself once with libfaketime preloaded, and from then on its time is the
 * real time plus an offset kept in a file. SetClock and MoveClock replace that file, whose path is
 * handed on in the environment. RestartUnderTestClock has to run first, since the other functions
 * that use the file rely on the variable it sets.
 */
#include "support/Clock.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing {

namespace {

constexpr char ClockFileVariable[] = "FAKETIME_TIMESTAMP_FILE";

// The direct system call goes past the preloaded library's clock functions. With the shifted time,
// the offset in SetClock would be wrong after the first change.
Fondel::TimeT RealNow()
{
    timespec now{};
    syscall(SYS_clock_gettime, CLOCK_REALTIME, &now);
    return now.tv_sec;
}

void RemoveClockFile()
{
    std::filesystem::remove(std::getenv(ClockFileVariable));
}

} // namespace

void RestartUnderTestClock(char** argv)
{
    const std::string clockFile =
        std::filesystem::temp_directory_path() / ("rollcall-clock-" + std::to_string(getpid()));
    // execv keeps the process ID, so the restarted process finds its own file name here and goes
    // on. A program started by a test inherits the variable but has another ID, so the name does
    // not match.
    if (const char* inUse = std::getenv(ClockFileVariable); inUse && inUse == clockFile) {
        std::atexit(RemoveClockFile);
        return;
    }

    setenv(ClockFileVariable, clockFile.c_str(), true);
    setenv("LD_PRELOAD", FAKETIME_LIBRARY, true);
    setenv("FAKETIME_NO_CACHE", "1", true);
    setenv("FAKETIME_DISABLE_SHM", "1", true);
    setenv("NO_FAKE_STAT", "1", true);
    // Without these two, timed waits hang or return at once.
    setenv("FAKETIME_DONT_FAKE_MONOTONIC", "1", true);
    setenv("FAKETIME_FORCE_MONOTONIC_FIX", "0", true);
    // log4cxx deletes its rolling policy with the wrong size, and no suppression can name that report.
    setenv("ASAN_OPTIONS", "verify_asan_link_order=0:new_delete_type_mismatch=0", false);
    setenv("LSAN_OPTIONS", "print_suppressions=0:suppressions='" LEAK_SUPPRESSIONS "'", false);
    // The zone comes before the clock, because SetClock reads its text as local time. Both must be
    // set before execv, which hands the environment on.
    SetZone("Europe/Berlin");
    SetClock("2026-03-10 09:00:00");

    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv);
    // Reached only if execv fails, as it does not return otherwise.
    std::abort();
}

void SetClock(const std::string& localTime)
{
    // libfaketime reads the file on every call, so it is replaced in one step.
    const std::string clockFile = std::getenv(ClockFileVariable);
    // The sign marks the number as an offset: 3600 seconds ahead is written as "+3600". The
    // temporary stream closes the file at the end of this statement, so it is complete before the
    // rename.
    std::ofstream(clockFile + ".new") << std::showpos << At(localTime) - RealNow() << '\n';
    std::filesystem::rename(clockFile + ".new", clockFile);
}

void MoveClock(std::chrono::seconds step)
{
    const std::string clockFile = std::getenv(ClockFileVariable);
    long long offset = 0;
    // The step is added to the stored offset, so "+3600" moved by -600 becomes "+3000", whatever
    // time has passed since.
    std::ifstream(clockFile) >> offset;
    std::ofstream(clockFile + ".new") << std::showpos << offset + step.count() << '\n';
    std::filesystem::rename(clockFile + ".new", clockFile);
}

void SetZone(const std::string& zone)
{
    setenv("TZ", zone.c_str(), true);
    tzset();
}

Fondel::TimeT At(const std::string& localTime)
{
    const std::string midnight = "yyyy-MM-dd 00:00:00";
    // The missing end is taken from the pattern: "2026-03-10 09:00" has 16 characters and gets
    // ":00". For a text longer than the pattern, substr throws.
    const std::string complete = localTime + midnight.substr(localTime.size());
    return Fondel::TimeUtil::FromWallTime(Fondel::TimeUtil::ParseDatetime(complete).value());
}

} // namespace Testing
