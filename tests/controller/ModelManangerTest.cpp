/*
 * Changes the company, the schedules and the database beneath the staff model, and checks what its
 * rows, the stored tables and the log show afterwards. The fixture sets up a small company of four
 * persons and registers the observers, through which changes of persons and departments arrive.
 * Changes made on another thread are carried out later, while a test waits in WaitUntil or calls
 * UnregisterObserver. A second CModelMananger over the same database plays a restart, and a
 * CDatabaseFault makes writes fail while it is in scope.
 */
#include "controller/ModelMananger.h"

#include "Pellucor/PublicClientController.h"
#include "controller/PersonObserverControl.h"
#include "logical/calculation/AttendanceCalculator.h"
#include "logical/records/AdjustDepartRecodeManager.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Company.h"
#include "support/DatabaseFault.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"

#include <ranges>
#include <thread>

namespace Testing {
namespace {

using namespace Rollcall;
using Staff = CStaffAttrViewItem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const ArrangeParam Follows = {.ArrangeType = ArrangeKind::FollowDepartment};

class ModelMananger : public CSiteTest
{
protected:
    ModelMananger()
    {
        CPersonObserverControl::Instance()->Register();
        CDepartObserverControl::Instance()->Register();
    }

    /// The person's cells from one column to another, joined by "|"; empty without a row.
    static QString Cells(const CStaffModel& model, const std::string& personID, int first, int last)
    {
        // Columns without text still leave their separators, so four columns with two empty dates
        // read "No Shift Schedule|No||". A person who is not in the model gives the empty string,
        // which is how a deletion is checked.
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = first; column <= last && model.GetStaffItem(row).GetPersonID() == personID; ++column)
                cells << model.index(row, column).data().toString();
        }
        return cells.join('|');
    }

    QString Identity(const std::string& id)
    {
        return Cells(m_staff, id, Staff::JobNumberColumn, Staff::DepartmentColumn);
    }
    QString Schedule(const std::string& id) { return Cells(m_staff, id, Staff::ShiftColumn, Staff::EndDateColumn); }

    static std::vector<std::string> StaffList()
    {
        std::vector<std::string> rows;
        for (const StaffRowInfo& row : CStaffDirectory::Instance()->GetStaffRows())
            rows.push_back(row.PersonGUID + " in " + row.DepartmentName);
        return rows;
    }

    CCompany m_company;
    CModelMananger& m_models = *CModelMananger::Instance();
    CStaffModel& m_staff = *m_models.GetStaffModel();
};

TEST_F(ModelMananger, ARowShowsTheScheduleThatAppliesAtOnceAndAfterARestart)
{
    StoreShift("Days");
    ArrangeParam switchedOff = OnShift("Days");
    switchedOff.AttendanceValid = false;
    // The cases build on each other, as the database is kept between them. The fifth, where Ann
    // follows a department without a schedule, holds only because no earlier case stores one for
    // the office.
    const struct
    {
        ArrangeParam own;
        std::optional<ArrangeParam> department;
        const char* cells;
    } cases[] = {
        {{}, {}, "No Shift Schedule|No||"},
        {switchedOff, {}, "Attendance Invalid|No||"},
        {OnShift("Days"), {}, "Days|No|2026-03-01|2026-12-31"},
        {OnShift("unknown"), {}, "|No|2026-03-01|2026-12-31"},
        {Follows, {}, "Department Shift Schedule(No Schedule)|No||"},
        {Follows, OnShift("Days"), "Department Shift Schedule|No|2026-03-01|2026-12-31"},
        {Follows, switchedOff, "Department Shift Schedule(Attendance Invalid)|No||"},
        {Follows, ArrangeParam{}, "Department Shift Schedule(No Schedule)|No||"},
    };
    for (const auto& test : cases) {
        StoreArrangeOfPerson("ann", test.own);
        // An absent department arrangement stores nothing, while ArrangeParam{} in the last case
        // stores an empty one for the office; both must read "(No Schedule)".
        if (test.department)
            StoreArrangeOfDepartment("office", *test.department);
        EXPECT_EQ(Schedule("ann"), test.cells);
        EXPECT_EQ(Cells(*CModelMananger().GetStaffModel(), "ann", Staff::ShiftColumn, Staff::EndDateColumn),
                  test.cells);
    }
}

