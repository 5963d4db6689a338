#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <string>

namespace HalvexGUIToolkit {
class ScheduleFrame;
}

namespace Ui {
class TimeFrameStrip;
}

namespace Rollcall {

class CTimeFrameButton;

/// Five of the time frames as buttons, in the order of their on-duty times, with arrows that page through the
/// rest. A click on a day of the attached schedule frame puts the checked time frame there. While there are no
/// time frames it shows a hint instead, and the schedule frame is disabled. It follows the list of time frames,
/// whoever changes them, and stays at its position as far as it can.
class CTimeFrameStrip : public QWidget
{
    Q_OBJECT

public:
    explicit CTimeFrameStrip(QWidget* parent = nullptr);
    ~CTimeFrameStrip() override;

    /// The owner calls this once, before anything else. It draws the strip.
    void AttachFrame(HalvexGUIToolkit::ScheduleFrame* frame);

    /// Draws the strip from a position in the list. The checked time frame stays checked as long as it is in view.
    void RefreshShiftFrame(int start);

signals:
    /// The hint's link "Time Frame Manage" was clicked.
    void SignalTimeFrameManageClicked();

private:
    static constexpr int ButtonCount = 5;

    void FollowTimeFrames();
    std::string GetChosenID() const;
    void Choose(const std::string& id);
    void UpdateArrows(int timeFrameCount);
    void OnChangedTimePeriod(int index);

    const std::unique_ptr<Ui::TimeFrameStrip> m_ui;
    HalvexGUIToolkit::ScheduleFrame* m_frame = nullptr;
    std::array<CTimeFrameButton*, ButtonCount> m_buttons;
    std::array<std::string, ButtonCount> m_periodIDs; ///< empty for a hidden button
    int m_currentStart = 0;
};

} // namespace Rollcall
