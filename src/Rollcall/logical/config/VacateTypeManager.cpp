/*
 * Stores the leave types, one row for each main type, with its sub types joined into a single
 * text. The manager's changes go through Store, which notifies the observers and writes inside the
 * Change of the cached list. Editing sub types adds two layers on top: ChangeSubTypes splits the
 * text, applies the edit and joins it again, and Replace finds the record and updates its row.
 * InsertVacateTypeRows stands apart, writing rows without the list or the observers.
 */
#include "logical/config/VacateTypeManager.h"

#include "logical/database/StoredText.h"

#include <algorithm>

namespace Rollcall {

namespace {

VacateTypeConfigParam ReadVacateType(const Vandro::CSQLite3Recordset& row)
{
    return {row.GetString(0), row.GetString(1)};
}

bool InsertVacateTypeConfig(const VacateTypeConfigParam& type)
{
    return Database().Exec("INSERT INTO VacateTypeConfig VALUES (?, ?)", {type.VacateMainType, type.VacateSubType});
}

bool UpdateVacateTypeConfig(const std::string& mainType, const VacateTypeConfigParam& changed)
{
    // On a rename `mainType` is still the old name, which finds the row, while `changed` carries
    // the new one.
    return Database().Exec("UPDATE VacateTypeConfig SET VacateMainType = ?, VacateSubType = ? WHERE VacateMainType = ?",
                           {changed.VacateMainType, changed.VacateSubType, mainType});
}

bool DeleteVacateTypeConfig(const std::string& mainType)
{
    return Database().Exec("DELETE FROM VacateTypeConfig WHERE VacateMainType = ?", {mainType});
}

bool IsSubTypeName(const std::string& name)
{
    // A name containing the separator would come back as two names when the text is next split.
    return name.find(SubTypeSeparator) == std::string::npos;
}

} // namespace

std::vector<std::string> SplitSubTypes(std::string_view text)
{
    std::vector<std::string> names = SplitList(text, SubTypeSeparator);
    // JoinSubTypes ends its text with a separator, which must not turn into an empty last name.
    std::erase(names, "");
    return names;
}

std::string JoinSubTypes(const std::vector<std::string>& names)
{
    // No names give an empty text, not a lone separator.
    return names.empty() ? std::string() : JoinList(names, SubTypeSeparator) + SubTypeSeparator;
}

bool InsertVacateTypeRows(const std::vector<VacateTypeConfigParam>& types)
{
    // Stops at the first insert that fails and undoes nothing itself, so rows inserted before it
    // are left to the caller.
    return std::ranges::all_of(types, InsertVacateTypeConfig);
}

CVacateTypeManager::CVacateTypeManager() : m_types("SELECT * FROM VacateTypeConfig ORDER BY rowid", ReadVacateType) {}

bool CVacateTypeManager::AddVacateTypes(const std::vector<VacateTypeConfigParam>& types)
{
    return Store(VacateTypeChange::Other, [&] {
        return WriteEach(types, [&](const VacateTypeConfigParam& type) {
            // A main type already present counts as a success and keeps its stored sub types;
            // those passed in are not merged.
            return Find(type.VacateMainType) || InsertVacateTypeConfig(type);
        });
    });
}

bool CVacateTypeManager::AddVacateMainType(const std::string& name)
{
    return Store(VacateTypeChange::MainTypeAdded, [&] { return InsertVacateTypeConfig({name, ""}); });
}

bool CVacateTypeManager::ModifyVacateMainType(const std::string& oldName, const std::string& newName)
{
    return Replace(oldName, [&](VacateTypeConfigParam& type) { type.VacateMainType = newName; });
}

bool CVacateTypeManager::DeleteVacateMainType(const std::vector<std::string>& names)
{
    return WriteEach(names, [&](const std::string& name) {
        // An unknown name counts as deleted and notifies nobody. Each type found is announced
        // separately.
        return !Find(name) || Store(VacateTypeChange::MainTypeDeleted, [&] { return DeleteVacateTypeConfig(name); });
    });
}

bool CVacateTypeManager::AddVacateSubType(const std::string& mainType, const std::string& name)
{
    // The name is tested first, so a refused one reaches neither the observers nor the table.
    return IsSubTypeName(name) && ChangeSubTypes(mainType, [&](auto& subTypes) { subTypes.push_back(name); });
}

bool CVacateTypeManager::ModifyVacateSubType(const std::string& mainType, const std::string& oldName,
                                             const std::string& newName)
{
    // When `oldName` is not among the sub types, nothing is replaced, but the row is still written
    // and the call can succeed.
    return IsSubTypeName(newName) &&
           ChangeSubTypes(mainType, [&](auto& subTypes) { std::ranges::replace(subTypes, oldName, newName); });
}

bool CVacateTypeManager::DeleteVacateSubType(const std::string& mainType, const std::vector<std::string>& names)
{
    return ChangeSubTypes(mainType, [&](auto& subTypes) {
        for (const std::string& name : names) {
            // Erases one entry for each name passed and skips unknown names. The iterator is not
            // used again after the erase.
            if (const auto found = std::ranges::find(subTypes, name); found != subTypes.end())
                subTypes.erase(found);
        }
    });
}

std::optional<VacateTypeConfigParam> CVacateTypeManager::Find(const std::string& mainType) const
{
    // The copy has to outlive the search, since `found` points into it; the result is copied out
    // before it goes.
    const std::vector<VacateTypeConfigParam> types = m_types.Get();
    const auto found = std::ranges::find(types, mainType, &VacateTypeConfigParam::VacateMainType);
    return found != types.end() ? std::optional(*found) : std::nullopt;
}

/// Fails for an unknown main type, since nothing would be stored.
bool CVacateTypeManager::Replace(const std::string& mainType, const std::function<void(VacateTypeConfigParam&)>& change)
{
    return Store(VacateTypeChange::Other, [&] {
        // Looked up inside Store, so that the record edited is the one current when the change
        // runs.
        std::optional<VacateTypeConfigParam> type = Find(mainType);
        if (!type)
            return false;
        change(*type);
        return UpdateVacateTypeConfig(mainType, *type);
    });
}

bool CVacateTypeManager::ChangeSubTypes(const std::string& mainType,
                                        const std::function<void(std::vector<std::string>&)>& change)
{
    return Replace(mainType, [&](VacateTypeConfigParam& type) {
        std::vector<std::string> subTypes = SplitSubTypes(type.VacateSubType);
        change(subTypes);
        // Joining also tidies the text, as the empty names dropped by the split are not written
        // back.
        type.VacateSubType = JoinSubTypes(subTypes);
    });
}

bool CVacateTypeManager::Store(VacateTypeChange change, const std::function<bool()>& write)
{
    return m_types.Change([&] {
        // Observers are told before the write, so during OnVacateTypeChanged the table still holds
        // the old row. Swapping the two lines would show them the new state instead.
        NotifyObservers(change);
        return write();
    });
}

void CVacateTypeManager::NotifyObservers(VacateTypeChange change)
{
    m_observers.Notify(&CVacateTypeMgrObserver::OnVacateTypeChanged, change);
}

} // namespace Rollcall