TEST_F(ModelMananger, ChangesFromOtherThreadsReachOnlyTheRowsTheyConcern)
{
    StoreShift("Days");
    StoreArrangeOfDepartment("office", OnShift("Days"));
    StoreArrangeOfPerson("ann", Follows);
    StoreArrangeOfPerson("bob", OnShift("Days"));
    std::set<std::string> changed;
    // The connection ends with this object. It has to, as the lambda refers to locals of the test
    // while the model belongs to the shared instance; declared after `changed`, the listener is
    // also destroyed before it.
    const QObject listener;
    QObject::connect(&m_staff, &CStaffModel::dataChanged, &listener,
                     [&](const QModelIndex& cell) { changed.insert(m_staff.GetStaffItem(cell.row()).GetPersonID()); });

    // The thread is joined at once, so all three changes are made before the check below. That no
    // row has changed by then shows that the model is not touched from the other thread.
    std::jthread([] {
        EXPECT_TRUE(CShiftManager::Instance()->ModifyShift({.ID = "Days", .Name = "Renamed"}, {}));
        StoreArrangeOfDepartment("plant", OnShift("Days"));
        EXPECT_TRUE(CTempArrangeManager::Instance()->AddTempArrange({"dan", At("2026-03-12")}));
    }).join();
    EXPECT_THAT(changed, IsEmpty());

    ASSERT_TRUE(WaitUntil([&] { return Schedule("dan") == "No Shift Schedule|Yes||"; }));
    EXPECT_EQ(Schedule("bob"), "Renamed|No|2026-03-01|2026-12-31");
    // Ann's cell reads "Department Shift Schedule" without the shift's name, so the renaming
    // leaves her row alone; Cat is in the plant but has no arrangement that follows it.
    EXPECT_THAT(changed, ElementsAre("bob", "dan"));
}

