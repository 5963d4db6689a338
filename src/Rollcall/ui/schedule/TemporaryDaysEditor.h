#pragma once

#include "logical/schedule/ScheduleParams.h"
#include "ui/schedule/TempAdvancedParam.h"

#include <QDate>
#include <QObject>

#include <optional>

class QAbstractButton;

namespace HalvexGUIToolkit {
class ScheduleFrame;
}

namespace Rollcall {

class CTimeFrameStrip;

/// What the dialogs that add and modify temporary schedules share: consecutive days in a schedule frame, the strip
/// from which time frames are placed on them, and the advanced options of all those days.
class CTemporaryDaysEditor : public QObject
{
    Q_OBJECT

public:
    /// The dialog becomes its parent.
    CTemporaryDaysEditor(QWidget* dialog, CTimeFrameStrip* strip, HalvexGUIToolkit::ScheduleFrame* frame,
                         QAbstractButton* advancedButton);

    /// Periods already placed stay with their rows.
    void ShowDays(const QDate& first, const QDate& last);
    /// Shows one stored day with its periods and options.
    void Load(const TempArrangeParam& arrange);

    /// The schedule of every shown day for each of the persons.
    std::vector<TempArrangeParam> BuildTemporaryArrangeRecords(const std::vector<std::string>& staffIDs) const;

    /// Whether the shown days keep clear of the persons' temporary schedules on the day before and the day after.
    /// Tells the user when they do not.
    [[nodiscard]] bool CheckAdjacentDays(const std::vector<std::string>& staffIDs) const;

private:
    std::optional<QDate> FindAdjacentConflict(const std::vector<std::string>& staffIDs) const;
    void OnAdvancedBtnClicked();
    void OnSetTimePeriod();

    QWidget* const m_dialog;
    CTimeFrameStrip* const m_strip;
    HalvexGUIToolkit::ScheduleFrame& m_frame;
    QDate m_firstDay;
    TempAdvancedParam m_advancedSettings;
};

} // namespace Rollcall
