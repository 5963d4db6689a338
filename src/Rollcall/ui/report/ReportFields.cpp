/*
 * Shortens texts to a width in pixels, picks the colour of a line and pads lists of fields. Both
 * ways of eliding measure with the same 8-pixel font. CElider first adds up character widths kept
 * from its constructor, then looks among its earlier results, and measures a text only when
 * neither helps.
 */
#include "ui/report/ReportFields.h"

#include "logical/config/ConfigRecords.h"
#include "logical/database/DateHelpers.h"

#include <QFontMetrics>

#include <cmath>

namespace Rollcall {

namespace {

QFont SmallestPrintFont()
{
    // A preview shrinks a text to about this size to make it fit. The screen's size would cut texts that do fit,
    // the reports' own headings among them.
    constexpr int SmallestPrintPixels = 8;
    QFont font;
    font.setPixelSize(SmallestPrintPixels);
    return font;
}

constexpr char16_t FirstPrintable = u' ';
constexpr char16_t LastPrintable = u'~';

} // namespace

QString Elide(const QString& text, int width)
{
    return QFontMetrics(SmallestPrintFont()).elidedText(text, Qt::ElideRight, width);
}

CElider::CElider(int width) : m_width(width), m_metrics(SmallestPrintFont())
{
    const QFontMetricsF exact(SmallestPrintFont());
    // Rounding up and adding a pixel turns an advance of 5.2 into 7, so a sum of them leans
    // towards measuring, not towards a text that is too wide.
    for (char16_t c = FirstPrintable; c <= LastPrintable; ++c)
        m_widestAdvances[c] = static_cast<int>(std::ceil(exact.horizontalAdvance(QChar(c)))) + 1;
}

const QString& CElider::operator()(const QString& text)
{
    if (SurelyFits(text))
        return text;
    const auto known = m_elided.constFind(text);
    return known != m_elided.cend() ? *known
                                    : *m_elided.insert(text, m_metrics.elidedText(text, Qt::ElideRight, m_width));
}

bool CElider::SurelyFits(const QString& text) const
{
    int width = 0;
    for (const QChar c : text) {
        // Also keeps the index below within the 128 advances.
        if (c.unicode() < FirstPrintable || c.unicode() > LastPrintable)
            return false;
        width += m_widestAdvances[c.unicode()];
        if (width > m_width)
            return false;
    }
    return true;
}

QString LineColour(const QString& date, const BaseConfigParam& config)
{
    const bool weekend = config.IsWeekEnd(GetWeekdayOfDate(date.toStdString()));
    // The mask keeps the low 24 bits: 0xFF3366CC gives #3366CC.
    return weekend ? QString::asprintf("#%06X", config.ReportColor & 0xFFFFFF) : QStringLiteral("#000000");
}

QStringList Padded(QStringList fields, int count, const QString& filler)
{
    // A list that already has `count` fields or more comes back unchanged.
    while (fields.size() < count)
        fields << filler;
    return fields;
}

} // namespace Rollcall