TEST_F(ModelMananger, JobNumbersStayNumbersWhenARecordChanges)
{
    // Only leading digits count: "12b" gives 12, while a letter, a sign or a space in front gives
    // 0. The row of nines is too large for 64 bits and ends at the largest value; 9000000000 fits
    // but needs more than 32 bits.
    const std::pair<const char*, qint64> cases[] = {{"0042", 42},
                                                    {"A7", 0},
                                                    {"12b", 12},
                                                    {"-12", 0},
                                                    {" 12", 0},
                                                    {"", 0},
                                                    {"99999999999999999999", std::numeric_limits<qint64>::max()},
                                                    {"9000000000", 9'000'000'000}};
    for (const auto& [text, number] : cases) {
        m_company.PutPerson(Person("ann", "office", "Ann Miller", text));
        const QVariant cell = m_staff.index(0, Staff::JobNumberColumn).data();
        // toLongLong would also turn a text into a number, so the type is checked by itself.
        EXPECT_EQ(cell.userType(), QMetaType::LongLong);
        EXPECT_EQ(cell.toLongLong(), number);
    }
    EXPECT_EQ(Identity("ann"), "9000000000|Ann Miller|Office");
    EXPECT_EQ(CAdjustDepartRecodeManager::Instance()->GetLastAdjustTime("ann"), 0);
}

TEST_F(ModelMananger, AMovedPersonFollowsTheNewDepartmentFromToday)
{
    m_company.PutPerson(Person("eve", "office", "Eve", "7"));
    StoreArrangeOfPerson("eve", Follows);
    m_company.MovePerson("eve", "night");
    EXPECT_EQ(CAdjustDepartRecodeManager::Instance()->GetLastAdjustTime("eve"), At("2026-03-10"));

    // The schedule is stored after the move and the department then renamed, so the row must
    // follow the new department's later changes too. Dan, who was not moved, shows the new name as
    // well.
    StoreArrangeOfDepartment("night", OnShift("Nights"));
    m_company.PutDepartment("night", "plant", "Owls");
    EXPECT_EQ(Identity("eve"), "7|Eve|Owls");
    EXPECT_EQ(Schedule("eve"), "Department Shift Schedule|No|2026-03-01|2026-12-31");
    EXPECT_THAT(StaffList(),
                ElementsAre("ann in Office", "bob in Office", "cat in Plant", "dan in Owls", "eve in Owls"));
}

TEST_F(ModelMananger, AMoveThatCannotBeStoredKeepsTheResultsOfTheDaysBeforeIt)
{
    ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod("day")));
    ASSERT_TRUE(CShiftManager::Instance()->AddShift({.ID = "Days", .Name = "Days"}, MakeDays("Days", {{"day"}})));
    ASSERT_TRUE(CDepartArrangeManager::Instance()->AddDepartArrange({OnShift("Days"), "office"}, At("2026-03-01")));
    ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange({Follows, "ann"}, At("2026-03-01")));
    const auto calcTheFifth = [] { return CAttendanceCalculator::Instance()->CalcDay(At("2026-03-05")); };
    const auto fifthOfAnn = [] {
        return Sql("SELECT DepartmentGUID, StartWorkStatus, EndWorkStatus FROM AttendanceDetail"
                   " WHERE PersonGUID = 'ann' AND date(AttendenceDate) = '2026-03-05'");
    };
    ASSERT_TRUE(calcTheFifth());
    ASSERT_THAT(fifthOfAnn(), ElementsAre("office|5|5"));

    {
        // The fault covers the move alone. It has to be gone before the day is calculated again,
        // as that must be able to write.
        const CDatabaseFault fault(CDatabaseFault::Write);
        m_company.MovePerson("ann", "plant");
        ASSERT_TRUE(fault.HasStruck());
    }
    EXPECT_THAT(StaffList(), ElementsAre("ann in Plant", "bob in Office", "cat in Plant", "dan in Night Crew"));
    EXPECT_THAT(Sql("SELECT * FROM AdjustDepartRecode"), IsEmpty());
    EXPECT_THAT(ReadFile(SitePath("rollcall.log")), HasSubstr("The move of ann to another department is not stored"));

    // Plant has no schedule: judged by it, the fifth would be a rest day without rows.
    ASSERT_TRUE(calcTheFifth());
    // By now the outstanding move is stored, dated 2026-03-10. The fifth lies before that date, so
    // it is still judged by the office's schedule.
    EXPECT_THAT(fifthOfAnn(), ElementsAre("office|5|5"));
    EXPECT_THAT(Sql("SELECT * FROM AdjustDepartRecode"), ElementsAre("ann|" + std::to_string(At("2026-03-10"))));
}

TEST_F(ModelMananger, AMoveThatCannotBeStoredIsStoredAtShutDownAtTheLatest)
{
    // Storing Bob's move tries Ann's again, and fails as a whole.
    for (const char* personID : {"ann", "bob"}) {
        const CDatabaseFault fault(CDatabaseFault::Write);
        m_company.MovePerson(personID, "plant");
        ASSERT_TRUE(fault.HasStruck());
    }
    ASSERT_THAT(Sql("SELECT * FROM AdjustDepartRecode"), IsEmpty());
    // Each fault ended with its round of the loop, so the database takes writes again, and this
    // call stores both outstanding moves.
    m_models.UnregisterObserver();
    EXPECT_THAT(Sql("SELECT * FROM AdjustDepartRecode ORDER BY 1"),
                ElementsAre("ann|" + std::to_string(At("2026-03-10")), "bob|" + std::to_string(At("2026-03-10"))));
}

