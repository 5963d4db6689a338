#pragma once

#include "schedule/DayPlan.h"

#include <QFrame>
#include <QMap>
#include <QVector>

#include <functional>

class QAbstractButton;
class QScrollArea;

namespace HalvexGUIToolkit {

class CScheduleRow;
class CScheduleTimeFrame;

/// The time-period editor: days as rows of 24-hour bars with their time periods.
///
/// The owner lays the rows out with one of the slots, places periods with AddPeriod and reads them back with
/// GetDayTimePeriods. Laying out never touches the periods: they stay with their row numbers.
class ScheduleFrame : public QFrame
{
    Q_OBJECT

public:
    enum TemplateType
    {
        DayCycle = 0,
        WeekCycle = 1,
        MonthCycle = 2
    };

    /// One more row follows the last day, for the end of its night.
    static constexpr int MaxDays = 31;

    explicit ScheduleFrame(QWidget* parent = nullptr);

    /// The days of the cycle or date range that is laid out, which is also the number of the row after them.
    int GetDayCount() const { return m_dayCount; }

    /// Refuses a period whose sign-in/sign-out window intersects another one's, and tells the user so.
    /// Silently refuses one that needs a row which the frame does not have.
    bool AddPeriod(int day, const TimePeriodView& view);
    /// The periods that start on the day, in the order in which they were placed.
    void GetDayTimePeriods(int day, std::vector<TimePeriodView>& out) const;
    void ClearTimePeriods();
    /// Keeps the periods of the first days and drops the others.
    void ReloadTimePeriods(int dayCount);
    /// Removes every period and hides every row.
    void ResetFrame();

    /// Names the rows that are shown only while a period reaches into them.
    void SetOptionalRows(const QVector<int>& rows);
    void UpdateRowVisibility();

    /// The first button deletes the selected periods and is enabled while there are any; the second clears all.
    void AttachEditButtons(QAbstractButton* deleteSelected, QAbstractButton* clearAll);
    void SetTimePopupDelBtnVisible(bool visible);
    void SetVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);

signals:
    /// Deletes the selected periods.
    void SignalDeleteSelectItem();
    /// An empty part of the row's bar was clicked.
    void SignalLeftBtnClicked(int index);
    void SignalModBtnClicked(int index);
    void SignalDelBtnClicked(int index);
    void SignalShiftTimeVisibleChanged(bool bIsVisible);

public slots:
    // A request for more than MaxDays days leaves the rows as they are.

    /// The days of a shift cycle of `iCount` units.
    void OnLoadTemplate(int iTemplateType, int iCount);
    void OnChangeDay(QDate dateStart, QDate dateEnd);
    /// One row per date, in order. A true date has an edit and a delete button; a false one is shown only if a
    /// period that has been placed beforehand reaches into it.
    void OnLoadTemporarySchedule(const QMap<QDate, bool>& mapQDate);

private:
    void ConnectRow(int index);
    void ShowDays(qint64 dayCount, const std::function<QString(int)>& captionOfRow);
    static QString CycleCaption(int templateType, int dayCount, int row);
    void SelectDay(int index);
    bool HasSelection() const;
    void HidePopup();

    void OnBtnClickedDay(int index);
    void OnTimeItemChange(int index, QTime timeStart, QTime timeStop, QPoint ptMouse);
    void OnSceneSelectChaned(bool bSel);
    void OnSceneLeftBtnClicked(int index);
    void OnDeleteTimePeriod(int index, const QString& qstringGUID);

    QScrollArea* m_pScrollArea;
    QVector<CScheduleRow*> m_rows;
    CScheduleTimeFrame* m_pTimeFrame;

    CDayPlan m_plan;
    int m_dayCount = 0;
    QVector<int> m_vecOptionalRows;
};

} // namespace HalvexGUIToolkit
