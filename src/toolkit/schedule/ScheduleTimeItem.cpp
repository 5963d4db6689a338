/*
 * Draws a period, or one part of a night, as a coloured bar and handles its selection. Linked
 * parts highlight together although only the clicked one is selected.
 */
#include "schedule/ScheduleTimeItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace HalvexGUIToolkit {

namespace {

constexpr QRgb MorningColour = 0x2f7dd1;
constexpr QRgb AfternoonColour = 0x1f8f73;
constexpr QRgb NightColour = 0x6a55b8;
constexpr QRgb SelectedColour = 0xd9730d;
constexpr int LabelPixelSize = 10;

// Starts from 04:00 are morning, from 12:00 afternoon and from 18:00 night; 03:59 is still night.
QColor ColourOf(const QTime& start)
{
    if (start < QTime(4, 0) || start >= QTime(18, 0))
        return NightColour;
    return start < QTime(12, 0) ? MorningColour : AfternoonColour;
}

} // namespace

ScheduleTimeItem::ScheduleTimeItem(TimePeriodView period, const QRectF& span)
    : m_period(std::move(period)), m_span(span)
{
    setFlag(ItemIsSelectable);
}

void ScheduleTimeItem::LinkTo(ScheduleTimeItem& otherPart)
{
    m_pOtherPart = &otherPart;
    otherPart.m_pOtherPart = this;
}

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const bool highlighted = isSelected() || (m_pOtherPart && m_pOtherPart->isSelected());
    // The colour follows the start of the whole period, so the morning part of 22:00 to 06:00
    // keeps the night colour.
    painter->fillRect(m_span, highlighted ? QColor(SelectedColour) : ColourOf(m_period.StartTime));

    QFont font = painter->font();
    font.setPixelSize(LabelPixelSize);
    const QString label = FormatTimeSpan(m_period.StartTime, m_period.EndTime);
    // A label that does not fit is left out rather than cut.
    if (QFontMetrics(font).horizontalAdvance(label) >= m_span.width())
        return;
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(m_span, Qt::AlignCenter, label);
}

QVariant ScheduleTimeItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The other part's highlight depends on this selection, so it must be repainted too.
    if (change == ItemSelectedHasChanged && m_pOtherPart)
        m_pOtherPart->update();
    return QGraphicsObject::itemChange(change, value);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    scene()->clearSelection();
    setSelected(true);
    // Sent last, because the selection changes above may hide the popup that this signal opens.
    // Either part reports the times of the whole period.
    emit SignalTimeItemChange(m_period.StartTime, m_period.EndTime, event->screenPos());
}

// The press has settled the selection; the base class would toggle it again while Ctrl is held.
void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {}

} // namespace HalvexGUIToolkit