TEST_F(ModelMananger, WhatCannotBeStoredOfTheHostsChangesIsLogged)
{
    const auto logged = [] { return QString::fromStdString(ReadFile(SitePath("rollcall.log"))).count("could not"); };
    StoreArrangeOfDepartment("office", OnShift("Days"));
    {
        const CDatabaseFault fault(CDatabaseFault::Write);
        m_company.PutDepartment("annex", "office", "Annex");
        ASSERT_TRUE(fault.HasStruck());
    }
    EXPECT_THAT(ReadFile(SitePath("rollcall.log")),
                HasSubstr("The new department annex could not take its parent's schedule."));
    EXPECT_FALSE(CDepartArrangeManager::Instance()->HasDepartArrange("annex"));

    // Each failure leaves one table with the person's rows, and one line in the log.
    const std::string tables[] = {"PersonArrange",      "AbnormalStatistics", "AttendanceDetail", "OriginalRecord",
                                  "OvertimeStatistics", "VacateInfo",         "FillCheck"};
    // Each round lets the fault strike one write later. The loop needs no bound: once the deletion
    // makes fewer writes than the fault waits for, nothing fails, the person is gone from all
    // seven tables and the loop ends.
    for (int step = 0;; ++step) {
        const std::string personID = "eve" + std::to_string(step);
        m_company.PutPerson(Person(personID, "office", "Eve"));
        StoreArrangeOfPerson(personID, Follows);
        for (const std::string& table : tables | std::views::drop(1))
            Sql("INSERT INTO " + table + " (PersonGUID) VALUES ('" + personID + "')");
        const int loggedBefore = logged();

        // Made only after the rows are in place, since the inserts above would otherwise use up or
        // suffer the fault. The counting below only reads.
        const CDatabaseFault fault(CDatabaseFault::Write, step);
        m_company.DeletePerson(personID);
        int left = 0;
        for (const std::string& table : tables) {
            const std::string column = table == "PersonArrange" ? "StaffID" : "PersonGUID";
            left +=
                static_cast<int>(Sql("SELECT 1 FROM " + table + " WHERE " + column + " = '" + personID + "'").size());
        }
        // One table left, not more, means that the deletion goes on with the other tables after a
        // failed one.
        EXPECT_EQ(left, fault.HasStruck() ? 1 : 0) << step;
        EXPECT_EQ(logged() - loggedBefore, fault.HasStruck() ? 1 : 0) << step;
        if (!fault.HasStruck())
            break;
    }
}

TEST_F(ModelMananger, ADeletedPersonLeavesNothingBehindAndTakesNothingOfOthers)
{
    const std::string recordTables[] = {"AbnormalStatistics", "AttendanceDetail", "OriginalRecord",
                                        "OvertimeStatistics", "VacateInfo",       "FillCheck"};
    // Both persons get the same rows, so a deletion that forgot to ask for the person would show
    // in Bob's.
    for (const std::string person : {"ann", "bob"}) {
        StoreArrangeOfPerson(person, Follows);
        ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange({person, At("2026-03-12")}));
        for (const std::string& table : recordTables)
            Sql("INSERT INTO " + table + " (PersonGUID) VALUES ('" + person + "')");
    }

    m_company.DeletePerson("ann");

    EXPECT_EQ(Identity("ann"), "");
    EXPECT_THAT(StaffList(), ElementsAre("bob in Office", "cat in Plant", "dan in Night Crew"));
    // UNION ALL keeps both rows of Bob, one from each table; a plain UNION would merge them and
    // hide the loss of one.
    EXPECT_THAT(Sql("SELECT StaffID FROM PersonArrange UNION ALL SELECT StaffID FROM TempArrange"),
                ElementsAre("bob", "bob"));
    for (const std::string& table : recordTables)
        EXPECT_THAT(Sql("SELECT PersonGUID FROM " + table), ElementsAre("bob")) << table;
}

TEST_F(ModelMananger, ABulkImportArrivesWholeWithinOneTurnOfTheEventLoop)
{
    std::vector<std::string> events;
    const QObject listener;
    const auto record = [&](const char* what) { events.push_back(what + std::to_string(m_staff.rowCount())); };
    QObject::connect(&m_models, &CModelMananger::SignalPersonelBatchStart, &listener, [&] {
        record("start ");
        // Queued at the start of the batch, this call runs when control next returns to the event
        // loop. If the import were spread over several turns, it would be recorded before "end".
        QMetaObject::invokeMethod(
            &m_models, [&] { record("next turn "); }, Qt::QueuedConnection);
    });
    QObject::connect(&m_models, &CModelMananger::SignalPersonelBatchEnd, &listener, [&] { record("end "); });

    m_company.Change([](Pellucor::Register& company) {
        for (int number = 0; number < 500; ++number)
            company.Persons.push_back(Person(std::to_string(number), "plant", "New"));
    });
    ASSERT_TRUE(WaitUntil([&] { return events.size() == 3; }));
    EXPECT_THAT(events, ElementsAre("start 4", "end 504", "next turn 504"));
}

