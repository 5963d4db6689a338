/*
 * Keeps two records of the periods in step: the plan, which decides what fits and is read back,
 * and the scenes of the rows, which draw it. A new period enters the plan first and a scene
 * afterwards; a deletion starts in a scene, whose signal then takes the period out of the plan.
 * Laying out days only changes captions, visibility and selection in a fixed set of rows.
 * Deselecting a day can hide the popup through signals, so the popup is shown only after the day
 * has been selected.
 */
#include "schedule/ScheduleFrame.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/PassingMessage.h"
#include "HalvexGUIToolkit/Widgets.h"
#include "schedule/ScheduleRow.h"
#include "schedule/ScheduleTimeFrame.h"

#include <QAbstractButton>
#include <QBoxLayout>

#include <algorithm>

namespace HalvexGUIToolkit {

namespace {

constexpr int RowCount = ScheduleFrame::MaxDays + 1;
constexpr int DaysPerWeek = 7;
// Matches no row index, so selecting it deselects every row.
constexpr int NoDay = -1;
constexpr int RowSpacing = 2;
/// The bottom margin leaves room for the last row's popup.
constexpr QMargins RowMargins(3, 10, 0, 16);
/// From the pointer's x and the row's top; it brings the delete button under the pointer.
constexpr QPoint PopupOffset(-68, 42);

// Two weeks give 14 days, while a month gives 31 whatever the count. An unknown type gives 0,
// which ShowDays refuses, as it does the 35 days of five weeks.
qint64 DaysOfCycle(int templateType, qint64 count)
{
    switch (templateType) {
    case ScheduleFrame::DayCycle:
        return count;
    case ScheduleFrame::WeekCycle:
        return DaysPerWeek * count;
    case ScheduleFrame::MonthCycle:
        return ScheduleFrame::MaxDays;
    default:
        return 0;
    }
}

QString DateCaption(const QDate& date)
{
    return date.toString("yyyy/MM/dd");
}

} // namespace

ScheduleFrame::ScheduleFrame(QWidget* parent) : QFrame(parent), m_pScrollArea(new CScrollArea(this))
{
    auto* content = new QWidget(m_pScrollArea);
    auto* rowsLayout = new QVBoxLayout(content);
    rowsLayout->setContentsMargins(RowMargins);
    rowsLayout->setSpacing(RowSpacing);
    for (int index = 0; index < RowCount; ++index) {
        m_rows.append(new CScheduleRow(content));
        m_rows[index]->SetCaption(CycleCaption(MonthCycle, MaxDays, index));
        rowsLayout->addWidget(m_rows[index], 0, Qt::AlignLeft);
        ConnectRow(index);
    }
    rowsLayout->addStretch();

    // The popup is a child of the scrolled content but not in its layout, so it floats over the
    // rows and scrolls along with them.
    m_pTimeFrame = new CScheduleTimeFrame(content);
    m_pTimeFrame->hide();
    connect(m_pTimeFrame, &CScheduleTimeFrame::SignalDelBtnClicked, this, &ScheduleFrame::SignalDeleteSelectItem);

    m_pScrollArea->setFrameShape(NoFrame);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(content);
    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_pScrollArea);
}

// The row number is captured in the lambdas because neither the row nor its scene knows its own
// position.
void ScheduleFrame::ConnectRow(int index)
{
    const CScheduleRow* row = m_rows[index];
    connect(row, &CScheduleRow::SignalDayBtnClicked, this, [this, index] { OnBtnClickedDay(index); });
    connect(row, &CScheduleRow::SignalModBtnClicked, this, [this, index] { emit SignalModBtnClicked(index); });
    connect(row, &CScheduleRow::SignalDelBtnClicked, this, [this, index] { emit SignalDelBtnClicked(index); });

    const ScheduleDayScene* scene = &row->Scene();
    // One request goes to all scenes. The popup, the attached button and outside callers can thus
    // share a signal without knowing which day is selected.
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, scene, &ScheduleDayScene::DeleteSelectItem);
    connect(scene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::OnSceneSelectChaned);
    connect(scene, &ScheduleDayScene::SignalTimeItemDeleteSelect, this, &ScheduleFrame::HidePopup);
    connect(scene, &ScheduleDayScene::SignalLeftBtnClicked, this, [this, index] { OnSceneLeftBtnClicked(index); });
    connect(scene, &ScheduleDayScene::SignalTimeItemChange, this,
            [this, index](QTime start, QTime stop, QPoint mouse) { OnTimeItemChange(index, start, stop, mouse); });
    connect(scene, &ScheduleDayScene::SignalDeleteTimePeriod, this,
            [this, index](const QString& id) { OnDeleteTimePeriod(index, id); });
}

