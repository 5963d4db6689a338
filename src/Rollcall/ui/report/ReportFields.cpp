#include "ui/report/ReportFields.h"

#include "logical/config/ConfigRecords.h"
#include "logical/database/DateHelpers.h"

#include <QFontMetrics>

namespace Rollcall {

QString Elide(const QString& text, int width)
{
    // A preview shrinks a text to about this size to make it fit. The screen's size would cut texts that do fit,
    // the reports' own headings among them.
    constexpr int SmallestPrintPixels = 8;
    QFont font;
    font.setPixelSize(SmallestPrintPixels);
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString CElider::operator()(const QString& text)
{
    const auto known = m_elided.constFind(text);
    return known != m_elided.cend() ? *known : *m_elided.insert(text, Elide(text, m_width));
}

QString LineColour(const QString& date, const BaseConfigParam& config)
{
    const bool weekend = config.IsWeekEnd(GetWeekdayOfDate(date.toStdString()));
    return weekend ? QString::asprintf("#%06X", config.ReportColor & 0xFFFFFF) : QStringLiteral("#000000");
}

QStringList Padded(QStringList fields, int count, const QString& filler)
{
    while (fields.size() < count)
        fields << filler;
    return fields;
}

} // namespace Rollcall
