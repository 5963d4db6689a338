/*
 * Drives the schedule page of the main window as a user would and compares what the page shows
 * with what the database holds. The fixture builds a company and then the frame that lists it; the
 * tests change the company, click in the tree and the table, and answer the dialogs that open. An
 * answer has to be armed before the click that opens its dialog, and notices pile up until
 * TakeNotices collects them. A second fixture starts from an empty company, to see the page before
 * a department exists.
 */
#include "Pellucor/PublicClientController.h"
#include "controller/ModelMananger.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Company.h"
#include "support/GuiTest.h"
#include "support/ScheduleEditor.h"
#include "support/Schedules.h"
#include "ui/frame/AttendanceMainFrame.h"
#include "ui/schedule/ArrangeDetailDlg.h"
#include "ui/schedule/ArrangeDialog.h"
#include "ui/schedule/TemporaryArrangeDlg.h"

#include <QLabel>
#include <QTabWidget>

namespace Testing {
namespace {

using namespace Rollcall;
using Staff = CStaffAttrViewItem;
using testing::ElementsAre;
using testing::IsEmpty;

class SchedulePage : public CGuiTest
{
protected:
    // The members are built before this body runs, so the shift is stored while the frame already
    // exists. Without an argument the company is the small one, whose four persons the tests know
    // by name.
    explicit SchedulePage(Pellucor::Register company = SmallCompany()) : m_company(std::move(company))
    {
        StoreShift("Days");
        CDepartObserverControl::Instance()->Register();
        Find<QTabWidget>(m_frame, "tabWidget").setCurrentIndex(1);
        m_frame.resize(1280, 800);
        m_frame.show();
    }

    QWidget& Table() { return Find(m_frame, "frame_staffList"); }
    QWidget& Tree() { return Find(m_frame, "treeView_Arrange"); }
    // Reads the rows in the order in which the table shows them, so sorting and filtering are part
    // of what is compared.
    Texts Names() { return Column(Table(), Staff::NameColumn); }
    QString Heading() { return Find<QLabel>(m_frame, "label_departName").text(); }

    // Serves the button for persons and the one for a department alike, as both open an
    // ArrangeDialog. The caller selects the rows or the department beforehand.
    void GiveDaysThrough(const QString& button)
    {
        OnNextDialog<ArrangeDialog>([](ArrangeDialog& dialog) {
            Choose(dialog, "comboBox_shift", "Days");
            ClickConfirm(dialog);
        });
        Click(m_frame, button);
    }

    /// Gives the first two of the list, Ann and Bob, a temporary day on the 8th, and expects the page to warn of a
    /// person whose attendance does not count, to store and calculate Ann's day alone, and to name Bob.
    void GiveAnnAndBobAnEarlyDayButStoreAnnsAlone()
    {
        SelectRows(Table(), {0, 1});
        OnNextDialog<TemporaryArrangeDlg>([](TemporaryArrangeDlg& dialog) {
            // Both ends are the same date, so the plan has one day, at index 0. The 8th lies
            // before the 10th, the date on which arrangements given in these tests begin, so there
            // is attendance to calculate at once.
            SetTime(dialog, "dateEdit_begin", "2026-03-08");
            SetTime(dialog, "dateEdit_end", "2026-03-08");
            // The time frame is chosen first; the click on the day then places it.
            Click(dialog, "toolButton_tp0");
            ClickDay(dialog, 0, "10:00");
            ClickConfirm(dialog);
        });
        Click(m_frame, "toolButton_temp");
        EXPECT_THAT(TakeNotices(),
                    ElementsAre("There are attendance invalid person in selected person, temporary schedule will not "
                                "effective.",
                                "Temporary shift of Bob Baker was not saved. Attendance invalid person can not join "
                                "temporary schedule.",
                                "Add temporary shift successful."));
        // A single row proves that nothing was stored for Bob, whatever the notices say.
        EXPECT_THAT(Sql("SELECT StaffID, date(ArrangeDate), TimePeriodArrange FROM TempArrange"),
                    ElementsAre("ann|2026-03-08|Early"));
        // Ann swiped nowhere; Bob, not tracked, gets no absence.
        EXPECT_THAT(
            Sql("SELECT PersonGUID, date(AttendenceDate), StartWorkStatus, EndWorkStatus FROM AttendanceDetail"),
            ElementsAre("ann|2026-03-08|5|5"));
    }

