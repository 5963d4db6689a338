#include "support/ScheduleEditor.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QTest>

namespace Testing {

namespace {

constexpr double MinutesPerDay = 24 * 60;

QString TimeAt(const QGraphicsView& bar, qreal x)
{
    const int minute = 5 * qRound(x / bar.width() * MinutesPerDay / 5);
    return QString::asprintf("%02d:%02d", minute / 60, minute % 60);
}

QWidget& RowOf(const QGraphicsView& bar)
{
    return *bar.parentWidget()->parentWidget();
}

} // namespace

void ClickDay(QWidget& frame, int row, const QString& time)
{
    const QGraphicsView* bar = frame.findChildren<QGraphicsView*>().at(row);
    ASSERT_TRUE(bar->isVisible()) << "row " << row << " is hidden";
    const int minute = QTime(0, 0).secsTo(QTime::fromString(time, "HH:mm")) / 60;
    QTest::mouseClick(bar->viewport(), Qt::LeftButton, {},
                      QPoint(qRound(bar->width() * minute / MinutesPerDay), bar->height() / 2));
}

QWidget& DayRow(QWidget& frame, int row)
{
    return RowOf(*frame.findChildren<QGraphicsView*>().at(row));
}

Texts ShownDays(QWidget& frame)
{
    Texts days;
    for (const QGraphicsView* bar : frame.findChildren<QGraphicsView*>()) {
        if (!bar->isVisibleTo(&frame))
            continue;
        QStringList parts;
        for (const QGraphicsItem* item : bar->items()) {
            const QRectF span = item->sceneBoundingRect();
            if (item->isVisible())
                parts << TimeAt(*bar, span.left()) + '-' + TimeAt(*bar, span.right());
        }
        parts.sort();
        parts.prepend(RowOf(*bar).findChild<QPushButton*>()->text());
        days.push_back(parts.join(' '));
    }
    return days;
}

} // namespace Testing
