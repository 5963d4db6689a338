#pragma once

#include "logical/schedule/ScheduleParams.h"
#include "ui/schedule/EntryEditor.h"

namespace Rollcall {

class CTimeFramePage;

/// Runs the tab "Time Frame Manage".
class CTimeFrameEditor : public CEntryEditor
{
    Q_OBJECT

public:
    CTimeFrameEditor(const Controls& controls, CTimeFramePage* page, QWidget* dialog);

signals:
    /// A time frame was stored or deleted. Only the Save button leaves the strip at its position.
    void SignalTimeFramesChanged(bool restartStrip);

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

    CTimeFramePage* const m_page;
    TimePeriodParam m_unchanged;
};

} // namespace Rollcall