    // Declared before the frame, so the company is there when the frame is built and is destroyed
    // after it.
    CCompany m_company;
    AttendanceMainFrame m_frame;
};

TEST_F(SchedulePage, ListsTheChosenDepartmentAndFollowsTheHost)
{
    EXPECT_EQ(Heading(), "Acme");
    ClickItem(Tree(), "Plant");
    EXPECT_THAT(Names(), ElementsAre("Cat Cooper", "Dan Dyer"));

    // IDs are no patterns: "pl.nt" is not "plant".
    m_company.PutDepartment("pl.nt", "office", "Annex");
    // Read as a regular expression, this ID would have an unclosed group and be invalid, and Eve
    // would be missing from the list.
    m_company.PutDepartment("(new", "night", "New");
    m_company.PutPerson(Person("eve", "(new", "Eve", "999"));
    m_company.MovePerson("cat", "pl.nt");
    m_company.PutDepartment("plant", "acme", "Works");
    // Eve is two levels down, under Night Crew, and still belongs to the chosen department, while
    // Cat has left it. Eve's job number 999 stands before Dan's 1004, which is the order of
    // numbers, not of text.
    EXPECT_TRUE(WaitUntil([&] { return Names() == Texts{"Eve", "Dan Dyer"}; }));
    EXPECT_EQ(Heading(), "Works");

    // Without its sub-departments the chosen one is empty: Dan and Eve both belong to departments
    // below it.
    Click(m_frame, "checkBox_subSector");
    EXPECT_THAT(Names(), IsEmpty());
    ClickItem(Tree(), "Annex");
    EXPECT_THAT(Names(), ElementsAre("Cat Cooper"));

    m_company.MovePerson("cat", "office");
    // The chosen department itself disappears here, and the choice falls to its parent, Office.
    // Cat was moved there first, so she is listed with Ann and Bob.
    m_company.DeleteDepartment("pl.nt");
    EXPECT_EQ(Heading(), "Office");
    EXPECT_THAT(Names(), ElementsAre("Ann Archer", "Bob Baker", "Cat Cooper"));
}

TEST_F(SchedulePage, SchedulesReachTheSelectedPersonsAndShowAtOnce)
{
    // The click turns the ascending order round: row 0 is now Dan with 1004 and row 3 is Ann with
    // 1001.
    ClickHeader(Table(), Staff::JobNumberColumn);
    SelectRows(Table(), {0, 3});
    GiveDaysThrough("toolButton_staff");
    ClickItem(Tree(), "Plant");
    GiveDaysThrough("toolButton_depart");

    ClickItem(Tree(), "Acme");
    // Dan keeps the shift given to him in person although Plant, above his department, gets one
    // too. Cat has none of her own and follows Plant; Bob's Office has none to follow.
    EXPECT_THAT(Rows(Table()),
                ElementsAre("1004|Dan Dyer|Night Crew|Days|No|2026-03-10|2026-03-10|View",
                            "1003|Cat Cooper|Plant|Department Shift Schedule|No|2026-03-10|2026-03-10|View",
                            "1002|Bob Baker|Office|No Shift Schedule|No|||View",
                            "1001|Ann Archer|Office|Days|No|2026-03-10|2026-03-10|View"));
}

TEST_F(SchedulePage, ViewOpensTheDetailsOfThePersonInThatRow)
{
    // Sorted and filtered, the shown row is no longer the model's row of the same number.
    ClickItem(Tree(), "Plant");
    ClickHeader(Table(), Staff::JobNumberColumn);
    // These clicks come before an answer is armed, as only the details column is meant to open the
    // dialog.
    ClickCell(Table(), 0, Staff::NameColumn);
    ClickCell(Table(), 0, Staff::EndDateColumn);

    // Filled while the dialog is open, so it can be compared as soon as the click has returned.
    QString shown;
    OnNextDialog<ArrangeDetailDlg>([&](ArrangeDetailDlg& dialog) {
        for (const char* label : {"label_name", "label_jobNo", "label_depart"})
            shown += Find<QLabel>(dialog, label).text() + '|';
    });
    ClickCell(Table(), 0, Staff::DetailsColumn);
    EXPECT_EQ(shown, "Name: Dan Dyer|Job number: 1004|Department: Night Crew|");
}

TEST_F(SchedulePage, ButtonsRefuseWhatCannotBeScheduled)
{
    Click(m_frame, "toolButton_staff");
    Click(m_frame, "toolButton_temp");
    StoreArrangeOfPerson("ann", {.AttendanceValid = false});
    // Ann is the whole selection, so the button refuses outright. With a person beside her whose
    // attendance counts, it would warn and go on.
    SelectRows(Table(), {0});
    Click(m_frame, "toolButton_temp");
    EXPECT_THAT(TakeNotices(), ElementsAre("Please select at least one person.", "Please select at least one person.",
                                           "Attendance invalid person can not join temporary schedule."));

    CPublicClientController::Instance()->SetRights({Pellucor::AttendanceStatisticsRight});
    // The frame is told to read the rights again; the controls are checked only after that.
    m_frame.UpdateRights();
    for (const char* control : {"toolButton_depart", "toolButton_staff", "toolButton_temp", "toolButton_shiftSettings",
                                "toolButton_export", "frame_staffList"})
        EXPECT_FALSE(Find(m_frame, control).isEnabled()) << control;
}

TEST_F(SchedulePage, ATemporaryScheduleReachesOnlyThePersonsWhoseAttendanceCounts)
{
    const TimePeriodParam early = MakePeriod("Early", "06:00", "14:00");
    ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(early));
    StoreArrangeOfPerson("bob", {.AttendanceValid = false});

