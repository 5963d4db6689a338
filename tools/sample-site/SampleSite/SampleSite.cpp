/*
 * Builds a whole site in one pass: folder, plan, register files, database, swipes and results. The
 * order matters, as each step uses what earlier ones left behind, and the database path comes from
 * the program folder set at the start. An exception ends the pass and leaves the files written so
 * far.
 */
#include "SampleSite/SampleSite.h"

#include "Fondel/FileUtil.h"
#include "Pellucor/RegisterFiles.h"
#include "SampleSite/Attendance.h"
#include "SampleSite/Swipes.h"
#include "Tryssel/DBUpdate.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/database/DateHelpers.h"

#include <filesystem>

namespace SampleSite {

namespace {

void MakeProgramFolder(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    // An existing folder passes create_directories unchanged, so only this check keeps a site from
    // being mixed with other files.
    if (!std::filesystem::is_empty(folder))
        throw std::runtime_error(folder + ": the folder is not empty");
    Fondel::FileUtil::SetCurExeDirUtf8(folder);
}

void CreateDatabase()
{
    if (Tryssel::CDBUpdate update; !update.Create(Fondel::FileUtil::GetCurExeDirUtf8() + Rollcall::DatabaseName))
        throw std::runtime_error(update.GetLastErrorMsg());
}

void WriteSwipes(const Plan& plan)
{
    // The range reaches one day past LastDay, to today, whose swipes so far are written but not
    // calculated.
    for (const Fondel::TimeT day : Rollcall::DaysOfRange(plan.FirstDay, Rollcall::NextDay(plan.LastDay))) {
        const std::vector<Pellucor::Swipe> swipes = SwipesOfDay(plan, day);
        Pellucor::WriteSwipeFile(Fondel::TimeUtil::TimeT2StrDate(day), swipes);
        StoreSwipes(swipes);
    }
}

} // namespace

Plan WriteSampleSite(const std::string& folder, const Options& options)
{
    MakeProgramFolder(folder);
    Plan plan = InventPlan(options);
    Pellucor::WriteRegisterFiles(plan.Company);
    // The database will know this company, so edits before the host's first start are changes too.
    Pellucor::WriteAcceptedRegister(plan.Company);
    CreateDatabase();
    SetUpAttendance(plan);
    WriteSwipes(plan);
    CalculatePastDays(plan);
    return plan;
}

} // namespace SampleSite
