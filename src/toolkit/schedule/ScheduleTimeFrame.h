#pragma once

#include <QFrame>
#include <QTime>

#include <memory>

namespace Ui {
class CScheduleTimeFrame;
}

namespace HalvexGUIToolkit {

/// The popup under a clicked period: its begin and end, and a button that deletes it.
class CScheduleTimeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CScheduleTimeFrame(QWidget* parent);
    ~CScheduleTimeFrame() override;

    void SetTime(QTime begin, QTime end);
    /// Without the button the keys do not delete either.
    void SetDelBtnVisible(bool visible);

signals:
    void SignalDelBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const std::unique_ptr<Ui::CScheduleTimeFrame> m_ui;
};

} // namespace HalvexGUIToolkit
