#pragma once

#include "corvane/BaseObserver.h"
#include "logical/config/ConfigRecords.h"
#include "logical/database/CachedList.h"
#include "logical/database/ObserverList.h"

namespace Rollcall {

inline constexpr char SubTypeSeparator = ';';

/// The names in a VacateSubType text; empty parts are dropped.
std::vector<std::string> SplitSubTypes(std::string_view text);
/// Every name is followed by the separator.
std::string JoinSubTypes(const std::vector<std::string>& names);

/// Writes the types into the table alone, for a store whose manager reads the table afterwards.
[[nodiscard]] bool InsertVacateTypeRows(const std::vector<VacateTypeConfigParam>& types);

enum class VacateTypeChange
{
    MainTypeAdded = 0,
    MainTypeDeleted = 1,
    Other = 2
};

class CVacateTypeMgrObserver : public corvane::IBaseObserver
{
public:
    /// Called on the thread that made the change, once it is stored.
    virtual void OnVacateTypeChanged(VacateTypeChange change) = 0;

protected:
    ~CVacateTypeMgrObserver() = default;
};

/// The kinds of leave: main types, each with an ordered list of sub types.
class CVacateTypeManager : public Fondel::CSingleton<CVacateTypeManager>, public CObservable<CVacateTypeMgrObserver>
{
public:
    CVacateTypeManager();
    /// Reads the table again. After a failure the list is as it was.
    [[nodiscard]] bool LoadAll() { return m_types.Load(); }
    /// Whether building the manager could read its table.
    bool ReadWhenBuilt() const { return m_types.ReadWhenBuilt(); }

    /// In the order in which they were added.
    std::vector<VacateTypeConfigParam> GetAllVacateTypes() const { return m_types.Get(); }

    /// Main types that are stored already stay as they are.
    [[nodiscard]] bool AddVacateTypes(const std::vector<VacateTypeConfigParam>& types);
    [[nodiscard]] bool AddVacateMainType(const std::string& name);
    [[nodiscard]] bool ModifyVacateMainType(const std::string& oldName, const std::string& newName);
    [[nodiscard]] bool DeleteVacateMainType(const std::vector<std::string>& names);

    // A sub type's name cannot hold the separator.
    [[nodiscard]] bool AddVacateSubType(const std::string& mainType, const std::string& name);
    [[nodiscard]] bool ModifyVacateSubType(const std::string& mainType, const std::string& oldName,
                                           const std::string& newName);
    [[nodiscard]] bool DeleteVacateSubType(const std::string& mainType, const std::vector<std::string>& names);

private:
    std::optional<VacateTypeConfigParam> Find(const std::string& mainType) const;
    bool Replace(const std::string& mainType, const std::function<void(VacateTypeConfigParam&)>& change);
    bool ChangeSubTypes(const std::string& mainType, const std::function<void(std::vector<std::string>&)>& change);
    bool Store(VacateTypeChange change, const std::function<bool()>& write);
    void NotifyObservers(VacateTypeChange change);

    CCachedList<VacateTypeConfigParam> m_types;
};

} // namespace Rollcall
