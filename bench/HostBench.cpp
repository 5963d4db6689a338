/*
 * Launches the host as a separate process, times it until its log reports the start, and compares
 * a year of history with a month.
 */
#include "Fondel/FileUtil.h"
#include "support/Bench.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

using namespace Bench;

namespace {

// A log that does not exist yet counts as not started, so the caller can keep asking. The site
// must end with a separator, as the file name is simply appended.
bool HasLoggedItsStart(const QString& site)
{
    QFile log(site + "rollcall.log");
    return log.open(QIODevice::ReadOnly) && log.readAll().contains("[Host] Started");
}

/// From launching the real host until it shows its page.
double StartUpSeconds(double& peakMegabytes)
{
    const QString site = QString::fromStdString(Fondel::FileUtil::GetCurExeDirUtf8());
    // A line left by an earlier run would end the wait at once.
    QFile::remove(site + "rollcall.log");
    QProcess host;
    const double seconds = Seconds([&] {
        host.start(QCoreApplication::applicationDirPath() + "/rollcall-host", {"--site", site});
        Require(host.waitForStarted(), "the host was not found");
        // Waits up to 2 ms between looks at the log, and fails at once if the host has ended.
        while (!HasLoggedItsStart(site))
            Require(!host.waitForFinished(2), "the host did not start");
    });
    // Read before the host is ended, while its process ID is still valid.
    peakMegabytes = PeakMegabytes(host.processId());
    host.terminate();
    Require(host.waitForFinished(), "the host did not end");
    return seconds;
}

} // namespace

ROLLCALL_BENCHMARK(StartUpOnAYearOfHistory)
{
    const auto measure = [](const SampleSite::Plan&) {
        double megabytes = 0;
        const double seconds = Best([&] { return StartUpSeconds(megabytes); });
        return Figures{{"start", seconds}, {"megabytes", megabytes}};
    };
    const Figures month = MeasureOnSite({.Days = DaysOfAMonth}, measure);
    const Figures year = MeasureOnSite({.Days = DaysOfAYear}, measure);
    ReportRatio(state, "start", year.at("start"), month.at("start"), HistoryLimit);
    state.counters["host_MB"] = year.at("megabytes");
}
