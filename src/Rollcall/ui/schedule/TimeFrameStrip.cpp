/*
 * Shows up to five neighbours of the ordered list of time frames and puts the checked one on a day
 * of the attached schedule frame. Redraws go through RefreshShiftFrame, whether an arrow, a change
 * of the model or AttachFrame asks for them: it reads the list afresh, clamps the start, refills
 * buttons and IDs, then restores the check. m_buttons and m_periodIDs share their index, so the
 * choice is not stored but derived from the checked button.
 */
#include "ui/schedule/TimeFrameStrip.h"

#include "HalvexGUIToolkit/TextConversion.h"
#include "controller/ModelMananger.h"
#include "logical/database/DateHelpers.h"
#include "ui/schedule/FramePeriods.h"
#include "ui_TimeFrameStrip.h"

#include <algorithm>

namespace Rollcall {

using HalvexGUIToolkit::ScheduleFrame;

CTimeFrameStrip::CTimeFrameStrip(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TimeFrameStrip>())
{
    m_ui->setupUi(this);
    m_buttons = {m_ui->toolButton_tp0, m_ui->toolButton_tp1, m_ui->toolButton_tp2, m_ui->toolButton_tp3,
                 m_ui->toolButton_tp4};
    for (int i = 0; i < ButtonCount; ++i) {
        // clicked comes from a click, not from setChecked, so Choose can set the buttons without
        // calling itself. A click on the checked button arrives with false and clears the choice.
        // The ID is looked up at the click, since paging changes it.
        connect(m_buttons[i], &QAbstractButton::clicked, this,
                [this, i](bool checked) { Choose(checked ? m_periodIDs[i] : std::string()); });
    }
    connect(m_ui->toolButton_L, &QAbstractButton::clicked, this, [this] { RefreshShiftFrame(m_currentStart - 1); });
    connect(m_ui->toolButton_R, &QAbstractButton::clicked, this, [this] { RefreshShiftFrame(m_currentStart + 1); });
    connect(m_ui->toolButton_goTF, &QAbstractButton::clicked, this, &CTimeFrameStrip::SignalTimeFrameManageClicked);
}

void CTimeFrameStrip::FollowTimeFrames()
{
    const QAbstractItemModel* timeFrames = CModelMananger::Instance()->GetTimePeriodModel();
    const auto redraw = [this] { RefreshShiftFrame(m_currentStart); };
    connect(timeFrames, &QAbstractItemModel::rowsInserted, this, redraw);
    connect(timeFrames, &QAbstractItemModel::rowsRemoved, this, redraw);
    connect(timeFrames, &QAbstractItemModel::dataChanged, this, redraw);
    connect(timeFrames, &QAbstractItemModel::modelReset, this, redraw);
}

CTimeFrameStrip::~CTimeFrameStrip() = default;

void CTimeFrameStrip::AttachFrame(ScheduleFrame* frame)
{
    // Set first, because RefreshShiftFrame uses the frame.
    m_frame = frame;
    connect(frame, &ScheduleFrame::SignalLeftBtnClicked, this, &CTimeFrameStrip::OnChangedTimePeriod);
    FollowTimeFrames();
    RefreshShiftFrame(0);
}

void CTimeFrameStrip::RefreshShiftFrame(int start)
{
    TimePeriodList timeFrames;
    CModelMananger::Instance()->GetTimePeriodList(timeFrames);
    const int count = static_cast<int>(timeFrames.size());
    // Read before m_periodIDs is cleared, since the choice is found through it.
    const std::string chosenID = GetChosenID();
    // With 7 time frames the last start is 2, so a request for 3 stays at 2 and -1 becomes 0. With
    // 3 time frames the start is 0 whatever is asked for.
    m_currentStart = std::clamp(start, 0, std::max(0, count - ButtonCount));

    m_periodIDs = {};
    for (int i = 0; i < ButtonCount; ++i) {
        m_buttons[i]->setVisible(i < count);
        if (i >= count)
            continue;
        const auto& [onTime, timeFrame] = *std::next(timeFrames.begin(), m_currentStart + i);
        m_periodIDs[i] = timeFrame.ID;
        m_buttons[i]->SetTimeFrame(HalvexGUIToolkit::ConvertToUnicode(timeFrame.Name), ToQTime(onTime),
                                   ToQTime(timeFrame.OffTime));
    }
    // If the chosen time frame is out of view, no button matches and the choice is dropped; paging
    // back does not restore it.
    Choose(chosenID);
    UpdateArrows(count);
    m_ui->stackedWidget->setCurrentWidget(count > 0 ? m_ui->page_strip : m_ui->page_hint);
    m_frame->setEnabled(count > 0);
}

std::string CTimeFrameStrip::GetChosenID() const
{
    const auto checked = std::ranges::find_if(m_buttons, &QAbstractButton::isChecked);
    return checked == m_buttons.end() ? std::string() : m_periodIDs[checked - m_buttons.begin()];
}

void CTimeFrameStrip::Choose(const std::string& id)
{
    // An empty ID clears all buttons; without the test it would match the hidden ones, whose IDs
    // are empty too.
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setChecked(!id.empty() && m_periodIDs[i] == id);
}

void CTimeFrameStrip::UpdateArrows(int timeFrameCount)
{
    m_ui->toolButton_L->setVisible(timeFrameCount > ButtonCount);
    m_ui->toolButton_R->setVisible(timeFrameCount > ButtonCount);
    m_ui->toolButton_L->setEnabled(m_currentStart > 0);
    m_ui->toolButton_R->setEnabled(m_currentStart + ButtonCount < timeFrameCount);
}

void CTimeFrameStrip::OnChangedTimePeriod(int index)
{
    const std::string chosenID = GetChosenID();
    // The row after the last day only shows the end of that day's night.
    if (!chosenID.empty() && index < m_frame->GetDayCount())
        PlaceTimePeriods(*m_frame, index, {chosenID});
}

} // namespace Rollcall
