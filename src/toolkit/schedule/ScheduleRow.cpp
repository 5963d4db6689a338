/*
 * Builds a row from fixed rectangles: a day button, an hour scale round a graphics view, and two
 * edit buttons that start hidden. The view shows the row's scene, while its grid of hours is a
 * small tile repeated as the background. Clicks on the buttons are passed on as signals, and
 * selecting the row updates both its scene and the look of its day button.
 */
#include "schedule/ScheduleRow.h"

#include "HalvexGUIToolkit/Widgets.h"
#include "schedule/GraphicsView.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace HalvexGUIToolkit {

namespace {

constexpr int HoursPerDay = 24;
constexpr int HourWidth = 24;
// 576 pixels, or 0.4 pixels a minute.
constexpr int BarWidth = HoursPerDay * HourWidth;
constexpr QSize RowSize(714, 47);
constexpr QRect DayBtnRect(0, 13, 70, 34);
// Reaches to x 705 and so lies under the edit button, which starts at 665; the bar itself ends at
// 70 + 9 + 576 = 655.
constexpr QRect OuterRect(70, 0, 635, 44);
constexpr QRect BarRect(9, 26, BarWidth, 14); ///< within the outer widget
constexpr QRect ModBtnRect(665, 22, 24, 24);
constexpr QRect DelBtnRect(690, 22, 24, 24);

// The colours leave the alpha byte at zero. QColor ignores it when made from a QRgb, so they are
// painted opaque.
constexpr QRgb BarColour = 0xeef1f5;
constexpr QRgb HourLineColour = 0xd8dde5;
constexpr QRgb ScaleColour = 0xaab3c0;
constexpr QRgb ScaleTextColour = 0x667080;

/// Wraps a caption that is too long for one line.
class CDayButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        // With the text removed the style draws only the button itself; the caption follows
        // separately because the style would not wrap it.
        option.text.clear();

        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.drawItemText(rect().adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                             text(), QPalette::ButtonText);
    }
};

/// Surrounds the bar and draws the hours above it.
class CHourScale : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont scaleFont = font();
        scaleFont.setPixelSize(10);
        painter.setFont(scaleFont);

        painter.setPen(ScaleColour);
        // An outline covers one pixel more than its rectangle's width and height. This one runs
        // from x 8 to 585, just outside the bar's pixels 9 to 584.
        painter.drawRect(BarRect.adjusted(-1, -1, 0, 0));
        // Hour 24 is included and closes the scale, which makes 25 marks.
        for (int hour = 0; hour <= HoursPerDay; ++hour)
            DrawHour(painter, hour);
    }

private:
    static void DrawHour(QPainter& painter, int hour)
    {
        const bool labelled = hour % 2 == 0;
        // Hour 24 falls on 9 + 576 = 585, the right edge of the outline.
        const int x = BarRect.left() + hour * HourWidth;
        painter.setPen(ScaleColour);
        painter.drawLine(x, BarRect.top() - (labelled ? 5 : 3), x, BarRect.top() - 1);
        if (!labelled)
            return;
        painter.setPen(ScaleTextColour);
        // The odd width of 25 centres the number on the mark, with 12 pixels on either side.
        painter.drawText(QRect(x - HourWidth / 2, 0, HourWidth + 1, BarRect.top() - 5),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(hour));
    }
};

QPixmap MakeHourTile()
{
    QPixmap tile(HourWidth, BarRect.height());
    tile.fill(BarColour);
    // Each tile is one hour wide with a line at its left edge, so the repeats draw all hour lines.
    // The temporary painter ends with this statement, before the pixmap is returned.
    QPainter(&tile).fillRect(0, 0, 1, tile.height(), QColor(HourLineColour));
    return tile;
}

void AddBar(QWidget* row, ScheduleDayScene* scene)
{
    auto* outer = new CHourScale(row);
    outer->setObjectName("pScheduleOuter");
    outer->setGeometry(OuterRect);

    auto* view = new CGraphicsView(scene, outer);
    view->SetBackground(MakeHourTile());
    // The view is as large as the scene, so a scene unit is one pixel and the grid meets the marks
    // of the scale.
    view->setGeometry(BarRect);
}

QAbstractButton* AddEditButton(QWidget* row, const char* name, const QString& icon, const QRect& place)
{
    auto* button = new CToolPushButton(row);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setStyleSheet("border:none;");
    button->setFixedSize(place.size());
    button->move(place.topLeft());
    button->hide();
    return button;
}

} // namespace

CScheduleRow::CScheduleRow(QWidget* parent)
    : QWidget(parent), m_pDayBtn(new CDayButton(this)),
      m_pScene(new ScheduleDayScene(0, 0, BarRect.width(), BarRect.height(), this))
{
    setFixedSize(RowSize);
    m_pDayBtn->setObjectName("DayBtn");
    m_pDayBtn->setFixedSize(DayBtnRect.size());
    m_pDayBtn->move(DayBtnRect.topLeft());
    // Otherwise Enter in a surrounding dialog could press a day button.
    m_pDayBtn->setAutoDefault(false);
    // Comes before the edit buttons, as later siblings lie on top and the scale would cover them.
    AddBar(this, m_pScene);
    m_pModBtn = AddEditButton(this, "ModBtn", ":/Corvane/Attendance/Images/Attendance/edit.png", ModBtnRect);
    m_pDelBtn = AddEditButton(this, "DelBtn", ":/Corvane/Attendance/Images/Attendance/delete.png", DelBtnRect);
    m_pModBtn->setToolTip(tr("Modify"));
    m_pDelBtn->setToolTip(tr("Delete"));

    connect(m_pDayBtn, &QAbstractButton::clicked, this, &CScheduleRow::SignalDayBtnClicked);
    connect(m_pModBtn, &QAbstractButton::clicked, this, &CScheduleRow::SignalModBtnClicked);
    connect(m_pDelBtn, &QAbstractButton::clicked, this, &CScheduleRow::SignalDelBtnClicked);
}

void CScheduleRow::SetCaption(const QString& caption)
{
    m_pDayBtn->setText(caption);
}

void CScheduleRow::SetSelected(bool selected)
{
    m_pScene->SetSceneSelected(selected);

    const QString name = selected ? "SelectedDayBtn" : "DayBtn";
    // Selecting a day visits every row; those whose state stays the same skip the costly
    // restyling.
    if (name == m_pDayBtn->objectName())
        return;
    // The style sheet tells the two states apart by the object name.
    m_pDayBtn->setObjectName(name);
    // Style sheet rules are matched when a widget is polished, so the new name shows only after
    // this.
    m_pDayBtn->style()->unpolish(m_pDayBtn);
    m_pDayBtn->style()->polish(m_pDayBtn);
}

void CScheduleRow::SetEditButtonsVisible(bool visible)
{
    m_pModBtn->setVisible(visible);
    m_pDelBtn->setVisible(visible);
}

} // namespace HalvexGUIToolkit
