#include "ReportEngine/Report.h"

#include <QRegularExpression>

namespace ReportEngine {

namespace {
constexpr double LineSpacing = 1.3;
constexpr double RowPadding = 5;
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
    return {.Boxed = true};
}

QString Cell::Text(const QStringList& fields) const
{
    if (Field > 0)
        return fields.value(Field - 1);

    static const QRegularExpression placeholder(R"(\{(\d+)\})");
    QString text;
    int copied = 0;
    for (auto matches = placeholder.globalMatch(Pattern); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        text += Pattern.mid(copied, match.capturedStart() - copied) + fields.value(match.captured(1).toInt() - 1);
        copied = match.capturedEnd();
    }
    return text + Pattern.mid(copied);
}

double Report::FontSizeOf(RowStyle style) const
{
    return FontSize * LookOf(style).FontScale;
}

double Report::HeightOf(const Row& row) const
{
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
    const QColor colour(record.value(ColourField - 1));
    return colour.isValid() ? colour : QColor(Qt::black);
}

} // namespace ReportEngine
