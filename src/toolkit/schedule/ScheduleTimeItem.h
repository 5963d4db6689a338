#pragma once

#include "schedule/TimePeriodView.h"

#include <QGraphicsObject>
#include <QPointer>

namespace HalvexGUIToolkit {

/// The coloured span of a time period on one day's bar. A period that crosses midnight has two.
class ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT

public:
    ScheduleTimeItem(TimePeriodView period, const QRectF& span);

    const TimePeriodView& GetPeriod() const { return m_period; }

    /// The two parts of a night are highlighted together.
    void LinkTo(ScheduleTimeItem& otherPart);

    QRectF boundingRect() const override { return m_span; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    /// The item was clicked. The times are those of the whole period, the point is on the screen.
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    const TimePeriodView m_period;
    const QRectF m_span;
    QPointer<ScheduleTimeItem> m_pOtherPart;
};

} // namespace HalvexGUIToolkit
