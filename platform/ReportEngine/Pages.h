#pragma once

#include "ReportEngine/Report.h"

#include <QCoreApplication>
#include <QRectF>

class QPainter;
class QPrinter;

namespace ReportEngine {

/// A report on A4 paper. Rows have fixed heights, so any page is drawn without laying out those before it.
class CPages
{
    Q_DECLARE_TR_FUNCTIONS(ReportEngine::CPages)

public:
    explicit CPages(Report report);

    const Report& GetReport() const { return m_report; }
    int Count() const;
    /// In points.
    QSizeF PaperSize() const { return m_paper; }

    /// Draws a page, counted from 0, with one point to the painter's unit.
    void Paint(QPainter& painter, int page) const;
    /// Prints the printer's range of pages.
    [[nodiscard]] bool Print(QPrinter& printer) const;

private:
    /// Returns the band's lower edge.
    double PaintBand(QPainter& painter, const Band& band, const QStringList& fields, const QColor& colour,
                     double top) const;
    void PaintPageNumber(QPainter& painter, int page) const;

    Report m_report;
    QSizeF m_paper;
    QRectF m_body;
    std::vector<double> m_columnEdges;
    int m_recordsPerPage = 1;
};

} // namespace ReportEngine
