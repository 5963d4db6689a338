/*
 * CCompany keeps its own copy of the register and hands it whole to the host's controller after
 * each edit. The methods that put, move or delete go through Change, which applies the register on
 * another thread and then delivers what was queued. Swipes take a separate path, into one file for
 * each day. Change must run on the GUI thread, whose queue it empties.
 */
#include "support/Company.h"

#include "Pellucor/PublicClientController.h"
#include "logical/StaffDirectory.h"
#include "support/SiteTest.h"

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace Testing {

using corvane::DepartmentInfo;
using corvane::PersonInfo;
using Pellucor::Register;

namespace {

CPublicClientController& Host()
{
    return *CPublicClientController::Instance();
}

// A record with the same ID is replaced where it stands, so the order of the list is kept; a new
// one goes to the end.
template <class Record>
void Put(std::vector<Record>& records, const Record& record)
{
    if (const auto found = std::ranges::find(records, record.ID, &Record::ID); found != records.end())
        *found = record;
    else
        records.push_back(record);
}

template <class Record>
void Erase(std::vector<Record>& records, const std::string& id)
{
    std::erase_if(records, [&](const Record& record) { return record.ID == id; });
}

} // namespace

PersonInfo Person(const std::string& id, const std::string& departmentID, const std::string& name,
                  const std::string& jobNumber)
{
    return {id, name, departmentID, jobNumber, corvane::PersonGender::Female, At("2020-01-06"), "Clerk"};
}

Register SmallCompany()
{
    // Departments are given as ID, parent and name, with an empty parent for the root. Readers are
    // given as ID, device and name.
    Register company{{{"acme", "", "Acme"},
                      {"office", "acme", "Office"},
                      {"plant", "acme", "Plant"},
                      {"night", "plant", "Night Crew"}},
                     {Person("ann", "office", "Ann Archer", "1001"), Person("bob", "office", "Bob Baker", "1002"),
                      Person("cat", "plant", "Cat Cooper", "1003"), Person("dan", "night", "Dan Dyer", "1004")},
                     {{"gate", "Entrance", "Gate"}, {"exit", "Entrance", "Exit"}, {"dock", "Yard", "Dock"}}};
    // Person makes everybody female. Positions 1 and 3 are Bob and Dan, so a change to the order
    // of the list above must be followed here.
    company.Persons[1].Gender = company.Persons[3].Gender = corvane::PersonGender::Male;
    return company;
}

CCompany::CCompany(Register company) : m_register(std::move(company))
{
    // The register is applied before the staff directory is given the managers that answer from
    // it.
    Host().ApplyRegister(m_register);
    Rollcall::CStaffDirectory::Instance()->SetHostManagers(Host().GetOrgnizationExManager(),
                                                           Host().GetPersonelManager());
}

CCompany::~CCompany()
{
    Host().StopSearches();
}

void CCompany::Change(const std::function<void(Register&)>& edit)
{
    edit(m_register);
    std::atomic<bool> applied = false;
    // The thread is declared after the flag, so its destructor joins it before the flag goes away.
    // The register must not be touched while the thread applies it.
    const std::jthread hostThread([&] {
        Host().ApplyRegister(m_register);
        applied = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return applied.load(); }));
    // Notifications queued for this thread may still be waiting when the host is done, so they are
    // delivered before the caller checks anything.
    QCoreApplication::processEvents();
}

void CCompany::PutDepartment(const std::string& id, const std::string& parentID, const std::string& name)
{
    Change([&](Register& company) { Put(company.Departments, DepartmentInfo{id, parentID, name}); });
}

// Only this record goes. Without "plant", "night" still names it as its parent and Cat as her
// department.
void CCompany::DeleteDepartment(const std::string& id)
{
    Change([&](Register& company) { Erase(company.Departments, id); });
}

void CCompany::PutPerson(const PersonInfo& person)
{
    Change([&](Register& company) { Put(company.Persons, person); });
}

void CCompany::MovePerson(const std::string& id, const std::string& departmentID)
{
    PersonInfo person;
    // The host's current record is the starting point, so all other fields survive the move. For
    // an unknown ID the assertion fails and returns, and the register stays unchanged.
    ASSERT_TRUE(Host().GetPersonelManager()->GetPersonInfo(person, id));
    person.DepartmentID = departmentID;
    PutPerson(person);
}

void CCompany::DeletePerson(const std::string& id)
{
    Change([&](Register& company) { Erase(company.Persons, id); });
}

void CCompany::AddSwipe(const std::string& personID, const std::string& time, const std::string& readerID, int method)
{
    const std::string day = Fondel::TimeUtil::TimeT2StrDate(At(time));
    m_swipesOfDay[day].push_back({At(time), personID, readerID, "card-" + personID, method});
    // The file is written anew with all swipes of the day so far, in the order they were added.
    // After a second swipe on one day it therefore holds both.
    Pellucor::WriteSwipeFile(day, m_swipesOfDay[day]);
}

void CCompany::FillStaffList() const
{
    for (const PersonInfo& person : m_register.Persons) {
        // The name is looked up in the host, as the person's record holds only the department's
        // ID. The rows are a snapshot: a later Change does not update them through this method.
        const std::string department = Host().GetOrgnizationExManager()->GetDepartmentName(person.DepartmentID);
        Rollcall::CStaffDirectory::Instance()->PutStaffRow({person.ID, person.Name, department, person.DepartmentID});
    }
}

} // namespace Testing
