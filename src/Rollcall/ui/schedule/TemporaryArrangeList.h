#pragma once

#include "logical/schedule/ScheduleParams.h"

#include <QWidget>

#include <memory>

class Ui_TemporaryArrangeList;

namespace Rollcall {

/// One person's temporary schedules within a range of dates, at first the current month. Whatever the user adds,
/// modifies or deletes here is stored at once.
class CTemporaryArrangeList : public QWidget
{
    Q_OBJECT

public:
    explicit CTemporaryArrangeList(QWidget* parent = nullptr);
    ~CTemporaryArrangeList() override;

    void ShowPerson(const std::string& staffID);

private:
    void OnReLoadTemporarySchedule();
    void OnAddTemporarySchedule();
    void OnModTemporarySchedule(int index);
    void OnDelTemporarySchedule(int index);

    const std::unique_ptr<Ui_TemporaryArrangeList> m_ui;
    std::string m_staffID;
    std::map<int, TempArrangeParam> m_tempEntries; ///< by their row in the frame
};

} // namespace Rollcall