bool ScheduleFrame::AddPeriod(int day, const TimePeriodView& view)
{
    // A period from 22:00 to 06:00 needs the following row too. With 32 rows it may start on row
    // 30 at the latest, whereas a period within one day may also use row 31.
    const bool crossesMidnight = view.StartTime > view.EndTime;
    if (day < 0 || day >= (crossesMidnight ? RowCount - 1 : RowCount))
        return false;
    // The plan is asked before anything is drawn, so a refused period leaves no item behind.
    if (!m_plan.Add(day, view)) {
        CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("Conflict with other periods, different period's sign in / out effective time can't intersect."), this);
        return false;
    }

    ScheduleDayScene& scene = m_rows[day]->Scene();
    if (crossesMidnight)
        scene.AddOvernightItems(view, m_rows[day + 1]->Scene());
    else
        scene.AddTimeItem(view.StartTime, view.EndTime, view);
    UpdateRowVisibility();
    return true;
}

void ScheduleFrame::GetDayTimePeriods(int day, std::vector<TimePeriodView>& out) const
{
    out = m_plan.GetPeriods(day);
}

void ScheduleFrame::ClearTimePeriods()
{
    // Clearing a scene sends no SignalDeleteTimePeriod, so the plan has to be emptied here as
    // well.
    m_plan = {};
    for (const CScheduleRow* row : qAsConst(m_rows))
        row->Scene().clear();
    // Comes after the scenes are empty: its signal makes an attached delete button look at the
    // selection again.
    HidePopup();
    UpdateRowVisibility();
}

void ScheduleFrame::ReloadTimePeriods(int dayCount)
{
    if (dayCount < 0)
        return;
    // The copy is needed because ClearTimePeriods empties m_plan. Zero days therefore drops
    // everything, while a negative count changes nothing.
    const CDayPlan previous = m_plan;
    ClearTimePeriods();
    for (int day = 0; day < dayCount; ++day) {
        for (const TimePeriodView& view : previous.GetPeriods(day))
            AddPeriod(day, view);
    }
}

void ScheduleFrame::ResetFrame()
{
    ClearTimePeriods();
    // Without dates no row has a valid one, so every row is hidden and the day count returns to 0.
    OnLoadTemporarySchedule({});
}

void ScheduleFrame::SetOptionalRows(const QVector<int>& rows)
{
    m_vecOptionalRows = rows;
}

void ScheduleFrame::UpdateRowVisibility()
{
    for (const int index : qAsConst(m_vecOptionalRows)) {
        // An index outside the rows yields a null pointer and is skipped.
        if (CScheduleRow* row = m_rows.value(index))
            row->setVisible(row->Scene().HasVisibleItems());
    }
}

void ScheduleFrame::AttachEditButtons(QAbstractButton* deleteSelected, QAbstractButton* clearAll)
{
    connect(deleteSelected, &QAbstractButton::clicked, this, &ScheduleFrame::SignalDeleteSelectItem);
    // Every change of the selection ends by showing or hiding the popup. A day button selects without one.
    connect(this, &ScheduleFrame::SignalShiftTimeVisibleChanged, deleteSelected,
            [this, deleteSelected] { deleteSelected->setEnabled(HasSelection()); });
    connect(clearAll, &QAbstractButton::clicked, this, &ScheduleFrame::ClearTimePeriods);
}

void ScheduleFrame::SetTimePopupDelBtnVisible(bool visible)
{
    m_pTimeFrame->SetDelBtnVisible(visible);
}

void ScheduleFrame::SetVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    m_pScrollArea->setVerticalScrollBarPolicy(policy);
}

void ScheduleFrame::OnLoadTemplate(int iTemplateType, int iCount)
{
    // The caption function reads m_dayCount only when ShowDays calls it, by which time the new
    // count has been stored.
    ShowDays(DaysOfCycle(iTemplateType, iCount), [&](int row) { return CycleCaption(iTemplateType, m_dayCount, row); });
}

void ScheduleFrame::OnChangeDay(QDate dateStart, QDate dateEnd)
{
    // Both ends count: 1 to 31 March is a distance of 30 and makes 31 days. An end before the
    // start gives less than one day and is refused.
    ShowDays(dateStart.daysTo(dateEnd) + 1, [&](int row) { return DateCaption(dateStart.addDays(row)); });
}

