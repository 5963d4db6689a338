/*
 * Changes a test company and checks what its observers hear, in what order, and what the managers
 * answer afterwards. The fixture registers itself with both managers and with some departments and
 * persons; its callbacks turn the change code into a word and pass it to the model's thread, where
 * it joins m_heard with the department's path at that moment. The model's batch signals add
 * brackets to the same list, so one comparison covers the order across these sources. The last
 * test uses a second observer that blocks inside its callback.
 */
#include "Pellucor/OrgnizationExModel.h"
#include "Pellucor/PublicClientController.h"
#include "corvane/Orgnization.h"
#include "corvane/Personel.h"
#include "support/Company.h"
#include "support/SiteTest.h"

#include <future>
#include <thread>

using namespace corvane;
using namespace Testing;
using Pellucor::COrgnizationExModel;
using testing::ElementsAre;

namespace {

/// Hears of changes as a page does: queued to the GUI thread.
class Register : public CSiteTest,
                 public IOrgnizationManagerExObserver,
                 public IOrgnizationExObserver,
                 public IPersonelManagerObserver,
                 public IPersonelObserver
{
protected:
    Register()
    {
        m_organisation.AddObserver(this);
        m_personnel.AddObserver(this);
        for (const char* department : {"plant", "night"})
            m_organisation.GetOrgnizationEx(department)->AddObserver(this);
        for (const char* person : {"ann", "bob", "cat"})
            m_personnel.GetPersonel(person)->AddObserver(this);
        QObject::connect(&m_model, &COrgnizationExModel::SignalBatchOrgAddStarted, [this] { m_heard.push_back("("); });
        QObject::connect(&m_model, &COrgnizationExModel::SignalBatchOrgAddFinished, [this] { m_heard.push_back(")"); });
    }

    void OnOrgnizationManagerExNotify(const IOrgnizationManagerExObserver::Param& change) override
    {
        // Hear uses the change code as an index into this list, so the words must follow the
        // values of the codes: 0 is "opened", 1 is "closed".
        Hear({"opened", "closed"}, change);
    }

    void OnOrgnizationExNotify(const IOrgnizationExObserver::Param& change) override
    {
        Hear({"renamed", "moved"}, change);
    }

    void OnPersonelManagerNotify(const IPersonelManagerObserver::Param& change) override
    {
        // The empty word holds the place of code 0, which keeps "[" at 1 and "]" at 4. A code past
        // the end makes at() throw.
        Hear({"", "[", "hired", "deleted", "]"}, change);
    }

    void OnPersonelNotify(const IPersonelObserver::Param& change) override
    {
        Hear({"", "edited", "", "transferred"}, change);
    }

    /// Notes the change, and for a department where the model shows it by then.
    void Hear(const std::vector<std::string>& words, const auto& change)
    {
        // The word and a copy of the key are taken in the calling thread, because the change may
        // be gone when a queued lambda runs.
        QMetaObject::invokeMethod(&m_model, [this, word = words.at(static_cast<int>(change.Code)), key = change.Key] {
            std::string path;
            // Climbs from the department to the root, putting each name in front: "/Works",
            // "/Night Crew/Works", "/Acme/Night Crew/Works". An invalid index leaves the path
            // empty, and the bare key is noted instead, as in "closed office".
            for (QModelIndex index = m_model.GetDepartmentIndex(key); index.isValid(); index = index.parent())
                path.insert(0, "/" + index.data().toString().toStdString());
            m_heard.push_back(key.empty() ? word : word + " " + (path.empty() ? key : path));
        });
    }

    std::vector<std::string> PersonsOf(const std::string& department, bool withSubDepartments) const
    {
        std::vector<PersonInfo> persons;
        m_personnel.GetPersonList(persons, {.ID = department}, withSubDepartments);
        std::vector<std::string> ids;
        std::ranges::transform(persons, std::back_inserter(ids), &PersonInfo::ID);
        return ids;
    }

    CCompany m_company;
    IOrgnizationManagerEx& m_organisation = *CPublicClientController::Instance()->GetOrgnizationExManager();
    IPersonelManager& m_personnel = *CPublicClientController::Instance()->GetPersonelManager();
    COrgnizationExModel& m_model = *CPublicClientController::Instance()->GetOrgnizationModel();
    std::vector<std::string> m_heard;
};

TEST_F(Register, AReorganisationReachesOtherThreadsInASoundOrder)
{
    m_company.Change([](Pellucor::Register& company) {
        company.Departments = {{"desk", "admin", "Desk"},
                               {"plant", "night", "Works"},
                               {"admin", "acme", "Admin"},
                               {"acme", "", "Acme"},
                               {"night", "acme", "Night Crew"}};
        // The list is built before it is assigned, so back() still reads the last person of the
        // old register, who is thereby kept.
        company.Persons = {Person("eve", "desk", "Eve"), Person("ann", "desk", "Ann Archer", "1001"),
                           Person("cat", "plant", "Cat Carter"), company.Persons.back()};
    });

    // Admin is opened before Desk although the register lists Desk first, and office closes only
    // after its persons have left or moved.
    EXPECT_THAT(m_heard, ElementsAre("opened /Acme/Admin", "opened /Acme/Admin/Desk", "moved /Acme/Night Crew",
                                     "renamed /Acme/Night Crew/Works", "moved /Acme/Night Crew/Works", "deleted bob",
                                     "transferred ann", "edited cat", "hired eve", "closed office"));
    EXPECT_THAT(PersonsOf("acme", true), ElementsAre("ann", "cat", "dan", "eve"));
    EXPECT_THAT(PersonsOf("night", false), ElementsAre("dan"));

    std::string text;
    m_organisation.GetDepartmentPath(text, "plant");
    EXPECT_EQ(text, "Acme/Night Crew/Works");
    m_personnel.GetPersonIDByName(text, "Cat Carter");
    EXPECT_EQ(text, "cat");
    // The text still holds "cat" here, so the empty result shows that an unknown name clears it.
    m_personnel.GetPersonIDByName(text, "Cat Cooper");
    EXPECT_EQ(text, "");
}

TEST_F(Register, BatchesBracketTheAdditionsOnly)
{
    std::vector<std::string> departments = {"("};
    // The department batch must close before ann is deleted, and the deletion must come before the
    // person batch opens.
    std::vector<std::string> persons = {")", "deleted ann", "["};
    m_company.Change([&](Pellucor::Register& company) {
        company.Persons.erase(company.Persons.begin());
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            company.Departments.push_back({{letter}, "acme", {letter}});
            company.Persons.push_back(Person({'p', letter}, {letter}, "New"));
            departments.push_back(std::string("opened /Acme/") + letter);
            persons.push_back(std::string("hired p") + letter);
        }
    });

    departments.insert(departments.end(), persons.begin(), persons.end());
    departments.push_back("]");
    EXPECT_EQ(m_heard, departments);
}

TEST_F(Register, RemovingAnObserverWaitsForOtherThreadsCallingIt)
{
    struct SlowObserver : IPersonelManagerObserver
    {
        void OnPersonelManagerNotify(const Param&) override
        {
            // A promise can be set once, so this observer bears a single notice; the test deletes
            // just one person.
            Entered.set_value();
            MayReturn.get_future().wait();
        }

        std::promise<void> Entered;
        std::promise<void> MayReturn;
    } slow;
    m_personnel.AddObserver(&slow);

    const std::jthread remover([&] {
        slow.Entered.get_future().wait();
        // This must return while slow is still being called: MayReturn is set further down in this
        // same thread, so waiting here would hang the test.
        m_personnel.RemoveObserver(this);
        const auto removal = std::async(std::launch::async, [&] { m_personnel.RemoveObserver(&slow); });
        EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
        slow.MayReturn.set_value();
    });
    m_company.DeletePerson("ann");
}

} // namespace
