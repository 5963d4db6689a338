/*
 * Feeds small record lists and a JSON template to the report engine and checks the workbook, the
 * preview window, the printed PDF and the painted page. Engine writes the template to a file,
 * registers the heading and the records under the names that the template refers to, and returns
 * an engine ready to run. Tests vary the template by replacing text in it, so its exact wording
 * matters to them. The preview tests reach the view and its controls through findChild and need
 * the parent widget to stay alive.
 */
#include "ReportEngine/ReportEngine.h"

#include "ReportEngine/Fields.h"
#include "ReportEngine/PageView.h"
#include "support/SiteTest.h"
#include "support/Workbook.h"

#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

using namespace ReportEngine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Numbers in braces pick heading fields, counted from 1. A number beyond the last field gives
// empty text, so {99} yields an empty cell.
constexpr auto Template = R"({
  "headingSource": "Head", "recordSource": "Rows",
  "columns": [{"width": 80}, {"width": 40, "type": "number", "repeat": "rest"}],
  "header": [{"style": "title", "cells": [{"text": "{1}"}]}, {"style": "headings", "firstField": 2}],
  "record": [{"firstField": 1}],
  "footer": [{"style": "note", "cells": [{"text": "{2} & {3}", "span": 1}, {"text": "{99}"}]}]
})";

class ReportEngineTest : public CSiteTest
{
protected:
    static CReportEngine Engine(const QStringList& records, const std::string& templateText = Template)
    {
        WriteFile(SitePath("test.ncr"), templateText);
        CReportEngine engine;
        // The second field contains "{3}" itself, which must come out unchanged in the footer:
        // inserted text is not searched for further placeholders.
        engine.addStringList({"Staff,Name {3},Days,Hours,N/A"}, "Head");
        engine.addStringList(records, "Rows");
        engine.setReportFile(SitePath("test.ncr"));
        return engine;
    }

    static QStringList Records(int count)
    {
        QStringList records;
        for (int i = 0; i < count; ++i)
            records << QString("Person %1,1,8").arg(i);
        return records;
    }
};

} // namespace

