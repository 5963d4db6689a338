/*
 * Invents a company and its working plan from the options. InventPlan fixes the dates and readers,
 * lets COrganiser add departments to the plan, and then gives each person a post, a name and
 * perhaps a leave. One CDice, seeded with the seed alone, serves all persons in turn, so adding,
 * removing or reordering a draw changes everything drawn after it. Dates are counted from today,
 * so the same options give other dates tomorrow.
 */
#include "SampleSite/Plan.h"

#include "SampleSite/Dice.h"
#include "logical/database/DateHelpers.h"

#include <algorithm>

namespace SampleSite {

namespace {

using enum WorkPattern;
using Rollcall::AddDays;

constexpr int PersonsPerDepartment = 20;
constexpr int FirstJobNumber = 1001;
constexpr int PercentWithLeave = 20;
constexpr int Friday = 5;

// A team becomes a department: Pattern decides its shift, and Job is the designation of the people
// posted there.
struct Team
{
    const char* Name;
    WorkPattern Pattern;
    const char* Job;
};

struct Division
{
    const char* Name;
    std::vector<Team> Teams;
};

// clang-format off
const Division Divisions[] = {
    {"Administration", {{"Finance", Office, "Accountant"}, {"Human Resources", Office, "HR Clerk"},
                        {"IT", Office, "Systems Engineer"}}},
    {"Sales",          {{"Key Accounts", Office, "Account Manager"}, {"Customer Service", Split, "Service Agent"}}},
    {"Production",     {{"Bakery", Night, "Baker"}, {"Packing", Rotating, "Machine Operator"},
                        {"Quality Control", Split, "Lab Technician"}}},
    {"Logistics",      {{"Warehouse", Rotating, "Storekeeper"}, {"Dispatch", Night, "Driver"}}}};
// The company, 4 divisions and 10 teams of the table above make 15. Keep this in step with the
// table: the constructor relies on it to fit the divisions straight under the root.
constexpr int DepartmentsPerWorks = 15;

constexpr const char* Towns[] = {"Ashford", "Brookvale", "Carrick", "Dunmore", "Eastleigh", "Fairholm", "Glenside",
                                 "Harwood", "Ivybridge", "Kingsmead", "Larkfield", "Millbrook"};

/// Women and men by turns.
constexpr const char* GivenNames[] = {
    "Alice", "Ahmed", "Bianca", "Ben", "Chloé", "Carlos", "Dana", "David", "Elena", "Emeka", "Fatima", "Felix",
    "Grace", "George", "Hannah", "Hiro", "Ingrid", "Ivan", "Julia", "Jonas", "Keiko", "Kofi", "Laura", "Liam",
    "Maya", "Marco", "Nadia", "Noah", "Olivia", "Omar", "Priya", "Pavel", "Rosa", "Ravi", "Sofia", "Søren",
    "Tessa", "Tomás", "Uma", "Victor", "Wendy", "Wei", "Yasmin", "Yusuf", "Zoe", "Zach"};

/// Their number is prime, so that names repeat only when every pair has been used.
constexpr const char* FamilyNames[] = {
    "Abbott", "Adeyemi", "Andersen", "Bauer", "Bennett", "Castillo", "Chen", "Clarke", "Costa", "Dubois", "Evans",
    "Fischer", "García", "Gupta", "Haddad", "Hughes", "Ito", "Jansen", "Kaplan", "Kim", "Kowalski", "Larsen",
    "Lopez", "MacLeod", "Mensah", "Moreau", "Müller", "Nakamura", "Nguyen", "Novak", "O'Brien", "Okafor", "Park",
    "Patel", "Petrov", "Quinn", "Reyes", "Rossi", "Santos", "Schmidt", "Silva", "Singh", "Tanaka", "Taylor",
    "Turner", "Varga", "Walsh", "Weber", "Wong", "Yilmaz", "Young", "Zhang", "Ziegler"};
// clang-format on

/// A place to fill: a department and the job that is done there.
struct Post
{
    std::string DepartmentID;
    std::string Job;
};

/// Builds the departments: the company, its works if there are several, their divisions and teams.
class COrganiser
{
public:
    // Keeps a reference to the plan and adds the departments to it at once. At least 15 should be
    // wanted, so that there are teams for PostOf to choose from.
    COrganiser(Plan& plan, int departments) : m_plan(plan), m_wanted(departments)
    {
        // The root must be added first, because the company's name is later read from the front of
        // the list.
        const std::string root = Add("", "Alder & Finch Foods", Office, "Managing Director", m_managers);
        if (m_wanted == DepartmentsPerWorks)
            AddDivisions(root);
        // Adds works until the wanted number is reached, so the last one may be cut short. With 30
        // wanted, the root and the first works make 16, and the second works gets 14 departments,
        // going without its Dispatch team.
        for (std::size_t works = 0; !IsComplete(); ++works)
            AddDivisions(Add(root, WorksName(works), Office, "Works Manager", m_managers));
    }

