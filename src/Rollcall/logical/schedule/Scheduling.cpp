/*
 * Turns one schedule or set of flags into stored records for departments and persons, through the
 * managers of both. The two bulk functions check the schedule first, then save it for one ID after
 * another inside a transaction, where the first failure ends the loop. Helpers therefore return
 * true for whoever needs no change. Existing records are read before they are replaced, so that
 * what must survive is carried over.
 */
#include "logical/schedule/Scheduling.h"

#include "logical/StaffDirectory.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"

#include <algorithm>

namespace Rollcall {

namespace {

bool FollowDepartmentByDefault(const PersonInfo& person)
{
    CPersonArrangeManager& persons = *CPersonArrangeManager::Instance();
    PersonArrangeParam arrange = persons.GetPersonArrange(person.ID);
    // Kind None is the only one taken over here, whether it comes from a stored record or from the
    // default one. The others count as done, so that the loop goes on.
    if (!arrange.AttendanceValid || arrange.ArrangeType != ArrangeKind::None)
        return true;
    // The default record has an empty StaffID, so the ID must be set before saving.
    arrange.StaffID = person.ID;
    arrange.ArrangeType = ArrangeKind::FollowDepartment;
    return persons.ReplacePersonArrange(arrange);
}

bool ScheduleDepartment(const DepartArrangeParam& arrange)
{
    std::vector<PersonInfo> followers;
    const auto* organisation = CStaffDirectory::Instance()->GetOrgnizationExManager();
    // Without DefaultArrange or an organisation manager the list stays empty, all_of is then true,
    // and only the department's own schedule is stored.
    if (arrange.DefaultArrange && organisation)
        organisation->GetDepartmentPersons(followers, arrange.DepartID, false);
    return CDepartArrangeManager::Instance()->ReplaceDepartArrange(arrange) &&
           std::ranges::all_of(followers, FollowDepartmentByDefault);
}

bool SchedulePerson(const ArrangeParam& arrange, const std::string& personID)
{
    CPersonArrangeManager& persons = *CPersonArrangeManager::Instance();
    PersonArrangeParam stored = persons.GetPersonArrange(personID);
    if (stored.StaffID.empty() || arrange.ArrangeType != ArrangeKind::FollowDepartment)
        return persons.ReplacePersonArrange({arrange, personID});

    // With ShiftID cleared, SetAttendanceFlags finds no shift to go back to: switching
    // FollowDepartment off later gives kind None, not Shift.
    stored.AttendanceValid = arrange.AttendanceValid;
    stored.ArrangeType = ArrangeKind::FollowDepartment;
    stored.ShiftID.clear();
    return persons.ReplacePersonArrange(stored);
}

} // namespace

ArrangeOutcome ScheduleDepartments(DepartArrangeParam arrange, const std::vector<std::string>& departmentIDs)
{
    // One check serves all departments, as their records differ in DepartID alone. It runs before
    // the transaction, so a refusal writes nothing.
    if (const std::optional<ArrangeRefusal> refusal = CheckArrange(arrange, Today()))
        return ArrangeOutcome::Refused(*refusal);
    const auto schedule = [&](const std::string& departmentID) {
        arrange.DepartID = departmentID;
        return ScheduleDepartment(arrange);
    };
    return ArrangeOutcome::Written(InTransaction([&] { return std::ranges::all_of(departmentIDs, schedule); }));
}

ArrangeOutcome SchedulePersons(const ArrangeParam& arrange, const std::vector<std::string>& personIDs)
{
    if (const std::optional<ArrangeRefusal> refusal = CheckArrange(arrange, Today()))
        return ArrangeOutcome::Refused(*refusal);
    const auto schedule = [&](const std::string& personID) { return SchedulePerson(arrange, personID); };
    return ArrangeOutcome::Written(InTransaction([&] { return std::ranges::all_of(personIDs, schedule); }));
}

bool SetAttendanceFlags(const std::string& personID, const AttendanceFlags& flags)
{
    CPersonArrangeManager& persons = *CPersonArrangeManager::Instance();
    return InTransaction([&] {
        PersonArrangeParam arrange = persons.GetPersonArrange(personID);
        if (arrange.StaffID.empty()) {
            arrange.StaffID = personID;
            // The default StartDate of 0 would make HasDates false.
            arrange.StartDate = arrange.EndDate = Today();
        }
        arrange.AttendanceValid = flags.AttendanceValid;
        arrange.FreeSignIn = flags.FreeSignIn;
        arrange.FreeSignOut = flags.FreeSignOut;
        arrange.OvertimeValid = flags.OvertimeValid;
        arrange.HolidayValid = flags.HolidayValid;
        // The kind is derived anew at each call: a record with a ShiftID becomes Shift when
        // FollowDepartment is off, one without becomes None.
        if (flags.FollowDepartment)
            arrange.ArrangeType = ArrangeKind::FollowDepartment;
        else
            arrange.ArrangeType = arrange.ShiftID.empty() ? ArrangeKind::None : ArrangeKind::Shift;
        return persons.ReplacePersonArrange(arrange);
    });
}

bool InheritParentSchedule(const std::string& departmentID)
{
    DepartmentInfo department;
    if (const auto* organisation = CStaffDirectory::Instance()->GetOrgnizationExManager())
        organisation->GetDepartmentInfo(department, departmentID);

    CDepartArrangeManager& departments = *CDepartArrangeManager::Instance();
    DepartArrangeParam arrange = departments.GetDepartArrange(department.ParentID);
    // Having nothing to inherit is a success that writes nothing. A copy keeps IsSubSame, so a
    // department later created below this one can inherit in turn.
    if (!departments.HasDepartArrange(department.ParentID) || !arrange.IsSubSame)
        return true;
    arrange.DepartID = departmentID;
    return departments.ReplaceDepartArrange(arrange);
}

} // namespace Rollcall
