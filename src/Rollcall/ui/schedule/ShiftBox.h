#pragma once

#include "HalvexGUIToolkit/Widgets.h"
#include "logical/schedule/ScheduleParams.h"

namespace Rollcall {

/// The choice of a schedule: none, for a person that of the department, or one of the shifts.
class CShiftBox : public HalvexGUIToolkit::CComboBox
{
    Q_OBJECT

public:
    using CComboBox::CComboBox;

    // Call one of them, once.
    void FillForDepartment();
    void FillForPerson(const DepartArrangeParam& department);

    /// Selects no entry for a shift that is not on offer.
    void Select(const ArrangeParam& arrange);
    /// With no entry selected, no schedule.
    ArrangeKind GetKind() const;
    /// Empty unless a shift is selected.
    std::string GetShiftID() const;

protected:
    /// Shortens a name that is too long for the box.
    void paintEvent(QPaintEvent* event) override;

private:
    void AddEntry(const QString& text, ArrangeKind kind, const QString& shiftID = {});
    void AddShifts();
};

/// The current schedule of the person's department; the default record when it has none.
DepartArrangeParam GetDepartArrangeOfPerson(const std::string& personID);

} // namespace Rollcall
