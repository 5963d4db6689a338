/*
 * Works out how a report's rows look, how tall they are, and which text and colour a line of
 * fields gives them. Heights come from a row's style, its line count and the report's font size,
 * not from its text, so a band is equally tall for every record. The overloads taking a
 * QStringList wrap its strings in views and pass them to the ones that do the work.
 */
#include "ReportEngine/Report.h"

#include <algorithm>

namespace ReportEngine {

namespace {
constexpr double LineSpacing = 1.3;
constexpr double RowPadding = 5;
/// Beyond any line's fields, and small enough not to overflow.
constexpr qsizetype TooLargeFieldNumber = 1'000'000'000;
} // namespace

Look LookOf(RowStyle style)
{
    switch (style) {
    case RowStyle::Title:
        return {.FontScale = 1.8, .Bold = true};
    case RowStyle::Subtitle:
        return {.FontScale = 1.2};
    case RowStyle::Note:
        return {};
    case RowStyle::Label:
        return {.Bold = true, .Boxed = true, .Background = QColor(0xD3, 0xDE, 0xEA)};
    case RowStyle::Headings:
        return {.Bold = true, .Boxed = true, .Background = QColor(0xE8, 0xED, 0xF3)};
    case RowStyle::Data:
        break;
    }
    // Data rows get a box, the plain font and a white background.
    return {.Boxed = true};
}

QString Cell::Text(const QStringList& fields) const
{
    // The views borrow the caller's strings, and toString copies the result before the local
    // buffer goes.
    const std::vector<QStringView> views(fields.cbegin(), fields.cend());
    QString buffer;
    return Text(views, buffer).toString();
}

// The result points into a field's own text or into the buffer, so it holds only until either
// changes. Field wins over Pattern when both are set.
QStringView Cell::Text(const std::vector<QStringView>& fields, QString& buffer) const
{
    const auto field = [&](qsizetype number) {
        return number > 0 && number <= std::ssize(fields) ? fields[number - 1] : QStringView();
    };
    if (Field > 0)
        return field(Field);

    // Each "{digits}" stands for that field; any other brace is text.
    buffer.resize(0);
    const QStringView pattern(Pattern);
    qsizetype copied = 0;
    // With fields "a" and "b", "No. {2}/{x}" becomes "No. b/{x}": the text before a match and its
    // field are appended, while a failed match stays uncopied for a later append to take along.
    for (qsizetype open = pattern.indexOf(u'{'); open >= 0; open = pattern.indexOf(u'{', open + 1)) {
        qsizetype end = open + 1;
        qsizetype number = 0;
        while (end < pattern.size() && pattern[end] >= u'0' && pattern[end] <= u'9') {
            number = std::min<qsizetype>(number * 10 + (pattern[end].unicode() - u'0'), TooLargeFieldNumber);
            ++end;
        }
        if (end == open + 1 || end == pattern.size() || pattern[end] != u'}')
            continue;
        buffer.append(pattern.mid(copied, open - copied)).append(field(number));
        copied = end + 1;
        open = end;
    }
    return buffer.append(pattern.mid(copied));
}
double Report::FontSizeOf(RowStyle style) const
{
    return FontSize * LookOf(style).FontScale;
}

double Report::HeightOf(const Row& row) const
{
    // The padding counts once per row: at font size 10, a two-line Data row takes 2 * 10 * 1.3 + 5
    // = 31 points.
    return row.Lines * FontSizeOf(row.Style) * LineSpacing + RowPadding;
}

double Report::HeightOf(const Band& band) const
{
    double height = 0;
    for (const Row& row : band)
        height += HeightOf(row);
    return height;
}

QColor Report::TextColourOf(const QStringList& record) const
{
    return TextColourOf(std::vector<QStringView>(record.cbegin(), record.cend()));
}

QColor Report::TextColourOf(const std::vector<QStringView>& record) const
{
    // ColourField counts from 1, so its default of 0 means black, as does a record too short to
    // have the field.
    if (ColourField < 1 || ColourField > std::ssize(record))
        return Qt::black;
    const QColor colour(record[ColourField - 1].toString());
    return colour.isValid() ? colour : QColor(Qt::black);
}

} // namespace ReportEngine