void ScheduleFrame::OnLoadTemporarySchedule(const QMap<QDate, bool>& mapQDate)
{
    HidePopup();
    // Each date takes one row and no extra row follows, so all 32 rows may be used.
    if (mapQDate.size() > RowCount)
        return;

    SelectDay(NoDay);
    m_dayCount = 0;
    const QList<QDate> dates = mapQDate.keys();
    for (int index = 0; index < RowCount; ++index) {
        CScheduleRow* row = m_rows[index];
        // Past the last date this is an invalid QDate, which hides the row below.
        const QDate date = dates.value(index);
        const bool scheduled = mapQDate.value(date);
        // An earlier layout may have hidden these items. They must be back before HasVisibleItems
        // is asked, or a row reached by a period could stay hidden.
        row->Scene().SetOwnItemsVisible(true);
        row->SetCaption(DateCaption(date));
        row->SetEditButtonsVisible(scheduled);
        row->setVisible(date.isValid() && (scheduled || row->Scene().HasVisibleItems()));
    }
}

// Shows the days and one row more. For 7 days these are rows 0 to 7, and row 7 shows only the end
// of the last night. Even a refused count closes the popup.
void ScheduleFrame::ShowDays(qint64 dayCount, const std::function<QString(int)>& captionOfRow)
{
    HidePopup();
    if (dayCount < 1 || dayCount > MaxDays)
        return;

    SelectDay(NoDay);
    m_dayCount = static_cast<int>(dayCount);
    for (int index = 0; index < RowCount; ++index) {
        CScheduleRow* row = m_rows[index];
        row->Scene().SetOwnItemsVisible(index != m_dayCount);
        row->SetCaption(captionOfRow(index));
        row->SetEditButtonsVisible(false);
        row->setVisible(index <= m_dayCount);
    }
}

// Rows count from 0. In a two-week cycle row 8 leaves remainder 1 and is a Tuesday; after a month
// of 31 days row 31 becomes day 1 of the next month.
QString ScheduleFrame::CycleCaption(int templateType, int dayCount, int row)
{
    const bool inCycle = row < dayCount;
    switch (templateType) {
    case DayCycle:
        return inCycle ? tr("Day No.%1").arg(row + 1) : tr("Next day");
    case WeekCycle:
        return inCycle ? GetGuiLocale().dayName(Qt::Monday + row % DaysPerWeek, QLocale::ShortFormat)
                       : tr("Next Monday");
    default:
        return inCycle ? tr("%1 day").arg(row + 1) : tr("next month %1 day").arg(row + 1 - dayCount);
    }
}

void ScheduleFrame::SelectDay(int index)
{
    // Deselecting a row that had selected items reports an empty selection at once, and that hides
    // the popup.
    for (int row = 0; row < RowCount; ++row)
        m_rows[row]->SetSelected(row == index);
}

bool ScheduleFrame::HasSelection() const
{
    return std::ranges::any_of(m_rows, [](const CScheduleRow* row) { return !row->Scene().selectedItems().isEmpty(); });
}

void ScheduleFrame::HidePopup()
{
    m_pTimeFrame->hide();
    // Sent even if the popup was hidden already, since listeners also use it to follow the
    // selection.
    emit SignalShiftTimeVisibleChanged(false);
}

void ScheduleFrame::OnBtnClickedDay(int index)
{
    // The day has to be the selected one, or its scene would ignore a later request to delete the
    // items.
    SelectDay(index);
    m_rows[index]->Scene().SelectAllItems();
    HidePopup();
}

void ScheduleFrame::OnTimeItemChange(int index, QTime timeStart, QTime timeStop, QPoint ptMouse)
{
    SelectDay(index);
    // The pointer comes in screen coordinates and is mapped to the content widget, where the row's
    // top is also measured. With row 0 visible, row 1 starts at 10 + 47 + 2 = 59, so the popup is
    // placed at 101.
    const QPoint anchor(m_pTimeFrame->parentWidget()->mapFromGlobal(ptMouse).x(), m_rows[index]->y());
    m_pTimeFrame->move(anchor + PopupOffset);
    m_pTimeFrame->SetTime(timeStart, timeStop);
    m_pTimeFrame->raise();
    m_pTimeFrame->show();
    m_pScrollArea->ensureWidgetVisible(m_pTimeFrame, 0, 0);
    emit SignalShiftTimeVisibleChanged(true);
}

void ScheduleFrame::OnSceneSelectChaned(bool bSel)
{
    // A new selection needs no action here: a clicked item sends its times separately, and a day
    // button opens no popup.
    if (!bSel)
        HidePopup();
}

void ScheduleFrame::OnSceneLeftBtnClicked(int index)
{
    // The click also ends a selection on another day, whose popup may lie over this one.
    SelectDay(NoDay);
    emit SignalLeftBtnClicked(index);
}

void ScheduleFrame::OnDeleteTimePeriod(int index, const QString& qstringGUID)
{
    // The index is the starting day, under which the plan files the period, even if the part after
    // midnight was deleted. The items are already gone, so the visibility update sees the new
    // state.
    m_plan.Remove(index, qstringGUID.toStdString());
    UpdateRowVisibility();
}

} // namespace HalvexGUIToolkit
