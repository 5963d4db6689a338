/*
 * Turns the times of a day into items on a horizontal bar and reports clicks, selection and
 * deletion by signals. A night is drawn as two items in neighbouring scenes, and each of the two
 * scenes keeps pointers to its part. Deleting either part is passed to the scene where the night
 * starts, which removes both and sends the signal.
 */
#include "schedule/ScheduleDayScene.h"

#include <QGraphicsSceneMouseEvent>

#include <algorithm>

namespace HalvexGUIToolkit {

ScheduleDayScene::ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent)
{
    setItemIndexMethod(NoIndex);
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The base class reports a change of selection while it deletes the items.
    disconnect(this, &QGraphicsScene::selectionChanged, this, nullptr);
}

ScheduleTimeItem* ScheduleDayScene::AddTimeItem(QTime start, QTime end, const TimePeriodView& period)
{
    const int x = PositionOf(start);
    // Both ends are rounded before the subtraction, so an item starts exactly where one that ends
    // at the same time stops.
    const int spanWidth = PositionOf(end) - x;
    if (spanWidth < 1)
        return nullptr;

    auto* item = new ScheduleTimeItem(period, QRectF(x, 0, spanWidth, height()));
    addItem(item);
    connect(item, &ScheduleTimeItem::SignalTimeItemChange, this, &ScheduleDayScene::SignalTimeItemChange);
    return item;
}

void ScheduleDayScene::AddOvernightItems(const TimePeriodView& period, ScheduleDayScene& nextScene)
{
    // QTime has no 24:00. On a bar 576 wide, 23:59 gives 575.6, which rounds to 576, the right
    // edge.
    m_pEveningItem = AddTimeItem(period.StartTime, QTime(23, 59), period);
    m_pNextLinkItem = nextScene.AddTimeItem(QTime(0, 0), period.EndTime, period);
    nextScene.m_pMorningItem = m_pNextLinkItem;
    nextScene.m_pPrevScene = this;
    if (m_pEveningItem && m_pNextLinkItem)
        m_pEveningItem->LinkTo(*m_pNextLinkItem);
}

void ScheduleDayScene::SetOwnItemsVisible(bool visible)
{
    for (QGraphicsItem* item : items())
        item->setVisible(visible || item == m_pMorningItem);
}

bool ScheduleDayScene::HasVisibleItems() const
{
    // An item's visibility does not depend on the widgets round it, so this also works for a
    // hidden row.
    return std::ranges::any_of(items(), &QGraphicsItem::isVisible);
}

void ScheduleDayScene::SetSceneSelected(bool selected)
{
    m_bSceneSelected = selected;
    if (!selected)
        clearSelection();
}

void ScheduleDayScene::SelectAllItems()
{
    for (QGraphicsItem* item : items())
        item->setSelected(true);
}

void ScheduleDayScene::DeleteSelectItem()
{
    // The request reaches every day's scene; only the selected one may act on it.
    if (!m_bSceneSelected)
        return;
    for (QGraphicsItem* item : selectedItems())
        DeleteItem(static_cast<ScheduleTimeItem*>(item));
    emit SignalTimeItemDeleteSelect();
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class first lets an item take the press or clears the selection, so the test below
    // sees the outcome.
    QGraphicsScene::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && selectedItems().isEmpty())
        emit SignalLeftBtnClicked();
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    emit SignalScenceSelect(!selectedItems().isEmpty());
}

int ScheduleDayScene::PositionOf(const QTime& time) const
{
    // With a width of 576 a minute is 0.4 pixels: 09:30 is minute 570 and lands on 228.
    return qRound(width() * (60 * time.hour() + time.minute()) / (24 * 60));
}

void ScheduleDayScene::DeleteItem(ScheduleTimeItem* item)
{
    // The id and the start day are taken before the deletion, which destroys the period and
    // empties the pointers compared here.
    const QString id = QString::fromStdString(item->GetPeriod().ID);
    ScheduleDayScene* startDay = item == m_pMorningItem ? m_pPrevScene : this;
    if (item == m_pMorningItem || item == m_pEveningItem)
        startDay->DeleteOvernightItems();
    else
        delete item;
    emit startDay->SignalDeleteTimePeriod(id);
}

void ScheduleDayScene::DeleteOvernightItems()
{
    delete m_pEveningItem;
    delete m_pNextLinkItem;
}

} // namespace HalvexGUIToolkit
