#include "Fondel/FileUtil.h"
#include "Pellucor/RegisterFiles.h"
#include "support/Bench.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

using namespace Bench;

namespace {

bool HasLoggedItsStart(const QString& site)
{
    QFile log(site + "rollcall.log");
    return log.open(QIODevice::ReadOnly) && log.readAll().contains("[Host] Started");
}

/// From launching the real host until it shows its page.
double StartUpSeconds()
{
    const QString site = QString::fromStdString(Fondel::FileUtil::GetCurExeDirUtf8());
    QFile::remove(site + "rollcall.log");
    QProcess host;
    const double seconds = Seconds([&] {
        host.start(QCoreApplication::applicationDirPath() + "/rollcall-host", {"--site", site});
        Require(host.waitForStarted(), "the host was not found");
        while (!HasLoggedItsStart(site))
            Require(!host.waitForFinished(2), "the host did not start");
    });
    host.terminate();
    Require(host.waitForFinished(), "the host did not end");
    return seconds;
}

} // namespace

ROLLCALL_BENCHMARK(StartUpOnAYearOfHistory)
{
    const auto measure = [](const SampleSite::Plan&) {
        return Figures{{"start", std::min({StartUpSeconds(), StartUpSeconds(), StartUpSeconds()})}};
    };
    ReportGrowth(state, MeasureOnSite({.Days = 365}, measure), MeasureOnSite({.Days = 31}, measure), 1.5);
}

ROLLCALL_BENCHMARK(ReadRegister)
{
    const auto measure = [](const SampleSite::Plan& plan) {
        const auto read = [&] { Require(Pellucor::ReadRegisterFiles(plan.Company) == plan.Company); };
        return Figures{{"read", BestSeconds(read)}};
    };
    ReportGrowth(state, MeasureOnSite({10'000, 1}, measure), MeasureOnSite({1'000, 1}, measure), 12);
}
