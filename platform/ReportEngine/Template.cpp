/*
 * Turns a JSON template and the data sources it names into a Report, or throws TemplateError at
 * the first thing that does not fit. LoadReport parses the file, has the numbers in it checked and
 * looks up words such as "landscape" in fixed tables. The columns are read before the header,
 * record and footer bands, because the cells of those rows are laid out over them.
 */
#include "ReportEngine/Template.h"

#include "ReportEngine/Fields.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace ReportEngine {

namespace {

constexpr double DefaultFontSize = 8;
/// Far beyond any real layout; a larger number would exhaust the memory or overflow.
constexpr int LargestNumber = 1000;

const QHash<QString, QPageLayout::Orientation> Orientations = {{"portrait", QPageLayout::Portrait},
                                                               {"landscape", QPageLayout::Landscape}};
const QHash<QString, Qt::Alignment> Alignments = {
    {"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
const QHash<QString, bool> IsNumberType = {{"text", false}, {"number", true}};
const QHash<QString, RowStyle> Styles = {{"title", RowStyle::Title},       {"subtitle", RowStyle::Subtitle},
                                         {"note", RowStyle::Note},         {"label", RowStyle::Label},
                                         {"headings", RowStyle::Headings}, {"data", RowStyle::Data}};

void Require(bool condition, const QString& complaint)
{
    if (!condition)
        throw TemplateError(complaint.toStdString());
}

// A missing key, or a value that is not a string, counts as `usual`, which goes through the same
// lookup and so must be one of the choices.
template <class T>
T Choice(const QJsonObject& object, const QString& key, const QHash<QString, T>& choices, const QString& usual = {})
{
    const QString name = object[key].toString(usual);
    Require(choices.contains(name), QString("unknown %1 \"%2\"").arg(key, name));
    return choices[name];
}

// Recurses through nested arrays and objects. A value that is not a number reads as 0 and passes,
// and one that is neither array nor object has nothing to walk, so the same steps serve each kind.
// Negative numbers are refused here too.
void CheckNumbers(const QJsonValue& value)
{
    const double number = value.toDouble();
    Require(number >= 0 && number <= LargestNumber, QString("the number %1 is out of range").arg(number));
    for (const QJsonValue entry : value.toArray())
        CheckNumbers(entry);
    for (const QJsonValue member : value.toObject())
        CheckNumbers(member);
}

QJsonObject ReadJson(const QString& path)
{
    QFile file(path);
    // Opened in a statement of its own: the order in which arguments are evaluated is not fixed,
    // and the error must be read after the attempt.
    const bool opened = file.open(QIODevice::ReadOnly);
    Require(opened, file.errorString());

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    Require(error.error == QJsonParseError::NoError, error.errorString());
    CheckNumbers(document.object());
    return document.object();
}

std::vector<Column> ReadColumns(const QJsonArray& entries, int fieldsPerRecord)
{
    std::vector<Column> columns;
    for (const QJsonValue& entry : entries) {
        const QJsonObject object = entry.toObject();
        const Column column{object["width"].toDouble(), Choice(object, "align", Alignments, "left"),
                            Choice(object, "type", IsNumberType, "text")};
        Require(column.Width > 0, "a column has no width");

        // Counts only the columns made so far, so entries after a "rest" are added on top. With 10
        // fields and 3 columns before it, "rest" makes 7.
        const int remainingFields = fieldsPerRecord - static_cast<int>(columns.size());
        const int count = object["repeat"] == "rest" ? remainingFields : object["repeat"].toInt(1);
        // More columns than fields would make the count negative, which as a size would be
        // enormous; such an entry adds no column, like a "repeat" of 0.
        columns.insert(columns.end(), std::max(count, 0), column);
    }
    Require(!columns.empty(), "no columns");
    return columns;
}

// Gives each column one cell, bound to consecutive fields: with three columns and `firstField` 2,
// the fields are 2, 3 and 4. Only data rows keep the number type, so that a heading above a number
// column stays text.
std::vector<Cell> CellPerColumn(const std::vector<Column>& columns, int firstField, RowStyle style)
{
    Require(firstField > 0, "fields count from 1");
    std::vector<Cell> cells;
    for (int i = 0; const Column& column : columns) {
        cells.push_back({.FirstColumn = i,
                         .Alignment = column.Alignment,
                         .IsNumber = column.IsNumber && style == RowStyle::Data,
                         .Field = firstField + i});
        ++i;
    }
    return cells;
}

// Lays the cells from left to right without gaps; `next` is the first column not yet covered.
std::vector<Cell> SpanningCells(const QJsonObject& row, int columnCount)
{
    std::vector<Cell> cells;
    int next = 0;
    for (const QJsonValue entry : row["cells"].toArray()) {
        const QJsonObject object = entry.toObject();
        // Without a span, a cell takes what is left: of 10 columns, after a cell of span 3, it
        // gets 7. In a row already full that is 0, which the next check refuses.
        const int span = object["span"].toInt(columnCount - next);
        Require(span > 0 && next + span <= columnCount, "a row's cells do not fit the columns");
        cells.push_back({.FirstColumn = next,
                         .Span = span,
                         .Alignment = Choice(object, "align", Alignments, "left"),
                         .Pattern = object["text"].toString()});
        next += span;
    }
    // A row without cells is allowed, as a blank one.
    Require(cells.empty() || next == columnCount, "a row's cells leave columns uncovered");
    return cells;
}

Row ReadRow(const QJsonObject& object, const std::vector<Column>& columns)
{
    Row row{Choice(object, "style", Styles, "data"), object["lines"].toInt(1)};
    Require(row.Lines > 0, "a row has no lines");
    // The presence of "firstField" decides the kind of row; "cells" is then not looked at.
    row.Cells = object.contains("firstField") ? CellPerColumn(columns, object["firstField"].toInt(), row.Style)
                                              : SpanningCells(object, static_cast<int>(columns.size()));
    return row;
}

// A missing band reads as an empty one, which only the record may not be.
Band ReadBand(const QJsonValue& rows, const std::vector<Column>& columns)
{
    Band band;
    for (const QJsonValue row : rows.toArray())
        band.push_back(ReadRow(row.toObject(), columns));
    return band;
}

// Takes the first cell of the first title row in the header, so both the header and the heading's
// fields must be set before the call.
QString TitleOf(const Report& report)
{
    const auto title = std::ranges::find(report.Header, RowStyle::Title, &Row::Style);
    Require(title != report.Header.end() && !title->Cells.empty(), "no title");
    return title->Cells.front().Text(report.Heading);
}

} // namespace

Report LoadReport(const QString& templatePath, const QHash<QString, QStringList>& dataSources)
{
    const QJsonObject object = ReadJson(templatePath);

    Report report;
    report.Heading = SplitFields(Choice(object, "headingSource", dataSources).value(0));
    report.Records = Choice(object, "recordSource", dataSources);
    report.Orientation = Choice(object, "orientation", Orientations, "portrait");
    report.FontFamily = object["fontFamily"].toString();
    report.FontSize = object["fontSize"].toDouble(DefaultFontSize);
    report.ColourField = object["colourField"].toInt();
    // The first record stands for all when fields are counted, so the records must be bound before
    // the columns.
    report.Columns = ReadColumns(object["columns"].toArray(), SplitFields(report.Records.value(0)).size());
    report.Header = ReadBand(object["header"], report.Columns);
    report.Record = ReadBand(object["record"], report.Columns);
    report.Footer = ReadBand(object["footer"], report.Columns);
    report.Title = TitleOf(report);

    Require(report.FontSize > 0, "no font size");
    Require(!report.Record.empty(), "no record rows");
    return report;
}

} // namespace ReportEngine
