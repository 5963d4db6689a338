/*
 * Runs a measurement on a fresh copy of a sample site, in a forked child that starts the program's
 * singletons there. The pristine site is written once for each size and copied before every
 * measurement, so that one measurement does not see the changes of another. The child shares no
 * memory with the parent afterwards, so its figures come back through a text file in the site's
 * folder. The options must be set before the first measurement they are meant for.
 */
#include "support/Sites.h"

#include "Fondel/FileUtil.h"
#include "HalvexGUIToolkit/Theme.h"
#include "Pellucor/PublicClientController.h"
#include "SampleSite/SampleSite.h"
#include "controller/AttendanceManagerDelegate.h"
#include "controller/AttendanceTimedTaskManager.h"
#include "controller/DepartObserverControl.h"
#include "controller/ModelMananger.h"
#include "controller/PersonObserverControl.h"
#include "logical/Store.h"
#include "logical/database/DatabaseConnection.h"
#include "support/Bench.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

namespace Bench {

namespace {

namespace fs = std::filesystem;

constexpr char PeakFigure[] = "peak megabytes";

SiteOptions siteOptions;
double peakMegabytes = 0;
double modelStartSeconds = 0;

SampleSite::Options OptionsFor(const SiteSize& size)
{
    const int days = size.Days.value_or(siteOptions.Year ? DaysOfAYear : DaysOfAMonth);
    // With Small set, 5000 persons and 30 days become 50 persons and 8 days; 1000 persons become
    // 20, the lower bound.
    if (siteOptions.Small)
        return {.Persons = std::max(size.Persons / 100, 20), .Days = std::min(days, 8)};
    return {.Persons = size.Persons, .Days = days};
}

fs::path WorkFolder()
{
    // Made at the first call, which MeasureOnSite makes in the parent, so that every child
    // inherits the same folder.
    static const QTemporaryDir folder;
    return folder.path().toStdString();
}

[[noreturn]] void RunChild(const std::function<void()>& work)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // the offscreen platform has one for every window
    qputenv("XDG_RUNTIME_DIR", WorkFolder().c_str());
    // QApplication keeps referring to both argc and argv, so they must live as long as it does.
    int argc = 1;
    char* argv[] = {program_invocation_name, nullptr};
    const QApplication application(argc, argv);

    // Leaves without unwinding: the static objects, the work folder among them, are the parent's.
    try {
        work();
        std::_Exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        std::_Exit(EXIT_FAILURE);
    }
}

/// The parent never starts a thread or builds a singleton, so the child is as good as a new process.
void InChildProcess(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0)
        RunChild(work);
    int status = 0;
    // A status of 0 means a normal exit with EXIT_SUCCESS; an exception in the work or a fatal
    // signal gives another value.
    Require(child > 0 && waitpid(child, &status, 0) == child && status == 0, "the child process failed");
}

/// Each size is written once. Its days are counted back from today.
fs::path PristineSite(const SampleSite::Options& options)
{
    // The date is part of the name because a kept site's days end on the day it was written;
    // tomorrow needs another.
    const std::string name = std::to_string(options.Persons) + "x" + std::to_string(options.Days) + "-" +
                             Fondel::TimeUtil::TimeT2StrDate(Fondel::TimeUtil::Now());
    const fs::path folder = (siteOptions.KeptIn.empty() ? WorkFolder() : siteOptions.KeptIn) / name;
    if (!fs::exists(folder)) {
        // The final name appears only once the site is complete, so a run that breaks off leaves a
        // draft, not a site that looks finished.
        const fs::path draft = folder.string() + ".draft";
        fs::remove_all(draft);
        InChildProcess([&] { SampleSite::WriteSampleSite(draft, options); });
        fs::rename(draft, folder);
    }
    return folder;
}

/// The database is on the disk afterwards, or the first measured commit would wait for all of it.
void CopySite(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
    QFile database(QString::fromStdString(to / Rollcall::DatabaseName));
    Require(database.open(QIODevice::ReadOnly) && fsync(database.handle()) == 0, "the site was not copied");
}

void StartSite(const fs::path& folder, const SampleSite::Plan& plan)
{
    using namespace Rollcall;
    Fondel::FileUtil::SetCurExeDirUtf8(folder);
    HalvexGUIToolkit::ApplyTheme();
    CPublicClientController::Instance()->ApplyRegister(plan.Company);
    Require(LoadStore(), "the store did not load");
    modelStartSeconds = Seconds([] { CModelMananger::Instance(); });
    CAttendanceTimedTaskManager::Instance();
    CPersonObserverControl::Instance()->Register();
    CDepartObserverControl::Instance()->Register();
    // Static because its address is handed on and must stay valid after StartSite returns.
    static CAttendanceManagerDelegate service;
    CPublicClientController::Instance()->SetAttendanceManager(&service);
}

void WriteFigures(const fs::path& path, const Figures& figures)
{
    std::ofstream file(path);
    // Names may hold spaces, as the peak's does; the quotes let ReadFigures take each back as one
    // name.
    for (const auto& [name, value] : figures)
        file << std::quoted(name) << ' ' << value << '\n';
}

Figures ReadFigures(const fs::path& path)
{
    Figures figures;
    std::ifstream file(path);
    for (std::string name; file >> std::quoted(name);)
        file >> figures[name];
    return figures;
}

} // namespace

void SetSiteOptions(const SiteOptions& options)
{
    siteOptions = options;
}

bool AreSitesSmall()
{
    return siteOptions.Small;
}

double TakePeakMegabytes()
{
    return std::exchange(peakMegabytes, 0);
}

double ModelStartSeconds()
{
    // StartSite sets the time in the child, so a measurement can ask for it there; in the parent
    // it stays 0.
    return modelStartSeconds;
}

Figures MeasureOnSite(const SiteSize& size, const Measurement& measurement)
{
    const SampleSite::Options options = OptionsFor(size);
    const fs::path folder = WorkFolder() / "site";
    CopySite(PristineSite(options), folder);

    InChildProcess([&] {
        const SampleSite::Plan plan = SampleSite::InventPlan(options);
        StartSite(folder, plan);
        Figures figures = measurement(plan);
        figures[PeakFigure] = PeakMegabytes(getpid());
        WriteFigures(folder / "figures", figures);
    });
    Figures figures = ReadFigures(folder / "figures");
    // Taken out of the figures, so that the caller gets only what its measurement returned. The
    // child has always written it when InChildProcess returns without throwing. Peaks of 300 and
    // then 250 leave 300.
    peakMegabytes = std::max(peakMegabytes, figures.extract(PeakFigure).mapped());
    return figures;
}

} // namespace Bench
