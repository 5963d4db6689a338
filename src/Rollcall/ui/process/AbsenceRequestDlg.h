#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"
#include "logical/config/ConfigRecords.h"
#include "logical/records/Records.h"

#include <memory>
#include <optional>

class Ui_AbsenceRequestDlg;

namespace Rollcall {

/// Enters leave or a business trip for some persons, or changes one record. It stores nothing.
class CAbsenceRequestDlg : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAbsenceRequestDlg(QWidget* parent);
    ~CAbsenceRequestDlg() override;

    /// Makes the dialog change this record.
    void SetAbsenceInfo(const VacateInfoRecord& stored);
    /// A record for each chosen person, or the changed record.
    std::vector<VacateInfoRecord> GetAbsenceInfo() const;

private slots:
    void OnOKBtnClicked();
    void OnCurrentIndexChanged(int index);

private:
    void FillMainTypes();
    void ShowTypes(const QString& mainType, const QString& subType);
    bool CheckTimes();
    bool CheckOverlap();

    std::unique_ptr<Ui_AbsenceRequestDlg> m_ui;
    std::vector<VacateTypeConfigParam> m_types;
    std::optional<VacateInfoRecord> m_stored;
};

} // namespace Rollcall
