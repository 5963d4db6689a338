#pragma once

#include "controller/TimePeriodModel.h"

#include <QWidget>

#include <memory>
#include <set>

class QTreeView;
class Ui_TimePeriodChooser;

namespace Rollcall {

/// The two lists between which the user moves the time periods of a smart schedule. It offers the time periods
/// that exist when it is built, in order of their on times.
class CTimePeriodChooser : public QWidget
{
    Q_OBJECT

public:
    explicit CTimePeriodChooser(QWidget* parent = nullptr);
    ~CTimePeriodChooser() override;

    /// IDs of time periods that are not on offer are ignored.
    void SetChosen(const std::vector<std::string>& periodIDs);
    /// In the order of the list.
    std::vector<std::string> GetChosen() const;

private:
    void OnAddBtnClicked();
    void OnRemoveBtnClicked();
    void MoveCurrent(QTreeView* from);
    void FillLists();

    std::unique_ptr<Ui_TimePeriodChooser> m_ui;
    TimePeriodList m_periods;
    std::set<std::string> m_chosenIDs;
    QStandardItemModel m_poolModel;
    QStandardItemModel m_chosenModel;
};

} // namespace Rollcall
