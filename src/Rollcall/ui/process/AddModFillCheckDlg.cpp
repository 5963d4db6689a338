/*
 * Turns the ticked boxes, their times and a remark into fill check records, either new ones or the
 * changed one of m_stored. TickedTypes and TimeEditOf link a type to its box and its time field,
 * and both the checks and the result go through them. On confirming, the times are checked first,
 * then repeats, then the persons, and the first failure keeps the dialog open.
 */
#include "ui/process/AddModFillCheckDlg.h"

#include "Tryssel/Schema.h"
#include "ui/common/Fields.h"
#include "ui/process/RecordChecks.h"
#include "ui_AddModFillCheckDlg.h"

namespace Rollcall {

namespace {

constexpr QSize DialogSize(450, 320);

} // namespace

AddModFillCheckDlg::AddModFillCheckDlg(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui_AddModFillCheckDlg>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(DialogSize);
    AppendColon(
        {m_ui->m_pLabelType, m_ui->m_pLabelInTime, m_ui->m_pLabelOutTime, m_ui->m_pLabelPerson, m_ui->m_pLabelRemark});
    LimitLength(m_ui->textEdit, Tryssel::Longest::Remark);
    // A time typed as far as its minutes keeps no seconds of the clock, which could make a check-in at the limit late.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    // At 08:30:47 both fields start at 08:30:00.
    for (QDateTimeEdit* edit : {m_ui->dateTimeEdit_begin, m_ui->dateTimeEdit_end})
        edit->setDateTime(now.addSecs(-now.time().second()));

    ReConnect(GetConfirmBtn(), this, &AddModFillCheckDlg::OnOKBtnClicked);
    connect(m_ui->checkBox_in, &QCheckBox::toggled, m_ui->dateTimeEdit_begin, &QWidget::setEnabled);
    connect(m_ui->checkBox_out, &QCheckBox::toggled, m_ui->dateTimeEdit_end, &QWidget::setEnabled);
}

AddModFillCheckDlg::~AddModFillCheckDlg() = default;

void AddModFillCheckDlg::SetFillCheckInfo(const FillCheckRecord& stored)
{
    m_stored = stored;
    // A type other than CheckIn ticks the check-out box, so exactly one box is ticked. Disabling
    // both then fixes the type, and GetFillCheckInfo returns one record.
    m_ui->checkBox_in->setChecked(stored.FillCheckType == FillCheckType::CheckIn);
    m_ui->checkBox_out->setChecked(stored.FillCheckType != FillCheckType::CheckIn);
    m_ui->checkBox_in->setEnabled(false);
    m_ui->checkBox_out->setEnabled(false);
    // Both fields take the stored time, but only the one of the ticked type is read back.
    for (QDateTimeEdit* edit : {m_ui->dateTimeEdit_begin, m_ui->dateTimeEdit_end})
        edit->setDateTime(QDateTime::fromSecsSinceEpoch(stored.FillCheckDateTime));
    m_ui->lineEdit->FixPerson(stored.PersonGUID);
    m_ui->textEdit->setPlainText(QString::fromStdString(stored.Remark));
}

std::vector<FillCheckRecord> AddModFillCheckDlg::GetFillCheckInfo() const
{
    std::vector<FillCheckRecord> records;
    for (const FillCheckType type : TickedTypes()) {
        // A changed record keeps the fields that are not set below, such as its person. New ones
        // get their persons from RecordsForPersons: two ticked types and three persons make six
        // records.
        FillCheckRecord& record = records.emplace_back(m_stored.value_or(FillCheckRecord()));
        record.FillCheckType = type;
        record.FillCheckDateTime = TimeIn(TimeEditOf(type));
        record.Remark = m_ui->textEdit->toPlainText().toStdString();
    }
    return m_stored ? records : RecordsForPersons(m_ui->lineEdit->GetPersonIDs(), records);
}

void AddModFillCheckDlg::OnOKBtnClicked()
{
    const std::vector<FillCheckType> types = TickedTypes();
    if (types.empty()) {
        ShowHint(m_ui->checkBox_in, tr("Please select at least one type of fill check."));
        return;
    }
    // With only one box ticked both are the same time, so last < first is false and repeats are
    // sought.
    const TimeT first = TimeIn(TimeEditOf(types.front()));
    const TimeT last = TimeIn(TimeEditOf(types.back()));
    // Repeats are sought from the check-in to the check-out, which is no time at all when the check-out comes first.
    if (CheckTimes(first, last) && (last < first || CheckExisting()) && CheckPersonsChosen(m_ui->lineEdit))
        accept();
}

std::vector<FillCheckType> AddModFillCheckDlg::TickedTypes() const
{
    // The check-in must come before the check-out, for OnOKBtnClicked takes the front as the start
    // and the back as the end.
    std::vector<FillCheckType> types;
    if (m_ui->checkBox_in->isChecked())
        types.push_back(FillCheckType::CheckIn);
    if (m_ui->checkBox_out->isChecked())
        types.push_back(FillCheckType::CheckOut);
    return types;
}

QDateTimeEdit* AddModFillCheckDlg::TimeEditOf(FillCheckType type) const
{
    return type == FillCheckType::CheckIn ? m_ui->dateTimeEdit_begin : m_ui->dateTimeEdit_end;
}

bool AddModFillCheckDlg::CheckTimes(TimeT first, TimeT last)
{
    const QString tooOld = m_stored ? tr("Can not modify fill check record before recent %1 months.")
                                    : tr("Can not add fill check record before recent %1 months.");
    return CheckInWindow(first, m_ui->dateTimeEdit_begin, tooOld) &&
           CheckInWindow(last, m_ui->dateTimeEdit_end, tooOld);
}

bool AddModFillCheckDlg::CheckExisting()
{
    // Without this, a change of the remark alone would find the stored record as its own repeat.
    const auto isBeingModified = [this](const FillCheckRecord& record) {
        return m_stored && KeyOf(record) == KeyOf(*m_stored);
    };
    return CheckNoRepeat(GetFillCheckInfo(), isBeingModified,
                         [this](const FillCheckRecord& repeat) { return TimeEditOf(repeat.FillCheckType); });
}

} // namespace Rollcall
