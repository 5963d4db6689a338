#pragma once

#include "Pellucor/Register.h"
#include "Pellucor/SwipeFiles.h"

#include <functional>
#include <map>

namespace Testing {

/// A person with the job number and joining date (2020-01-06) that most tests do not care about.
corvane::PersonInfo Person(const std::string& id, const std::string& departmentID, const std::string& name,
                           const std::string& jobNumber = "1");

///   acme "Acme"
///     office "Office"        ann "Ann Archer" 1001, bob "Bob Baker" 1002
///     plant "Plant"          cat "Cat Cooper" 1003
///       night "Night Crew"   dan "Dan Dyer" 1004
///   readers: gate "Gate" and exit "Exit" on the device "Entrance"; dock "Dock" on "Yard"
Pellucor::Register SmallCompany();

/// A company in the host's real register, with its swipe files. Make it a member of a CSiteTest fixture.
class CCompany
{
public:
    explicit CCompany(Pellucor::Register company = SmallCompany());
    ~CCompany();

    /// Edits the register as the host does: the changes are announced from another thread. Returns when the
    /// notifications, also those queued to the GUI thread, have been delivered.
    void Change(const std::function<void(Pellucor::Register&)>& edit);

    /// Adds the department, or moves and renames it.
    void PutDepartment(const std::string& id, const std::string& parentID, const std::string& name);
    void DeleteDepartment(const std::string& id);
    /// Adds the person, or replaces their record.
    void PutPerson(const corvane::PersonInfo& person);
    void MovePerson(const std::string& id, const std::string& departmentID);
    void DeletePerson(const std::string& id);

    /// Adds a swipe with the card "card-<person>" to its day's file. The time is a text for At.
    void AddSwipe(const std::string& personID, const std::string& time, const std::string& readerID = "gate",
                  int method = 1);

    /// Puts everybody on the staff list, for a test that runs the engine without the model manager.
    void FillStaffList() const;

private:
    Pellucor::Register m_register;
    std::map<std::string, std::vector<Pellucor::Swipe>> m_swipesOfDay;
};

} // namespace Testing
