#include "ReportEngine/Spreadsheet.h"

#include "ReportEngine/Report.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace ReportEngine;

namespace {

Report ColouredList(const QStringList& records)
{
    Report report;
    report.FontSize = 10;
    report.Columns = {{.Width = 80}, {.Width = 40, .Alignment = Qt::AlignRight, .IsNumber = true}};
    const auto fields = [](RowStyle style) {
        return Row{
            .Style = style,
            .Cells = {{.Field = 1}, {.FirstColumn = 1, .Alignment = Qt::AlignRight, .IsNumber = true, .Field = 2}}};
    };
    report.Header = {fields(RowStyle::Headings)};
    report.Record = {fields(RowStyle::Data)};
    report.ColourField = 3;
    report.Heading = QStringList{"Name", "Days"};
    report.Records = records;
    return report;
}

QByteArray Written(const Report& report)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteSpreadsheet(report, device));
    return device.data();
}

/// What comes before the first row, then each row up to its end.
std::vector<QByteArray> Parts(const QByteArray& workbook)
{
    const QList<QByteArray> pieces = workbook.split('\n');
    std::vector<QByteArray> parts{pieces.front()};
    for (int i = 1; i < pieces.size(); ++i) {
        if (pieces[i].startsWith("<Row"))
            parts.push_back(pieces[i].left(pieces[i].indexOf("</Row>") + 6));
    }
    return parts;
}

} // namespace

TEST(SpreadsheetThreads, RecordsWrittenInPiecesKeepTheirOrderAndWidenAndColourTheWholeWorkbook)
{
    // Enough records for many pieces, with a wide one and a red one near the end that the styles and columns must
    // know of before the first row, and one with texts to escape in between.
    QStringList records;
    for (int i = 0; i < 3000; ++i)
        records << QString("Person %1,%1,#000000").arg(i);
    records[1500] = "<Person> & \x01 1500,1.5e3,#000000";
    records[2900] = "Person 2900 whose name is much longer than any other,2900,#FF0000";

    const std::vector<QByteArray> whole = Parts(Written(ColouredList(records)));
    const std::vector<QByteArray> few = Parts(Written(ColouredList({records[0], records[1500], records[2900]})));

    ASSERT_EQ(whole.size(), 1 + 1 + 3000);
    ASSERT_EQ(few.size(), 1 + 1 + 3);
    EXPECT_EQ(whole[0], few[0]);
    EXPECT_NE(whole[0].indexOf("#ff0000"), -1);
    for (int i = 0; i < 3000; ++i) {
        if (i != 1500 && i != 2900) {
            EXPECT_NE(whole[2 + i].indexOf(QString(">Person %1<").arg(i).toUtf8()), -1) << i;
        }
    }
    EXPECT_EQ(whole[2 + 0], few[2]);
    EXPECT_EQ(whole[2 + 1500], few[3]);
    EXPECT_NE(few[3].indexOf(R"(String">&lt;Person&gt; &amp;   1500</Data>)"), -1);
    EXPECT_EQ(whole[2 + 2900], few[4]);
    EXPECT_NE(whole[2 + 2900], whole[2 + 2899]);
}
