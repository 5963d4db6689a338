#pragma once

#include "schedule/ScheduleDayScene.h"

#include <QWidget>

class QAbstractButton;
class QPushButton;

namespace HalvexGUIToolkit {

/// One day of the schedule frame: its button, its bar under an hour scale, and an edit and a delete button.
class CScheduleRow : public QWidget
{
    Q_OBJECT

public:
    explicit CScheduleRow(QWidget* parent);

    ScheduleDayScene& Scene() const { return *m_pScene; }

    void SetCaption(const QString& caption);
    void SetSelected(bool selected);
    void SetEditButtonsVisible(bool visible);

signals:
    void SignalDayBtnClicked();
    void SignalModBtnClicked();
    void SignalDelBtnClicked();

private:
    QPushButton* m_pDayBtn;
    ScheduleDayScene* m_pScene;
    QAbstractButton* m_pModBtn;
    QAbstractButton* m_pDelBtn;
};

} // namespace HalvexGUIToolkit
