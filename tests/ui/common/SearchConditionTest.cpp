/*
 * Turns the selected department and the typed name into a search condition, and checks the IDs or
 * the hint that come back. Resolve() folds both outcomes into one string, which the tests compare
 * after changing the input or the organisation behind the box.
 */
#include "ui/common/SearchCondition.h"

#include "support/Company.h"
#include "support/GuiTest.h"
#include "ui/common/DepartmentBox.h"

#include <QCoreApplication>
#include <QLineEdit>

using namespace Rollcall;
using namespace Testing;

namespace {

class SearchCondition : public CGuiTest
{
protected:
    SearchCondition()
    {
        // The expected hints begin with these object names.
        m_box.setObjectName("department");
        m_name.setObjectName("name");
        m_page.show();
    }

    /// "department/person", or the hint that refused them.
    QString Resolve()
    {
        // Lets pending events run first, so that the box can catch up with a change to the
        // organisation.
        QCoreApplication::processEvents();
        std::string department, person;
        if (GetSearchCondition(&m_box, &m_name, department, person))
            return QString::fromStdString(department + '/' + person);
        return TakeHints().at(0);
    }

    CCompany m_company;
    // Must stay above the box and the name field: members are destroyed in reverse order, so both
    // leave their parent before it would delete them as its children.
    QWidget m_page;
    CDepartmentBox m_box{&m_page};
    QLineEdit m_name{&m_page};
};

TEST_F(SearchCondition, FindsANameInTheDepartmentOrBelow)
{
    // With a second Ann Archer the name alone is not enough, and the selected department decides
    // which ID is found.
    m_company.PutPerson(Person("ann2", "night", "Ann Archer"));
    const char* const nobody = "name: No such person in selected department or sub-department.";
    const struct
    {
        const char *department, *name, *expected;
    } cases[] = {
        {"acme", " ", "acme/"},
        {"acme", " Dan Dyer ", "acme/dan"},
        {"office", "Ann Archer", "office/ann"},
        {"plant", "Ann Archer", "plant/ann2"},
        {"office", "Dan Dyer", nobody},
        {"acme", "Dan", nobody},
    };
    for (const auto& [department, name, expected] : cases) {
        m_box.SelectDepartment(department);
        m_name.setText(name);
        EXPECT_EQ(Resolve(), expected);
    }

    m_box.SetCurrentIndex({});
    EXPECT_EQ(Resolve(), "department: Please select department.");
}

TEST_F(SearchCondition, TheDepartmentBoxFollowsTheOrganisation)
{
    EXPECT_EQ(Resolve(), "acme/");

    m_company.PutDepartment("lab", "plant", "Lab");
    Choose(m_page, "department", "Lab");
    // The same ID now has another parent and name. The selection holds on to the ID, so only the
    // text shown changes.
    m_company.PutDepartment("lab", "office", "Research");
    EXPECT_EQ(Resolve(), "lab/");
    EXPECT_EQ(m_box.currentText(), "Research");

    m_company.DeleteDepartment("lab");
    // With its department gone, the box falls back to the root.
    EXPECT_EQ(Resolve(), "acme/");

    m_company.Change([](Pellucor::Register& company) {
        for (int team = 0; team < 50; ++team)
            company.Departments.push_back({"team" + std::to_string(team), "plant", "Team " + std::to_string(team)});
    });
    EXPECT_EQ(Resolve(), "acme/");
    Choose(m_page, "department", "Team 49");
    EXPECT_EQ(Resolve(), "team49/");
}

} // namespace
