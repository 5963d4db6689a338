/*
 * Edits the attendance rules in a settings page. ReloadConfig shows the stored rules, ShownRules
 * reads the page back into a record, and IsConfigChanged compares that record with the stored one.
 * SaveConfig first runs CheckInput, which reports the first problem it meets, and then hands the
 * record to the store, which can still refuse it. The table MinuteFields ties number fields to
 * record members and serves loading, reading, limiting and error messages alike.
 */
#include "ui/settings/AttendanceRuleWidget.h"

#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/SettingsStore.h"
#include "ui/common/Fields.h"
#include "ui/common/Messages.h"
#include "ui_AttendanceRuleWidget.h"

#include <algorithm>

namespace Rollcall {

namespace {

using Form = Ui_AttendanceRuleWidget;
using Rules = AttendanceRuleConfigParam;

constexpr int NoMinutes = 0;

// Holds pointers to members rather than to widgets, so that one constant table exists before any
// form does and works for whichever form and record it is applied to.
struct MinuteField
{
    HalvexGUIToolkit::CValidateLineEdit* Form::*edit;
    int Rules::*minutes;
};

/// The field that shows each number of minutes; the store's list of them gives the order in which they are checked.
constexpr MinuteField MinuteFields[] = {
    {&Form::lineEdit_leastWork, &Rules::LeastWorkMinutes},
    {&Form::lineEdit_lateMin, &Rules::LateMinutes},
    {&Form::lineEdit_earlyMin, &Rules::LeaveEarlyMinutes},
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

// The member must have a row in MinuteFields, because the search result is dereferenced. A member
// added to the store's list therefore needs a row in the table too.
HalvexGUIToolkit::CValidateLineEdit* EditOf(const Form& form, int Rules::*minutes)
{
    return form.*std::ranges::find(MinuteFields, minutes, &MinuteField::minutes)->edit;
}

void EnableWhile(const QAbstractButton* driver, std::initializer_list<QWidget*> dependants)
{
    for (QWidget* dependant : dependants)
        dependant->setEnabled(driver->isChecked());
}

/// A disabled field may be empty, and is then stored as 0.
bool CheckFilled(std::initializer_list<QLineEdit*> fields)
{
    // Stops at the first empty field, so that only one hint is shown and the focus stays there.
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
        LimitToDigits(*m_ui.*field.edit, NoMinutes, MostMinutes(field.minutes));
    // Loading comes before the connections, so the buttons set here do not each run
    // OnStatusChanged; ReloadConfig calls it once at its end.
    AttendanceRuleWidget::ReloadConfig();

    connect(m_ui->pushButton_save, &QPushButton::clicked, this, &AttendanceRuleWidget::SaveConfig);
    // A button that is not checkable does not emit toggled, so the search need not tell the kinds
    // of button apart.
    for (const QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &AttendanceRuleWidget::OnStatusChanged);
}

AttendanceRuleWidget::~AttendanceRuleWidget() = default;

bool AttendanceRuleWidget::IsConfigChanged() const
{
    // An empty number field reads as 0 here, so clearing a field that holds 0 does not count as a
    // change.
    return ShownRules() != CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
}

bool AttendanceRuleWidget::SaveConfig()
{
    if (!CheckInput())
        return false;
    const RulesOutcome outcome = SaveAttendanceRules(ShownRules());
    if (outcome.Refusal) {
        ShowRefusal(*outcome.Refusal);
        return false;
    }
    return ReportSave(outcome.Stored);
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
    // Needed even once the signals are connected: toggled is not emitted for a button whose state
    // stays the same.
    OnStatusChanged();
}

void AttendanceRuleWidget::OnStatusChanged()
{
    // Only enables and disables: a disabled field keeps its number, which ShownRules still reads.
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
    // The store checks the rules again as it saves; here they are told in the order of the page's fields.
    // A number stored past its range stays as it is: the hidden least work time could never be put right here.
    const std::optional<RulesRefusal> refusal =
        CheckAttendanceRules(ShownRules(), CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig());
    // The chain stops at the first failure, so one save shows one message. Fields are tested for
    // emptiness before the rule on them, since an empty one reads as 0 and would be judged by a
    // number nobody typed. The ranges go first and skip empty fields.
    return CheckRanges(refusal) &&
           CheckFilled({ui.lineEdit_lateMin, ui.lineEdit_earlyMin, ui.lineEdit_OnBefore, ui.lineEdit_OnAfter,
                        ui.lineEdit_countLateMin}) &&
           PassesRule(refusal, RulesFault::LateBeyondCheckIn) &&
           CheckFilled({ui.lineEdit_OffBefore, ui.lineEdit_OffAfter, ui.lineEdit_countEarlyMin}) &&
           PassesRule(refusal, RulesFault::EarlyBeyondCheckOut) &&
           CheckFilled({ui.lineEdit_countOvertimeMin, ui.lineEdit_overtimeMaxMin, ui.lineEdit_nonworkdaysOvertime});
}

bool AttendanceRuleWidget::CheckRanges(const std::optional<RulesRefusal>& refusal)
{
    for (int Rules::*minutes : RulesMinutes()) {
        const QString text = EditOf(*m_ui, minutes)->text();
        bool isNumber = false;
        text.toInt(&isNumber);
        const RulesRefusal outOfRange{RulesFault::MinutesOutOfRange, minutes};
        // An empty field is left to CheckFilled. A number such as 99999999999 does not fit an int
        // and reaches CheckAttendanceRules as 0, the lower bound, so the failed conversion has to
        // be tested here; the refusal can only speak for numbers that could be read.
        if (!text.isEmpty() && (!isNumber || refusal == outOfRange)) {
            ShowRefusal(outOfRange);
            return false;
        }
    }
    return true;
}

bool AttendanceRuleWidget::PassesRule(const std::optional<RulesRefusal>& refusal, RulesFault rule)
{
    // A refusal for another rule passes too: EarlyBeyondCheckOut gets through the test for
    // LateBeyondCheckIn and is shown at its own place in the chain, after the check-out fields
    // have been found filled.
    if (refusal != rule)
        return true;
    ShowRefusal(*refusal);
    return false;
}

void AttendanceRuleWidget::ShowRefusal(const RulesRefusal& refusal)
{
    switch (refusal.Rule) {
    case RulesFault::MinutesOutOfRange: {
        // The field is found from the refused member, because a refusal can also come straight
        // from the store in SaveConfig.
        QLineEdit* edit = EditOf(*m_ui, refusal.Minutes);
        edit->setFocus();
        edit->selectAll();
        // Quotes the text as typed, since the record holds 0 for a number beyond int.
        return ShowNotice(tr("Save failed, %1 minutes should be within the range %2 to %3.")
                              .arg(edit->text())
                              .arg(NoMinutes)
                              .arg(MostMinutes(refusal.Minutes)),
                          this);
    }
    case RulesFault::LateBeyondCheckIn:
        return ShowNotice(tr("Save failed, count late time should within the limits of check in minutes."), this);
    case RulesFault::EarlyBeyondCheckOut:
        return ShowNotice(tr("Save failed, count leave early time should within the limits of check out minutes."),
                          this);
    }
}

Rules AttendanceRuleWidget::ShownRules() const
{
    Rules rules{.NoCheckInIsAbsent = m_ui->radioButton_onAbsent->isChecked(),
                .NoCheckOutIsAbsent = m_ui->radioButton_offAbsent->isChecked(),
                .MustCheckIn = m_ui->checkBox_mustIn->isChecked(),
                .MustCheckOut = m_ui->checkBox_mustOut->isChecked(),
                .NonworkdaysCountOvertime = m_ui->checkBox_nonworkdays->isChecked()};
    // toInt gives 0 for an empty or oversized text, so SaveConfig uses the result only after
    // CheckInput has passed. Disabled fields are read as well, so their numbers survive a save.
    for (const MinuteField& field : MinuteFields)
        rules.*field.minutes = (*m_ui.*field.edit)->text().toInt();
    return rules;
}

} // namespace Rollcall
