/*
 * Lets the user pick a range of dates, place time frames on its days and store them for all the
 * given persons. Each change of a date passes through OnResetShiftFrame, which corrects the range
 * before the frame shows it. Confirming builds the records from the frame, checks them, asks
 * before replacing existing ones, and only then stores them with the recalculation. The dialog
 * closes only after a successful store.
 */
#include "ui/schedule/TemporaryArrangeDlg.h"

#include "logical/calculation/Recalculation.h"
#include "ui/common/Fields.h"
#include "ui/common/Messages.h"
#include "ui/schedule/MonthRange.h"
#include "ui/schedule/Refusals.h"
#include "ui_TemporaryArrangeDlg.h"

#include <QKeyEvent>

namespace Rollcall {

namespace {

constexpr int MonthsBack = 1;

} // namespace

TemporaryArrangeDlg::TemporaryArrangeDlg(const std::vector<std::string>& staffIDs, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui_TemporaryArrangeDlg>()), m_staffIDs(staffIDs)
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(785, 590);
    SetTitle(tr("Add Temporary Arrange"));
    SetConfirmBtnText(tr("Add"));
    AppendColon({m_ui->label_arrangeDate});

    m_days = new CTemporaryDaysEditor(this, m_ui->widget_strip, m_ui->frame_shift, m_ui->toolButton_as);
    m_ui->frame_shift->AttachEditButtons(m_ui->toolButton_deleteSelected, m_ui->toolButton_clean);

    const QDate today = ToQDate(Today());
    // Shown directly, since the edits below get their first date before they are connected and so
    // trigger nothing.
    m_days->ShowDays(today, today);
    for (QDateEdit* edit : {m_ui->dateEdit_begin, m_ui->dateEdit_end}) {
        edit->setDate(today);
        connect(edit, &QDateEdit::dateChanged, this, [this, edit] { OnResetShiftFrame(edit); });
    }
    ReConnect(GetConfirmBtn(), this, &TemporaryArrangeDlg::OnConfirmBtnClicked);
}

TemporaryArrangeDlg::~TemporaryArrangeDlg() = default;

// Enter after typing a date shows the days. Confirming as well would store them unseen, as days off.
void TemporaryArrangeDlg::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter || !qobject_cast<QDateEdit*>(focusWidget()))
        CBaseDialogWithBottom::keyPressEvent(event);
}

void TemporaryArrangeDlg::OnResetShiftFrame(QDateEdit* changed)
{
    // The first day allowed is the day after the same date one month back: on 15 May it is 16
    // April. Where the earlier month is too short, addMonths takes its last day, so 31 March gives
    // 1 March.
    const QDate earliest = ToQDate(Today()).addMonths(-MonthsBack).addDays(1);
    if (changed->date() < earliest) {
        // Keeps the correction from calling this method again through dateChanged.
        const QSignalBlocker silence(changed);
        changed->setDate(earliest);
        const QString text = tr("Can not set temporary schedule %1 month ago, date is revised to %2.");
        ShowNotice(text.arg(MonthsBack).arg(earliest.toString(Qt::ISODate)), this);
    }
    KeepWithinMonth(m_ui->dateEdit_begin, m_ui->dateEdit_end, changed);
    // Both dates are read from the edits only now, after the correction above and KeepWithinMonth,
    // so the frame shows the range that confirming will use.
    m_days->ShowDays(m_ui->dateEdit_begin->date(), m_ui->dateEdit_end->date());
}

void TemporaryArrangeDlg::OnConfirmBtnClicked()
{
    // The records are built once, so the days that are checked, asked about and stored are the
    // same.
    const TemporaryDays days = m_days->BuildTemporaryArrangeRecords(m_staffIDs);
    if (const std::optional<TemporaryRefusal> refusal = CheckTemporaryDays(days))
        return ShowRefusal(*refusal);
    if (!ConfirmReplacing(days))
        return;

    // Covers the whole range in the edits, from which only the days that can be recalculated are
    // taken.
    const std::vector<TimeT> pastDays =
        RecalculableDaysOfRange(FromQDate(m_ui->dateEdit_begin->date()), FromQDate(m_ui->dateEdit_end->date()));
    const TemporaryOutcome outcome = m_days->Store(days, pastDays);
    // There are three results. A refusal is explained here, and a success is reported and closes
    // the dialog. With neither, the store has failed and m_days has already told the user, so the
    // dialog just stays open.
    if (outcome.Refusal) {
        ShowRefusal(*outcome.Refusal, outcome.PassedOver);
    } else if (outcome.Stored) {
        if (!outcome.PassedOver.empty())
            ShowNotice(PassedOverText(outcome.PassedOver), parentWidget());
        ShowNotice(tr("Add temporary shift successful."), parentWidget());
        accept();
    }
}

bool TemporaryArrangeDlg::ConfirmReplacing(const TemporaryDays& days)
{
    // The question is put only if something would be replaced; otherwise the answer is yes without
    // asking.
    return !ReplacesTemporaryDays(days) ||
           AskYesNo(tr("Conflict with the existed temporary schedule. The existed temporary schedule will be "
                       "overlapped. Continue?"),
                    this);
}

void TemporaryArrangeDlg::ShowRefusal(const TemporaryRefusal& refusal, const std::vector<PassedOverDay>& passedOver)
{
    ShowNotice(RefusalText(refusal, TemporaryForm::Add, passedOver), this);
}

} // namespace Rollcall
