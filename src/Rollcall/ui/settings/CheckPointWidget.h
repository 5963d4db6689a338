#pragma once

#include "logical/config/ConfigRecords.h"

#include <QWidget>

#include <memory>
#include <vector>

class Ui_CheckPointWidget;

namespace HalvexGUIToolkit {
class CTreeViewModel;
}

namespace Rollcall {

/// The page "Attendance Check Point Management". Every change is stored at once.
class CheckPointWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CheckPointWidget(QWidget* parent = nullptr);
    ~CheckPointWidget() override;

private slots:
    void OnCheckBoxChanged(bool allReaders);
    void OnAddBtnClicked();
    void OnModBtnClicked();
    void OnDelBtnClicked();

private:
    void Edit(const std::string& checkPointID);
    void FillTable();
    void ShowAllReadersSetting();
    void UpdateButtons();

    std::unique_ptr<Ui_CheckPointWidget> m_ui;
    HalvexGUIToolkit::CTreeViewModel* const m_pCheckPointModel;
    std::vector<CheckPointParam> m_checkPoints; ///< one for each row of the model
};

} // namespace Rollcall
