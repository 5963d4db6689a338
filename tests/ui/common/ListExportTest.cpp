/*
 * Exports a list of three columns through ExportList and compares the file written, byte for byte,
 * with the expected CSV. Before each export a test lines up the answers to the file dialog and to
 * the question about replacing a file; afterwards it takes the notices. Together the tests cover
 * how cells are escaped, which rows are written and in what order, when the user is asked again,
 * which folder is proposed, and what a failed write reports.
 */
#include "ui/common/ListExport.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "support/GuiTest.h"

#include <QDir>
#include <QStandardItemModel>

using namespace Rollcall;
using namespace Testing;

namespace {

// The file begins with the UTF-8 byte order mark, by which spreadsheets recognise the encoding.
// The Link column is missing because Export() asks for two columns only.
const std::string Header = "\xEF\xBB\xBFName,Card\r\n";

class ListExportTest : public CGuiTest
{
protected:
    ListExportTest()
    {
        m_model.setHorizontalHeaderLabels({"Name", "Card", "Link"});
        m_list.SetModel(&m_model);
    }

    void AddRow(const QString& name, const QString& card = {})
    {
        m_model.appendRow({new QStandardItem(name), new QStandardItem(card), new QStandardItem("View")});
    }

    void Export(const QString& title = "Staff")
    {
        ExportList(&m_list, m_list, {.Title = title, .Caption = "Export", .ColumnCount = 2, .TextColumn = 1});
    }

    QStandardItemModel m_model;
    HalvexGUIToolkit::CMultiPageTableView m_list;
};

} // namespace

TEST_F(ListExportTest, CellsReachASpreadsheetAsTheyAreShown)
{
    // A cell that a spreadsheet might take for a formula gets an apostrophe in front, whereas
    // plain numbers such as -1.5 and +49, and a lone minus, stay as they are. The quotes go on
    // last, around the apostrophe: =SUM(1,2) has a comma and becomes "'=SUM(1,2)". Line breaks and
    // carriage returns call for quotes as well, but a tab does not.
    const std::pair<QString, std::string> cases[] = {
        {"  Zoë", "  Zoë"},
        {"Smith, John", "\"Smith, John\""},
        {"=1+1", "'=1+1"},
        {"=SUM(1,2)", "\"'=SUM(1,2)\""},
        {"@home", "'@home"},
        {"+1+1", "'+1+1"},
        {"-2 min", "'-2 min"},
        {"-", "-"},
        {"-1.5", "-1.5"},
        {"+49", "+49"},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"\t=1+1", "'\t=1+1"},
        {"\r=1+1", "\"'\r=1+1\""},
    };
    // Card is the text column, so 007 gets an apostrophe that keeps its zeros. An empty card, as
    // in the rows below, gets none.
    AddRow("Ann", "007");
    std::string expected = Header + "Ann,'007\r\n";
    for (const auto& [shown, written] : cases) {
        AddRow(shown);
        expected += written + ",\r\n";
    }

    ChooseFile(SitePath("out.csv"));
    Export();
    EXPECT_EQ(ReadFile(SitePath("out.csv")), expected);
    EXPECT_EQ(TakeNotices(), Texts{"Exported. File path:" + SitePath("out.csv")});
}

TEST_F(ListExportTest, WritesTheListedRowsOfAllPagesInTheOrderShown)
{
    Export();
    EXPECT_EQ(TakeNotices(), Texts{"No record to export."});

    std::string expected = Header;
    for (int number = 1000; number < 6000; ++number) {
        // Row 0 holds 5999 and row 4999 holds 1000, so the rows run against the sorted order. Even
        // rows hold odd numbers, and the filter therefore leaves 1001, 1003 and so on up to 5999,
        // which is 2500 lines in ascending order.
        AddRow(QString::number(6999 - number));
        if (number % 2 == 1)
            expected += std::to_string(number) + ",\r\n";
    }
    m_list.SetSortingEnabled(true, 0);
    m_list.SetFilter([](int row) { return row % 2 == 0; });

    ChooseFile(SitePath("out.csv"));
    Export();
    EXPECT_EQ(ReadFile(SitePath("out.csv")), expected);
}

TEST_F(ListExportTest, AsksAgainAfterALongPathOrARefusedReplacement)
{
    AddRow("Ann");
    WriteFile(SitePath("old.csv"), "keep me");
    // The limit applies to the path as chosen, before the suffix is added: 218 characters pass
    // although the file's path then has 222, and one more is refused.
    const QString longest = SitePath("x").leftJustified(218, 'x');

    // A single export uses up all three choices: the first is too long, the second would replace a
    // file and is declined, and the third is accepted.
    ChooseFile(longest + 'x');
    ChooseFile(SitePath("old"));
    ExpectQuestion("old.csv already exists. Do you want to replace it?", false);
    ChooseFile(longest);
    Export();

    EXPECT_EQ(TakeNotices(), (Texts{"The file path should be less than 219 characters.Exporting failed.",
                                    "Exported. File path:" + longest + ".csv"}));
    EXPECT_EQ(ReadFile(SitePath("old.csv")), "keep me");

    ChooseFile(SitePath("old"));
    ExpectQuestion("old.csv already exists. Do you want to replace it?", true);
    Export();
    EXPECT_EQ(ReadFile(SitePath("old.csv")), Header + "Ann,\r\n");
}

TEST_F(ListExportTest, EachListRemembersItsOwnFolder)
{
    AddRow("Ann");
    ASSERT_TRUE(QDir(SitePath()).mkdir("exports"));
    ChooseFile(SitePath("exports/out.csv"));
    Export("Staff");

    // An empty choice cancels the dialog, which is enough to see what it proposed.
    ChooseFile({});
    Export("Staff");
    EXPECT_EQ(ProposedFile(), SitePath("exports/Staff.csv"));
    ChooseFile({});
    // The folder is remembered by title, so a list with another title starts from the general
    // target folder.
    Export("Leave");
    EXPECT_EQ(ProposedFile(), HalvexGUIToolkit::GetTargetPath() + "/Leave.csv");
}

TEST_F(ListExportTest, AFailedWriteIsNoSuccess)
{
    AddRow("Ann");
    const struct
    {
        QString Chosen;
        QString LinksTo; ///< empty where the chosen file is no link
        QString Notice;
    } cases[] = {
        {SitePath("link"), "/dev/full",
         "Open the file failed. " + SitePath("link.csv") + " is a link, and no file is written through a link"},
        {SitePath("gone/out"),
         {},
         "Open the file failed. " + SitePath("gone/out.csv") + ": No such file or directory"}};
    for (const auto& [chosen, target, notice] : cases) {
        if (!target.isEmpty()) {
            ASSERT_TRUE(QFile::link(target, chosen + ".csv"));
            ExpectQuestion(QFileInfo(chosen).fileName() + ".csv already exists. Do you want to replace it?", true);
        }
        ChooseFile(chosen);
        Export();
        EXPECT_EQ(TakeNotices(), Texts{notice});
    }
    // Even with consent to replace it, the link is neither removed nor turned into a file.
    EXPECT_EQ(QFileInfo(SitePath("link.csv")).symLinkTarget(), "/dev/full");
}
