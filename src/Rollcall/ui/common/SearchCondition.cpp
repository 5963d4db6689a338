#include "ui/common/SearchCondition.h"

#include "HalvexGUIToolkit/TextConversion.h"
#include "logical/StaffDirectory.h"
#include "ui/common/DepartmentBox.h"
#include "ui/common/Fields.h"
#include "ui/common/Messages.h"

#include <QLineEdit>

#include <algorithm>

namespace Rollcall {
namespace {

constexpr int NameLimit = 32;

/// The person whom the host gives for the name or, if that one works elsewhere, a namesake in the department.
std::string FindPerson(const std::string& departmentID, const std::string& name)
{
    std::string personID;
    CStaffDirectory::Instance()->GetPersonelManager()->GetPersonIDByName(personID, name);
    std::vector<PersonInfo> persons;
    CStaffDirectory::Instance()->GetOrgnizationExManager()->GetDepartmentPersons(persons, departmentID, true);

    auto found = std::ranges::find(persons, personID, &PersonInfo::ID);
    if (found == persons.end())
        found = std::ranges::find(persons, name, &PersonInfo::Name);
    return found == persons.end() ? std::string() : found->ID;
}

} // namespace

void SetUpNameCriterion(QLineEdit* nameEdit)
{
    LimitLength(nameEdit, 0, NameLimit);
    nameEdit->setPlaceholderText(QObject::tr("Please input staff name"));
}

bool GetSearchCondition(CDepartmentBox* departmentBox, QLineEdit* nameEdit, std::string& departmentID,
                        std::string& personID)
{
    const std::string department = departmentBox->GetDepartmentID();
    if (department.empty()) {
        ShowHint(departmentBox, QObject::tr("Please select department."));
        return false;
    }

    const std::string name = HalvexGUIToolkit::ConvertFromUnicode(nameEdit->text().trimmed());
    const std::string person = name.empty() ? std::string() : FindPerson(department, name);
    if (!name.empty() && person.empty()) {
        ShowHint(nameEdit, QObject::tr("No such person in selected department or sub-department."));
        return false;
    }

    departmentID = department;
    personID = person;
    return true;
}

} // namespace Rollcall