TEST_F(ModelMananger, ShutDownCarriesOutWhatWasAnnouncedAndThenHearsNothing)
{
    StoreArrangeOfPerson("dan", Follows);
    Pellucor::Register company = SmallCompany();
    company.Persons.pop_back();
    std::jthread([&] { CPublicClientController::Instance()->ApplyRegister(company); }).join();

    // The thread has only announced the change, as no event loop has run since. This call must
    // carry it out before it stops listening, or Dan's arrangement would stay in the table.
    m_models.UnregisterObserver();
    EXPECT_THAT(Sql("SELECT StaffID FROM PersonArrange"), IsEmpty());

    m_company.MovePerson("ann", "plant");
    EXPECT_THAT(StaffList(), ElementsAre("ann in Office", "bob in Office", "cat in Plant"));
}

TEST_F(ModelMananger, ANewDepartmentInheritsAScheduleMeantForSubDepartments)
{
    DepartArrangeParam forItselfOnly = {OnShift("Days"), "office"};
    forItselfOnly.IsSubSame = false;
    ASSERT_TRUE(CDepartArrangeManager::Instance()->ReplaceDepartArrange(forItselfOnly));
    StoreArrangeOfDepartment("plant", OnShift("Days"));

    // All four arrive in one change. a takes the plant's schedule and a1 takes it from a, which
    // has itself only just inherited it; b gets none as the office keeps its own to itself, and c
    // none as acme has no schedule.
    m_company.Change([](Pellucor::Register& company) {
        company.Departments.insert(company.Departments.end(),
                                   {{"a", "plant", "A"}, {"a1", "a", "A1"}, {"b", "office", "B"}, {"c", "acme", "C"}});
    });
    EXPECT_THAT(Sql("SELECT DepartID FROM DepartArrange"), UnorderedElementsAre("office", "plant", "a", "a1"));
    EXPECT_EQ(CDepartArrangeManager::Instance()->GetDepartArrange("a1"), (DepartArrangeParam{OnShift("Days"), "a1"}));
}

TEST_F(ModelMananger, EveryDepartmentIsObservedUntilUnregistration)
{
    std::vector<std::pair<DepartChange, std::string>> heard;
    const QObject listener;
    QObject::connect(CDepartObserverControl::Instance(), &CDepartObserverControl::DepartChanged, &listener,
                     [&](const DepartNotifyParam& change) { heard.emplace_back(change.Type, change.Key); });

    // Only the parent differs from before, so this is heard as a move; the same ID and parent with
    // another name, as for lab below, is heard as a renaming.
    m_company.PutDepartment("night", "office", "Night Crew");
    m_company.PutDepartment("lab", "night", "Lab");
    m_company.PutDepartment("lab", "night", "Laboratory");
    m_company.DeleteDepartment("lab");
    CDepartObserverControl::Instance()->Unregister();
    m_company.PutDepartment("night", "office", "Unheard");

    using enum DepartChange;
    using testing::Pair;
    EXPECT_THAT(heard,
                ElementsAre(Pair(Moved, "night"), Pair(Added, "lab"), Pair(Renamed, "lab"), Pair(Deleted, "lab")));
}

TEST_F(ModelMananger, TimePeriodsAreListedByOnTimeAndOtherwiseInOrderOfCreation)
{
    // z is created before a with the same on time, so an order by name would put them the other
    // way round.
    for (const TimePeriodParam& period :
         {MakePeriod("late", "14:00"), MakePeriod("z", "06:00"), MakePeriod("a", "06:00")})
        ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
    CModelMananger restarted;
    restarted.GetTimePeriodModel()->AddNewTimePeriod();
    restarted.GetTimePeriodModel()->AddNewTimePeriod();
    // Of the two unnamed periods just added, one goes again and the other must come first in the
    // list: its on time sorts before 06:00.
    restarted.GetTimePeriodModel()->RemoveTimePeriod(3);

    TimePeriodList list;
    restarted.GetTimePeriodList(list);
    std::vector<std::string> names;
    for (const auto& [onTime, period] : list)
        names.push_back(period.Name);
    EXPECT_THAT(names, ElementsAre("", "z", "a", "late"));
}

} // namespace
} // namespace Testing
