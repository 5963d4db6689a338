#include "HalvexGUIToolkit/Widgets.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/Validators.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace HalvexGUIToolkit {

namespace {

bool IsClick(const QMouseEvent& release, const QWidget& widget)
{
    return release.button() == Qt::LeftButton && widget.rect().contains(release.pos());
}

/// Types a date or a time part by part, as the header tells. Digits typed after the last part are refused: they never
/// start the edit again over the parts just typed.
class CPartTyping : public QObject
{
public:
    using Leave = std::function<void(bool forward)>;

    CPartTyping(QDateTimeEdit& edit, QLineEdit& line, Leave leave)
        : QObject(&edit), m_edit(edit), m_line(line), m_leave(std::move(leave))
    {
        edit.installEventFilter(this);
        line.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            m_typedPart.reset();
            ChoosePartAtCursor(static_cast<const QMouseEvent&>(*event));
        } else if (watched == &m_edit && event->type() == QEvent::FocusIn && !m_entering) {
            m_typedPart.reset();
            return EnterAtAPart(static_cast<const QFocusEvent&>(*event));
        } else if (watched == &m_edit && event->type() == QEvent::KeyPress) {
            return !PrepareForKey(static_cast<const QKeyEvent&>(*event));
        }
        return false;
    }

private:
    // Qt puts a bare cursor into the part clicked, where it refuses every digit while the part is whole; a click on
    // the edit's frame, beside every part, leaves the cursor where it was.
    void ChoosePartAtCursor(const QMouseEvent& release)
    {
        if (release.button() == Qt::LeftButton && !m_line.hasSelectedText())
            SelectPartAt(m_line.cursorPosition());
    }

    // Qt selects the first part only when Tab brings the focus in, or the first time its window does: back from a
    // dialog, or by a focus handed on, the edit shows a bare cursor, which refuses every digit. Shift+Tab selects the
    // last part, where a whole value typed would leave only its first digits in that part. Wherever the focus comes
    // from, the edit is filled from its first part, as by Tab; a part that is still selected stays so, and a click
    // chooses the part that it hits.
    bool EnterAtAPart(const QFocusEvent& focus)
    {
        if (focus.reason() == Qt::MouseFocusReason || focus.reason() == Qt::TabFocusReason ||
            (focus.reason() != Qt::BacktabFocusReason && m_line.hasSelectedText()))
            return false;
        QFocusEvent asByTab(QEvent::FocusIn, Qt::TabFocusReason);
        m_entering = true;
        QCoreApplication::sendEvent(&m_edit, &asByTab);
        m_entering = false;
        return true;
    }

    /// False for a key that the edit must not get.
    bool PrepareForKey(const QKeyEvent& key)
    {
        // A part that is full moves on to the next by itself, as the digit after the one that filled it arrives.
        const bool hasMovedOn = m_typedPart && *m_typedPart != m_edit.currentSectionIndex();
        m_typedPart.reset();

        const bool isPlain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (isPlain && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)) {
            const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
            m_leave(forward);
            return false;
        }

        if (const std::optional<int> part = PartReachedBy(key, hasMovedOn); part) {
            m_edit.setSelectedSection(m_edit.sectionAt(*part));
            return false;
        }

        const QString typed = key.text();
        if (!typed.isEmpty() && typed[0].isDigit()) {
            // Qt refuses a digit that would replace more, or less, than one whole part.
            if (m_line.hasSelectedText() && m_line.selectedText() != m_edit.sectionText(m_edit.currentSection()))
                SelectPartAt(FirstSelectedDigit());
            m_typedPart = m_edit.currentSectionIndex();
        }

        // The separator after a complete number would skip the part that the number moved on to.
        const bool isSeparator = typed == "-" || typed == " " || typed == ":";
        return !isSeparator || !m_line.hasSelectedText();
    }

    // Qt moves a bare cursor by a character, and the digits typed then land in the middle of a part, or nowhere.
    // Right after a part moved on by itself, Right stays on the part reached, which is the one after.
    std::optional<int> PartReachedBy(const QKeyEvent& key, bool hasMovedOn) const
    {
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
            return std::nullopt;
        const int last = m_edit.sectionCount() - 1;
        const int current = m_edit.currentSectionIndex();
        const bool isAllSelected = m_line.hasSelectedText() && m_line.selectedText() == m_line.text();
        switch (key.key()) {
        case Qt::Key_Left:
            return isAllSelected ? 0 : std::max(current - 1, 0);
        case Qt::Key_Right:
            return isAllSelected ? last : std::min(hasMovedOn ? current : current + 1, last);
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return last;
        default:
            return std::nullopt;
        }
    }

    /// Where a selection that begins with a separator begins its first part.
    int FirstSelectedDigit() const
    {
        const QString text = m_line.text();
        int position = m_line.selectionStart();
        while (position < text.size() - 1 && !text[position].isDigit())
            ++position;
        return position;
    }

    void SelectPartAt(int position)
    {
        m_line.setCursorPosition(position);
        m_edit.setSelectedSection(m_edit.currentSection());
    }

    QDateTimeEdit& m_edit;
    QLineEdit& m_line;
    Leave m_leave;
    std::optional<int> m_typedPart; ///< that which the last key typed a digit into
    bool m_entering = false;
};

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

CWrappingLabel::CWrappingLabel(QWidget* parent) : CLabel(parent)
{
    setWordWrap(true);
}

QSize CWrappingLabel::sizeHint() const
{
    // A label that may wrap asks for a width of some twenty characters, and breaks a longer text even where there is
    // room.
    const QMargins margins = contentsMargins();
    const int oneLine = fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + 2 * margin() + 1;
    return {oneLine, heightForWidth(oneLine)};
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
    TakeWheelOnlyWithFocus(*this);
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
    new CPartTyping(*this, *lineEdit(), [this](bool forward) { QWidget::focusNextPrevChild(forward); });
    TakeWheelOnlyWithFocus(*this);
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
    new CPartTyping(*this, *lineEdit(), [this](bool forward) { QWidget::focusNextPrevChild(forward); });
    TakeWheelOnlyWithFocus(*this);
}

CTimeEdit::CTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat("HH:mm");
    setWrapping(true);
    new CPartTyping(*this, *lineEdit(), [this](bool forward) { QWidget::focusNextPrevChild(forward); });
    TakeWheelOnlyWithFocus(*this);
}

} // namespace HalvexGUIToolkit
