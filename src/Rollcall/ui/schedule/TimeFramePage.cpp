/*
 * Shows one time period record in a form and reads it back. BindControls fills tables that pair
 * controls with record members, and LoadTimePeriodToForm and CollectTimePeriodFromForm walk the
 * same tables in opposite directions. Collecting starts from the record loaded last, so members
 * without a control survive the round trip. Check boxes enable or disable their groups of fields
 * through OnRefreshUI, without affecting what is collected.
 */
#include "ui/schedule/TimeFramePage.h"

#include "HalvexGUIToolkit/TextConversion.h"
#include "logical/database/DateHelpers.h"
#include "ui/common/Fields.h"
#include "ui/schedule/Refusals.h"
#include "ui_TimeFramePage.h"

#include <QRegExpValidator>

namespace Rollcall {

namespace {

// Significant digits, not decimals: 1.25 is shown in full. Rounding to three also hides the noise
// of a float, so 1.1 does not appear as 1.10000002.
constexpr int TimeRateDigits = 3;

/// A number too large for its member stays too large for its range.
std::uint16_t ReadMinutes(const QLineEdit& edit)
{
    // An empty field gives 0, 70000 is cut to 65535, and 99999999999, which does not fit a uint,
    // fails to convert and gives 65535 as well. A plain cast would wrap 70000 to 4464, which could
    // pass for a valid number.
    bool isNumber = false;
    const uint minutes = edit.text().toUInt(&isNumber);
    if (!isNumber)
        return edit.text().isEmpty() ? 0 : std::numeric_limits<std::uint16_t>::max();
    return std::min<uint>(minutes, std::numeric_limits<std::uint16_t>::max());
}

} // namespace

CTimeFramePage::CTimeFramePage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TimeFramePage>())
{
    m_ui->setupUi(this);
    AppendColon({m_ui->label_tfName, m_ui->label_onDuty, m_ui->label_offDuty, m_ui->label_leastWork, m_ui->label_rt1_1,
                 m_ui->label_rt2_1, m_ui->label_rt3_1, m_ui->label_timeRate, m_ui->label_timeUnit});
    for (QLabel* label : {m_ui->label_on_7, m_ui->label_off_7})
        label->setText(label->text() + ',');

    // The tables come first: LimitInput walks m_fields, and the loop below connects the boxes in
    // m_flags.
    BindControls();
    LimitInput();
    for (const auto& [box, member] : m_flags)
        connect(box, &QCheckBox::stateChanged, this, &CTimeFramePage::OnRefreshUI);
    // stateChanged reports only changes, so the initial state has to be applied by hand.
    OnRefreshUI();
}

CTimeFramePage::~CTimeFramePage() = default;

void CTimeFramePage::LoadTimePeriodToForm(const TimePeriodParam& period)
{
    // Keeps what the form has no control for, such as the ID, for the next collection.
    m_loaded = period;
    m_ui->lineEdit_timeFrameName->setText(HalvexGUIToolkit::ConvertToUnicode(period.Name));
    m_ui->lineEdit_timeFrameName->setCursorPosition(0);
    m_ui->lineEdit_timeRate->setText(QString::number(period.TimeRate, 'g', TimeRateDigits));
    for (const auto& [edit, member] : m_minutes)
        edit->setText(QString::number(period.*member));
    for (const auto& [edit, member] : m_times)
        edit->setTime(ToQTime(period.*member));
    for (const auto& [box, member] : m_flags)
        box->setChecked(period.*member);
}

TimeFrameInput CTimeFramePage::CollectTimePeriodFromForm()
{
    TimeFrameInput input{.Period = m_loaded};
    input.Period.Name = HalvexGUIToolkit::ConvertFromUnicode(TrimText(m_ui->lineEdit_timeFrameName));
    // Text that is no number, such as an empty field or a lone point, is read as 0.
    input.Period.TimeRate = m_ui->lineEdit_timeRate->text().toFloat();
    for (const auto& [edit, member] : m_minutes)
        input.Period.*member = ReadMinutes(*edit);
    for (const auto& [edit, member] : m_times) {
        // Takes in what the user has typed but not yet committed, so that time() matches the
        // visible text.
        edit->interpretText();
        input.Period.*member = FromQTime(edit->time());
    }
    for (const auto& [box, member] : m_flags)
        input.Period.*member = box->isChecked();
    // An empty number field has already been read as 0, so its emptiness must be reported
    // separately. The name was trimmed above, so one made of spaces counts as empty.
    for (const auto& [field, edit] : m_fields) {
        if (edit->text().isEmpty())
            input.EmptyFields.insert(field);
    }
    return input;
}

QLineEdit* CTimeFramePage::GetField(FormField field) const
{
    return m_fields.contains(field) ? m_fields.at(field) : nullptr;
}

