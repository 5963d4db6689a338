/*
 * Shows the two times of a period and turns a click on its button, or a confirming key, into the
 * same delete signal.
 */
#include "schedule/ScheduleTimeFrame.h"

#include "schedule/TimePeriodView.h"
#include "ui_ScheduleTimeFrame.h"

#include <QKeyEvent>

namespace HalvexGUIToolkit {

CScheduleTimeFrame::CScheduleTimeFrame(QWidget* parent)
    : QFrame(parent, Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::CScheduleTimeFrame>())
{
    m_ui->setupUi(this);
    connect(m_ui->m_pBtnOk, &QAbstractButton::clicked, this, &CScheduleTimeFrame::SignalDelBtnClicked);
}

CScheduleTimeFrame::~CScheduleTimeFrame() = default;

void CScheduleTimeFrame::SetTime(QTime begin, QTime end)
{
    m_ui->m_labelBegin->setText(FormatTimeOfDay(begin));
    m_ui->m_labelEnd->setText(FormatTimeOfDay(end));
}

void CScheduleTimeFrame::SetDelBtnVisible(bool visible)
{
    m_ui->m_pBtnOk->setVisible(visible);
}

void CScheduleTimeFrame::keyPressEvent(QKeyEvent* event)
{
    // Confirming keys are consumed even when the button is hidden. Escape is consumed without
    // effect, so it does not reach a surrounding dialog and close it.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Tests the button's own hidden flag, which does not depend on the popup being shown.
        if (!m_ui->m_pBtnOk->isHidden())
            emit SignalDelBtnClicked();
        break;
    case Qt::Key_Escape:
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}

} // namespace HalvexGUIToolkit
