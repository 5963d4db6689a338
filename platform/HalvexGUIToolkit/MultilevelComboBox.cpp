/*
 * Puts a popup with a tree in place of the combo box's own list, and keeps the choice as a
 * persistent index into the tree's model. The box has a single entry, whose text ShowCurrent
 * copies from the chosen item. Picks in the tree and calls from outside both go through
 * SetCurrentIndex, which signals only a real change. The model's own signals just refresh the
 * text.
 */
#include "HalvexGUIToolkit/MultilevelComboBox.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/TreeView.h"

#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace HalvexGUIToolkit {

namespace {

constexpr QSize PopupSize(280, 320);

} // namespace

CMultilevelComboBox::CMultilevelComboBox(QWidget* parent)
    : QComboBox(parent), m_pPopup(new QFrame(this, Qt::Popup)), m_pTree(new CTreeView(m_pPopup))
{
    // The box itself holds one entry, which mirrors the chosen item.
    addItem({});
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    TakeWheelOnlyWithFocus(*this);

    m_pPopup->setObjectName("treePopup");
    m_pPopup->setFrameShape(QFrame::StyledPanel);
    // Otherwise the click that closes the popup would be passed on to the box below it and open
    // the popup again.
    m_pPopup->setAttribute(Qt::WA_NoMouseReplay);
    m_pTree->setHeaderHidden(true);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->SetColumnResizeToContents(0);
    auto* layout = new QVBoxLayout(m_pPopup);
    layout->setContentsMargins({});
    layout->addWidget(m_pTree);

    connect(m_pTree, &QTreeView::clicked, this, &CMultilevelComboBox::OnItemPicked);
    // One click can raise both signals where the platform activates items by a single click. The
    // second then finds the index unchanged, and SetCurrentIndex stays silent.
    connect(m_pTree, &QTreeView::activated, this, &CMultilevelComboBox::OnItemPicked);
}

void CMultilevelComboBox::SetModel(QAbstractItemModel* model)
{
    if (GetModel())
        GetModel()->disconnect(m_pPopup);
    m_pTree->setModel(model);
    SetCurrentIndex({});
    if (!model)
        return;
    // The popup stands in as receiver, so that dropping a model leaves a subclass's connections to it alone.
    const auto showCurrent = [this] { ShowCurrent(); };
    connect(model, &QAbstractItemModel::dataChanged, m_pPopup, showCurrent);
    // Removing the chosen row makes the persistent index invalid by itself, so its text reads as
    // empty here.
    connect(model, &QAbstractItemModel::rowsRemoved, m_pPopup, showCurrent);
    connect(model, &QAbstractItemModel::modelReset, m_pPopup, showCurrent);
}

QAbstractItemModel* CMultilevelComboBox::GetModel() const
{
    return m_pTree->model();
}

void CMultilevelComboBox::SetCurrentIndex(const QModelIndex& index)
{
    const bool changed = m_current != index;
    // Stored before the signal, so that a receiver asking GetCurrentIndex gets the new choice.
    m_current = index;
    ShowCurrent();
    if (changed)
        emit SignalCurrentIndexChanged(index);
}

void CMultilevelComboBox::showPopup()
{
    ExpandAll(*m_pTree);
    m_pTree->setCurrentIndex(m_current);
    m_pPopup->setGeometry(PopupGeometry());
    m_pPopup->show();
    // Scrolling comes after the popup has its size and is shown, as the tree's visible height
    // decides how far to scroll.
    ScrollToItem(*m_pTree, m_current);
    m_pTree->setFocus();
}

void CMultilevelComboBox::hidePopup()
{
    m_pPopup->hide();
    QComboBox::hidePopup();
}

void CMultilevelComboBox::keyPressEvent(QKeyEvent* event)
{
    // The base class would step through its entries, of which there is just one.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        showPopup();
    else
        QComboBox::keyPressEvent(event);
}

void CMultilevelComboBox::OnItemPicked(const QModelIndex& index)
{
    // An item that only groups others leaves the popup open and the choice as it was.
    if (!index.flags().testFlag(Qt::ItemIsSelectable))
        return;
    hidePopup();
    SetCurrentIndex(index);
}

void CMultilevelComboBox::ShowCurrent()
{
    setItemText(0, m_current.data().toString());
}

QRect CMultilevelComboBox::PopupGeometry() const
{
    const QRect screenArea = screen()->availableGeometry();
    // At least as wide as the box: one of 400 gets a popup of 400 by 320.
    QRect popup(mapToGlobal(QPoint(0, height())), PopupSize.expandedTo({width(), 0}));
    // Where it would run off the bottom of the screen, the popup ends just above the box instead.
    if (popup.bottom() > screenArea.bottom())
        popup.moveBottom(mapToGlobal(QPoint(0, -1)).y());
    popup.moveRight(std::min(popup.right(), screenArea.right()));
    return popup;
}

} // namespace HalvexGUIToolkit
