#pragma once

#include "logical/config/ConfigRecords.h"
#include "logical/database/Cache.h"

namespace Rollcall {

/// The base settings and the attendance rules. A table without a row stands for the records' default values.
class CAttendanceConfigManager : public Fondel::CSingleton<CAttendanceConfigManager>
{
public:
    CAttendanceConfigManager();
    /// After a failure the manager holds what it held before.
    [[nodiscard]] bool LoadAll();
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_readWhenBuilt; }

    BaseConfigParam GetBaseConfig() const { return m_base.Get().config; }
    /// Refuses a company name or a weekend sign longer than Tryssel::Longest allows it.
    [[nodiscard]] bool SetBaseConfig(const BaseConfigParam& config);
    /// For 0 (Sunday) to 6 (Saturday); false for any other number.
    bool IsWeekEnd(int weekday) const { return GetBaseConfig().IsWeekEnd(weekday); }

    AttendanceRuleConfigParam GetAttendanceRuleConfig() const { return m_rules.Get(); }
    [[nodiscard]] bool SetAttendanceRuleConfig(const AttendanceRuleConfigParam& rules);

    /// Whether every card reader counts for check-in and check-out, whatever the check points say.
    bool IsAllCardReaderValid() const { return m_base.Get().allCardReaderValid; }
    [[nodiscard]] bool SetAllCardReaderValid(bool valid);

    /// Whether the default leave types have yet to be written.
    bool IsFirstSetup() const { return m_base.Get().firstSetup; }
    [[nodiscard]] bool SetFirstSetup(bool firstSetup);

    /// The one row of the table BaseConfig.
    struct BaseRow
    {
        BaseConfigParam config;
        bool allCardReaderValid = true;
        bool firstSetup = true;
    };

private:
    bool ChangeBaseRow(const std::function<void(BaseRow&)>& change);

    CCachedValue<BaseRow> m_base;
    CCachedValue<AttendanceRuleConfigParam> m_rules;
    bool m_readWhenBuilt = false;
};

} // namespace Rollcall
