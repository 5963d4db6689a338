#include "ReportEngine/Spreadsheet.h"

#include "Fondel/InOrder.h"
#include "ReportEngine/Fields.h"
#include "ReportEngine/XmlWriter.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace ReportEngine {

namespace {

constexpr int MaxRowsPerSheet = 1'048'576;
/// Records are surveyed and written in pieces of this many on several threads, a few pieces ahead of the file.
constexpr std::size_t RecordsPerPiece = 256;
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

/// XML cannot hold most control characters, not even escaped. Returns the text itself when it has none.
QStringView WithoutControlCharacters(QStringView text, QString& buffer)
{
    const auto isControl = [](QChar c) {
        return (c.unicode() < u' ' && c != u'\n' && c != u'\t') || c.unicode() >= 0xFFFE;
    };
    if (std::ranges::none_of(text, isControl))
        return text;
    buffer = text.toString();
    std::ranges::replace_if(buffer, isControl, QChar(u' '));
    return buffer;
}

bool IsNumber(QStringView text)
{
    bool parsed = false;
    return std::isfinite(text.toDouble(&parsed)) && parsed;
}

std::size_t PiecesAhead()
{
    return Fondel::PiecesAheadInOrder();
}

/// Calls `forPiece(first, end, place)` for the pieces of records from `first` to `end` on several threads, and
/// `inOrder(place)` with each piece's place on the calling thread, piece after piece.
void ForEachPiece(int first, int end, const std::function<void(int, int, std::size_t)>& forPiece,
                  const std::function<void(std::size_t)>& inOrder)
{
    Fondel::ForEachRunInOrder(
        static_cast<std::size_t>(end - first), RecordsPerPiece, PiecesAhead(),
        [&](std::size_t start, std::size_t stop, std::size_t place) {
            forPiece(first + static_cast<int>(start), first + static_cast<int>(stop), place);
        },
        inOrder);
}

/// The fields of one line at a time, without copying them.
class CFieldReader
{
public:
    const std::vector<QStringView>& Read(const QString& line)
    {
        SplitFields(line, m_fields, m_unquoted);
        return m_fields;
    }

private:
    std::vector<QStringView> m_fields;
    QStringList m_unquoted;
};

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
        const std::vector<QStringView> heading(report.Heading.cbegin(), report.Heading.cend());
        Widen(report, report.Header, heading);

        // Each piece starts from the widths of the header, not from those merged so far, which change meanwhile.
        const std::vector<double> headerWidths = ColumnWidths;
        std::vector<Survey> pieces(PiecesAhead(), Survey(headerWidths));
        ForEachPiece(
            0, static_cast<int>(report.Records.size()),
            [&](int first, int end, std::size_t place) {
                Survey& piece = pieces[place];
                piece.Colours.clear();
                piece.ColumnWidths = headerWidths;
                CFieldReader reader;
                for (int i = first; i < end; ++i) {
                    const std::vector<QStringView>& record = reader.Read(report.Records[i]);
                    piece.Widen(report, report.Record, record);
                    piece.Colours.insert(report.TextColourOf(record).rgb());
                }
            },
            [&](std::size_t place) {
                const Survey& piece = pieces[place];
                Colours.insert(piece.Colours.cbegin(), piece.Colours.cend());
                std::ranges::transform(ColumnWidths, piece.ColumnWidths, ColumnWidths.begin(),
                                       [](double a, double b) { return std::max(a, b); });
            });
    }

    void Widen(const Report& report, const Band& band, const std::vector<QStringView>& fields)
    {
        for (const Row& row : band) {
            const double characterWidth =
                report.FontSizeOf(row.Style) * (LookOf(row.Style).Bold ? BoldEms : RegularEms);
            for (const Cell& cell : row.Cells) {
                if (cell.Span > 1)
                    continue;
                const int length = static_cast<int>(cell.Text(fields, m_text).size());
                const double needed = std::min(length * characterWidth + CellPadding, MaxColumnWidth);
                ColumnWidths[cell.FirstColumn] = std::max(ColumnWidths[cell.FirstColumn], needed);
            }
        }
    }

