/*
 * Lets the user enter one check point and hands it over as a record; storing it is left to the
 * save callback of the caller. The ID given at construction decides between modifying and adding,
 * and names the record shown at first. A check point has no ID of its own but takes that of its
 * card reader. Faults the caller finds come back through ShowRefusal, which shows them at the
 * field concerned.
 */
#include "ui/settings/CheckPointConfigDlg.h"

#include "Pellucor/PublicClientController.h"
#include "Pellucor/ZentDeviceManagerModel.h"
#include "Tryssel/Schema.h"
#include "logical/config/CheckPointManager.h"
#include "ui/common/Fields.h"
#include "ui_CheckPointConfigDlg.h"

namespace Rollcall {

using Pellucor::CIZentDeviceManagerModel;

// The list page uses this too, so the table and the type box show the same words. The function
// belongs to no class and borrows tr from the dialog for its translation context.
QString CheckPointTypeText(CheckPointType type)
{
    switch (type) {
    case CheckPointType::CheckIn:
        return CheckPointConfigDlg::tr("On-Work Checking Point");
    case CheckPointType::CheckOut:
        return CheckPointConfigDlg::tr("Off-Work Checking Point");
    case CheckPointType::Both:
        return CheckPointConfigDlg::tr("On/Off Work Checking Point");
    default:
        return {};
    }
}

CheckPointConfigDlg::CheckPointConfigDlg(std::string checkPointID, QWidget* parent)
    : CEntryDialog(parent), m_ui(std::make_unique<Ui_CheckPointConfigDlg>()),
      m_pDeviceModel(new CIZentDeviceManagerModel({{corvane::AccessControllerType}},
                                                  CPublicClientController::Instance()->GetZentDeviceManager(), this)),
      m_strCheckPointID(std::move(checkPointID))
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(400, 300);
    const bool modifies = !m_strCheckPointID.empty();
    SetPurpose(modifies ? tr("Modify Attendance Check Point") : tr("Add Attendance Check Point"), modifies);
    AppendColon({m_ui->label_cpName, m_ui->label_cr, m_ui->label_cpt, m_ui->label_gp, m_ui->label_cpd});
    LimitLength(m_ui->lineEdit_name, 1, Tryssel::Longest::Name);
    LimitLength(m_ui->lineEdit_gp, 0, Tryssel::Longest::Name);
    LimitLength(m_ui->textEdit_describe, Tryssel::Longest::Remark);

    // The reader model and the types have to be in their boxes before ShowCheckPoint, which looks
    // up the stored reader and type in them.
    m_ui->comboBox_cardReader->SetModel(m_pDeviceModel);
    for (const CheckPointType type : {CheckPointType::CheckIn, CheckPointType::CheckOut, CheckPointType::Both})
        m_ui->comboBox_type->AddItem(CheckPointTypeText(type), CheckPointTypeText(type), static_cast<int>(type));
    ShowCheckPoint(CCheckPointManager::Instance()->GetCheckPoint(m_strCheckPointID));
    m_ui->lineEdit_name->setFocus();
}

CheckPointConfigDlg::~CheckPointConfigDlg() = default;

CheckPointParam CheckPointConfigDlg::GetCheckPoint() const
{
    const QModelIndex reader = m_ui->comboBox_cardReader->GetCurrentIndex();
    // Choosing another reader while modifying therefore changes the ID of the check point. With
    // nothing chosen the index is invalid, its data is an empty QVariant, and the ID becomes an
    // empty string.
    return {.CheckPointID = reader.data(CIZentDeviceManagerModel::CardReaderIDRole).toString().toStdString(),
            .CheckPointName = m_ui->lineEdit_name->text().toStdString(),
            .DoorPosition = m_ui->lineEdit_gp->text().toStdString(),
            .CheckPointDesc = m_ui->textEdit_describe->toPlainText().toStdString(),
            .CheckPointType = static_cast<CheckPointType>(m_ui->comboBox_type->currentData().toInt())};
}

// Stops a missing name only while the reader box has a valid index. With nothing chosen the input
// passes, and the save has to judge it.
bool CheckPointConfigDlg::CheckInput()
{
    // With something chosen, a missing name is told before a choice that is no card reader.
    if (m_ui->lineEdit_name->text().isEmpty() && m_ui->comboBox_cardReader->GetCurrentIndex().isValid())
        return ShowRefusal(CheckPointFault::NoName);
    return true;
}

// Gives false in every case, so a save callback can return the result directly and the dialog
// stays open.
bool CheckPointConfigDlg::ShowRefusal(CheckPointFault refusal)
{
    switch (refusal) {
    case CheckPointFault::NoCardReader:
        return Refuse(m_ui->comboBox_cardReader, tr("Please select Card Reader."));
    case CheckPointFault::NoName:
        return Refuse(m_ui->lineEdit_name, tr("The attendance checking point name can not be empty."));
    case CheckPointFault::NameTooLong:
        return RefuseLength(m_ui->lineEdit_name, Tryssel::Longest::Name);
    case CheckPointFault::DoorPositionTooLong:
        return RefuseLength(m_ui->lineEdit_gp, Tryssel::Longest::Name);
    case CheckPointFault::DescriptionTooLong:
        return RefuseLength(m_ui->textEdit_describe, Tryssel::Longest::Remark);
    case CheckPointFault::CardReaderTaken:
        return Refuse(m_ui->comboBox_cardReader, tr("Card Reader is existed."));
    case CheckPointFault::NameTaken:
        return Refuse(m_ui->lineEdit_name, tr("The attendance check point name is existed."));
    }
    // The switch has no default, so a compiler can warn when a fault is added to the enum without
    // a case here.
    return false;
}

void CheckPointConfigDlg::ShowCheckPoint(const CheckPointParam& checkPoint)
{
    m_ui->lineEdit_name->setText(QString::fromStdString(checkPoint.CheckPointName));
    // A record without an ID has no reader to look up, so the reader box stays as it is.
    if (!checkPoint.CheckPointID.empty())
        m_ui->comboBox_cardReader->SetCurrentIndex(m_pDeviceModel->GetCardReaderIndex(checkPoint.CheckPointID));
    // findData gives -1 for a type the box does not offer, and the box then keeps its present
    // choice instead of being emptied by setCurrentIndex(-1).
    if (const int row = m_ui->comboBox_type->findData(static_cast<int>(checkPoint.CheckPointType)); row >= 0)
        m_ui->comboBox_type->setCurrentIndex(row);
    m_ui->lineEdit_gp->setText(QString::fromStdString(checkPoint.DoorPosition));
    m_ui->textEdit_describe->setPlainText(QString::fromStdString(checkPoint.CheckPointDesc));
}

} // namespace Rollcall
