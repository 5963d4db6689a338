/*
 * Produces reports and checks where they end up: in a preview, or in a workbook that is written
 * below ExcelReports and then opened. Run sends the same small content through any report type,
 * and the tests look at the files, the opened paths, the notices and the log afterwards. The
 * failure tests make sure that an earlier workbook survives when a new one cannot be made, and the
 * last test follows a list from its model into the preview.
 */
#include "ui/report/ProcessReport.h"

#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "logical/config/AttendanceConfigManager.h"
#include "support/GuiTest.h"
#include "support/Reports.h"
#include "support/Workbook.h"
#include "ui/report/ListReport.h"

#include <QDir>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <filesystem>

using namespace Rollcall;
using namespace Testing;
using namespace testing;

namespace {

class ProcessReportTest : public CGuiTest
{
protected:
    // The row is one string with commas between its fields: "1,007" reaches the workbook as 1 and
    // 007, leading zeros included.
    void Run(ReportType type) { CProcessReport::ProcessReport({"Acme,Title"}, {"1,007"}, type, &m_page); }

    static QString Daily(const QString& name = {}) { return SitePath("ExcelReports/DailyReport/" + name); }
    // Sorted by name, so the result can be compared as one string. Hidden files, such as the lock
    // file used below, are not listed.
    static QString DailyFiles() { return QDir(Daily()).entryList(QDir::Files, QDir::Name).join('|'); }

    // A failure must show in one notice and in the log, and must neither open a file nor show a
    // preview. The trace tells which of several calls in a test went wrong.
    void ExpectFailure(const char* reason)
    {
        SCOPED_TRACE(reason);
        const Texts notices = TakeNotices();
        ASSERT_EQ(notices.size(), 1U);
        EXPECT_THAT(notices[0].toStdString(), AllOf(StartsWith("Generate report failed. "), HasSubstr(reason)));
        EXPECT_THAT(ReadFile(SitePath("rollcall.log")), HasSubstr(reason));
        EXPECT_THAT(m_opened.Take(), IsEmpty());
        EXPECT_THAT(TakePreview(m_page), IsEmpty());
    }

