#pragma once

#include "HalvexGUIToolkit/Widgets.h"

/// A tab widget that the user cannot switch directly: choosing another tab, with the mouse or the keyboard, is only a
/// request, which the owner grants with setCurrentIndex.
class CTabWidgetSignal : public HalvexGUIToolkit::CTabWidget
{
    Q_OBJECT

public:
    explicit CTabWidgetSignal(QWidget* parent = nullptr);

signals:
    void SignalOtherTabClicked(int clickedIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool FilterPress(const QPoint& position);
    bool FilterKey(int key);
    void Request(int index);
};
