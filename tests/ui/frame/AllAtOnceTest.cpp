/*
 * Runs the window, the nightly task, manual recalculations and the host's announcements at the
 * same time, and then checks the stored results through SQL. The fixture starts the task thread
 * and both observers before it makes the window. One test mixes all of them over several rounds,
 * one holds a calculation open while the host announces changes, and one closes the window during
 * a recalculation. Futures and promises fix the order where a test depends on it.
 */
#include "Pellucor/PublicClientController.h"
#include "controller/AttendanceTimedTaskManager.h"
#include "controller/ManualRecalculation.h"
#include "controller/ModelMananger.h"
#include "controller/PersonObserverControl.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/calculation/AttendanceCalculator.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "support/Attendance.h"
#include "support/GuiTest.h"
#include "support/Schedules.h"
#include "ui/frame/AttendanceMainFrame.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTimer>

#include <future>

using namespace Rollcall;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The whole plug-in with its window, half an hour before the nightly run of 2026-03-11.
class AllAtOnce : public CAttendanceTest, public CUser
{
protected:
    AllAtOnce()
    {
        SetClock("2026-03-11 00:30:00");
        CModelMananger::Instance();
        CAttendanceTimedTaskManager::Instance()->BeginThread();
        CPersonObserverControl::Instance()->Register();
        CDepartObserverControl::Instance()->Register();
        m_window = std::make_unique<AttendanceMainFrame>();
        m_window->show();
    }

    ~AllAtOnce() override
    {
        m_window.reset();
        CAttendanceTimedTaskManager::Instance()->EndThread();
        // Shows the thread sanitizer that the window's intake of swipes has ended.
        COriginalRecordManager::Instance()->TakeOutcomes();
    }

    QWidget& OpenPage(const QString& name)
    {
        ClickItem(Find(*m_window, "treeView_Count"), name);
        return *Find<QStackedWidget>(*m_window, "stackedWidget_statistics").currentWidget();
    }

    void Search(const QString& pageName)
    {
        QWidget& page = OpenPage(pageName);
        SetTime(page, "dateTimeEdit_begin", "2026-03-01");
        Click(page, "pushButton_searchProcess");
    }

    void RecalculateFrom(const QString& day)
    {
        QWidget& page = OpenPage("Manual Calculate Attendance");
        SetTime(page, "dateEdit_beginDate", day);
        SetTime(page, "dateEdit_endDate", "2026-03-08");
        Click(page, "pushButton_calc");
    }

    /// Announces the register on a thread of its own, as the host does.
    static std::future<void> Announce(const Pellucor::Register& company)
    {
        // The register is captured by value, so the caller may go on changing its own while the
        // thread runs. The future must be kept or waited for: one from std::async waits in its
        // destructor, so dropping it would turn the call into a blocking one.
        return std::async(std::launch::async,
                          [company] { CPublicClientController::Instance()->ApplyRegister(company); });
    }

    // Asks without waiting. The work has to be started with launch::async, since a deferred task
    // would never be reported as ready.
    static bool HasEnded(const auto& work) { return work.wait_for(0s) == std::future_status::ready; }
    static CStaffModel& Staff() { return *CModelMananger::Instance()->GetStaffModel(); }

    static void Hire(Pellucor::Register& company, const std::string& prefix)
    {
        const int batch = 20;
        for (int number = 0; number < batch; ++number)
            company.Persons.push_back(Person(prefix + std::to_string(number), "office", "New"));
    }

    std::unique_ptr<QWidget> m_window;
};