private:
    explicit Survey(std::vector<double> widths) : ColumnWidths(std::move(widths)) {}

    QString m_text;
};

std::string Ascii(const QString& text)
{
    return text.toStdString();
}

/// The markup of a band's row that is the same on every line: all but the cells' texts.
struct RowMarkup
{
    std::string Start;                   ///< the whole row when it has no cells
    std::vector<std::string> CellStarts; ///< up to the type of the cell's data
    std::string End;
};

class CWorkbookWriter
{
public:
    CWorkbookWriter(const Report& report, QIODevice& device) : m_report(report), m_survey(report), m_xml(device) {}

    bool Write()
    {
        m_xml.StartDocument();
        m_xml.ProcessingInstruction("mso-application", R"(progid="Excel.Sheet")");
        m_xml.Open("Workbook");
        m_xml.Attribute("xmlns", QString(SpreadsheetNamespace));
        m_xml.Attribute("xmlns:ss", QString(SpreadsheetNamespace));
        m_xml.Attribute("xmlns:x", QString(ExcelNamespace));
        WriteStyles();

        const int frameRows = static_cast<int>(m_report.Header.size() + m_report.Footer.size());
        const int recordsPerSheet = (MaxRowsPerSheet - frameRows) / static_cast<int>(m_report.Record.size());
        for (int sheet = 0; sheet == 0 || sheet * recordsPerSheet < m_report.Records.size(); ++sheet) {
            const int first = sheet * recordsPerSheet;
            WriteSheet(QString("Sheet%1").arg(sheet + 1), first,
                       std::min<int>(first + recordsPerSheet, static_cast<int>(m_report.Records.size())));
        }

        m_xml.EndDocument();
        return m_xml.Flush();
    }

private:
    using Attributes = std::initializer_list<std::pair<std::string_view, QString>>;

    void Open(std::string_view name, Attributes attributes = {})
    {
        m_xml.Open(name);
        for (const auto& [key, value] : attributes)
            m_xml.Attribute(key, value);
    }

    void Close() { m_xml.Close(); }

