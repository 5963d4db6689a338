#include "HalvexGUIToolkit/Widgets.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/Validators.h"

#include <QKeyEvent>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace HalvexGUIToolkit {

namespace {

bool IsClick(const QMouseEvent& release, const QWidget& widget)
{
    return release.button() == Qt::LeftButton && widget.rect().contains(release.pos());
}

/// Whether the text shows a whole value, as after a click, even one that the edit has not taken yet.
bool ShowsWholeValue(const QDateTimeEdit& edit, const QString& text)
{
    const QDateTime value = edit.locale().toDateTime(text, edit.displayFormat());
    return value.isValid() && edit.locale().toString(value, edit.displayFormat()) == text;
}

/// Lets a date or a time be typed straight through, however the field was entered. False for a key that the edit
/// must not get.
bool PrepareForKey(QDateTimeEdit& edit, const QLineEdit& line, const QString& typed)
{
    // Qt refuses a digit that would replace the whole text, and one at a bare cursor while every section is whole.
    // Such a digit starts the value afresh; one that goes on a half-typed section stays Qt's.
    const bool isWholeTextSelected = line.selectedText() == line.text();
    const bool isAtBareCursor = !line.hasSelectedText() && ShowsWholeValue(edit, line.text());
    if (!typed.isEmpty() && typed[0].isDigit() && (isWholeTextSelected || isAtBareCursor))
        edit.setSelectedSection(edit.sectionAt(0));

    // A complete number moves on to the next section by itself; the separator after it would skip that section.
    const bool isSeparator = typed == "-" || typed == " " || typed == ":";
    return !isSeparator || !line.hasSelectedText();
}

} // namespace

CLabel::CLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void CLabel::SetColor(const QColor& color)
{
    m_color = color;
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    update();
}

void CLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_color.isValid())
        return;

    constexpr int Inset = 3;
    const int pictureWidth = pixmap(Qt::ReturnByValue).width();
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);
    painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
    painter.setBrush(m_color);
    painter.drawRect(rect().adjusted(Inset, Inset, -Inset - 1 - pictureWidth, -Inset - 1));
}

void CLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (IsClick(*event, *this))
        emit SignalMouseClicked();
}

void CLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        emit SignalMouseClicked();
    else
        QLabel::keyPressEvent(event);
}

CToolPushButton::CToolPushButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
}

void CToolPushButton::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style leaves room for two blanks, but puts it behind the text, which then touches the icon.
    if (option.toolButtonStyle == Qt::ToolButtonTextBesideIcon && !icon().isNull())
        option.text.prepend("  ");
    QStylePainter(this).drawComplexControl(QStyle::CC_ToolButton, option);
}

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent)
{
    // The default delegate of the drop-down list ignores style sheets.
    setItemDelegate(new QStyledItemDelegate(this));
}

void CComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& data)
{
    addItem(text, data);
    setItemData(count() - 1, PlainToolTip(toolTip), Qt::ToolTipRole);
}

CValidateLineEdit::CValidateLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // A style sheet has no colour for placeholders; it pales the edit while it is empty instead.
    connect(this, &QLineEdit::textChanged, this, [this] { style()->polish(this); });
}

void CValidateLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (IsClick(*event, *this))
        emit SignalCursorPosition(cursorPosition());
}

void CValidateLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly() && event->key() == Qt::Key_Space)
        emit SignalCursorPosition(cursorPosition());
    else
        QLineEdit::keyPressEvent(event);
}

CTextEdit::CTextEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &CTextEdit::DropExcess);
}

void CTextEdit::SetMaxTextLength(int characters)
{
    m_maxLength = characters;
    DropExcess();
}

void CTextEdit::DropExcess()
{
    QTextCursor cursor = textCursor();
    const TextSpan excess = FindExcess(toPlainText(), cursor.position(), m_maxLength);
    if (excess.length == 0)
        return;
    cursor.joinPreviousEditBlock();
    cursor.setPosition(excess.start);
    cursor.setPosition(excess.start + excess.length, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    setDisplayFormat("yyyy-MM-dd HH:mm:ss");
    setCalendarPopup(true);
    setDateTime(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()));
}

void CDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    if (PrepareForKey(*this, *lineEdit(), event->text()))
        QDateTimeEdit::keyPressEvent(event);
}

CYearMonthDayEdit::CYearMonthDayEdit(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat("yyyy-MM-dd");
    setCalendarPopup(true);
    connect(this, &QDateEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        const QDateTime dayStart = value.date().startOfDay(value.timeSpec());
        if (value != dayStart)
            setDateTime(dayStart);
    });
}

void CYearMonthDayEdit::keyPressEvent(QKeyEvent* event)
{
    if (PrepareForKey(*this, *lineEdit(), event->text()))
        QDateEdit::keyPressEvent(event);
}

CTimeEdit::CTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat("HH:mm");
    setWrapping(true);
}

void CTimeEdit::keyPressEvent(QKeyEvent* event)
{
    if (PrepareForKey(*this, *lineEdit(), event->text()))
        QTimeEdit::keyPressEvent(event);
}

} // namespace HalvexGUIToolkit
