#include "Host/HostWindow.h"

#include "Fondel/PlainText.h"
#include "HalvexGUIToolkit/GuiUtil.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

namespace Host {

namespace {

constexpr QSize PreferredSize(1360, 840);
constexpr QSize RoomForWindowFrame(16, 48);

/// A character such as U+202E in a quoted name would show the rest of the line reversed.
QString Shown(const QString& problem)
{
    return QString::fromStdString(Fondel::EscapeDirectionControls(problem.toStdString()));
}

} // namespace

/// Takes the width it is given, and as many lines of it as its text needs: a long text must neither widen the window
/// nor be cut off.
class CNoticeLabel : public QLabel
{
public:
    explicit CNoticeLabel(QWidget* parent) : QLabel(parent)
    {
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    void Show(const QString& text)
    {
        setText(text);
        // A hidden label has no width yet; it fits its height once it is laid out.
        if (isVisible())
            FitHeight();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        FitHeight();
    }

    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        FitHeight();
    }

private:
    void FitHeight()
    {
        if (const int needed = heightForWidth(width()); needed != height())
            setFixedHeight(needed);
    }
};

CHostWindow::CHostWindow(corvane::IAbstractWidget* page) : m_page(page), m_problem(new CNoticeLabel(this))
{
    if (m_page) {
        setWindowTitle(m_page->GetTitle());
        setWindowIcon(m_page->GetControlPanelIcon());
        setCentralWidget(m_page->GetWidget());
    }
    resize(PreferredSize.boundedTo(screen()->availableSize() - RoomForWindowFrame));

    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* dismiss = new QPushButton(tr("Dismiss"), this);
    connect(dismiss, &QPushButton::clicked, this, [this] {
        m_problems.removeLast();
        ShowLatest();
    });

    statusBar()->setStyleSheet("QStatusBar { background: #fdecc8; } QLabel { color: #5c3d00; padding: 6px; }");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setContentsMargins(4, 2, 12, 4);
    statusBar()->addWidget(m_problem, 1);
    statusBar()->addPermanentWidget(dismiss);
    statusBar()->hide();
}

void CHostWindow::ShowProblem(const QString& text)
{
    const QString problem = Shown(text);
    m_problems.removeAll(problem);
    m_problems.append(problem);
    ShowLatest();
}

void CHostWindow::WithdrawProblem(const QString& problem)
{
    if (m_problems.removeAll(Shown(problem)) > 0)
        ShowLatest();
}

void CHostWindow::ShowLatest()
{
    if (m_problems.isEmpty()) {
        statusBar()->hide();
        return;
    }
    m_problem->Show(m_problems.last());
    m_problem->setToolTip(HalvexGUIToolkit::PlainToolTip(m_problems.last()));
    statusBar()->show();
}

void CHostWindow::closeEvent(QCloseEvent* event)
{
    if (m_page)
        m_page->PrepareClose();
    QMainWindow::closeEvent(event);
}

} // namespace Host