    /// The teams are staffed first, then each manager's post is filled once, then the teams grow evenly.
    const Post& PostOf(std::size_t person) const
    {
        // With 10 teams and 5 managers, persons 0 to 9 go to the teams and 10 to 14 to the
        // managers' posts. Person 15 is back among the teams, at index 15 % 10 = 5.
        if (person >= m_teams.size() && person - m_teams.size() < m_managers.size())
            return m_managers[person - m_teams.size()];
        return m_teams[person % m_teams.size()];
    }

private:
    static std::string WorksName(std::size_t works)
    {
        // There are 12 towns, so works 12 starts the second round as "Ashford Works 2".
        const std::size_t round = works / std::size(Towns);
        return Towns[works % std::size(Towns)] + (round == 0 ? " Works" : " Works " + std::to_string(round + 1));
    }

    // Asked before each department below the root, so the number wanted is never exceeded.
    bool IsComplete() const { return std::ssize(m_plan.Company.Departments) >= m_wanted; }

    void AddDivisions(const std::string& parentID)
    {
        for (const Division& division : Divisions) {
            if (IsComplete())
                return;
            const std::string id = Add(parentID, division.Name, Office, "Head of Division", m_managers);
            for (const Team& team : division.Teams) {
                if (!IsComplete())
                    Add(id, team.Name, team.Pattern, team.Job, m_teams);
            }
        }
    }

    std::string Add(const std::string& parentID, const std::string& name, WorkPattern pattern, const char* job,
                    std::vector<Post>& posts)
    {
        // IDs count up from D1 for the root. They stay unique because departments are only ever
        // appended, and only here.
        const std::string id = "D" + std::to_string(m_plan.Company.Departments.size() + 1);
        m_plan.Company.Departments.push_back({id, parentID, name});
        m_plan.PatternOfDepartment[id] = pattern;
        posts.push_back({id, job});
        return id;
    }

    Plan& m_plan;
    const int m_wanted;
    std::vector<Post> m_managers;
    std::vector<Post> m_teams;
};

corvane::PersonInfo InventPerson(const Plan& plan, int number, const Post& post, CDice& dice)
{
    const std::size_t name = static_cast<std::size_t>(plan.Seed) + number;
    // The steps 7 and 17 share no factor with the 46 given and 53 family names, so a pair returns
    // only after 46 * 53 = 2438 persons. Seed 1 and number 0 give indexes 7 and 17, David Jansen.
    // An even index means a woman, so the order of GivenNames matters.
    const std::size_t given = name * 7 % std::size(GivenNames);
    const std::string jobNumber = std::to_string(FirstJobNumber + number);
    return {.ID = "P" + jobNumber,
            .Name = std::string(GivenNames[given]) + " " + FamilyNames[name * 17 % std::size(FamilyNames)],
            .DepartmentID = post.DepartmentID,
            .JobNumber = jobNumber,
            .Gender = given % 2 == 0 ? corvane::PersonGender::Female : corvane::PersonGender::Male,
            .JoinDate = AddDays(plan.FirstDay, -dice.Between(30, 4000)),
            .Designation = post.Job};
}

Leave InventLeave(const Plan& plan, int days, CDice& dice)
{
    // The offset days - 1 is the plan's last day, so a leave starts within the plan. days must be
    // at least 1, or Between would divide by zero.
    const Fondel::TimeT first = AddDays(plan.FirstDay, dice.Between(0, days - 1));
    // Braces evaluate from left to right, so the reason is drawn before the length. The draw
    // relies on BusinessTrip being the last enumerator. A leave lasts one to five days, cut off at
    // LastDay.
    return {static_cast<LeaveReason>(dice.Between(0, static_cast<int>(LeaveReason::BusinessTrip))), first,
            std::min(AddDays(first, dice.Between(0, 4)), plan.LastDay)};
}

Fondel::TimeT FridayOfAnEarlierWeek()
{
    // Gives a day 8 to 14 days back: on a Saturday the search ends at once, while on a Friday it
    // starts from a Thursday and goes back six more days.
    Fondel::TimeT day = AddDays(Rollcall::Today(), -8);
    while (Rollcall::GetWeekday(day) != Friday)
        day = AddDays(day, -1);
    return day;
}

} // namespace

Plan InventPlan(const Options& options)
{
    Plan plan{.Seed = options.Seed,
              .FirstDay = AddDays(Rollcall::Today(), -options.Days),
              .LastDay = AddDays(Rollcall::Today(), -1),
              .Holiday = FridayOfAnEarlierWeek()};
    plan.Company.Readers = {{"main-in", "Main Entrance", "Way In"},
                            {"main-out", "Main Entrance", "Way Out"},
                            {"yard-in", "Yard Gate", "Way In"},
                            {"yard-out", "Yard Gate", "Way Out"}};

    // 120 persons would need only 6 departments and get the minimum of 15; 600 persons get 30.
    const COrganiser organiser(plan, std::max(DepartmentsPerWorks, options.Persons / PersonsPerDepartment));
    CDice dice{options.Seed};
    for (int number = 0; number < options.Persons; ++number) {
        plan.Company.Persons.push_back(InventPerson(plan, number, organiser.PostOf(number), dice));
        if (dice.Percent(PercentWithLeave))
            plan.LeaveOfPerson[plan.Company.Persons.back().ID] = InventLeave(plan, options.Days, dice);
    }
    return plan;
}

} // namespace SampleSite
