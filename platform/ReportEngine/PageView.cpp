/*
 * Shows pages in a vertical column on a coloured desk and repaints those in sight. The scroll bars
 * hold the position in pixels, and the current page is derived from it rather than stored. Zooming
 * goes through Rescale, which changes the scale, then the scroll ranges, then the position.
 * Scrolling and rescaling both emit SignalScrolled.
 */
#include "ReportEngine/PageView.h"

#include <QPainter>
#include <QScrollBar>

namespace ReportEngine {

namespace {
constexpr int Gap = 14;
constexpr int ScrollStep = 40;
constexpr double PixelsPerPointAtFullSize = 96.0 / 72;
const QColor DeskColour(0x8A, 0x91, 0x99);
} // namespace

CPageView::CPageView(CPages pages, QWidget* parent) : QAbstractScrollArea(parent), m_pages(std::move(pages))
{
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setSingleStep(ScrollStep);
}

int CPageView::CurrentPage() const
{
    return verticalScrollBar()->value() / PagePitch();
}

void CPageView::ShowPage(int page)
{
    verticalScrollBar()->setValue(page * PagePitch());
}

void CPageView::SetZoom(int percent)
{
    m_fitsWidth = false;
    // 100 percent gives 96/72 pixels per point, and 150 percent gives 2.
    Rescale(PixelsPerPointAtFullSize * percent / 100);
}

void CPageView::FitWidth()
{
    m_fitsWidth = true;
    Rescale(WidthFittingScale());
}

void CPageView::Rescale(double pixelsPerPoint)
{
    // The position is measured in pages before the scale changes, because PagePitch depends on the
    // scale. At a pitch of 814, a value of 407 is half a page; at a pitch of 1614 it becomes 807.
    const double pagesAbove = static_cast<double>(verticalScrollBar()->value()) / PagePitch();
    m_pixelsPerPoint = pixelsPerPoint;
    UpdateScrollBars();
    // The ranges must be set first, as a scroll bar clamps its value to the range it has.
    verticalScrollBar()->setValue(qRound(pagesAbove * PagePitch()));
    viewport()->update();
    // Setting an unchanged value scrolls nothing, so the signal is sent here as well.
    emit SignalScrolled();
}

double CPageView::WidthFittingScale() const
{
    // The width beside a vertical scroll bar, whether it shows or not: else fitting would show and hide it in turn.
    const int width = maximumViewportSize().width() - verticalScrollBar()->sizeHint().width() - 2 * Gap;
    return std::max(1, width) / m_pages.PaperSize().width();
}

void CPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), DeskColour);

    // Centres the paper in a wide view; in a narrow one it starts after the gap and moves with the
    // horizontal bar.
    const int left = std::max(Gap, (viewport()->width() - PaperPixels().width()) / 2) - horizontalScrollBar()->value();
    for (int page = CurrentPage(); page < m_pages.Count(); ++page) {
        const QRect paper(QPoint(left, Gap + page * PagePitch() - verticalScrollBar()->value()), PaperPixels());
        if (paper.top() > viewport()->height())
            break;
        painter.fillRect(paper, Qt::white);
        painter.save();
        painter.translate(paper.topLeft());
        painter.scale(m_pixelsPerPoint, m_pixelsPerPoint);
        m_pages.Paint(painter, page);
        painter.restore();
    }
}

void CPageView::resizeEvent(QResizeEvent*)
{
    // Fitting lasts until SetZoom ends it, so each resize computes the scale anew.
    if (m_fitsWidth)
        Rescale(WidthFittingScale());
    else
        UpdateScrollBars();
}

void CPageView::scrollContentsBy(int, int)
{
    viewport()->update();
    emit SignalScrolled();
}

QSize CPageView::PaperPixels() const
{
    return (m_pages.PaperSize() * m_pixelsPerPoint).toSize();
}

int CPageView::PagePitch() const
{
    return PaperPixels().height() + Gap;
}

void CPageView::UpdateScrollBars()
{
    const QSize view = viewport()->size();
    // When the view is wider than the paper, the maximum falls below 0 and Qt keeps 0 as the only
    // value.
    horizontalScrollBar()->setRange(0, PaperPixels().width() + 2 * Gap - view.width());
    horizontalScrollBar()->setPageStep(view.width());

    // The last page can reach the top of the view however small it is.
    const int lastPageTop = (m_pages.Count() - 1) * PagePitch();
    // With three pages, a pitch of 814 and a view 600 high, the range ends at 1628 + 228 = 1856,
    // which shows the gap below the last page.
    verticalScrollBar()->setRange(0, lastPageTop + std::max(0, PagePitch() + Gap - view.height()));
    verticalScrollBar()->setPageStep(std::min(view.height(), PagePitch()));
}

} // namespace ReportEngine
