#include "support/Sites.h"

#include "Fondel/FileUtil.h"
#include "HalvexGUIToolkit/Theme.h"
#include "Pellucor/PublicClientController.h"
#include "SampleSite/SampleSite.h"
#include "controller/AttendanceTimedTaskManager.h"
#include "controller/DepartObserverControl.h"
#include "controller/ModelMananger.h"
#include "controller/PersonObserverControl.h"
#include "logical/Store.h"
#include "support/Bench.h"

#include <QApplication>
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

bool smallSites = false;

SampleSite::Options OptionsFor(const SiteSize& size)
{
    if (smallSites)
        return {.Persons = std::max(size.Persons / 250, 20), .Days = std::min(size.Days, 8)};
    return {.Persons = size.Persons, .Days = size.Days};
}

fs::path WorkFolder()
{
    static const QTemporaryDir folder;
    return folder.path().toStdString();
}

[[noreturn]] void RunChild(const std::function<void()>& work)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", WorkFolder().c_str());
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
    Require(child > 0 && waitpid(child, &status, 0) == child && status == 0, "the child process failed");
}

/// Each size is written once.
fs::path PristineSite(const SampleSite::Options& options)
{
    const fs::path folder = WorkFolder() / (std::to_string(options.Persons) + "x" + std::to_string(options.Days));
    if (!fs::exists(folder))
        InChildProcess([&] { SampleSite::WriteSampleSite(folder, options); });
    return folder;
}

void StartSite(const fs::path& folder, const SampleSite::Plan& plan)
{
    using namespace Rollcall;
    Fondel::FileUtil::SetCurExeDirUtf8(folder);
    HalvexGUIToolkit::ApplyTheme();
    CPublicClientController::Instance()->ApplyRegister(plan.Company);
    Require(LoadStore(), "the store did not load");
    CModelMananger::Instance();
    CAttendanceTimedTaskManager::Instance();
    CPersonObserverControl::Instance()->Register();
    CDepartObserverControl::Instance()->Register();
}

void WriteFigures(const fs::path& path, const Figures& figures)
{
    std::ofstream file(path);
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

void UseSmallSites()
{
    smallSites = true;
}

Figures MeasureOnSite(const SiteSize& size, const Measurement& measurement)
{
    const SampleSite::Options options = OptionsFor(size);
    const fs::path folder = WorkFolder() / "site";
    fs::remove_all(folder);
    fs::copy(PristineSite(options), folder, fs::copy_options::recursive);

    InChildProcess([&] {
        const SampleSite::Plan plan = SampleSite::InventPlan(options);
        StartSite(folder, plan);
        WriteFigures(folder / "figures", measurement(plan));
    });
    return ReadFigures(folder / "figures");
}

} // namespace Bench
