#pragma once

#include <QHash>
#include <QStringList>

// Fields that the reports of the lists and the statistical forms have in common.
namespace Rollcall {

struct BaseConfigParam;

/// Shortens a text on the right to a width in pixels, measured in the small print of a report.
QString Elide(const QString& text, int width);

/// Does the same for the cells of one column. Measuring is slow and a column repeats itself, so it remembers.
class CElider
{
public:
    explicit CElider(int width) : m_width(width) {}

    QString operator()(const QString& text);

private:
    int m_width;
    QHash<QString, QString> m_elided;
};

/// The colour of a line whose date is the text "yyyy-MM-dd": the report colour on weekend days, otherwise black.
QString LineColour(const QString& date, const BaseConfigParam& config);

/// Appends copies of `filler` until there are `count` fields.
QStringList Padded(QStringList fields, int count, const QString& filler);

} // namespace Rollcall
