#pragma once

#include "schedule/ScheduleTimeItem.h"

#include <QGraphicsScene>
#include <QPointer>

namespace HalvexGUIToolkit {

/// One day from 00:00 to 24:00 with the items of its time periods.
class ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT

public:
    ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* parent);
    ~ScheduleDayScene() override;

    /// Shows the part of the period between the two times. Null, and nothing shown, when that is under one pixel.
    ScheduleTimeItem* AddTimeItem(QTime start, QTime end, const TimePeriodView& period);
    /// Shows a period that crosses midnight here and on the next day. Deleting either part deletes both.
    void AddOvernightItems(const TimePeriodView& period, ScheduleDayScene& nextScene);

    /// Hides or shows the periods that start on this day. The end of the previous night stays.
    void SetOwnItemsVisible(bool visible);
    bool HasVisibleItems() const;

    /// Only the selected day keeps a selection and deletes it.
    void SetSceneSelected(bool selected);
    void SelectAllItems();

signals:
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void SignalTimeItemDeleteSelect();
    void SignalScenceSelect(bool bSelected);
    /// The left button was pressed on an empty part of the day.
    void SignalLeftBtnClicked();
    /// Comes once for a deleted period, from the day on which it starts.
    void SignalDeleteTimePeriod(QString qstringGUID);

public slots:
    void DeleteSelectItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void OnTimeItemSelectChange();
    int PositionOf(const QTime& time) const;
    void DeleteItem(ScheduleTimeItem* item);
    void DeleteOvernightItems();

    bool m_bSceneSelected = false;

    // The night that begins on this day. A part of it under one pixel has no item.
    QPointer<ScheduleTimeItem> m_pEveningItem;
    QPointer<ScheduleTimeItem> m_pNextLinkItem;

    // The night that ends on this day.
    QPointer<ScheduleTimeItem> m_pMorningItem;
    ScheduleDayScene* m_pPrevScene = nullptr;
};

} // namespace HalvexGUIToolkit