void CTimeFramePage::BindControls()
{
    m_fields = {{FormField::Name, m_ui->lineEdit_timeFrameName},  {FormField::LeastWork, m_ui->lineEdit_least},
                {FormField::BeforeOn, m_ui->lineEdit_beforeOn},   {FormField::AfterOn, m_ui->lineEdit_afterOn},
                {FormField::CountLate, m_ui->lineEdit_countLate}, {FormField::BeforeOff, m_ui->lineEdit_beforeOff},
                {FormField::AfterOff, m_ui->lineEdit_afterOff},   {FormField::CountEarly, m_ui->lineEdit_countEarly},
                {FormField::TimeRate, m_ui->lineEdit_timeRate},   {FormField::TimeUnit, m_ui->lineEdit_timeUnit}};
    // A field for minutes needs a row here and one in m_fields: this one moves its value, the
    // other gives it a range and the check for emptiness.
    m_minutes = {{m_ui->lineEdit_least, &TimePeriodParam::LeastOnMinutes},
                 {m_ui->lineEdit_beforeOn, &TimePeriodParam::BeginSignInTime},
                 {m_ui->lineEdit_afterOn, &TimePeriodParam::EndSignInTime},
                 {m_ui->lineEdit_beforeOff, &TimePeriodParam::BeginSignOutTime},
                 {m_ui->lineEdit_afterOff, &TimePeriodParam::EndSignOutTime},
                 {m_ui->lineEdit_countLate, &TimePeriodParam::LateTime},
                 {m_ui->lineEdit_countEarly, &TimePeriodParam::LeaveEarlyTime},
                 {m_ui->lineEdit_timeUnit, &TimePeriodParam::RoundingUnit}};
    m_times = {{m_ui->timeEdit_onDuty, &TimePeriodParam::OnTime},
               {m_ui->timeEdit_offDuty, &TimePeriodParam::OffTime},
               {m_ui->timeEdit_restBegin_1, &TimePeriodParam::BeginNoSalaryPeriod1},
               {m_ui->timeEdit_restEnd_1, &TimePeriodParam::EndNoSalaryPeriod1},
               {m_ui->timeEdit_restBegin_2, &TimePeriodParam::BeginNoSalaryPeriod2},
               {m_ui->timeEdit_restEnd_2, &TimePeriodParam::EndNoSalaryPeriod2},
               {m_ui->timeEdit_restBegin_3, &TimePeriodParam::BeginNoSalaryPeriod3},
               {m_ui->timeEdit_restEnd_3, &TimePeriodParam::EndNoSalaryPeriod3}};
    m_flags = {{m_ui->checkBox_mustIn, &TimePeriodParam::MustSignIn},
               {m_ui->checkBox_mustOut, &TimePeriodParam::MustSignOut},
               {m_ui->checkBox_rest, &TimePeriodParam::NoSalaryPeriodValid},
               {m_ui->checkBox_hour, &TimePeriodParam::EnableHourlyPay}};
}

void CTimeFramePage::LimitInput()
{
    LimitLength(m_ui->lineEdit_timeFrameName, 1, MaxNameLength);
    // What is typed past its range stays, for the save to refuse.
    for (const auto& [field, edit] : m_fields) {
        // The name has no number range and the time rate takes decimals, so both are left out. Any
        // other entry of m_fields must have a range, since the result of RangeOf is dereferenced.
        if (field != FormField::Name && field != FormField::TimeRate)
            LimitToDigits(edit, RangeOf(field)->Least, RangeOf(field)->Most);
    }
    // Lets through 2, 1.25 and .5, but blocks a third decimal, a sign or a comma as it is typed.
    m_ui->lineEdit_timeRate->setValidator(new QRegExpValidator(QRegExp("[0-9]*([.][0-9]{0,2})?"), this));
    m_ui->lineEdit_timeRate->setToolTip(tr("range %1 to %2")
                                            .arg(RangeBound(FormField::TimeRate, &NumberRange::Least),
                                                 RangeBound(FormField::TimeRate, &NumberRange::Most)));
}

void CTimeFramePage::OnRefreshUI()
{
    m_ui->widget_onWindow->setEnabled(m_ui->checkBox_mustIn->isChecked());
    m_ui->widget_countLate->setEnabled(m_ui->checkBox_mustIn->isChecked());
    m_ui->widget_offWindow->setEnabled(m_ui->checkBox_mustOut->isChecked());
    m_ui->widget_countEarly->setEnabled(m_ui->checkBox_mustOut->isChecked());
    m_ui->widget_restTime->setEnabled(m_ui->checkBox_rest->isChecked());
    m_ui->widget_hourlyPay->setEnabled(m_ui->checkBox_hour->isChecked());
}

} // namespace Rollcall
