#include "ui/common/TabWidgetSignal.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

CTabWidgetSignal::CTabWidgetSignal(QWidget* parent) : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
}

bool CTabWidgetSignal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tabBar())
        return QTabWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return FilterPress(static_cast<QMouseEvent*>(event)->pos());
    case QEvent::KeyPress:
        return FilterKey(static_cast<QKeyEvent*>(event)->key());
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

void CTabWidgetSignal::keyPressEvent(QKeyEvent* event)
{
    const bool isTabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!isTabKey || !event->modifiers().testFlag(Qt::ControlModifier) || count() == 0) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? count() - 1 : 1;
    Request((currentIndex() + step) % count());
}

bool CTabWidgetSignal::FilterPress(const QPoint& position)
{
    const int index = tabBar()->tabAt(position);
    if (index == currentIndex())
        return false;
    Request(index);
    return true;
}

bool CTabWidgetSignal::FilterKey(int key)
{
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    Request(currentIndex() + (key == Qt::Key_Left ? -1 : 1));
    return true;
}

void CTabWidgetSignal::Request(int index)
{
    if (index >= 0 && index < count() && isTabEnabled(index))
        emit SignalOtherTabClicked(index);
}