TEST(Fields, AreQuotedOnlyWhenNeededAndReadBack)
{
    // A comma, a quotation mark or a line break forces quoting, while blanks, tabs and other
    // control characters do not. A lone quotation mark becomes four: two that enclose and one
    // doubled. An empty last field survives as a trailing comma.
    const std::pair<QStringList, QString> cases[] = {
        {{"a", "", " b "}, "a,, b "},
        {{"Smith, John", "x"}, R"("Smith, John",x)"},
        {{R"(5" disk)", "\""}, R"("5"" disk","""")"},
        {{"two\nlines", "cr\r", ""}, "\"two\nlines\",\"cr\r\","},
        {{"!#$%&'()*+", "\t-./", "\x0b\x0c"}, "!#$%&'()*+,\t-./,\x0b\x0c"},
    };
    for (const auto& [fields, line] : cases) {
        EXPECT_EQ(JoinFields(fields), line);
        EXPECT_EQ(SplitFields(line), fields);
    }
}

TEST_F(ReportEngineTest, WorkbookKeepsFieldsAsTypedPlainText)
{
    CReportEngine engine = Engine({"007,3,-", JoinFields({"<b>Smith, \"J\"</b>\x01", "=1+1", "1.5"})});
    ASSERT_TRUE(engine.runReportToExcelHtml(SitePath("out.xls")));

    // "#" marks a cell stored as a number. "007" keeps its zeros because its column is not
    // numeric, while "-" and "=1+1" stay text although theirs is. The control character becomes a
    // blank.
    EXPECT_THAT(ReadWorkbook(SitePath("out.xls")), ElementsAre("Staff", "Name {3}|Days|Hours", "007|#3|-",
                                                               "<b>Smith, \"J\"</b> |=1+1|#1.5", "Name {3} & Days|"));
}

TEST_F(ReportEngineTest, RecordsBeyondASheetsLastRowGoOnToTheNextSheet)
{
    // With 1,024 rows to a record, 1,023 records fit between the header and the footer of a sheet.
    const QString record = R"({"firstField": 1})";
    // A sheet holds 1,048,576 rows. 1,023 records take 1,047,552 and leave room for the three rows
    // of header and footer; one more record would fill the sheet by itself.
    const QString tall = QString(Template).replace(record, record + QString(", {}").repeated(1023));
    ASSERT_TRUE(Engine(Records(1024), tall.toStdString()).runReportToExcelHtml(SitePath("out.xls")));

    const std::vector<std::string> rows = ReadWorkbook(SitePath("out.xls"));
    // The padding rows do not show up here, so 1,024 record rows remain, plus two header rows and
    // one footer row on each of two sheets.
    ASSERT_EQ(rows.size(), 1024 + 2 * 3);
    EXPECT_THAT(std::vector(rows.end() - 6, rows.end()),
                ElementsAre("Person 1022|#1|#8", "Name {3} & Days|", "Staff", "Name {3}|Days|Hours",
                            "Person 1023|#1|#8", "Name {3} & Days|"));
}

TEST_F(ReportEngineTest, FaultyTemplateIsRefusedWithTheReason)
{
    const struct
    {
        const char* Sound;
        const char* Faulty;
        const char* Reason;
    } cases[] = {
        {"\"Head\",", "\"Head\"", "test.ncr: "},
        {"\"Rows\"", "\"Lines\"", "unknown recordSource \"Lines\""},
        {"\"note\"", "\"loud\"", "unknown style \"loud\""},
        {"\"span\": 1", "\"span\": 4", "do not fit"},
        {"\"width\": 80", "\"width\": 0", "no width"},
        {"\"record\"", "\"body\"", "no record rows"},
    };
    for (const auto& [sound, faulty, reason] : cases) {
        CReportEngine engine = Engine(Records(1), QString(Template).replace(sound, faulty).toStdString());
        EXPECT_EQ(engine.runReportToShowPreview(nullptr), nullptr) << faulty;
        EXPECT_FALSE(engine.runReportToExcelHtml(SitePath("out.xls")));
        EXPECT_THAT(engine.lastError().toStdString(), HasSubstr(reason));
    }
    EXPECT_FALSE(QFile::exists(SitePath("out.xls")));
}

TEST_F(ReportEngineTest, PreviewOutlivesTheEngineAndReachesItsLastPageAtAnyZoom)
{
    // 46 rows of 15.4 points fit between header and footer; the last record is alone on its page.
    QWidget page;
    // The engine is a temporary that is gone at the end of this statement, so all that follows
    // works with the window alone.
    QWidget* window = Engine(Records(46 * 3000 + 1)).runReportToShowPreview(&page);
    ASSERT_NE(window, nullptr);
    const auto* view = window->findChild<CPageView*>();
    auto* pageBox = window->findChild<QSpinBox*>("pageBox");
    ASSERT_EQ(pageBox->maximum(), 3001);

    pageBox->setValue(3000);
    window->findChild<QComboBox*>("zoomBox")->setCurrentText("50%");
    // The box counts pages from 1 and the view from 0. The zoom was changed after the page was set
    // and must not move the view to another page.
    EXPECT_EQ(view->CurrentPage(), 2999);
    const QImage lastButOne = window->grab().toImage();

    auto* next = window->findChild<QPushButton*>("nextButton");
    next->click();
    EXPECT_EQ(pageBox->value(), 3001);
    EXPECT_FALSE(next->isEnabled());
    // Differing pictures show that the view itself moved on, not just the number in the box.
    EXPECT_NE(window->grab().toImage(), lastButOne);
}

TEST_F(ReportEngineTest, FitWidthShowsThePageWholeAcrossWhateverTheWidthOfTheWindow)
{
    QWidget page;
    QWidget* window = Engine(Records(200)).runReportToShowPreview(&page);
    auto* view = window->findChild<CPageView*>();
    struct Across
    {
        int paperLeft, paperRight, viewWidth, scrollRange;
    };
    // Along the paper's blank top margin, just below the desk of 14 pixels above it.
    const auto across = [&] {
        // Lets the resize and the new layout take effect before the picture is taken.
        QCoreApplication::processEvents();
        const QImage shown = view->viewport()->grab().toImage();
        // Row 20 lies six pixels below the paper's upper edge, where no text interrupts the white.
        // The right edge found below is one past the last white pixel.
        const auto isPaper = [&](int x) { return shown.pixel(x, 20) == qRgb(255, 255, 255); };
        int left = 0;
        while (left < shown.width() && !isPaper(left))
            ++left;
        int right = left;
        while (right < shown.width() && isPaper(right))
            ++right;
        return Across{left, right, shown.width(), view->horizontalScrollBar()->maximum()};
    };
    // A portrait page is 793 pixels wide at 100%.
    window->resize(700, 600);
    const Across atFullSize = across();
    EXPECT_GT(atFullSize.scrollRange, 0);
    EXPECT_EQ(atFullSize.paperRight, atFullSize.viewWidth) << "the page runs on beyond the view";

    window->findChild<QComboBox*>("zoomBox")->setCurrentText("Fit Width");
    // The width shrinks and then grows, so the fit has to follow in both directions.
    for (const int windowWidth : {700, 560, 1000}) {
        window->resize(windowWidth, 600);
        const Across fitted = across();
        EXPECT_EQ(fitted.paperLeft, 14) << windowWidth;
        EXPECT_EQ(fitted.paperRight, fitted.viewWidth - 14) << windowWidth;
        EXPECT_EQ(fitted.scrollRange, 0) << windowWidth;
    }
}

TEST_F(ReportEngineTest, PrintsTheChosenPages)
{
    QWidget page;
    const CPages& pages = Engine(Records(200)).runReportToShowPreview(&page)->findChild<CPageView*>()->GetPages();
    const auto printedPages = [&](int from, int to) {
        QPrinter printer;
        printer.setOutputFileName(SitePath("out.pdf"));
        printer.setFromTo(from, to);
        EXPECT_TRUE(pages.Print(printer));
        // The line break in the search text keeps the "/Type /Pages" entry out of the count.
        return QByteArray::fromStdString(ReadFile(SitePath("out.pdf"))).count("/Type /Page\n");
    };
    // A range of 0 to 0 means the whole document: 200 records at 46 to a page need 5 pages. A
    // range of 4 to 9 is cut off at page 5, which leaves 2.
    EXPECT_EQ(printedPages(0, 0), 5);
    EXPECT_EQ(printedPages(4, 9), 2);
}

TEST_F(ReportEngineTest, ARecordIsDrawnInItsOwnColour)
{
    const QString coloured = QString(Template).replace(R"("columns")", R"("colourField": 3, "columns")");
    const auto hasRedText = [&](const QStringList& records) {
        QWidget page;
        QImage image(1200, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Enlarged strokes are wide enough to contain pixels of the full colour; smoothed edges
        // alone would not match the exact comparison.
        painter.scale(4, 4);
        QWidget* window = Engine(records, coloured.toStdString()).runReportToShowPreview(&page);
        window->findChild<CPageView*>()->GetPages().Paint(painter, 0);

        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        return std::count(pixels, pixels + image.width() * image.height(), qRgb(255, 0, 0)) > 0;
    };
    EXPECT_TRUE(hasRedText({"Ann,1,#000000", "Bob,1,#FF0000"}));
    // The red value stands in field 2 and field 3 is empty, so nothing may be drawn in red.
    EXPECT_FALSE(hasRedText({"Ann,1,#000000", "Bob,#FF0000,"}));
}
