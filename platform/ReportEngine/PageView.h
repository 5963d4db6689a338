#pragma once

#include "ReportEngine/Pages.h"

#include <QAbstractScrollArea>

namespace ReportEngine {

/// Scrolls through a report's pages, one below the other, and draws only those in sight.
class CPageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    CPageView(CPages pages, QWidget* parent);

    const CPages& GetPages() const { return m_pages; }
    /// The page at the top of the view, counted from 0.
    int CurrentPage() const;
    void ShowPage(int page);
    void SetZoom(int percent);
    /// Zooms so that a page is as wide as the view, and keeps it so as the view is resized.
    void FitWidth();

signals:
    void SignalScrolled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize PaperPixels() const;
    /// The distance from one page's top to the next one's.
    int PagePitch() const;
    void UpdateScrollBars();
    void Rescale(double pixelsPerPoint);
    double WidthFittingScale() const;

    CPages m_pages;
    double m_pixelsPerPoint = 1;
    bool m_fitsWidth = false;
};

} // namespace ReportEngine
