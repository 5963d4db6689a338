#include "Clerk.h"

#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "Pellucor/PublicClientController.h"
#include "support/HostProcess.h"
#include "support/PersonPicker.h"
#include "support/ScheduleEditor.h"
#include "support/Workbook.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <ctime>

namespace {

/// The seconds that the test has let pass in an instant.
std::atomic<Fondel::TimeT> passedInAnInstant = 0;

} // namespace

// The plug-in reads the time since boot through the base library; this definition comes before that one. The days
// that a test lets pass have passed for this clock too, or they would make a clock set wrongly forward.
std::chrono::nanoseconds Fondel::TimeUtil::TimeSinceBoot()
{
    timespec since{};
    clock_gettime(CLOCK_BOOTTIME, &since);
    return std::chrono::seconds(since.tv_sec + passedInAnInstant) + std::chrono::nanoseconds(since.tv_nsec);
}

namespace Testing {

namespace {

constexpr int WorkingDaysOfWeek = 5;

QWidget& ChoosePage(QWidget& tab, const QString& list, const QString& entry)
{
    ClickItem(Find(tab, list), entry);
    QCoreApplication::processEvents();
    return *Find<QStackedWidget>(tab).currentWidget();
}

/// Pages name the same button differently.
void ClickButtonLike(QWidget& page, const char* pattern)
{
    const auto buttons = page.findChildren<QToolButton*>(QRegularExpression(pattern));
    ASSERT_EQ(buttons.size(), 1) << pattern;
    Click(*buttons.first());
}

} // namespace

QWidget& ListOf(QWidget& page)
{
    return Find<HalvexGUIToolkit::CMultiPageTableView>(page);
}

void ClickTab(QWidget& parent, const QString& name)
{
    auto& tabs = Find<QTabWidget>(parent, "tabWidget");
    const QRect tab = tabs.tabBar()->tabRect(tabs.indexOf(&Find(tabs, name)));
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tab.center());
    ASSERT_EQ(tabs.currentWidget()->objectName(), name);
}

CClerkTest::CClerkTest()
{
    QFile::remove(SitePath("Attendance"));
}

void CClerkTest::WriteSmallRegister()
{
    WriteFile(SitePath("departments.csv"), "id,parent_id,name\nacme,,Acme\noffice,acme,Office\nplant,acme,Plant\n");
    WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n"
                                       "ann,office,1,Ann,F,Clerk,2020-01-06\n"
                                       "bob,office,2,Bob,M,Clerk,2020-01-06\n"
                                       "dan,plant,3,Dan,M,Fitter,2020-01-06\n");
    WriteFile(SitePath("readers.csv"), "id,device,name\ngate,Entrance,Gate\nexit,Entrance,Exit\ndock,Yard,Dock\n");
    // Nobody has swiped yet, but without the folder no day could be collected.
    QDir().mkpath(SitePath("swipes"));
}

void CClerkTest::WriteSampleSite()
{
    const Outcome outcome = RunProgram("rollcall-sample-site", {SitePath(), "--persons", "30", "--days", "7"});
    ASSERT_EQ(outcome.Status, 0) << outcome.Errors;
    // Otherwise the first start would store the default leave types.
    Sql("INSERT INTO VacateTypeConfig VALUES ('Leave', 'Sick Leave;'), ('Trip', 'Fair;');"
        "UPDATE BaseConfig SET IsFirstSetup = 0");
}

void CClerkTest::WriteSwipes(const std::string& day, const Lines& swipes)
{
    std::string content = "time,person_id,reader_id,card,method\n";
    for (const std::string& swipe : swipes)
        content += day + " " + swipe + ",77,1\n";
    WriteFile(SitePath("swipes/" + QString::fromStdString(day) + ".csv"), content);
}

Lines CClerkTest::Dump(const std::string& table, const std::string& condition)
{
    Lines rows = Sql("SELECT '" + table + "', * FROM " + table + " WHERE " + condition);
    std::ranges::sort(rows);
    return rows;
}

Lines CClerkTest::TableNames()
{
    return Sql("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY 1");
}

void CClerkTest::StartHost()
{
    m_site.emplace(SitePath().toStdString());
    m_site->Open({Pellucor::AttendanceManageRight, Pellucor::AttendanceStatisticsRight});
    m_plugin.emplace();
    m_page.emplace(*m_plugin, m_site->Watcher());
    Window().resize(1360, 840);
}

