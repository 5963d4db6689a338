#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

// The plain controls. The style sheet gives them their look.
namespace HalvexGUIToolkit {

using CCheckBox = QCheckBox;
using CPushButton = QPushButton;
using CScrollArea = QScrollArea;
using CTabWidget = QTabWidget;

/// Shows plain text, or a colour swatch.
class CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr);

    /// Makes the label a swatch, which the keyboard can reach and press as well.
    void SetColor(const QColor& color);
    QColor GetColor() const { return m_color; }

signals:
    void SignalMouseClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_color;
};

/// Shows its text on one line where there is room for it, and breaks it into lines where there is not.
class CWrappingLabel : public CLabel
{
    Q_OBJECT

public:
    explicit CWrappingLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

/// A flat button of a tool bar.
class CToolPushButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolPushButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget* parent = nullptr);

    void AddItem(const QString& text, const QString& toolTip, const QVariant& data = {});
};

class CValidateLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);

signals:
    /// The edit was clicked, or the space bar pressed while it is read-only.
    void SignalCursorPosition(int position);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// Edits plain text of a limited length.
class CTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit CTextEdit(QWidget* parent = nullptr);

    void SetMaxTextLength(int characters);

private:
    void DropExcess();

    int m_maxLength = std::numeric_limits<int>::max();
};

// The date and time edits are typed part by part: a click on a part, or a part selected, takes the digits typed and
// goes on to the next part as it fills; a click beside the parts types the part at the cursor, and any other
// selection the part where it begins. After Ctrl+A, and wherever else the focus comes in from (Tab, Shift+Tab, a
// dialog closed, a focus handed on), the digits fill the edit from its first part. Left and Right go to the part
// before and after, after Ctrl+A to the first and the last; right after a part moved on by itself, Right stays on the
// part reached. Home and End go to the first and the last part, and the digits then type the part reached from its
// start. Tab and Shift+Tab leave the edit from any part. The wheel steps an edit only while it has the focus.

/// Shows seconds and starts at the current time.
class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
};

/// Starts at today, and always carries the start of its day.
class CYearMonthDayEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CYearMonthDayEdit(QWidget* parent = nullptr);
};

class CTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr);
};

} // namespace HalvexGUIToolkit
