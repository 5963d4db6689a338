#include "ui/settings/AttendanceRuleWidget.h"

#include "logical/config/AttendanceConfigManager.h"
#include "ui/common/Fields.h"
#include "ui/common/Messages.h"
#include "ui_AttendanceRuleWidget.h"

namespace Rollcall {

namespace {

using Form = Ui_AttendanceRuleWidget;
using Rules = AttendanceRuleConfigParam;

constexpr int NoMinutes = 0;
constexpr int WholeDay = 1440;
constexpr int WorkingDay = 480;

struct MinuteField
{
    HalvexGUIToolkit::CValidateLineEdit* Form::*edit;
    int Rules::*minutes;
    int most = WholeDay;
};

constexpr MinuteField MinuteFields[] = {
    {&Form::lineEdit_leastWork, &Rules::LeastWorkMinutes},
    {&Form::lineEdit_lateMin, &Rules::LateMinutes, WorkingDay},
    {&Form::lineEdit_earlyMin, &Rules::LeaveEarlyMinutes, WorkingDay},
    {&Form::lineEdit_OnBefore, &Rules::BeforeCheckIn},
    {&Form::lineEdit_OnAfter, &Rules::AfterCheckIn},
    {&Form::lineEdit_OffBefore, &Rules::BeforeCheckOut},
    {&Form::lineEdit_OffAfter, &Rules::AfterCheckOut},
    {&Form::lineEdit_countLateMin, &Rules::CountLateMinutes},
    {&Form::lineEdit_countEarlyMin, &Rules::CountLeaveEarlyMinutes},
    {&Form::lineEdit_countOvertimeMin, &Rules::CountOvertimeMinutes},
    {&Form::lineEdit_overtimeMaxMin, &Rules::OvertimeMaxMinutes},
    {&Form::lineEdit_nonworkdaysOvertime, &Rules::NonworkdaysOvertime},
};

void EnableWhile(const QAbstractButton* driver, std::initializer_list<QWidget*> dependants)
{
    for (QWidget* dependant : dependants)
        dependant->setEnabled(driver->isChecked());
}

/// A disabled field may be empty, and is then stored as 0.
bool CheckFilled(std::initializer_list<QLineEdit*> fields)
{
    for (QLineEdit* field : fields) {
        if (field->isEnabled() && field->text().isEmpty()) {
            field->setFocus();
            ShowHint(field, AttendanceRuleWidget::tr("Input cannot be empty."));
            return false;
        }
    }
    return true;
}

} // namespace

AttendanceRuleWidget::AttendanceRuleWidget(QWidget* parent) : CSettingsForm(parent), m_ui(std::make_unique<Form>())
{
    m_ui->setupUi(this);
    m_ui->widget_3->hide();
    for (const MinuteField& field : MinuteFields)
        LimitToDigits(*m_ui.*field.edit, NoMinutes, field.most);
    AttendanceRuleWidget::ReloadConfig();

    connect(m_ui->pushButton_save, &QPushButton::clicked, this, &AttendanceRuleWidget::SaveConfig);
    for (const QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &AttendanceRuleWidget::OnStatusChanged);
}

AttendanceRuleWidget::~AttendanceRuleWidget() = default;

bool AttendanceRuleWidget::IsConfigChanged() const
{
    return ShownRules() != CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
}

bool AttendanceRuleWidget::SaveConfig()
{
    return CheckInput() && ReportSave(CAttendanceConfigManager::Instance()->SetAttendanceRuleConfig(ShownRules()));
}

void AttendanceRuleWidget::ReloadConfig()
{
    const Rules rules = CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
    for (const MinuteField& field : MinuteFields)
        (*m_ui.*field.edit)->setText(QString::number(rules.*field.minutes));
    (rules.NoCheckInIsAbsent ? m_ui->radioButton_onAbsent : m_ui->radioButton_late)->setChecked(true);
    (rules.NoCheckOutIsAbsent ? m_ui->radioButton_offAbsent : m_ui->radioButton_leaveEarly)->setChecked(true);
    m_ui->checkBox_mustIn->setChecked(rules.MustCheckIn);
    m_ui->checkBox_mustOut->setChecked(rules.MustCheckOut);
    m_ui->checkBox_nonworkdays->setChecked(rules.NonworkdaysCountOvertime);
    OnStatusChanged();
}

void AttendanceRuleWidget::OnStatusChanged()
{
    const Form& ui = *m_ui;
    EnableWhile(ui.radioButton_late, {ui.lineEdit_lateMin, ui.label_clt});
    EnableWhile(ui.radioButton_leaveEarly, {ui.lineEdit_earlyMin, ui.label_cle});
    EnableWhile(ui.checkBox_mustIn, {ui.lineEdit_OnBefore, ui.lineEdit_OnAfter, ui.lineEdit_countLateMin, ui.label_in_1,
                                     ui.label_in_2, ui.label_in_3, ui.label_in_4, ui.label_in_5, ui.label_in_6,
                                     ui.label_in_7, ui.label_in_8, ui.label_in_9});
    EnableWhile(ui.checkBox_mustOut, {ui.lineEdit_OffBefore, ui.lineEdit_OffAfter, ui.lineEdit_countEarlyMin,
                                      ui.label_out_1, ui.label_out_2, ui.label_out_3, ui.label_out_4, ui.label_out_5,
                                      ui.label_out_6, ui.label_out_7, ui.label_out_8, ui.label_out_9});
    EnableWhile(ui.checkBox_nonworkdays,
                {ui.lineEdit_nonworkdaysOvertime, ui.label_nw_1, ui.label_nw_2, ui.label_nw_3});
}

bool AttendanceRuleWidget::CheckInput()
{
    const Form& ui = *m_ui;
    const Rules rules = ShownRules();
    return CheckRanges() &&
           CheckFilled({ui.lineEdit_lateMin, ui.lineEdit_earlyMin, ui.lineEdit_OnBefore, ui.lineEdit_OnAfter,
                        ui.lineEdit_countLateMin}) &&
           CheckWithinWindow(rules.MustCheckIn, rules.CountLateMinutes, rules.AfterCheckIn,
                             tr("Save failed, count late time should within the limits of check in minutes.")) &&
           CheckFilled({ui.lineEdit_OffBefore, ui.lineEdit_OffAfter, ui.lineEdit_countEarlyMin}) &&
           CheckWithinWindow(
               rules.MustCheckOut, rules.CountLeaveEarlyMinutes, rules.BeforeCheckOut,
               tr("Save failed, count leave early time should within the limits of check out minutes.")) &&
           CheckFilled({ui.lineEdit_countOvertimeMin, ui.lineEdit_overtimeMaxMin, ui.lineEdit_nonworkdaysOvertime});
}

bool AttendanceRuleWidget::CheckRanges()
{
    // A number stored past its range stays as it is: the hidden least work time could never be put right here.
    const Rules stored = CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
    for (const MinuteField& field : MinuteFields) {
        QLineEdit* edit = *m_ui.*field.edit;
        bool isNumber = false;
        const int minutes = edit->text().toInt(&isNumber);
        const bool isStored = isNumber && minutes == stored.*field.minutes;
        if (!edit->text().isEmpty() && (!isNumber || minutes > field.most) && !isStored) {
            edit->setFocus();
            edit->selectAll();
            ShowNotice(tr("Save failed, %1 minutes should be within the range %2 to %3.")
                           .arg(edit->text())
                           .arg(NoMinutes)
                           .arg(field.most),
                       this);
            return false;
        }
    }
    return true;
}

bool AttendanceRuleWidget::CheckWithinWindow(bool required, int threshold, int window, const QString& complaint)
{
    const bool valid = !required || threshold <= window;
    if (!valid)
        ShowNotice(complaint, this);
    return valid;
}

Rules AttendanceRuleWidget::ShownRules() const
{
    Rules rules{.NoCheckInIsAbsent = m_ui->radioButton_onAbsent->isChecked(),
                .NoCheckOutIsAbsent = m_ui->radioButton_offAbsent->isChecked(),
                .MustCheckIn = m_ui->checkBox_mustIn->isChecked(),
                .MustCheckOut = m_ui->checkBox_mustOut->isChecked(),
                .NonworkdaysCountOvertime = m_ui->checkBox_nonworkdays->isChecked()};
    for (const MinuteField& field : MinuteFields)
        rules.*field.minutes = (*m_ui.*field.edit)->text().toInt();
    return rules;
}

} // namespace Rollcall
