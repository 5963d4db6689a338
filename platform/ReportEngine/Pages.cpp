/*
 * Lays a report out on A4 paper and paints it page by page, on screen or on a printer. The
 * constructor fixes the column edges and the number of records per page, and counting and painting
 * rely on both. Paint draws the header, the page's records, the footer and the page number, each
 * band starting where the one before ended. Lengths are in points; callers scale the painter to
 * their device.
 */
#include "ReportEngine/Pages.h"

#include "ReportEngine/Fields.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace ReportEngine {

namespace {

// Lengths in points.
constexpr QMarginsF PaperMargins(28, 28, 28, 40);
// Smaller than the bottom margin of 40, so the page number fits below the body.
constexpr double PageNumberHeight = 24;
constexpr double PageNumberFontSize = 7;
constexpr double CellPadding = 2;
constexpr double GridLineWidth = 0.4;

// Fonts come in whole pixels, so text is set this much larger and scaled down.
constexpr int TextScale = 8;
constexpr double ShrinkSteps[] = {1, 0.9, 0.8, 0.7};

QFont MakeFont(QFont font, double points, bool bold)
{
    font.setPixelSize(qRound(points * TextScale));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// Sets the largest font in which the text fits, wrapped if need be; failing that, the smallest.
bool ShrinkToFit(QPainter& painter, const QRectF& box, const QString& text, double points, bool bold)
{
    // Stops at the first size that fits and leaves that font set on the painter, which PaintText
    // relies on. Each size is computed from `points`, so the steps do not compound: 10 points try
    // 80, 72, 64 and 56 pixels.
    return std::ranges::any_of(ShrinkSteps, [&](double step) {
        painter.setFont(MakeFont(painter.font(), points * step, bold));
        const QRectF needed = painter.boundingRect(box, Qt::TextWordWrap, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    });
}

void PaintText(QPainter& painter, const QRectF& area, Qt::Alignment alignment, QString text, double points, bool bold)
{
    // The box grows by TextScale as the painter shrinks by it, so the text lands in the same
    // place, with finer steps of font size.
    const QRectF box(area.topLeft() * TextScale, area.size() * TextScale);
    painter.save();
    painter.scale(1.0 / TextScale, 1.0 / TextScale);
    // Text too large even at the smallest size is put on one line and cut with an ellipsis,
    // measured in the font that ShrinkToFit left.
    if (!ShrinkToFit(painter, box, text, points, bold))
        text = painter.fontMetrics().elidedText(text.simplified(), Qt::ElideRight, static_cast<int>(box.width()));
    painter.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextWordWrap, text);
    painter.restore();
}

std::vector<double> ColumnEdges(const std::vector<Column>& columns, const QRectF& body)
{
    double total = 0;
    for (const Column& column : columns)
        total += column.Width;

    // Widths are shares of the body: columns of 1 and 3 in a body 400 wide that starts at 28 give
    // the edges 28, 128 and 428. There is one edge more than columns, so a cell may span up to the
    // last one.
    std::vector<double> edges{body.left()};
    for (const Column& column : columns)
        edges.push_back(edges.back() + column.Width * body.width() / total);
    return edges;
}

} // namespace

// Each member set here is computed from earlier ones, so the class must declare them in this
// order.
CPages::CPages(Report report)
    : m_report(std::move(report)),
      m_paper(QPageLayout(QPageSize(QPageSize::A4), m_report.Orientation, {}).fullRectPoints().size()),
      m_body(QRectF({}, m_paper).marginsRemoved(PaperMargins)), m_columnEdges(ColumnEdges(m_report.Columns, m_body))
{
    const double room = m_body.height() - m_report.HeightOf(m_report.Header) - m_report.HeightOf(m_report.Footer);
    // At least one, even if a record is taller than the room, since Count divides by it.
    m_recordsPerPage = std::max(1, static_cast<int>(room / m_report.HeightOf(m_report.Record)));
}

int CPages::Count() const
{
    // Rounds up: 61 records at 30 a page give 90 / 30 = 3 pages. A report without records still
    // has one page, with header and footer.
    return std::max(1, (m_report.Records.size() + m_recordsPerPage - 1) / m_recordsPerPage);
}

void CPages::Paint(QPainter& painter, int page) const
{
    painter.setFont(m_report.FontFamily.isEmpty() ? QFont() : QFont(m_report.FontFamily));
    double top = PaintBand(painter, m_report.Header, m_report.Heading, Qt::black, m_body.top());
    // The last page may get fewer records; its footer then follows directly below them.
    for (const QString& line : m_report.Records.mid(page * m_recordsPerPage, m_recordsPerPage)) {
        // Records are kept as joined lines and split only when their page is painted.
        const QStringList record = SplitFields(line);
        top = PaintBand(painter, m_report.Record, record, m_report.TextColourOf(record), top);
    }
    PaintBand(painter, m_report.Footer, m_report.Heading, Qt::black, top);
    PaintPageNumber(painter, page);
}

double CPages::PaintBand(QPainter& painter, const Band& band, const QStringList& fields, const QColor& colour,
                         double top) const
{
    for (const Row& row : band) {
        const Look look = LookOf(row.Style);
        const double bottom = top + m_report.HeightOf(row);
        for (const Cell& cell : row.Cells) {
            const QRectF box(QPointF(m_columnEdges[cell.FirstColumn], top),
                             QPointF(m_columnEdges[cell.FirstColumn + cell.Span], bottom));
            if (look.Boxed) {
                painter.setBrush(look.Background);
                painter.setPen(QPen(GridColour, GridLineWidth));
                painter.drawRect(box);
            }
            // Set again for each cell, because drawing the box left the grid's pen in place.
            painter.setPen(colour);
            PaintText(painter, box.adjusted(CellPadding, 0, -CellPadding, 0), cell.Alignment,
                      cell.Text(fields).trimmed(), m_report.FontSizeOf(row.Style), look.Bold);
        }
        top = bottom;
    }
    return top;
}

void CPages::PaintPageNumber(QPainter& painter, int page) const
{
    painter.setPen(Qt::darkGray);
    PaintText(painter, QRectF(m_body.bottomLeft(), QSizeF(m_body.width(), PageNumberHeight)), Qt::AlignHCenter,
              tr("Page %1 of %2").arg(page + 1).arg(Count()), PageNumberFontSize, false);
}

bool CPages::Print(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The smaller ratio keeps the whole page on the paper without distorting it.
    const double scale = std::min(printer.width() / m_paper.width(), printer.height() / m_paper.height());
    painter.scale(scale, scale);

    // Without a range, the printer reports 0 for both ends.
    const int first = std::max(printer.fromPage(), 1) - 1;
    // The printer counts from 1 and includes its last page, while `end` is exclusive and counts
    // from 0: pages 2 to 4 run as 1, 2 and 3.
    const int end = printer.toPage() > 0 ? std::min(printer.toPage(), Count()) : Count();
    for (int page = first; page < end; ++page) {
        // The printer starts on a fresh page, so a new one is requested only between pages.
        if (page > first && !printer.newPage())
            return false;
        Paint(painter, page);
    }
    return painter.end();
}

} // namespace ReportEngine
