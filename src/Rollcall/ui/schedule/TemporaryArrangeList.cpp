/*
 * Shows the stored temporary schedules of one person as rows of a frame and opens the dialogs that
 * change them. OnReLoadTemporarySchedule is the centre: it rebuilds the frame and the map from row
 * to record together, and runs after a change of person, of dates or of the schedules. The frame
 * reports clicks by row number, and the handlers use the map to find the record behind the row.
 */
#include "ui/schedule/TemporaryArrangeList.h"

#include "logical/calculation/Recalculation.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TemporaryScheduling.h"
#include "ui/common/Fields.h"
#include "ui/common/Messages.h"
#include "ui/common/Waiting.h"
#include "ui/schedule/FramePeriods.h"
#include "ui/schedule/ModifyTemporaryArrangeDlg.h"
#include "ui/schedule/MonthRange.h"
#include "ui/schedule/TemporaryArrangeDlg.h"
#include "ui_TemporaryArrangeList.h"

namespace Rollcall {

using HalvexGUIToolkit::ScheduleFrame;

CTemporaryArrangeList::CTemporaryArrangeList(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_TemporaryArrangeList>())
{
    m_ui->setupUi(this);
    AppendColon({m_ui->label_tempDate1});
    m_ui->frame_tempShift->SetTimePopupDelBtnVisible(false);

    const QDate today = ToQDate(Today());
    // The dates are set before the signals are connected, so nothing is loaded until ShowPerson
    // names a person or the user changes a date.
    m_ui->dateEdit_tempBegin->setDate(QDate(today.year(), today.month(), 1));
    m_ui->dateEdit_tempEnd->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    for (QDateEdit* edit : {m_ui->dateEdit_tempBegin, m_ui->dateEdit_tempEnd}) {
        connect(edit, &QDateEdit::dateChanged, this, [this, edit] {
            KeepWithinMonth(m_ui->dateEdit_tempBegin, m_ui->dateEdit_tempEnd, edit);
            OnReLoadTemporarySchedule();
        });
    }

    using List = CTemporaryArrangeList;
    connect(m_ui->toolButton_tempAdd, &QAbstractButton::clicked, this, &List::OnAddTemporarySchedule);
    connect(m_ui->frame_tempShift, &ScheduleFrame::SignalModBtnClicked, this, &List::OnModTemporarySchedule);
    connect(m_ui->frame_tempShift, &ScheduleFrame::SignalDelBtnClicked, this, &List::OnDelTemporarySchedule);
}

CTemporaryArrangeList::~CTemporaryArrangeList() = default;

void CTemporaryArrangeList::ShowPerson(const std::string& staffID)
{
    m_staffID = staffID;
    OnReLoadTemporarySchedule();
}

void CTemporaryArrangeList::OnReLoadTemporarySchedule()
{
    ScheduleFrame& frame = *m_ui->frame_tempShift;
    frame.ClearTimePeriods();
    // The row numbers are assigned afresh below, so old entries would point to the wrong days.
    m_tempEntries.clear();

    // Every scheduled day is followed by a row for the end of its night, unless that day is scheduled itself.
    QMap<QDate, bool> rows;
    for (const auto& [date, arrange] : CTempArrangeManager::Instance()->GetTempArranges(m_staffID)) {
        const QDate day = ToQDate(date);
        // Limits the scheduled days only. A schedule on the last day of the range still gets its
        // following row, which lies one day beyond.
        if (day < m_ui->dateEdit_tempBegin->date() || day > m_ui->dateEdit_tempEnd->date())
            continue;
        rows[day] = true;
        // This is the day's row only if it is the latest date in the map so far, so the schedules
        // have to come in ascending order. With schedules on the 3rd, 4th and 7th the rows are 3,
        // 4, 5, 7 and 8, and the scheduled days get rows 0, 1 and 3. The 4th is first added as the
        // row after the 3rd and then turned into a scheduled day.
        const int row = rows.size() - 1;
        rows[day.addDays(1)] = false;
        m_tempEntries[row] = arrange;
        PlaceTimePeriods(frame, row, arrange.TimePeriodArrange);
    }
    frame.OnLoadTemporarySchedule(rows);
}

void CTemporaryArrangeList::OnAddTemporarySchedule()
{
    TemporaryArrangeDlg({m_staffID}, window()).exec();
    // Reloads however the dialog was closed; after a cancel this shows the same schedules again.
    OnReLoadTemporarySchedule();
}

void CTemporaryArrangeList::OnModTemporarySchedule(int index)
{
    // A row that only shows the end of a night has no entry, so a click on it does nothing.
    if (!m_tempEntries.contains(index))
        return;
    ModifyTemporaryArrangeDlg(m_tempEntries.at(index), window()).exec();
    OnReLoadTemporarySchedule();
}

void CTemporaryArrangeList::OnDelTemporarySchedule(int index)
{
    if (!m_tempEntries.contains(index) || !Confirm(tr("Delete this temporary shift schedule?"), window()))
        return;
    // Copied out, because the reload clears the map that holds the record.
    const TimeT day = m_tempEntries.at(index).ArrangeDate;
    const auto remove = [&] { return DeleteTemporaryDay(m_staffID, day); };
    // If the deletion does not succeed, the list is left as it is.
    if (SaveBehindWaitDialog(window(), remove, RecalculableDays({day})))
        OnReLoadTemporarySchedule();
}

} // namespace Rollcall
