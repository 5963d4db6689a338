/*
 * Moves the basic configuration between the configuration manager and the fields of the form.
 * ReloadConfig writes the stored record into the fields, ShownConfig builds a record from them,
 * and both the check for changes and the save rest on ShownConfig. The combo boxes carry the
 * stored numbers as item data, so they have to be filled before the first ReloadConfig.
 */
#include "ui/settings/BaseSettingWidget.h"

#include "HalvexGUIToolkit/FlowLayout.h"
#include "Tryssel/Schema.h"
#include "logical/config/AttendanceConfigManager.h"
#include "ui/common/Fields.h"
#include "ui_BaseSettingWidget.h"

#include <QColorDialog>

namespace Rollcall {

namespace {

using Form = Ui_BaseSettingWidget;

constexpr int LongestMonth = 31;

// ReloadConfig and ShownConfig both walk this table, so each day is shown and read back through
// the same pair. A day left out would be neither shown nor saved.
constexpr std::pair<QCheckBox * Form::*, bool BaseConfigParam::*> WeekEndBoxes[] = {
    {&Form::checkBox_mon, &BaseConfigParam::IsMonWeekEnd}, {&Form::checkBox_tues, &BaseConfigParam::IsTuesWeekEnd},
    {&Form::checkBox_wed, &BaseConfigParam::IsWedWeekEnd}, {&Form::checkBox_thur, &BaseConfigParam::IsThurWeekEnd},
    {&Form::checkBox_fri, &BaseConfigParam::IsFriWeekEnd}, {&Form::checkBox_sat, &BaseConfigParam::IsSatWeekEnd},
    {&Form::checkBox_sun, &BaseConfigParam::IsSunWeekEnd}};

/// A stored value that the box does not offer shows as its first choice.
void ShowChoice(QComboBox* box, int value)
{
    // findData gives -1 for an unknown value, which max turns into index 0. With 40 stored as the
    // first day of the month, the box shows 1, and ShownConfig then reads 1.
    box->setCurrentIndex(std::max(0, box->findData(value)));
}

void AddChoices(HalvexGUIToolkit::CComboBox* box, const QStringList& textsFromOne)
{
    // The number stored for a text is its place counted from 1, so Monday is 1 and Sunday is 7. As
    // it comes from count(), the month box can be filled with one day per call and still count on.
    for (const QString& text : textsFromOne)
        box->AddItem(text, text, box->count() + 1);
}

} // namespace

BaseSettingWidget::BaseSettingWidget(QWidget* parent) : CSettingsForm(parent), m_ui(std::make_unique<Form>())
{
    m_ui->setupUi(this);
    LetWeekdaysWrap();
    FillChoices();
    AppendColon({m_ui->label_company, m_ui->label_week, m_ui->label_month, m_ui->label_weekend, m_ui->label_color,
                 m_ui->label_sign, m_ui->label_authType});
    LimitLength(m_ui->lineEdit_companyname, 0, Tryssel::Longest::CompanyName);
    LimitLength(m_ui->lineEdit_sign, 0, Tryssel::Longest::WeekEndSign);
    // A virtual call in a constructor does not reach an override in a derived class; the qualified
    // name makes that plain.
    BaseSettingWidget::ReloadConfig();

    connect(m_ui->pushButton_save, &QPushButton::clicked, this, &BaseSettingWidget::SaveConfig);
    connect(m_ui->labelColorSelect, &HalvexGUIToolkit::CLabel::SignalMouseClicked, this,
            &BaseSettingWidget::OnSelectColor);
}

BaseSettingWidget::~BaseSettingWidget() = default;

void BaseSettingWidget::LetWeekdaysWrap()
{
    QWidget* days = m_ui->widget_2;
    const int spacing = days->layout()->spacing();
    // A widget takes a new layout only once the old one is gone. Deleting a layout leaves its
    // widgets alive as children of the container, so the check boxes can be handed to the new one.
    // The spacing is read beforehand, because it goes with the old layout.
    delete days->layout();
    auto* flow = new HalvexGUIToolkit::CFlowLayout(days, spacing, spacing / 2);
    for (QCheckBox* day : {m_ui->checkBox_mon, m_ui->checkBox_tues, m_ui->checkBox_wed, m_ui->checkBox_thur,
                           m_ui->checkBox_fri, m_ui->checkBox_sat, m_ui->checkBox_sun})
        flow->addWidget(day);
}

bool BaseSettingWidget::IsConfigChanged() const
{
    const BaseConfigParam shown = ShownConfig();
    BaseConfigParam stored = CAttendanceConfigManager::Instance()->GetBaseConfig();
    // ShownConfig does not fill ShiftAcross, so it is evened out here and never counts as a
    // change.
    stored.ShiftAcross = shown.ShiftAcross;
    // The shown color is masked in the same way, so only red, green and blue are compared: a
    // stored 0xFF102030 equals a shown 0x102030.
    stored.ReportColor &= RGB_MASK;
    return shown != stored;
}

bool BaseSettingWidget::SaveConfig()
{
    return ReportSave(CAttendanceConfigManager::Instance()->SetBaseConfig(ShownConfig()));
}

void BaseSettingWidget::ReloadConfig()
{
    const BaseConfigParam config = CAttendanceConfigManager::Instance()->GetBaseConfig();
    m_ui->lineEdit_companyname->setText(QString::fromStdString(config.CompanyName));
    ShowChoice(m_ui->comboBox_week, config.StartDateOfWeek);
    ShowChoice(m_ui->comboBox_month, config.StartDateOfMonth);
    // Unary * binds tighter than .*, so this takes the form out of the pointer first and then the
    // check box of the pair out of the form.
    for (const auto& [box, flag] : WeekEndBoxes)
        (*m_ui.*box)->setChecked(config.*flag);
    m_ui->labelColorSelect->SetColor(QColor::fromRgb(config.ReportColor));
    m_ui->lineEdit_sign->setText(QString::fromStdString(config.WeekEndSign));
    ShowChoice(m_ui->comboBox_AuthType, static_cast<int>(config.AuthType));
}

void BaseSettingWidget::OnSelectColor()
{
    QColorDialog dialog(this);
    // Changes only the color shown. It is stored with the other fields by SaveConfig, and
    // ReloadConfig drops it.
    if (dialog.exec() == QDialog::Accepted)
        m_ui->labelColorSelect->SetColor(dialog.selectedColor());
}

void BaseSettingWidget::FillChoices()
{
    AddChoices(m_ui->comboBox_week, {tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"),
                                     tr("Saturday"), tr("Sunday")});
    for (int day = 1; day <= LongestMonth; ++day)
        AddChoices(m_ui->comboBox_month, {QString::number(day)});

    // The item data is the number of the enum value and not the row, so the order here can change
    // without changing what is stored. The first entry is also the one ShowChoice falls back to.
    const std::pair<AuthType, QString> authTypes[] = {
        {AuthType::All, tr("All")},
        {AuthType::Card, tr("Card")},
        {AuthType::FingerPrint, tr("FingerPrint")},
        {AuthType::Face, tr("Face")},
        {AuthType::CardOrFingerPrint, tr("Card or FingerPrint")},
        {AuthType::CardOrFace, tr("Card or Face")},
        {AuthType::FingerPrintOrFace, tr("FingerPrint or Face")},
        {AuthType::CardOrFingerPrintOrFace, tr("Card or FingerPrint or Face")}};
    for (const auto& [type, text] : authTypes)
        m_ui->comboBox_AuthType->AddItem(text, text, static_cast<int>(type));
}

BaseConfigParam BaseSettingWidget::ShownConfig() const
{
    BaseConfigParam config{.CompanyName = m_ui->lineEdit_companyname->text().toStdString(),
                           .StartDateOfWeek = m_ui->comboBox_week->currentData().toInt(),
                           .StartDateOfMonth = m_ui->comboBox_month->currentData().toInt(),
                           .ReportColor = m_ui->labelColorSelect->GetColor().rgb() & RGB_MASK,
                           .WeekEndSign = m_ui->lineEdit_sign->text().toStdString(),
                           .AuthType = static_cast<AuthType>(m_ui->comboBox_AuthType->currentData().toInt())};
    for (const auto& [box, flag] : WeekEndBoxes)
        config.*flag = (*m_ui.*box)->isChecked();
    return config;
}

} // namespace Rollcall
