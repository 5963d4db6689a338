/*
 * Shows which page of a list is open and asks for others. The spin box holds the page number, and
 * the buttons do nothing but change its value, so every request leaves through its valueChanged
 * signal. People see pages counted from 1 while Show and SignalPageRequested count from 0, and the
 * conversion happens only at those two places. The bar does not turn pages itself; its owner
 * answers a request by calling Show.
 */
#include "HalvexGUIToolkit/PageBar.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/Widgets.h"

#include <QHBoxLayout>
#include <QSpinBox>

namespace HalvexGUIToolkit {

CPageBar::CPageBar(QWidget* parent)
    : QFrame(parent), m_pTotal(new QLabel(this)), m_pPage(new QSpinBox(this)), m_pPageCount(new QLabel(this))
{
    m_pTotal->setObjectName("pageTotal");
    m_pPageCount->setObjectName("pageCount");
    m_pPage->setObjectName("pageNumber");
    m_pPage->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pPage->setAlignment(Qt::AlignCenter);
    // Otherwise typing 12 would request page 1 on the way.
    m_pPage->setKeyboardTracking(false);
    m_pPage->setFixedWidth(56);
    TakeWheelOnlyWithFocus(*m_pPage);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 8, 4);
    row->setSpacing(4);
    row->addWidget(m_pTotal, 1);
    // AddButton appends to the layout, so the order of these calls is the order on the bar.
    m_pFirst = AddButton("FirstPage", tr("First page"));
    m_pPrevious = AddButton("PreviousPage", tr("Previous page"));
    row->addWidget(new QLabel(tr("Page"), this));
    row->addWidget(m_pPage);
    row->addWidget(m_pPageCount);
    m_pNext = AddButton("NextPage", tr("Next page"));
    m_pLast = AddButton("LastPage", tr("Last page"));
    // The spin box was created before the buttons and would come before them in the order of Tab;
    // this puts it between Previous and Next.
    setTabOrder(m_pPrevious, m_pPage);

    connect(m_pFirst, &QToolButton::clicked, this, [this] { m_pPage->setValue(m_pPage->minimum()); });
    connect(m_pPrevious, &QToolButton::clicked, this, [this] { m_pPage->setValue(m_pPage->value() - 1); });
    connect(m_pNext, &QToolButton::clicked, this, [this] { m_pPage->setValue(m_pPage->value() + 1); });
    connect(m_pLast, &QToolButton::clicked, this, [this] { m_pPage->setValue(m_pPage->maximum()); });
    connect(m_pPage, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int number) { emit SignalPageRequested(number - 1); });
    Show(0, 1, 0);
}

void CPageBar::Show(int page, int pageCount, int rowTotal)
{
    // Setting the range can change the value too: going from 9 pages to 3 while on page 9 moves it
    // to 3. Unblocked, that would send a request in the middle of showing a page.
    const QSignalBlocker blocker(m_pPage);
    m_pPage->setRange(1, pageCount);
    m_pPage->setValue(page + 1);
    m_pPageCount->setText(tr("of %1").arg(pageCount));
    m_pTotal->setText(tr("Total: %1").arg(GetGuiLocale().toString(rowTotal)));
    // With a single page, both pairs of buttons are disabled.
    for (QToolButton* back : {m_pFirst, m_pPrevious})
        back->setEnabled(page > 0);
    for (QToolButton* forward : {m_pNext, m_pLast})
        forward->setEnabled(page + 1 < pageCount);
}

std::vector<QWidget*> CPageBar::GetControls() const
{
    // Listed from left to right, as the table chains them in this order for Tab.
    return {m_pFirst, m_pPrevious, m_pPage, m_pNext, m_pLast};
}

QToolButton* CPageBar::AddButton(const QString& name, const QString& toolTip)
{
    auto* button = new CToolPushButton(this);
    button->setObjectName(name);
    // The object name is also the icon's file name, so the two can only be renamed together.
    button->setIcon(QIcon(":/HalvexGUIToolkit/Control/" + name + ".png"));
    button->setToolTip(toolTip);
    button->setMinimumSize(26, 24);
    layout()->addWidget(button);
    return button;
}

} // namespace HalvexGUIToolkit
