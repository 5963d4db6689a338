/*
 * Takes in leave for several persons or the change of one stored record, and accepts only input
 * that passes its checks. An empty m_stored means new records; SetAbsenceInfo fills it and so
 * switches the texts, the overlap check and the result over to a change. The main type box drives
 * the sub type box through OnCurrentIndexChanged, which reads m_types by the row of the main box.
 * GetAbsenceInfo builds the records from the fields, both for the overlap check and for the
 * caller.
 */
#include "ui/process/AbsenceRequestDlg.h"

#include "Tryssel/Schema.h"
#include "logical/config/VacateTypeManager.h"
#include "logical/database/DateHelpers.h"
#include "ui/common/Fields.h"
#include "ui/process/RecordChecks.h"
#include "ui_AbsenceRequestDlg.h"

namespace Rollcall {

namespace {

constexpr QSize DialogSize(500, 320);

/// A type that is no longer configured stays as it is stored.
void FixTo(QComboBox* box, const QString& text)
{
    box->clear();
    box->addItem(text);
    box->setEnabled(false);
}

} // namespace

CAbsenceRequestDlg::CAbsenceRequestDlg(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui_AbsenceRequestDlg>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(DialogSize);
    AppendColon({m_ui->m_pLabelType, m_ui->m_pLabelTime, m_ui->m_pLabelProposer, m_ui->m_pLabelNotes});
    LimitLength(m_ui->m_pEditNotes, Tryssel::Longest::Remark);
    m_ui->pStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(Today()));
    m_ui->pEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(EndOfDay(Today())));

    ReConnect(GetConfirmBtn(), this, &CAbsenceRequestDlg::OnOKBtnClicked);
    connect(m_ui->m_pCmbMainType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAbsenceRequestDlg::OnCurrentIndexChanged);
    // Comes after the connection: the first item added to the empty box makes row 0 current, and
    // that signal fills the sub types.
    FillMainTypes();
}

CAbsenceRequestDlg::~CAbsenceRequestDlg() = default;

void CAbsenceRequestDlg::SetAbsenceInfo(const VacateInfoRecord& stored)
{
    m_stored = stored;
    ShowTypes(QString::fromStdString(stored.VacateType), QString::fromStdString(stored.VacateCause));
    m_ui->m_pEditProposer->FixPerson(stored.PersonGUID);
    m_ui->m_pEditNotes->setPlainText(QString::fromStdString(stored.Remark));
    m_ui->pStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(stored.StartTime));
    m_ui->pEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(stored.EndTime));
}

std::vector<VacateInfoRecord> CAbsenceRequestDlg::GetAbsenceInfo() const
{
    // Starting from the stored record keeps the fields that the dialog does not edit, its person
    // among them.
    VacateInfoRecord record = m_stored.value_or(VacateInfoRecord());
    record.VacateType = m_ui->m_pCmbMainType->currentText().toStdString();
    record.VacateCause = m_ui->m_pCmbSubType->currentText().toStdString();
    record.StartTime = TimeIn(m_ui->pStartTime);
    record.EndTime = TimeIn(m_ui->pEndTime);
    record.Remark = m_ui->m_pEditNotes->toPlainText().toStdString();

    const std::vector records{record};
    return m_stored ? records : RecordsForPersons(m_ui->m_pEditProposer->GetPersonIDs(), records);
}

void CAbsenceRequestDlg::OnOKBtnClicked()
{
    if (m_ui->m_pCmbMainType->currentText().trimmed().isEmpty())
        ShowHint(m_ui->m_pCmbMainType, tr("Input cannot be empty."));
    else if (CheckTimes() && CheckOverlap() && CheckPersonsChosen(m_ui->m_pEditProposer))
        accept();
}

void CAbsenceRequestDlg::OnCurrentIndexChanged(int index)
{
    // Clearing the main box reports row -1, and the sub types then stay as they are.
    if (index < 0 || index >= std::ssize(m_types))
        return;
    m_ui->m_pCmbSubType->clear();
    for (const std::string& name : SplitSubTypes(m_types[index].VacateSubType))
        m_ui->m_pCmbSubType->addItem(QString::fromStdString(name));
}

void CAbsenceRequestDlg::FillMainTypes()
{
    // Must be set before the items are added, since OnCurrentIndexChanged already runs during the
    // loop and indexes it.
    m_types = CVacateTypeManager::Instance()->GetAllVacateTypes();
    for (const VacateTypeConfigParam& type : m_types)
        m_ui->m_pCmbMainType->addItem(QString::fromStdString(type.VacateMainType));
}

void CAbsenceRequestDlg::ShowTypes(const QString& mainType, const QString& subType)
{
    const int mainIndex = m_ui->m_pCmbMainType->findText(mainType);
    m_ui->m_pCmbMainType->setCurrentIndex(mainIndex);
    const int subIndex = m_ui->m_pCmbSubType->findText(subType);
    // A main type that is not found sets row -1 and leaves the previous type's sub types in place,
    // so a hit among them means nothing without the main type.
    if (mainIndex >= 0 && subIndex >= 0) {
        m_ui->m_pCmbSubType->setCurrentIndex(subIndex);
    } else {
        // The main box goes first: its single new item becomes row 0, which can fill in the sub
        // types of m_types[0], and the second call then replaces them by the stored text.
        FixTo(m_ui->m_pCmbMainType, mainType);
        FixTo(m_ui->m_pCmbSubType, subType);
    }
}

bool CAbsenceRequestDlg::CheckTimes()
{
    const QString tooOld = m_stored ? tr("Can not modify vacate record before recent %1 months.")
                                    : tr("Can not add vacate record before recent %1 months.");
    const TimeT start = TimeIn(m_ui->pStartTime);
    const TimeT end = TimeIn(m_ui->pEndTime);
    if (!CheckInWindow(start, m_ui->pStartTime, tooOld) || !CheckInWindow(end, m_ui->pEndTime, tooOld))
        return false;
    if (start > end)
        ShowHint(m_ui->pStartTime, tr("The end time cannot be earlier than the start time."));
    return start <= end;
}

bool CAbsenceRequestDlg::CheckOverlap()
{
    // The stored record is left out of the search: leave from 9 to 12 that is moved to 10 to 13
    // would otherwise overlap itself.
    const auto isBeingModified = [this](const VacateInfoRecord& record) {
        return m_stored && KeyOf(record) == KeyOf(*m_stored);
    };
    return CheckNoRepeat(GetAbsenceInfo(), isBeingModified, [this](const auto&) { return m_ui->pStartTime; });
}

} // namespace Rollcall
