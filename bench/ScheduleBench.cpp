/*
 * Times building the staff model, saving schedules and keeping the schedule page up to date. Work
 * on the page counts as finished only when Settle has handled the pending events and the page
 * lists the expected number of persons. The page's measurements share one page and one site, so
 * they depend on what the earlier ones left behind.
 */
#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "Pellucor/PublicClientController.h"
#include "controller/ModelMananger.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/Scheduling.h"
#include "support/Bench.h"
#include "ui/frame/AttendanceMainFrame.h"

#include <QCoreApplication>
#include <QTabWidget>

#include <list>
#include <thread>

using namespace Bench;
using namespace Rollcall;
using SampleSite::Plan;

namespace {

/// A schedule that no row shows yet.
ArrangeParam NewSchedule()
{
    // Each call ends one day later than the last, tomorrow and then the day after, so no save
    // repeats the schedule before it.
    static int days = 0;
    return {.ShiftID = "shift",
            .StartDate = Today(),
            .EndDate = AddDays(Today(), ++days),
            .ArrangeType = ArrangeKind::Shift};
}

/// The main frame with the schedule tab on show.
class CSchedulePage : public AttendanceMainFrame
{
public:
    CSchedulePage()
    {
        findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
        resize(1280, 800);
        show();
        Settle();
    }

    /// Lets the page catch up, and returns how many persons it lists.
    std::size_t Settle() const
    {
        // Changes may reach the page through the event queue, so the rows are counted only after
        // it has been worked through.
        QCoreApplication::processEvents();
        return findChild<HalvexGUIToolkit::CMultiPageTableView*>("frame_staffList")->GetListedRows().size();
    }
};

/// The models are kept until all runs are over, so that taking them down is not timed.
double BuildModelsSeconds(const Plan& plan)
{
    // A list never moves its elements as it grows, so adding a model does not disturb those built
    // before.
    std::list<CModelMananger> built;
    return BestSeconds(
        [&] { Require(built.emplace_back().GetStaffModel()->rowCount() == std::ssize(plan.Company.Persons)); });
}

double ChooseRootSeconds(const CSchedulePage& page, const Plan& plan)
{
    auto* tree = page.findChild<QTreeView*>("treeView_Arrange");
    const QModelIndex root = tree->model()->index(0, 0);
    return Best([&] {
        // Moves off the root first, untimed, because choosing the current index again would change
        // nothing. The smaller count proves that the page followed.
        tree->setCurrentIndex(tree->model()->index(0, 0, root));
        Require(page.Settle() < plan.Company.Persons.size());
        return Seconds([&] {
            tree->setCurrentIndex(root);
            Require(page.Settle() == plan.Company.Persons.size());
        });
    });
}

double ScheduleTreeSeconds(const CSchedulePage& page, const Plan& plan)
{
    return BestSeconds([&] {
        std::vector<std::string> departmentIDs;
        CModelMananger::Instance()->GetSubDepartmentIDs({}, departmentIDs);
        // The time covers both storing the schedules and the page's catching up, and needs the
        // root to be chosen so that everybody is listed.
        Require(ScheduleDepartments({NewSchedule()}, departmentIDs).Stored &&
                page.Settle() == plan.Company.Persons.size());
    });
}

/// Adds as many persons as the company had at first.
double ImportSeconds(const CSchedulePage& page, const Plan& plan)
{
    Pellucor::Register company = plan.Company;
    const auto import = [&] {
        // The count grows with each import, so IDs stay unique: 1000 persons give the suffix
        // -1000, then -2000, then -3000.
        const std::string suffix = "-" + std::to_string(company.Persons.size());
        // Goes through the plan's list, not the copy, since appending to a vector while iterating
        // over it would invalidate the iterators.
        for (PersonInfo person : plan.Company.Persons) {
            person.ID += suffix;
            company.Persons.push_back(person);
        }
        return Seconds([&] {
            // Applied on another thread and joined at once; the page then catches up on this one.
            std::jthread([&] { CPublicClientController::Instance()->ApplyRegister(company); }).join();
            Require(page.Settle() == company.Persons.size());
        });
    };
    return std::min({import(), import(), import()});
}

} // namespace

// The program builds it once, with cold caches. Built over and over, a thousand rows stay in the processor's cache.
ROLLCALL_BENCHMARK(BuildStaffModel)
{
    const auto atStart = [](int persons) {
        const auto measure = [](const Plan&) { return Figures{{"build", ModelStartSeconds()}}; };
        return Best([&] { return MeasureOnSite({.Persons = persons}, measure).at("build"); });
    };
    ReportRatio(state, "at_start", atStart(WholeStaff), atStart(WholeStaff / 10), TenfoldLimit);
    ReportTenfoldStaff(state, [](const Plan& plan) { return Figures{{"repeated", BuildModelsSeconds(plan)}}; });
}

ROLLCALL_BENCHMARK(ScheduleEveryPerson)
{
    ReportTenfoldStaff(state, [](const Plan& plan) {
        const std::vector<std::string> personIDs = Everybody(plan);
        return Figures{{"save", BestSeconds([&] { Require(SchedulePersons(NewSchedule(), personIDs).Stored); })}};
    });
}

ROLLCALL_BENCHMARK(SchedulePage)
{
    ReportTenfoldStaff(state, [](const Plan& plan) {
        const CSchedulePage page;
        // The order matters: the first measurement leaves the root chosen, which the others need,
        // and the import comes last because it adds persons and the earlier checks expect the
        // plan's number.
        return Figures{{"choose_root", ChooseRootSeconds(page, plan)},
                       {"schedule_tree", ScheduleTreeSeconds(page, plan)},
                       {"import", ImportSeconds(page, plan)}};
    });
}
