/*
 * Declares the shift side of the entry editor: the overrides are private, since they are reached
 * through the CEntryEditor interface.
 */
#pragma once

#include "logical/schedule/ScheduleParams.h"
#include "ui/schedule/EntryEditor.h"

namespace Rollcall {

class CShiftPage;

/// Runs the tab "Shift List".
class CShiftEditor : public CEntryEditor
{
    Q_OBJECT

public:
    CShiftEditor(const Controls& controls, CShiftPage* page, QWidget* dialog);

private:
    bool IsStored(const std::string& id) const override;
    bool IsNameStored(const std::string& name) const override;
    std::optional<FormRefusal> CheckRoom(int more) const override;
    std::optional<FormRefusal> CheckDeletion(const std::string& id) const override;
    void AppendNewRow() override;
    void RemoveRow(int row) override;
    void LoadStored(const std::string& id) override;
    void LoadNew(const std::string& id, const std::string& name) override;
    bool IsContentChanged() override;
    bool Store(Occasion occasion) override;
    EntryOutcome DeleteStored(const std::string& id) override;

    CShiftPage* const m_page;
    // What the form returned when a stored shift was last loaded or a shift was last saved;
    // IsContentChanged compares against it. LoadNew does not touch it.
    ShiftParam m_unchanged;
};

} // namespace Rollcall
