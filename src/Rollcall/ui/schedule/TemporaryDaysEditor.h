#pragma once

#include "logical/schedule/TemporaryScheduling.h"
#include "ui/schedule/TempAdvancedParam.h"

#include <QDate>
#include <QObject>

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

    /// The schedule of every shown day, for each of the persons.
    TemporaryDays BuildTemporaryArrangeRecords(const std::vector<std::string>& staffIDs) const;

    /// Stores the days behind the wait dialog, together with the recalculation of the given ones. Tells the user of a
    /// failure, not of a refusal, which is the dialog's to tell.
    TemporaryOutcome Store(const TemporaryDays& days, const std::vector<TimeT>& recalculated) const;

private:
    void OnAdvancedBtnClicked();
    void OnSetTimePeriod();

    QWidget* const m_dialog;
    CTimeFrameStrip* const m_strip;
    HalvexGUIToolkit::ScheduleFrame& m_frame;
    QDate m_firstDay;
    TempAdvancedParam m_advancedSettings;
};

} // namespace Rollcall
