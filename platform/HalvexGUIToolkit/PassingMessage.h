#pragma once

#include <QLabel>
#include <QPointer>

namespace HalvexGUIToolkit {

/// A small window of plain text that takes no focus, and goes away when there was time to read it or it is clicked.
class CPassingMessage : public QLabel
{
    Q_OBJECT

protected:
    /// Wraps the text at a width that is still easy to read.
    CPassingMessage(const QString& text, QWidget* parent);

    /// Call it once the style is settled.
    void FitText(int minimumWidth);
    void mousePressEvent(QMouseEvent* event) override;
};

/// A notice at the bottom right of the screen. Notices stack, the newest at the bottom.
class CInformationDlg : public CPassingMessage
{
    Q_OBJECT

public:
    /// The notice appears on the parent's screen and outlives it.
    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CInformationDlg(const QString& text, QWidget* parent);

    static void Stack();

    QRect m_screenArea;
    bool m_closed = false;
};

/// A hint that points at a field. It goes when the user carries on, or with the field; there is one at a time.
class CToolTip : public CPassingMessage
{
    Q_OBJECT

public:
    /// Shows the text above a point of the screen.
    static void ShowText(const QPoint& globalPosition, const QString& text, QWidget* field);

    QWidget* GetField() const { return m_pField; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CToolTip(const QString& text, QWidget* field);

    const QPointer<QWidget> m_pField;
};

} // namespace HalvexGUIToolkit