    QWidget m_page;
    COpenedFiles m_opened;
};

/// Runs the current test again as a program that has no templates beside it, and returns its exit status.
int RunAgainWithoutTemplates()
{
    // The folder is created next to the program's own, because a hard link cannot cross file
    // systems.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "-XXXXXX");
    const QString program = folder.filePath("test");
    // A hard link makes the new folder the program's location. A symbolic link would be resolved
    // to the original one, where the templates are.
    std::filesystem::create_hard_link(QCoreApplication::applicationFilePath().toStdString(), program.toStdString());

    const TestInfo& test = *UnitTest::GetInstance()->current_test_info();
    // The filter limits the second run to the current test, and its exit status is 0 if that test
    // passes there.
    return QProcess::execute(program, {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
}

} // namespace

TEST_F(ProcessReportTest, EveryTypeHasATemplateAndOneKindOfOutput)
{
    // -1 and 19 lie just outside the known types and must produce nothing, not even a notice.
    // Types 0 to 11 give a preview, 12 to 18 open one workbook, and no type does both.
    for (int type = -1; type <= 19; ++type) {
        Run(static_cast<ReportType>(type));
        EXPECT_EQ(!TakePreview(m_page).empty(), type >= 0 && type <= 11) << type;
        EXPECT_EQ(m_opened.Take().size(), type >= 12 && type <= 18) << type;
        EXPECT_THAT(TakeNotices(), IsEmpty()) << type;
    }
}

TEST_F(ProcessReportTest, OnlyTheLatestWorkbookStaysUnlessAnOlderOneIsOpen)
{
    // Leftovers under the plain name and under a name with a time are both replaced, while a file
    // that is not a report stays.
    WriteFile(Daily("Daily Report.xls"), "old");
    WriteFile(Daily("Daily Report081500.xls"), "older");
    WriteFile(Daily("notes.txt"), "mine");
    Run(ReportType::Daily);
    EXPECT_EQ(DailyFiles(), "Daily Report.xls|notes.txt");
    EXPECT_EQ(m_opened.Take(), Texts{Daily("Daily Report.xls")});
    EXPECT_THAT(ReadWorkbook(Daily("Daily Report.xls")), Contains(StartsWith("#1|007|")));

    WriteFile(Daily("Daily Report.xls"), "open");
    // A lock file of this form is what LibreOffice places beside a document it has open. The
    // workbook must then stay as it is, and the new one gets the time in its name: 14:05 gives
    // 1405 and two digits for the seconds.
    WriteFile(Daily(".~lock.Daily Report.xls#"), "");
    SetClock("2026-03-10 14:05:00");
    Run(ReportType::Daily);
    EXPECT_EQ(ReadFile(Daily("Daily Report.xls")), "open");
    EXPECT_THAT(m_opened.Take().at(0).toStdString(), ContainsRegex("/Daily Report1405[0-9]{2}\\.xls$"));
}

TEST_F(ProcessReportTest, AFailedWriteIsReportedAndKeepsTheEarlierWorkbook)
{
    WriteFile(Daily("Daily Report081500.xls"), "old");
    WriteFile(SitePath("elsewhere.xls"), "elsewhere");
    // The target is relative to the link's own folder, so two steps up lead to the site folder.
    std::filesystem::create_symlink("../../elsewhere.xls", Daily("Daily Report.xls").toStdString());
    Run(ReportType::Daily);
    ExpectFailure("/DailyReport/Daily Report.xls is a link, and no file is written through a link");
    // The older workbook is still there: earlier ones are removed only when the new one could be
    // written.
    EXPECT_EQ(DailyFiles(), "Daily Report.xls|Daily Report081500.xls");
    EXPECT_EQ(ReadFile(Daily("Daily Report081500.xls")), "old");
    EXPECT_EQ(ReadFile(SitePath("elsewhere.xls")), "elsewhere");

    // A plain file occupies the place of the report folder, so the folder cannot be created.
    WriteFile(SitePath("ExcelReports/PunchReport"), "not a folder");
    Run(ReportType::Punch);
    ExpectFailure("cannot create ");
}

TEST_F(ProcessReportTest, AMissingTemplateIsReportedAndKeepsTheEarlierWorkbook)
{
    // The first run has the templates beside it and just starts the second. That one finds no
    // Report folder, skips this block and does the checks below.
    if (QFile::exists(QCoreApplication::applicationDirPath() + "/Report")) {
        EXPECT_EQ(RunAgainWithoutTemplates(), 0);
        return;
    }
    Run(ReportType::Leave);
    ExpectFailure("/Report/LeaveInfo.ncr: ");

    WriteFile(Daily("Daily Report.xls"), "old");
    Run(ReportType::Daily);
    ExpectFailure("/Report/DailyReport.ncr: ");
    EXPECT_EQ(ReadFile(Daily("Daily Report.xls")), "old");
}

TEST_F(ProcessReportTest, AListIsShortenedPaddedAndColoured)
{
    // The preview shows this colour as #FF8000, so the highest byte is left out.
    ASSERT_TRUE(CAttendanceConfigManager::Instance()->SetBaseConfig({.ReportColor = 0x7FFF8000}));
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({"Name", "Unused", "Department", "Date"});
    HalvexGUIToolkit::CMultiPageTableView list(&m_page);
    list.SetModel(&model);
    // Takes columns 0, 2 and 3 of the model and skips "Unused". Padding to four adds a column
    // headed "N/A".
    const ListReport report{.Type = ReportType::OvertimeStatistics,
                            .Title = {"Overtime"},
                            .Columns = {{0, 200, 200}, {2, 0, 200, true}, {3}},
                            .PaddedColumnCount = 4,
                            .WeekendDateColumn = 3};
    // The model has no rows yet, which gives a notice instead of a report.
    ReportList(&m_page, list, report);
    EXPECT_EQ(TakeNotices(), Texts{"No record to generate form."});

    for (const QStringList& row : {QStringList{"Smith, John", "", "Acme/Plant/Night/", "2026-03-08"},
                                   QStringList{QString(100, 'W'), "", "/", "2026-03-09"}}) {
        // appendRow hands the items over to the model, which deletes them.
        QList<QStandardItem*> items;
        for (const QString& text : row)
            items << new QStandardItem(text);
        model.appendRow(items);
    }
    ReportList(&m_page, list, report);

    const Texts preview = TakePreview(m_page);
    ASSERT_EQ(preview.size(), 3);
    EXPECT_EQ(preview[0], "Overtime|Name|Department|Date|N/A");
    // The department is cut to its last part despite the trailing slash, and 2026-03-08 is a
    // Sunday, so the row is coloured. The comma in the name does not split the field.
    EXPECT_EQ(preview[1], "Smith, John|Night|2026-03-08|#FF8000");
    // How many letters fit depends on the font, hence the range. A department of just "/" stays as
    // it is, and the Monday keeps black.
    EXPECT_THAT(preview[2].toStdString(), MatchesRegex("W{5,40}…\\|/\\|2026-03-09\\|#000000"));
}