void CClerkTest::LetTimePass(const std::string& localTime)
{
    passedInAnInstant += std::max<Fondel::TimeT>(At(localTime) - Fondel::TimeUtil::Now(), 0);
    SetClock(localTime);
}

bool CClerkTest::PassNight(const std::string& day, const std::string& untilFound)
{
    LetTimePass(day + " 01:00:05");
    return WaitUntil([&] { return !Sql(untilFound).empty(); });
}

QWidget& CClerkTest::OpenTab(const QString& name)
{
    ClickTab(Window(), name);
    return Find(Window(), name);
}

QWidget& CClerkTest::OpenSettings(const QString& entry)
{
    return ChoosePage(OpenTab("tab_Config"), "treeView_Config", entry);
}

QWidget& CClerkTest::OpenSchedules()
{
    return OpenTab("tab_Shift");
}

QWidget& CClerkTest::OpenStatistics(const QString& entry)
{
    return ChoosePage(OpenTab("tab_Count"), "treeView_Count", entry);
}

QWidget& CClerkTest::OpenRecords(const QString& entry)
{
    QWidget& page = ChoosePage(OpenTab("tab_Process"), "m_pListWidgetProcess", entry);
    SetTime(page, "m_pDateTimeEditBegin", "2026-03-01");
    SetTime(page, "m_pDateTimeEditEnd", "2026-03-31");
    Click(page, "m_pToolButtonSearch");
    return page;
}

void CClerkTest::Enter(QWidget& page, const QString& button, const Script& fillIn)
{
    OnNextDialog([&](QDialog& dialog) {
        fillIn(dialog);
        Save([&] { ClickConfirm(dialog); });
        EXPECT_FALSE(dialog.isVisible()) << testing::PrintToString(TakeHints());
    });
    Click(page, button);
}

void CClerkTest::EnterRecord(QWidget& page, const QString& button, const Script& fillIn)
{
    Save([&] {
        OnNextDialog([&](QDialog& dialog) {
            fillIn(dialog);
            ClickConfirm(dialog);
            EXPECT_FALSE(dialog.isVisible()) << testing::PrintToString(TakeHints());
        });
        Click(page, button);
    });
}

void CClerkTest::Delete(QWidget& page, const QString& button, const QString& question)
{
    Save([&] {
        ExpectQuestion(question, true);
        Click(page, button);
    });
}

void CClerkTest::InShiftSettings(const QString& tab, const Script& script)
{
    OnNextDialog([&](QDialog& dialog) {
        ClickTab(dialog, tab);
        script(dialog);
        ClickCancel(dialog);
    });
    Click(OpenSchedules(), "toolButton_shiftSettings");
}

void CClerkTest::AddCheckPoint(const QString& name, const QString& reader, const QString& type)
{
    Enter(OpenSettings("Attendance Check Point Management"), "toolButton_add", [&](QDialog& dialog) {
        Type(dialog, "lineEdit_name", name);
        Choose(dialog, "comboBox_cardReader", reader);
        Choose(dialog, "comboBox_type", type);
    });
}

void CClerkTest::AddHoliday(const QString& name, const QString& day)
{
    Enter(OpenSettings("Holiday Settings"), "m_pBtnAdd", [&](QDialog& dialog) {
        Type(dialog, "m_pEditName", name);
        SetTime(dialog, "pStartTime", day);
        SetTime(dialog, "pEndTime", day);
    });
}

void CClerkTest::AddTimeFrame(const QString& name, const QString& on, const QString& off, const Script& more)
{
    InShiftSettings("tab_TimeFrame", [&](QDialog& dialog) {
        Click(dialog, "toolButton_add_1");
        Type(dialog, "lineEdit_timeFrameName", name);
        SetTime(dialog, "timeEdit_onDuty", on);
        SetTime(dialog, "timeEdit_offDuty", off);
        for (const char* window : {"lineEdit_beforeOn", "lineEdit_afterOn", "lineEdit_beforeOff", "lineEdit_afterOff"})
            Type(dialog, window, "60");
        if (more)
            more(dialog);
        Save([&] { ClickConfirm(dialog); });
    });
}

void CClerkTest::AddShift(const QString& name, int timeFrame)
{
    InShiftSettings("tab_ShiftList", [&](QDialog& dialog) {
        Click(dialog, "toolButton_add");
        Type(dialog, "lineEdit_shiftName", name);
        Choose(dialog, "comboBox_cycleUnit", "Week");
        Click(dialog, "toolButton_tp" + QString::number(timeFrame));
        for (int day = 0; day < WorkingDaysOfWeek; ++day)
            ClickDay(dialog, day);
        Save([&] { ClickConfirm(dialog); });
    });
}

