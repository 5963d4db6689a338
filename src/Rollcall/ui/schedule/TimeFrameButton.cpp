/*
 * A checkable button that shows a time frame on two lines, its name above its hours. SetTimeFrame
 * keeps both parts, and paintEvent lets the style draw the button without text and then writes
 * them itself.
 */
#include "ui/schedule/TimeFrameButton.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "schedule/TimePeriodView.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace Rollcall {

namespace {

constexpr int TextMargin = 6;

} // namespace

CTimeFrameButton::CTimeFrameButton(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
}

void CTimeFrameButton::SetTimeFrame(const QString& name, const QTime& onDuty, const QTime& offDuty)
{
    m_name = name;
    m_hours = HalvexGUIToolkit::FormatTimeSpan(onDuty, offDuty);
    const QString caption = m_name + ' ' + m_hours;
    // A single ampersand in button text marks a shortcut key, so "R&D" is set as "R&&D". The
    // tooltip takes the caption unchanged.
    setText(QString(caption).replace('&', "&&"));
    setToolTip(HalvexGUIToolkit::PlainToolTip(caption));
}

void CTimeFrameButton::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // Only the name is shortened, to the width less both margins: 88 pixels on a button 100 wide.
    // The hours are drawn in full.
    const QString name = fontMetrics().elidedText(m_name, Qt::ElideRight, width() - 2 * TextMargin);
    painter.drawItemText(rect(), Qt::AlignCenter, palette(), isEnabled(), name + '\n' + m_hours, QPalette::ButtonText);
}

} // namespace Rollcall
