/*
 * Produces the swipes of a calendar day by playing through the working days that can touch it.
 * SwipesOfDay runs the day before and the day itself, AddWorkingDay picks who works, and a CWorker
 * adds each person's passes to the shared list. The dice depend only on seed, person and day, so a
 * night shift replayed for two calendar days comes out the same, and each day keeps its own part.
 */
#include "SampleSite/Swipes.h"

#include "SampleSite/Dice.h"
#include "logical/database/DateHelpers.h"

#include <algorithm>

namespace SampleSite {

namespace {

using Fondel::TimeT;
using Pellucor::Swipe;

// How often, in percent.
constexpr int Absent = 1;
constexpr int Forgets = 1;
constexpr int ComesLate = 5;
constexpr int LeavesEarly = 2;
constexpr int StaysLonger = 10;

constexpr int ByCard = 1;
constexpr int ByFinger = 5;
constexpr int ByFace = 10;
// Three neighbours in the staff list share a method: persons 0 to 8 use ByCard, 9 to 11 ByFinger,
// 12 to 14 ByFace, and then it repeats.
constexpr int Methods[] = {ByCard, ByCard, ByCard, ByFinger, ByFace};

/// One person's comings and goings on one working day.
class CWorker
{
public:
    CWorker(const Plan& plan, std::size_t number, TimeT day, std::vector<Swipe>& swipes)
        : m_person(plan.Company.Persons[number]), m_method(Methods[number / 3 % std::size(Methods)]),
          m_door(plan.PatternOfDepartment.at(m_person.DepartmentID) == WorkPattern::Office ? "main" : "yard"),
          m_midnight(std::chrono::floor<std::chrono::days>(Fondel::TimeUtil::ToWallTime(day))),
          m_dice{plan.Seed, static_cast<std::int64_t>(number), day}, m_swipes(swipes)
    {
    }

    // A day off has no spans and yields nothing. Each span gives a pass in and a pass out, and a
    // single span also gets a break, so both kinds of day have up to four swipes.
    void Work(const WorkDay& spans)
    {
        if (m_dice.Percent(Absent))
            return;
        for (const WorkSpan& span : spans) {
            Pass("-in", span.On + Arrival());
            if (spans.size() == 1)
                TakeBreak((span.On + span.Off) / 2);
            Pass("-out", span.Off + Departure());
        }
    }

private:
    // Minutes relative to the start: 2 to 28 late, which exceeds the grace minute, or else 1 to 18
    // early.
    int Arrival() { return m_dice.Percent(ComesLate) ? m_dice.Between(2, 28) : -m_dice.Between(1, 18); }

    int Departure()
    {
        if (m_dice.Percent(LeavesEarly))
            return -m_dice.Between(3, 25);
        return m_dice.Percent(StaysLonger) ? m_dice.Between(32, 58) : m_dice.Between(0, 14);
    }

    // For office hours the middle is 13:15, so people go out from 12:50 and are back by 13:30,
    // give or take the seconds.
    void TakeBreak(int minute)
    {
        Pass("-out", minute - m_dice.Between(15, 25));
        Pass("-in", minute + m_dice.Between(5, 15));
    }

    // Each pass can be forgotten on its own, which leaves an entry without its exit. Minutes
    // beyond 1440 fall on the next day.
    void Pass(const char* direction, int minute)
    {
        if (m_dice.Percent(Forgets))
            return;
        const auto time = m_midnight + std::chrono::minutes(minute) + std::chrono::seconds(m_dice.Between(0, 59));
        m_swipes.push_back({Fondel::TimeUtil::FromWallTime(time), m_person.ID, m_door + direction,
                            "0047" + m_person.JobNumber, m_method});
    }

    const corvane::PersonInfo& m_person;
    const int m_method;
    const std::string m_door;
    const Fondel::WallTime m_midnight;
    CDice m_dice;
    std::vector<Swipe>& m_swipes;
};

bool IsOnLeave(const Plan& plan, const std::string& personID, TimeT day)
{
    const auto leave = plan.LeaveOfPerson.find(personID);
    return leave != plan.LeaveOfPerson.end() && leave->second.FirstDay <= day && day <= leave->second.LastDay;
}

void AddWorkingDay(const Plan& plan, TimeT day, std::vector<Swipe>& swipes)
{
    // Nobody worked before the first day, so that morning has no night crew checking out.
    if (day < plan.FirstDay || day == plan.Holiday)
        return;
    for (std::size_t number = 0; number < plan.Company.Persons.size(); ++number) {
        const corvane::PersonInfo& person = plan.Company.Persons[number];
        if (!IsOnLeave(plan, person.ID, day))
            CWorker(plan, number, day, swipes)
                .Work(WorkOfDay(plan.PatternOfDepartment.at(person.DepartmentID), day, plan.FirstDay));
    }
}

} // namespace

std::vector<Swipe> SwipesOfDay(const Plan& plan, TimeT day)
{
    const TimeT start = Rollcall::StartOfDay(day);
    // For today the list stops at the present moment, so no swipe lies in the future.
    const TimeT end = std::min(Rollcall::EndOfDay(day), Fondel::TimeUtil::Now());

    std::vector<Swipe> swipes;
    AddWorkingDay(plan, Rollcall::AddDays(start, -1), swipes);
    AddWorkingDay(plan, start, swipes);
    // Drops the part of each night shift that belongs to the neighbouring day's list.
    std::erase_if(swipes, [&](const Swipe& swipe) { return swipe.Time < start || swipe.Time > end; });
    std::ranges::stable_sort(swipes, {}, &Swipe::Time);
    return swipes;
}

} // namespace SampleSite