void CClerkTest::ChooseShift(QWidget& page, const QString& button, const QString& shift)
{
    Enter(page, button, [&](QDialog& dialog) {
        Choose(dialog, "comboBox_shift", shift);
        SetTime(dialog, "timeEdit_end", "2026-12-31");
    });
}

void CClerkTest::ScheduleDepartment(const QString& department, const QString& shift)
{
    QWidget& page = OpenSchedules();
    ClickItem(Find(page, "treeView_Arrange"), department);
    ChooseShift(page, "toolButton_depart", shift);
}

void CClerkTest::SchedulePerson(const QString& person, const QString& shift)
{
    QWidget& page = OpenSchedules();
    ClickCell(Find(page, "treeView_Arrange"), 0);
    const Texts names = Column(ListOf(page), 1);
    ClickCell(ListOf(page), static_cast<int>(std::ranges::find(names, person) - names.begin()));
    ChooseShift(page, "toolButton_staff", shift);
}

void CClerkTest::AddLeave(const QString& person, const QString& start, const QString& end, const QString& remark)
{
    EnterRecord(OpenLeave(), "m_pToolButtonAdd", [&](QDialog& dialog) {
        SetTime(dialog, "pStartTime", start);
        SetTime(dialog, "pEndTime", end);
        PickPersons(*this, Find(dialog, "m_pEditProposer"), {person});
        Type(dialog, "m_pEditNotes", remark);
    });
}

void CClerkTest::AddFillCheckOut(const QString& person, const QString& time, const QString& remark)
{
    EnterRecord(OpenFillChecks(), "m_pToolButtonAdd", [&](QDialog& dialog) {
        Click(dialog, "checkBox_out");
        SetTime(dialog, "dateTimeEdit_end", time);
        PickPersons(*this, Find(dialog, "lineEdit"), {person});
        Type(dialog, "textEdit", remark);
    });
}

void CClerkTest::Recalculate(const QString& first, const QString& last)
{
    QWidget& page = OpenStatistics("Manual Calculate Attendance");
    SetTime(page, "dateEdit_beginDate", first);
    SetTime(page, "dateEdit_endDate", last);
    TakeNotices();
    Click(page, "pushButton_calc");
    EXPECT_EQ(TakeNotices(), Texts{"Calculate attendance data succeeded."});
}

QWidget& CClerkTest::Search(const QString& entry)
{
    QWidget& page = OpenStatistics(entry);
    SetTime(page, "dateTimeEdit_begin", "2026-03-01");
    SetTime(page, "dateTimeEdit_end", "2026-03-31");
    Click(page, "pushButton_searchProcess");
    return page;
}

std::string CClerkTest::Export(QWidget& page)
{
    QFile::remove(SitePath("list.csv"));
    return ExportAgain(page);
}

std::string CClerkTest::ExportAgain(QWidget& page)
{
    const QString path = SitePath("list.csv");
    if (QFile::exists(path))
        ExpectQuestion("list.csv already exists. Do you want to replace it?", true);
    // Without its extension, so that the page asks before it replaces the file.
    ChooseFile(SitePath("list"));
    ClickButtonLike(page, "(?i)export");
    return ReadFile(path);
}

Texts CClerkTest::Report(QWidget& page)
{
    ClickButtonLike(page, "(?i)form");
    return TakePreview(Window());
}

Texts CClerkTest::GenerateForm(const QString& form)
{
    QWidget& page = OpenStatistics("Statistical Form");
    Choose(page, "comboBox_formType", form);
    if (auto& persons = Find<QLineEdit>(page, "lineEdit_person"); persons.isVisible() && persons.text().isEmpty())
        PickPersons(*this, persons, {Rows(Find(Window(), "treeView_Arrange")).at(0)});
    SetTime(page, "dateEdit_beginDate", "2026-03-01");
    SetTime(page, "dateEdit_endDate", "2026-03-07");
    Click(page, "pushButton_generateForm");

    Texts lines = TakePreview(Window());
    for (const QString& workbook : m_openedFiles.Take())
        std::ranges::transform(ReadWorkbook(workbook), std::back_inserter(lines), QString::fromStdString);
    return lines;
}

Texts CClerkTest::FormNames()
{
    const auto& forms = Find<QComboBox>(Window(), "comboBox_formType");
    Texts names;
    for (int form = 0; form < forms.count(); ++form)
        names.push_back(forms.itemText(form));
    return names;
}

} // namespace Testing
