#pragma once

#include <QHash>
#include <QString>

namespace Rollcall {

/// Shortens a text on the right to a width in pixels of the application font.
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

} // namespace Rollcall
