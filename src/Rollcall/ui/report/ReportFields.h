#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QStringList>

#include <array>

// Fields that the reports of the lists and the statistical forms have in common.
namespace Rollcall {

struct BaseConfigParam;

/// Shortens a text on the right to a width in pixels, measured in the small print of a report.
QString Elide(const QString& text, int width);

/// Does the same for the cells of one column. Measuring is slow and a column repeats itself, so it remembers, and it
/// need not measure a short text of plain characters that fits even if each of its characters were widened.
class CElider
{
public:
    explicit CElider(int width);

    /// The text itself where it fits; otherwise its elided text, which stays until the next call.
    const QString& operator()(const QString& text);

private:
    bool SurelyFits(const QString& text) const;

    int m_width;
    QFontMetrics m_metrics;
    std::array<int, 128> m_widestAdvances{}; ///< of the printable ASCII characters, rounded up with room to spare
    QHash<QString, QString> m_elided;
};

/// The colour of a line whose date is the text "yyyy-MM-dd": the report colour on weekend days, otherwise black.
QString LineColour(const QString& date, const BaseConfigParam& config);

/// Appends copies of `filler` until there are `count` fields.
QStringList Padded(QStringList fields, int count, const QString& filler);

} // namespace Rollcall
