#pragma once

#include "logical/schedule/ScheduleParams.h"

#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class ShiftPage;
}

namespace Rollcall {

class CTimeFrameStrip;

/// The form of one shift: its name, its cycle and the time frames of the cycle's days, which it shows with their
/// stored times whoever changes them.
class CShiftPage : public QWidget
{
    Q_OBJECT

public:
    explicit CShiftPage(QWidget* parent = nullptr);
    ~CShiftPage() override;

    void LoadShiftToForm(const ShiftParam& shift);
    /// The loaded shift with the user's changes. Trims the name in its field.
    ShiftParam CollectShiftFromForm();

    QLineEdit* GetNameField() const;
    CTimeFrameStrip& GetStrip() const;

private:
    CycleUnit GetCycleUnit() const;
    int GetCycleCount() const;
    void SetCycle(CycleUnit unit, int count);
    void OnCycleChanged();
    /// The time frames placed on the cycle's days, as the shift's details.
    std::vector<ShiftDetailParam> PlacedDays() const;
    /// Keeps the placement, which may not be saved yet.
    void RedrawPlacedPeriods();

    const std::unique_ptr<Ui::ShiftPage> m_ui;
    ShiftBaseParam m_loaded;
};

} // namespace Rollcall