TEST_F(AllAtOnce, ThreadsOfTheNightARecalculationSearchesAndTheHostLeaveTheRightResults)
{
    const int rounds = 5;
    Pellucor::Register company = SmallCompany();
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& id : {"leaver" + std::to_string(round), "mover" + std::to_string(round)}) {
            company.Persons.push_back(Person(id, "office", id));
            // The persons must be known to the company before a shift is arranged for them, and
            // the local copy must match, because each later announcement carries the whole
            // register.
            m_company.PutPerson(company.Persons.back());
            ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange({OnShift("daily"), id}, At("2026-03-01")));
        }
    }
    // The 9th is left out on purpose: without swipes it ends up with status 5 below, while the
    // other three days get 3.
    for (const std::string day : {"2026-03-07", "2026-03-08", "2026-03-10"}) {
        for (const corvane::PersonInfo& person : company.Persons)
            m_company.AddSwipe(person.ID, day + " 09:20");
    }
    // Stored before any team exists. Each team added under the plant later has to receive an
    // arrangement of its own, which the last check counts.
    StoreArrangeOfDepartment("plant", OnShift("daily"));

    for (int round = 0; round < rounds; ++round) {
        const std::string number = std::to_string(round);
        company.Departments[1].Name = "Office " + number;
        company.Departments.push_back({"team" + number, "plant", "Team"});
        // The leaver still has swipes and a shift while the recalculations run, so results for a
        // person may be under way just as that person disappears.
        std::erase_if(company.Persons, [&](const auto& person) { return person.ID == "leaver" + number; });
        std::ranges::find(company.Persons, "mover" + number, &corvane::PersonInfo::ID)->DepartmentID = "night";
        Hire(company, "new" + number + "-");

        // A second recalculation, beside the window's, keeps the engine at work during the searches.
        auto failedDays = std::async(std::launch::async, RecalculateManually, QDate(2026, 3, 7), QDate(2026, 3, 8));
        const auto changes = Announce(company);
        // Makes the nightly run due while the searches, the recalculations and the host's changes
        // are in progress.
        if (round == 1)
            SetClock("2026-03-11 01:00:00");
        for (const char* page : {"Attendance Statistics Summary", "Attendance Detail", "Original Record"})
            Search(page);
        RecalculateFrom("2026-03-07");

        // The announcement and the second recalculation have to end within their round, so that
        // they overlap with the window's work but do not pile up from one round to the next.
        ASSERT_TRUE(WaitUntil([&] { return HasEnded(changes) && HasEnded(failedDays); }));
        EXPECT_THAT(failedDays.get(), IsEmpty());
    }

    const auto daysOfAnn = [] {
        return Sql("SELECT date(AttendenceDate), StartWorkStatus FROM AttendanceDetail"
                   " WHERE PersonGUID = 'ann' ORDER BY 1");
    };
    // The recalculations stop at the 8th, so the rows for the 9th and 10th show that the nightly
    // run is through. Each round removes one person and hires 20, so the staff model has to end up
    // 95 persons larger than before the loop.
    ASSERT_TRUE(
        WaitUntil([&] { return daysOfAnn().size() == 4 && Staff().rowCount() == std::ssize(company.Persons); }));
    EXPECT_THAT(daysOfAnn(), ElementsAre("2026-03-07|3", "2026-03-08|3", "2026-03-09|5", "2026-03-10|3"));
    // How the threads interleave is not fixed, so a search may or may not find records yet. Either
    // notice will do, but no failure.
    EXPECT_THAT(TakeNotices(), testing::Each(testing::AnyOf("No result.", "Calculate attendance data succeeded.")));
    for (const std::string table : {"AttendanceDetail", "AbnormalStatistics", "OriginalRecord"})
        EXPECT_THAT(Sql("SELECT * FROM " + table + " WHERE PersonGUID LIKE 'leaver%'"), IsEmpty()) << table;
    // The movers change department on the 11th, and the days calculated lie before that, so their
    // rows keep the office.
    EXPECT_THAT(Sql("SELECT DISTINCT DepartmentGUID FROM AttendanceDetail WHERE PersonGUID LIKE 'mover%'"),
                testing::Each("office"));
    EXPECT_THAT(Sql("SELECT DepartID FROM DepartArrange WHERE DepartID LIKE 'team%'"), testing::SizeIs(rounds));
}

TEST_F(AllAtOnce, ThreadsOfTheHostWaitForACalculationWithoutHoldingUpTheWindowOrSpoilingItsResults)
{
    // The first promise tells that the transaction is open, and the second keeps it open until the
    // test has made its changes. No step depends on timing.
    std::promise<void> begun;
    std::promise<void> mayGoOn;
    auto calculated = std::async(std::launch::async, [&] {
        return InTransaction([&] {
            begun.set_value();
            mayGoOn.get_future().wait();
            return CAttendanceCalculator::Instance()->CalcDay(At("2026-03-09"));
        });
    });
    begun.get_future().wait();

    Pellucor::Register company = SmallCompany();
    Hire(company, "new");
    // Waited for while the transaction is still open, so announcing new persons must not depend on
    // the end of the calculation.
    Announce(company).wait();
    // A failure here must not end the test early: returning would destroy calculated, whose
    // destructor waits for a thread that is itself still waiting for mayGoOn.
    EXPECT_TRUE(WaitUntil([] { return Staff().HasPerson("new19"); }));

    company.Persons[0].DepartmentID = "night";
    company.Persons[0].Name = "Ann Miller";
    // Not waited for, as this announcement may be held up until the calculation ends, and mayGoOn
    // is set only further down.
    const auto move = Announce(company);
    // The model has to show the move even though the calculation is still open.
    EXPECT_TRUE(WaitUntil([] {
        PersonInfo ann;
        CModelMananger::Instance()->GetPersonInfo("ann", ann);
        return ann.DepartmentID == "night";
    }));
    QApplication::processEvents();

    mayGoOn.set_value();
    EXPECT_TRUE(calculated.get());
    // The calculation began before the move, so its row must name the department that Ann had
    // then.
    EXPECT_THAT(Sql("SELECT DepartmentGUID FROM AttendanceDetail WHERE PersonGUID = 'ann'"), ElementsAre("office"));
}

TEST_F(AllAtOnce, ThreadsLetTheWindowCloseDuringASearchThatIsNeverAnswered)
{
    // The columns cannot be read as swipes, so the recalculation meets a problem instead of an
    // answer, and that signal closes the window while the work is still going on.
    WriteFile(SitePath("swipes/2026-03-07.csv"), "no,such,columns\n");
    ::QObject::connect(CPublicClientController::Instance(), &CPublicClientController::SignalProblem, m_window.get(),
                       &QWidget::close);
    // Runs only once exec() below processes events, so the recalculation starts inside the event
    // loop that the closing window has to end.
    QTimer::singleShot(0, [this] { RecalculateFrom("2026-03-07"); });

    EXPECT_EQ(QApplication::exec(), 0);
    // The window must close at once, and not because some wait ran out.
    EXPECT_THAT(ReadFile(SitePath("rollcall.log")), testing::Not(testing::HasSubstr("timeout")));
    EXPECT_THAT(StoredStatuses(), IsEmpty()) << "nobody is marked absent for want of their swipes";
}

} // namespace
