/*
 * Shows short texts in small windows that close by themselves or at a click. The base class sets
 * up the window and its timer; the derived classes set their margin and then call FitText, because
 * the margin counts towards the size. Notices are kept in a shared list from which Stack places
 * them, while a hint filters the application's events to learn when to go.
 */
#include "HalvexGUIToolkit/PassingMessage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace HalvexGUIToolkit {

namespace {

using namespace std::chrono_literals;

constexpr int MaximumWidth = 420;
constexpr int NoticeWidth = 320;
constexpr int Gap = 8;
constexpr int PointerSize = 7;
constexpr int PointerOverlap = 4;

std::chrono::milliseconds ReadingTime(const QString& text)
{
    // 50 characters give 4 s + 3 s = 7 s; from 267 characters on the limit of 20 s holds.
    return std::min<std::chrono::milliseconds>(4s + text.size() * 60ms, 20s);
}

/// The notices that exist, oldest first. They have no parent, so they are deleted with the application.
QList<QPointer<CInformationDlg>>& Notices()
{
    static QList<QPointer<CInformationDlg>> notices = [] {
        qAddPostRoutine([] { qDeleteAll(Notices()); });
        return QList<QPointer<CInformationDlg>>();
    }();
    // A closed notice deletes itself, which turns its pointer null. Stack dereferences the entries
    // and relies on this sweep.
    notices.removeAll(nullptr);
    return notices;
}

QRect ScreenAreaOf(const QWidget* widget)
{
    return (widget ? widget->screen() : QGuiApplication::primaryScreen())->availableGeometry();
}

} // namespace

CPassingMessage::CPassingMessage(const QString& text, QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFrameShape(QFrame::Box);
    setTextFormat(Qt::PlainText);
    setText(text);
    QTimer::singleShot(ReadingTime(text), this, &QWidget::close);
}

void CPassingMessage::FitText(int minimumWidth)
{
    // The style may change font and margins, so it has to be applied before anything is measured.
    ensurePolished();
    // Measured before word wrap is set, which would change the size hint. A text 600 pixels wide
    // wraps at 420; one of 100 pixels keeps that width in a hint but gets 320 in a notice.
    const int oneLine = sizeHint().width();
    setWordWrap(oneLine > MaximumWidth);
    // A word that is longer than a line, such as a path, widens the message.
    const int width = std::max({minimumWidth, std::min(oneLine, MaximumWidth), minimumSizeHint().width()});
    setFixedSize(width, heightForWidth(width));
}

void CPassingMessage::mousePressEvent(QMouseEvent*)
{
    close();
}

// The screen area is taken now, because Stack may need it when the parent is gone.
CInformationDlg::CInformationDlg(const QString& text, QWidget* parent)
    : CPassingMessage(text, nullptr), m_screenArea(ScreenAreaOf(parent))
{
    setMargin(12);
    FitText(NoticeWidth);
}

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent)
{
    auto* notice = new CInformationDlg(text, parent);
    Notices().append(notice);
    Stack();
    notice->show();
}

void CInformationDlg::closeEvent(QCloseEvent* event)
{
    CPassingMessage::closeEvent(event);
    // The object is deleted later than this event, so the flag takes it out of the stack at once.
    m_closed = true;
    Stack();
}

void CInformationDlg::Stack()
{
    // Height used up from the bottom, gaps included. With the newest notice 40 high and the one
    // before it 60, their tops lie 56 and 124 above the bottom of the area.
    int taken = Gap;
    const QList<QPointer<CInformationDlg>> notices = Notices();
    for (auto each = notices.rbegin(); each != notices.rend(); ++each) {
        CInformationDlg& notice = **each;
        if (notice.m_closed)
            continue;
        taken += notice.height() + Gap;
        notice.move(notice.m_screenArea.right() - notice.width() - 2 * Gap, notice.m_screenArea.bottom() - taken);
    }
}

// Not a child of the field: Qt takes a frame inside a combo box for its drop-down, and leaves it unstyled.
CToolTip::CToolTip(const QString& text, QWidget* field)
    : CPassingMessage(text, field ? field->window() : nullptr), m_pField(field)
{
    setMargin(5);
    setAlignment(Qt::AlignTop);
    FitText(0);

    const QRect body = rect();
    const int base = body.height();
    // The pointer hangs below the text: for a body 20 high it runs from (7,20) and (21,20) to its
    // tip at (14,27). The mask cuts away the rest of that strip.
    const QPolygon pointer({{PointerSize, base}, {3 * PointerSize, base}, {2 * PointerSize, base + PointerSize}});
    setFixedHeight(base + PointerSize);
    setMask(QRegion(body) + QRegion(pointer));
}

void CToolTip::ShowText(const QPoint& globalPosition, const QString& text, QWidget* field)
{
    static QPointer<CToolTip> shown;
    delete shown;
    shown = new CToolTip(text, field);

    const QRect area = ScreenAreaOf(field);
    // The hint moves left at the right edge of the screen and stops at the top edge. Otherwise it
    // overlaps the point by 4 pixels: at y = 300 a hint 30 high starts at 274.
    shown->move(std::min(globalPosition.x(), area.right() - shown->width()),
                std::max(globalPosition.y() - shown->height() + PointerOverlap, area.top()));
    shown->show();
    qApp->installEventFilter(shown);
}

bool CToolTip::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // New input arrives at a window. The key that caused this hint may still be passing from widget to widget.
    const bool userCarriesOn =
        watched->isWindowType() && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress);
    const bool fieldLeaves =
        (type == QEvent::Hide && watched == m_pField) || (type == QEvent::Move && watched == parent());
    if (userCarriesOn || fieldLeaves)
        hide();
    // The event goes on to its receiver, so the key or click that ends the hint still takes
    // effect.
    return false;
}

} // namespace HalvexGUIToolkit
