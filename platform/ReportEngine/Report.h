#pragma once

#include <QColor>
#include <QPageLayout>
#include <QStringList>

#include <vector>

namespace ReportEngine {

enum class RowStyle
{
    Title,
    Subtitle,
    Note,
    Label,
    Headings,
    Data
};

/// How a style looks, on paper and in a spreadsheet alike.
struct Look
{
    double FontScale = 1;
    bool Bold = false;
    bool Boxed = false;
    QColor Background = Qt::white;
};

Look LookOf(RowStyle style);

inline const QColor GridColour{0xA0, 0xA8, 0xB0};

struct Column
{
    double Width = 0; ///< in points
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool IsNumber = false;
};

struct Cell
{
    int FirstColumn = 0;
    int Span = 1;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool IsNumber = false;
    int Field = 0;   ///< the field shown, counted from 1; 0 when the cell shows its pattern
    QString Pattern; ///< a text in which "{3}" stands for field 3

    /// A field that the line lacks is empty.
    QString Text(const QStringList& fields) const;
    /// The same without a copy: the field itself, or the pattern filled in into `buffer`.
    QStringView Text(const std::vector<QStringView>& fields, QString& buffer) const;
};

struct Row
{
    RowStyle Style = RowStyle::Data;
    int Lines = 1;
    std::vector<Cell> Cells; ///< left to right, covering every column; none in a blank row
};

using Band = std::vector<Row>;

/// A template bound to its data. Records stay unsplit lines until they are shown.
struct Report
{
    QString Title;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QString FontFamily;  ///< of the pages; empty for the application's
    double FontSize = 0; ///< in points
    std::vector<Column> Columns;
    Band Header; ///< filled from the heading
    Band Record; ///< filled once from each record
    Band Footer; ///< filled from the heading
    int ColourField = 0;

    QStringList Heading;
    QStringList Records;

    double FontSizeOf(RowStyle style) const;
    /// In points.
    double HeightOf(const Row& row) const;
    double HeightOf(const Band& band) const;
    QColor TextColourOf(const QStringList& record) const;
    QColor TextColourOf(const std::vector<QStringView>& record) const;
};

} // namespace ReportEngine
