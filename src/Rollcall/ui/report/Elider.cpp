#include "ui/report/Elider.h"

#include <QFontMetrics>

namespace Rollcall {

QString Elide(const QString& text, int width)
{
    return QFontMetrics(QFont()).elidedText(text, Qt::ElideRight, width);
}

QString CElider::operator()(const QString& text)
{
    const auto known = m_elided.constFind(text);
    return known != m_elided.cend() ? *known : *m_elided.insert(text, Elide(text, m_width));
}

} // namespace Rollcall
