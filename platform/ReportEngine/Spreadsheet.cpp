#include "ReportEngine/Spreadsheet.h"

#include "ReportEngine/Fields.h"

#include <QIODevice>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace ReportEngine {

namespace {

constexpr int MaxRowsPerSheet = 1'048'576;
constexpr auto SpreadsheetNamespace = "urn:schemas-microsoft-com:office:spreadsheet";
constexpr auto ExcelNamespace = "urn:schemas-microsoft-com:office:excel";

// The width of an average character in a wide font, as a share of the font's size.
constexpr double RegularEms = 0.6;
constexpr double BoldEms = 0.68;
// In points.
constexpr double CellPadding = 6;
constexpr double MaxColumnWidth = 600;

struct CellFormat
{
    RowStyle Style;
    int Alignment;
    QRgb Colour;

    auto operator<=>(const CellFormat&) const = default;
};

CellFormat FormatOf(const Row& row, const Cell& cell, const QColor& colour)
{
    return {row.Style, static_cast<int>(cell.Alignment), colour.rgb()};
}

QString AlignmentName(int alignment)
{
    if (alignment == Qt::AlignHCenter)
        return "Center";
    return alignment == Qt::AlignRight ? "Right" : "Left";
}

/// XML cannot hold most control characters, not even escaped.
QString WithoutControlCharacters(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if ((c < u' ' && c != u'\n' && c != u'\t') || c >= 0xFFFE)
            text[i] = u' ';
    }
    return text;
}

bool IsNumber(const QString& text)
{
    bool parsed = false;
    return std::isfinite(text.toDouble(&parsed)) && parsed;
}

/// What a workbook must declare before its first row.
struct Survey
{
    std::set<QRgb> Colours{QColor(Qt::black).rgb()};
    /// Widened to the longest text, because LibreOffice does not wrap the cells of this format.
    std::vector<double> ColumnWidths;

    explicit Survey(const Report& report)
    {
        for (const Column& column : report.Columns)
            ColumnWidths.push_back(column.Width);
        Widen(report, report.Header, report.Heading);
        for (const QString& line : report.Records) {
            const QStringList record = SplitFields(line);
            Widen(report, report.Record, record);
            Colours.insert(report.TextColourOf(record).rgb());
        }
    }

    void Widen(const Report& report, const Band& band, const QStringList& fields)
    {
        for (const Row& row : band) {
            const double characterWidth =
                report.FontSizeOf(row.Style) * (LookOf(row.Style).Bold ? BoldEms : RegularEms);
            for (const Cell& cell : row.Cells) {
                if (cell.Span > 1)
                    continue;
                const double needed = std::min(cell.Text(fields).size() * characterWidth + CellPadding, MaxColumnWidth);
                ColumnWidths[cell.FirstColumn] = std::max(ColumnWidths[cell.FirstColumn], needed);
            }
        }
    }
};

class CWorkbookWriter
{
public:
    CWorkbookWriter(const Report& report, QIODevice& device) : m_report(report), m_survey(report), m_device(device) {}

    bool Write()
    {
        m_xml.writeStartDocument();
        m_xml.writeProcessingInstruction("mso-application", R"(progid="Excel.Sheet")");
        Open("Workbook",
             {{"xmlns", SpreadsheetNamespace}, {"xmlns:ss", SpreadsheetNamespace}, {"xmlns:x", ExcelNamespace}});
        WriteStyles();

        const int frameRows = static_cast<int>(m_report.Header.size() + m_report.Footer.size());
        const int recordsPerSheet = (MaxRowsPerSheet - frameRows) / static_cast<int>(m_report.Record.size());
        for (int sheet = 0; sheet == 0 || sheet * recordsPerSheet < m_report.Records.size(); ++sheet)
            WriteSheet(QString("Sheet%1").arg(sheet + 1),
                       m_report.Records.mid(sheet * recordsPerSheet, recordsPerSheet));

        m_xml.writeEndDocument();
        Flush();
        return m_allWritten;
    }

private:
    using Attributes = std::initializer_list<std::pair<QString, QString>>;

    /// Given the device itself, the XML writer would encode and write every token singly.
    void Flush()
    {
        const QByteArray bytes = m_pending.toUtf8();
        m_allWritten &= m_device.write(bytes) == bytes.size();
        m_pending.resize(0);
    }

    void Open(const QString& name, Attributes attributes = {})
    {
        m_xml.writeStartElement(name);
        for (const auto& [key, value] : attributes)
            m_xml.writeAttribute(key, value);
    }

    void Close() { m_xml.writeEndElement(); }

    void Empty(const QString& name, Attributes attributes = {})
    {
        Open(name, attributes);
        Close();
    }

    /// The unboxed styles come first: LibreOffice would give them the borders of a style before them.
    void WriteStyles()
    {
        for (const QRgb colour : m_survey.Colours) {
            for (const Band* band : {&m_report.Header, &m_report.Record, &m_report.Footer}) {
                for (const Row& row : *band) {
                    for (const Cell& cell : row.Cells)
                        m_styleIDs.try_emplace(FormatOf(row, cell, colour), QString("s%1").arg(m_styleIDs.size()));
                }
            }
        }

        Open("Styles");
        for (const bool boxed : {false, true}) {
            for (const auto& [format, id] : m_styleIDs) {
                if (LookOf(format.Style).Boxed == boxed)
                    WriteStyle(format, id);
            }
        }
        Close();
    }