    GiveAnnAndBobAnEarlyDayButStoreAnnsAlone();
}

// Since the 1st Bob follows the Office, whose schedule checks no attendance: a temporary day would not count for him,
// as for a person whose own schedule checks none. Ann has no schedule of her own, and her day counts.
TEST_F(SchedulePage, AFollowerOfADepartmentOutOfAttendanceGetsNoTemporaryDay)
{
    const TimePeriodParam early = MakePeriod("Early", "06:00", "14:00");
    ASSERT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(early));
    DepartArrangeParam office;
    office.DepartID = "office";
    office.AttendanceValid = false;
    // In force from the 1st, so it covers the 8th, on which the temporary day is tried later.
    ASSERT_TRUE(CDepartArrangeManager::Instance()->AddDepartArrange(office, At("2026-03-01")));
    PersonArrangeParam bob;
    bob.StaffID = "bob";
    bob.ArrangeType = ArrangeKind::FollowDepartment;
    ASSERT_TRUE(CPersonArrangeManager::Instance()->AddPersonArrange(bob, At("2026-03-01")));

    SelectRows(Table(), {1});
    Click(m_frame, "toolButton_temp");
    EXPECT_THAT(TakeNotices(), ElementsAre("Attendance invalid person can not join temporary schedule."));

    // Starts as true, so the test also fails if the dialog does not open.
    bool hasTemporaryTab = true;
    OnNextDialog<ArrangeDetailDlg>([&](ArrangeDetailDlg& dialog) {
        // indexOf gives -1 for a widget that is no page of the tabs, so the page may exist and
        // still not be offered.
        hasTemporaryTab = Find<QTabWidget>(dialog, "tabWidget").indexOf(&Find(dialog, "tab_temp")) >= 0;
    });
    ClickCell(Table(), 1, Staff::DetailsColumn);
    EXPECT_FALSE(hasTemporaryTab);

    GiveAnnAndBobAnEarlyDayButStoreAnnsAlone();
}

TEST_F(SchedulePage, AfterABulkImportEverybodyIsListedAndExported)
{
    ClickItem(Tree(), "Office");
    // All 300 entries arrive as one change: 150 departments below Plant, with one person in each.
    m_company.Change([](Pellucor::Register& company) {
        for (int number = 1; number <= 150; ++number) {
            const std::string id = std::to_string(number);
            company.Departments.push_back({id, "plant", "Line " + id});
            company.Persons.push_back(Person(id, id, "Temp " + id, id));
        }
    });
    // Office was chosen before the import; afterwards the page is back at the root.
    EXPECT_EQ(Heading(), "Acme");
    EXPECT_EQ(Names().front(), "Temp 1");
    // Sql has a connection of its own, which could not write if the import had left its transaction open.
    Sql("DELETE FROM TempArrange");

    ClickItem(Tree(), "Plant");
    ChooseFile(SitePath("staff.csv"));
    Click(m_frame, "toolButton_export");
    // Dropping the carriage returns and the empty parts makes the count independent of the line
    // ending and of a final newline.
    const QStringList lines =
        QString::fromStdString(ReadFile(SitePath("staff.csv"))).remove('\r').split('\n', Qt::SkipEmptyParts);
    // One heading line, the 150 imported persons, and Cat and Dan. The assertion also guards
    // first() and last() below against an empty list.
    ASSERT_EQ(lines.size(), 1 + 152);
    EXPECT_TRUE(lines.first().endsWith(
        "Job Number,Person Name,Department,Shift Name,Temporary Schedule Exist,Start Date,End Date"));
    EXPECT_EQ(lines.last(), "1004,Dan Dyer,Night Crew,No Shift Schedule,No,,");
}

class SchedulePageWithoutCompany : public SchedulePage
{
protected:
    // The empty braces stand for a register without departments or persons.
    SchedulePageWithoutCompany() : SchedulePage({}) {}
};

TEST_F(SchedulePageWithoutCompany, ChoosesTheFirstDepartmentThatAppears)
{
    EXPECT_EQ(Heading(), "No department selected");
    Click(m_frame, "toolButton_depart");
    Click(m_frame, "toolButton_export");
    EXPECT_THAT(TakeNotices(), ElementsAre("Please select a department.", "No record to export."));

    // An empty parent makes this a root. Nothing is clicked, so the page has to choose it by
    // itself.
    m_company.PutDepartment("root", "", "Head Office");
    EXPECT_EQ(Heading(), "Head Office");
}

} // namespace
} // namespace Testing
