#pragma once

#include <QToolButton>

namespace Rollcall {

/// A button of the time-frame strip. It shows the name above the hours, so that a long name never hides them.
class CTimeFrameButton : public QToolButton
{
public:
    explicit CTimeFrameButton(QWidget* parent);

    void SetTimeFrame(const QString& name, const QTime& onDuty, const QTime& offDuty);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    QString m_hours;
};

} // namespace Rollcall