    void Empty(std::string_view name, Attributes attributes = {})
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
        for (const QRgb colour : m_survey.Colours) {
            for (const Band* band : {&m_report.Header, &m_report.Record, &m_report.Footer})
                MakeMarkup(*band, colour);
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

    void WriteSheet(const QString& name, int firstRecord, int endRecord)
    {
        Open("Worksheet", {{"ss:Name", name}});
        Open("Names");
        Empty("NamedRange", {{"ss:Name", "Print_Titles"},
                             {"ss:RefersTo", QString("=%1!R1:R%2").arg(name).arg(m_report.Header.size())}});
        Close();

        Open("Table");
        for (const double width : m_survey.ColumnWidths)
            Empty("Column", {{"ss:AutoFitWidth", "0"}, {"ss:Width", QString::number(width)}});
        const std::vector<QStringView> heading(m_report.Heading.cbegin(), m_report.Heading.cend());
        WriteBand(m_xml, m_report.Header, heading, Qt::black, m_ownRoom);
        // The pieces follow a finished start tag.
        m_xml.Markup({});
        ForEachPiece(
            firstRecord, endRecord,
            [&](int first, int end, std::size_t place) {
                Piece& piece = m_pieces[place];
                piece.Xml.Clear();
                for (int i = first; i < end; ++i) {
                    const std::vector<QStringView>& record = piece.Reader.Read(m_report.Records[i]);
                    WriteBand(piece.Xml, m_report.Record, record, m_report.TextColourOf(record), piece.Room);
                }
            },
            [&](std::size_t place) { m_xml.Markup(m_pieces[place].Xml.Kept()); });
        WriteBand(m_xml, m_report.Footer, heading, Qt::black, m_ownRoom);
        Close();

        WriteSheetOptions();
        Close();
    }

    /// What a band's cells are made in, one room for each thread.
    struct CellRoom
    {
        QString Text;
        QString CleanText;
    };

    struct Piece
    {
        CXmlWriter Xml;
        CFieldReader Reader;
        CellRoom Room;
    };

    /// Safe on several threads at once, since it only reads what the writer has made before the rows.
    void WriteBand(CXmlWriter& xml, const Band& band, const std::vector<QStringView>& fields, const QColor& colour,
                   CellRoom& room) const
    {
        const std::vector<RowMarkup>& markup = m_markup.at({&band, colour.rgb()});
        for (std::size_t r = 0; r < band.size(); ++r) {
            const Row& row = band[r];
            xml.Markup(markup[r].Start);
            if (row.Cells.empty())
                continue;
            for (std::size_t c = 0; c < row.Cells.size(); ++c) {
                const Cell& cell = row.Cells[c];
                const QStringView text = cell.Text(fields, room.Text);
                xml.Markup(markup[r].CellStarts[c]);
                xml.Markup(cell.IsNumber && IsNumber(text) ? R"(Number">)" : R"(String">)");
                xml.Characters(WithoutControlCharacters(text, room.CleanText));
                xml.Markup("</Data></Cell>");
            }
            xml.Markup(markup[r].End);
        }
    }

    /// Made once for each band and colour, before the first row.
    void MakeMarkup(const Band& band, QRgb colour)
    {
        std::vector<RowMarkup>& made = m_markup[{&band, colour}];
        for (const Row& row : band) {
            RowMarkup& markup = made.emplace_back();
            markup.Start = "\n<Row";
            // Spreadsheet programs fit a row's height to its text only if no cell of it is merged.
            if (row.Cells.size() != m_report.Columns.size())
                markup.Start += R"( ss:Height=")" + Ascii(QString::number(m_report.HeightOf(row))) + '"';
            markup.Start += row.Cells.empty() ? "/>" : ">";
            for (const Cell& cell : row.Cells) {
                std::string start = R"(<Cell ss:StyleID=")" + Ascii(m_styleIDs.at(FormatOf(row, cell, colour))) + '"';
                if (cell.Span > 1)
                    start += R"( ss:MergeAcross=")" + std::to_string(cell.Span - 1) + '"';
                markup.CellStarts.push_back(start + R"(><Data ss:Type=")");
            }
            markup.End = "</Row>";
        }
    }

    /// Prints one page wide with page numbers, and keeps the header in sight while scrolling.
    void WriteSheetOptions()
    {
        constexpr auto A4 = u"9";
        constexpr auto LowerPane = u"2";
        const QString headerRows = QString::number(m_report.Header.size());

        Open("WorksheetOptions", {{"xmlns", ExcelNamespace}});
        Open("PageSetup");
        Empty("Layout", {{"x:Orientation", m_report.Orientation == QPageLayout::Landscape ? "Landscape" : "Portrait"}});
        Empty("Footer", {{"x:Data", "&C&P / &N"}});
        Close();
        Empty("FitToPage");
        Open("Print");
        m_xml.TextElement("FitHeight", u"0");
        Empty("ValidPrinterInfo");
        m_xml.TextElement("PaperSizeIndex", A4);
        Close();
        Empty("DoNotDisplayGridlines");
        Empty("FreezePanes");
        Empty("FrozenNoSplit");
        m_xml.TextElement("SplitHorizontal", headerRows);
        m_xml.TextElement("TopRowBottomPane", headerRows);
        m_xml.TextElement("ActivePane", LowerPane);
        Open("Panes");
        Open("Pane");
        m_xml.TextElement("Number", LowerPane);
        Close();
        Close();
        Close();
    }

    const Report& m_report;
    const Survey m_survey;
    CXmlWriter m_xml;
    std::map<CellFormat, QString> m_styleIDs;
    std::map<std::pair<const Band*, QRgb>, std::vector<RowMarkup>> m_markup;
    CellRoom m_ownRoom;
    std::vector<Piece> m_pieces = std::vector<Piece>(PiecesAhead());
};

} // namespace

bool WriteSpreadsheet(const Report& report, QIODevice& device)
{
    return CWorkbookWriter(report, device).Write();
}

} // namespace ReportEngine
