/*
 * Shows a scene from its top left corner, without frame or scroll bars, and leaves moves and wheel
 * turns to the parent widget.
 */
#include "schedule/GraphicsView.h"

#include <QMouseEvent>

namespace HalvexGUIToolkit {

CGraphicsView::CGraphicsView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    // A frame would take pixels from the day's bar.
    setFrameShape(NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

// The wheel scrolls the list of days.
void CGraphicsView::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

} // namespace HalvexGUIToolkit