    /// Names even the usual values, or LibreOffice would take them from the style before.
    void WriteStyle(const CellFormat& format, const QString& id)
    {
        const Look look = LookOf(format.Style);
        Open("Style", {{"ss:ID", id}});
        Empty("Alignment",
              {{"ss:Horizontal", AlignmentName(format.Alignment)}, {"ss:Vertical", "Center"}, {"ss:WrapText", "1"}});
        if (look.Boxed)
            WriteBorders();
        Empty("Font", {{"ss:FontName", "Arial"},
                       {"ss:Size", QString::number(qRound(m_report.FontSizeOf(format.Style)))},
                       {"ss:Color", QColor(format.Colour).name()},
                       {"ss:Bold", look.Bold ? "1" : "0"}});
        Empty("Interior", {{"ss:Color", look.Background.name()}, {"ss:Pattern", "Solid"}});
        Close();
    }

    void WriteBorders()
    {
        Open("Borders");
        for (const char* side : {"Bottom", "Left", "Right", "Top"}) {
            Empty("Border", {{"ss:Position", side},
                             {"ss:LineStyle", "Continuous"},
                             {"ss:Weight", "1"},
                             {"ss:Color", GridColour.name()}});
        }
        Close();
    }

    void WriteSheet(const QString& name, const QStringList& records)
    {
        Open("Worksheet", {{"ss:Name", name}});
        Open("Names");
        Empty("NamedRange", {{"ss:Name", "Print_Titles"},
                             {"ss:RefersTo", QString("=%1!R1:R%2").arg(name).arg(m_report.Header.size())}});
        Close();

        Open("Table");
        for (const double width : m_survey.ColumnWidths)
            Empty("Column", {{"ss:AutoFitWidth", "0"}, {"ss:Width", QString::number(width)}});
        WriteBand(m_report.Header, m_report.Heading, Qt::black);
        for (const QString& line : records) {
            const QStringList record = SplitFields(line);
            WriteBand(m_report.Record, record, m_report.TextColourOf(record));
            Flush();
        }
        WriteBand(m_report.Footer, m_report.Heading, Qt::black);
        Close();

        WriteSheetOptions();
        Close();
    }

    void WriteBand(const Band& band, const QStringList& fields, const QColor& colour)
    {
        for (const Row& row : band) {
            m_xml.writeCharacters(QStringLiteral("\n"));
            Open(QStringLiteral("Row"));
            // Spreadsheet programs fit a row's height to its text only if no cell of it is merged.
            if (row.Cells.size() != m_report.Columns.size())
                m_xml.writeAttribute(QStringLiteral("ss:Height"), QString::number(m_report.HeightOf(row)));
            for (const Cell& cell : row.Cells)
                WriteCell(cell, cell.Text(fields), m_styleIDs.at(FormatOf(row, cell, colour)));
            Close();
        }
    }

    void WriteCell(const Cell& cell, const QString& text, const QString& styleID)
    {
        Open(QStringLiteral("Cell"), {{QStringLiteral("ss:StyleID"), styleID}});
        if (cell.Span > 1)
            m_xml.writeAttribute(QStringLiteral("ss:MergeAcross"), QString::number(cell.Span - 1));
        const QString type = cell.IsNumber && IsNumber(text) ? QStringLiteral("Number") : QStringLiteral("String");
        Open(QStringLiteral("Data"), {{QStringLiteral("ss:Type"), type}});
        m_xml.writeCharacters(WithoutControlCharacters(text));
        Close();
        Close();
    }

    /// Prints one page wide with page numbers, and keeps the header in sight while scrolling.
    void WriteSheetOptions()
    {
        constexpr auto A4 = "9";
        constexpr auto LowerPane = "2";
        const QString headerRows = QString::number(m_report.Header.size());

        Open("WorksheetOptions", {{"xmlns", ExcelNamespace}});
        Open("PageSetup");
        Empty("Layout", {{"x:Orientation", m_report.Orientation == QPageLayout::Landscape ? "Landscape" : "Portrait"}});
        Empty("Footer", {{"x:Data", "&C&P / &N"}});
        Close();
        Empty("FitToPage");
        Open("Print");
        m_xml.writeTextElement("FitHeight", "0");
        Empty("ValidPrinterInfo");
        m_xml.writeTextElement("PaperSizeIndex", A4);
        Close();
        Empty("DoNotDisplayGridlines");
        Empty("FreezePanes");
        Empty("FrozenNoSplit");
        m_xml.writeTextElement("SplitHorizontal", headerRows);
        m_xml.writeTextElement("TopRowBottomPane", headerRows);
        m_xml.writeTextElement("ActivePane", LowerPane);
        Open("Panes");
        Open("Pane");
        m_xml.writeTextElement("Number", LowerPane);
        Close();
        Close();
        Close();
    }

    const Report& m_report;
    const Survey m_survey;
    QIODevice& m_device;
    bool m_allWritten = true;
    QString m_pending;
    QXmlStreamWriter m_xml{&m_pending};
    std::map<CellFormat, QString> m_styleIDs;
};

} // namespace

bool WriteSpreadsheet(const Report& report, QIODevice& device)
{
    return CWorkbookWriter(report, device).Write();
}

} // namespace ReportEngine
