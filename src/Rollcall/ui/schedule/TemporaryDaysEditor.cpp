/*
 * Keeps the days, their periods and the advanced options in step for the dialogs on temporary
 * schedules. The frame holds the placed periods by row, m_firstDay gives those rows their dates,
 * and m_advancedSettings applies to all of them. ShowDays must therefore have run before records
 * are built. Store then saves and recalculates as one task and sorts the result into stored,
 * refused or failed.
 */
#include "ui/schedule/TemporaryDaysEditor.h"

#include "logical/calculation/Recalculation.h"
#include "logical/database/DateHelpers.h"
#include "ui/common/Messages.h"
#include "ui/common/Waiting.h"
#include "ui/schedule/FramePeriods.h"
#include "ui/schedule/ShiftConfigDlg.h"
#include "ui/schedule/TempAdvancedDlg.h"
#include "ui/schedule/TimeFrameStrip.h"

namespace Rollcall {

CTemporaryDaysEditor::CTemporaryDaysEditor(QWidget* dialog, CTimeFrameStrip* strip,
                                           HalvexGUIToolkit::ScheduleFrame* frame, QAbstractButton* advancedButton)
    : QObject(dialog), m_dialog(dialog), m_strip(strip), m_frame(*frame)
{
    strip->AttachFrame(frame);
    connect(strip, &CTimeFrameStrip::SignalTimeFrameManageClicked, this, &CTemporaryDaysEditor::OnSetTimePeriod);
    connect(advancedButton, &QAbstractButton::clicked, this, &CTemporaryDaysEditor::OnAdvancedBtnClicked);
}

void CTemporaryDaysEditor::ShowDays(const QDate& first, const QDate& last)
{
    m_firstDay = first;
    m_frame.OnChangeDay(first, last);
    // Rows count from 0, so the day count is the index of the row after the last day: row 3 for
    // three days. It moves with the range and is set again each time.
    m_frame.SetOptionalRows({m_frame.GetDayCount()});
    m_frame.UpdateRowVisibility();
}

void CTemporaryDaysEditor::Load(const TempArrangeParam& arrange)
{
    const QDate day = ToQDate(arrange.ArrangeDate);
    // Placed before ShowDays, so that the visibility of the rows is worked out with the periods
    // already there.
    PlaceTimePeriods(m_frame, 0, arrange.TimePeriodArrange);
    ShowDays(day, day);
    CopyAdvancedFlags(arrange, m_advancedSettings);
    // CopyAdvancedFlags covers only the flags, and the record has another name for this list.
    m_advancedSettings.SmartPeriods = arrange.TimePeriodSmart;
}

TemporaryDays CTemporaryDaysEditor::BuildTemporaryArrangeRecords(const std::vector<std::string>& staffIDs) const
{
    TemporaryDays days{.StaffIDs = staffIDs};
    for (int row = 0; row < m_frame.GetDayCount(); ++row) {
        // Row n stands for the first day plus n: if the first day is the 10th, row 2 is the 12th.
        // A row without periods still gives a record, with an empty list.
        TempArrangeParam& day = days.Days.emplace_back(TempArrangeParam{
            .ArrangeDate = FromQDate(m_firstDay.addDays(row)),
            .TimePeriodArrange = GetPlacedPeriodIDs(m_frame, row),
            .TimePeriodSmart = m_advancedSettings.SmartPeriods,
        });
        CopyAdvancedFlags(m_advancedSettings, day);
    }
    return days;
}

TemporaryOutcome CTemporaryDaysEditor::Store(const TemporaryDays& days, const std::vector<TimeT>& recalculated) const
{
    TemporaryOutcome outcome;
    // The value that remains if the task ends before StoreAndRecalculate has returned a result.
    RecalcOutcome recalculation{.Result = RecalcOutcome::Status::NotSaved};
    const auto save = [&] {
        // Keeps the full outcome for the caller, above all a refusal, while StoreAndRecalculate
        // gets only whether the days were saved.
        const auto change = [&] { return (outcome = SaveTemporaryDays(days)).Stored; };
        recalculation = StoreAndRecalculate(change, recalculated);
        return recalculation.IsStored();
    };
    // Replaces the flag set by the save alone with the result of the whole task.
    outcome.Stored = RunBehindWaitDialog(m_dialog, save);
    if (!outcome.Refusal)
        ShowFailure(recalculation, m_dialog);
    return outcome;
}

void CTemporaryDaysEditor::OnAdvancedBtnClicked()
{
    // The dialog writes straight into the member, so the next records built carry the new options.
    TempAdvancedDlg(&m_advancedSettings, m_dialog).exec();
}

void CTemporaryDaysEditor::OnSetTimePeriod()
{
    ShiftConfigDlg settings(m_dialog);
    settings.SetCurrentTab(ShiftConfigDlg::TimeFrameTab);
    settings.exec();
    // The strip has followed the changes already; it starts again from the first time frame.
    m_strip->RefreshShiftFrame(0);
}

} // namespace Rollcall
