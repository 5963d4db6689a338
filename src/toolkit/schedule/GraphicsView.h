#pragma once

#include <QGraphicsView>

namespace HalvexGUIToolkit {

/// Shows one day. Clicks reach the scene and mouse moves do not, so periods are never dragged.
class CGraphicsView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap pmBackground READ GetBackground WRITE SetBackground)

public:
    CGraphicsView(QGraphicsScene* scene, QWidget* parent);

    QPixmap GetBackground() const { return backgroundBrush().texture(); }
    /// The pixmap is repeated along the day.
    void SetBackground(const QPixmap& pixmap) { setBackgroundBrush(pixmap); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace HalvexGUIToolkit
