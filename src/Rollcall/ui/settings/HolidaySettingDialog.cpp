/*
 * Lets the user enter one holiday, made of a name and two dates, and checks it against the stored
 * holidays before the save. m_modified keeps the holiday as it was, or nothing when one is added,
 * and so decides the texts, the first content of the fields and what the check is given.
 */
#include "ui/settings/HolidaySettingDialog.h"

#include "Tryssel/Schema.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/config/SettingsRules.h"
#include "logical/database/DateHelpers.h"
#include "ui/common/Fields.h"
#include "ui_HolidaySettingDialog.h"

namespace Rollcall {

CHolidaySettingDialog::CHolidaySettingDialog(std::optional<HolidayConfigParam> modified, QWidget* parent)
    : CEntryDialog(parent), m_ui(std::make_unique<Ui_HolidaySettingDialog>()), m_modified(std::move(modified))
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(320, 230);
    SetPurpose(m_modified ? tr("Modify Holiday") : tr("Add Holiday"), m_modified.has_value());
    AppendColon({m_ui->labelName, m_ui->label_startDate, m_ui->label_stopDate});
    LimitLength(m_ui->m_pEditName, 1, Tryssel::Longest::Name);
    m_ui->m_pEditName->setFocus();
    if (m_modified) {
        m_ui->m_pEditName->setText(QString::fromStdString(m_modified->HolidayName));
        m_ui->pStartTime->setDate(ToQDate(m_modified->StartDate));
        m_ui->pEndTime->setDate(ToQDate(m_modified->EndDate));
    }
}

CHolidaySettingDialog::~CHolidaySettingDialog() = default;

HolidayConfigParam CHolidaySettingDialog::GetHoliday() const
{
    // Spaces around the name are dropped, so a name of spaces alone becomes empty. The values are
    // given by position: name, start, end.
    return {m_ui->m_pEditName->text().trimmed().toStdString(), FromQDate(m_ui->pStartTime->date()),
            FromQDate(m_ui->pEndTime->date())};
}

bool CHolidaySettingDialog::CheckInput()
{
    // Asked before the save, which may recalculate behind the wait dialog; the save asks again.
    const auto refusal =
        CheckHoliday(GetHoliday(), m_modified, CHolidayConfigManager::Instance()->GetAllHolidayConfigs());
    // ShowRefusal gives false for each fault, so the result is true only when no fault was found.
    return !refusal || ShowRefusal(*refusal);
}

bool CHolidaySettingDialog::ShowRefusal(HolidayFault refusal)
{
    switch (refusal) {
    case HolidayFault::NoName:
        return Refuse(m_ui->m_pEditName, tr("Holiday name cannot be empty."));
    case HolidayFault::NameTooLong:
        return RefuseLength(m_ui->m_pEditName, Tryssel::Longest::Name);
    case HolidayFault::StartsAfterEnd:
        return Refuse(m_ui->pStartTime, tr("Start date cannot be later than the end date."));
    case HolidayFault::StartsTooEarly: {
        const QString reason = m_modified ? tr("Can not modify holiday before recent %1 months.")
                                          : tr("Can not add holiday before recent %1 months.");
        return Refuse(m_ui->pStartTime, reason.arg(RecalculableMonths));
    }
    case HolidayFault::Overlaps:
        // An overlap can come from either date, but the hint needs one field and goes to the
        // start.
        return Refuse(m_ui->pStartTime, tr("The dates are repeated or overlapped."));
    case HolidayFault::TooMany: // told by the list, which has no room to add to
        break;
    }
    // TooMany gets here without a hint and still gives false, so the dialog stays open.
    return false;
}

} // namespace Rollcall
