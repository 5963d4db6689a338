#include "ScheduleStoreTest.h"

#include <future>

namespace Testing {
namespace {

class ScheduleStoreFaults : public CScheduleStoreTest
{
protected:
    static auto Cached(const ScheduleStore& store)
    {
        return std::tuple(store.periods.GetTimePeriod("p"), store.shifts.GetShiftMap(),
                          store.departments.GetDepartArrange("sales"), store.persons.GetPersonArrange("ann"),
                          store.temporary.GetTempArrangeMap());
    }

    static auto Tables()
    {
        std::vector<std::vector<std::string>> tables;
        for (const char* table :
             {"TimePeriod", "ShiftBase", "ShiftDetail", "DepartArrange", "PersonArrange", "TempArrange"})
            tables.push_back(Sql(std::string("SELECT * FROM ") + table));
        return tables;
    }

    /// Fails each statement of the change in turn, until it goes through.
    void ExpectAllOrNothing(const std::function<bool()>& change)
    {
        const auto cached = Cached(*this);
        const auto tables = Tables();
        Heard();
        for (int step = 0;; ++step) {
            const CDatabaseFault fault(CDatabaseFault::Write, step);
            const bool stored = change();
            ASSERT_NE(stored, fault.HasStruck()) << "step " << step;
            if (stored)
                break;
            EXPECT_TRUE(Cached(*this) == cached && Tables() == tables && Heard().empty()) << "step " << step;
        }
        EXPECT_NE(Tables(), tables);
        EXPECT_TRUE(Cached(*this) == Cached(ScheduleStore()));
    }
};

TEST_F(ScheduleStoreFaults, EveryChangeIsStoredWholeOrLeavesNoTrace)
{
    const ArrangeParam idle = {.ShiftID = "s", .TimePeriods = {"p"}};
    const TimeT today = At("2026-03-10");
    const TempArrangeParam day = {.StaffID = "ann", .ArrangeDate = today, .TimePeriodSmart = {"p"}};
    const std::function<bool()> changes[] = {
        [&] { return periods.AddTimePeriod(MakePeriod("p")); },
        [&] { return periods.ModifyTimePeriod(MakePeriod("p", "10:00")); },
        [&] {
            return shifts.AddShift({.ID = "s"}, MakeDays("s", {{"p"}, {}}));
        },
        [&] {
            return shifts.ModifyShift({.ID = "s"}, MakeDays("s", {{}, {"p"}}));
        },
        [&] {
            return departments.ReplaceDepartArrange({idle, "sales"});
        },
        [&] {
            return persons.ReplacePersonArrange({idle, "ann"});
        },
        [&] {
            return temporary.AddTempArranges({day, {"bob", today}, {"cy", At("2025-01-01")}});
        },
        [&] { return departments.RemoveShiftFromArrangements("s"); },
        [&] { return persons.RemoveShiftFromArrangements("s"); },
        [&] { return persons.RemoveTimePeriodFromArrangements("p"); },
        [&] { return temporary.RemoveTimePeriodFromTempArranges("p"); },
        [&] { return temporary.PurgeTempArranges(); },
        [&] { return temporary.DeleteTempArrange("bob", today); },
        [&] { return temporary.DeleteTempArrangeByPerson("ann"); },
        [&] { return persons.DeletePersonArrange("ann"); },
        [&] { return shifts.DeleteShift("s"); },
        [&] { return periods.DeleteTimePeriod("p"); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE("change " + std::to_string(&change - changes));
        ExpectAllOrNothing(change);
    }
}

TEST_F(ScheduleStoreFaults, AFailedReadIsNotAnEmptyTable)
{
    ASSERT_TRUE(periods.AddTimePeriod(MakePeriod("p")) && shifts.AddShift({.ID = "s"}, {}) &&
                persons.ReplacePersonArrange({{}, "ann"}) && temporary.AddTempArrange({"ann", At("2026-03-10")}));
    const auto cached = Cached(*this);

    const std::function<bool()> loads[] = {
        [&] { return periods.LoadAll(); },
        [&] { return shifts.LoadAll(); },
        [&] { return persons.LoadAll(); },
        [&] { return temporary.LoadAll(); },
    };
    for (const auto& load : loads) {
        const CDatabaseFault fault(CDatabaseFault::Read);
        EXPECT_FALSE(load());
    }
    EXPECT_TRUE(Cached(*this) == cached);
}

/// Reads both schedule managers from inside their notifications, as a staff row does.
struct ReadingObserver : CPersonArrangeMgrObserver, CDepartArrangeMgrObserver
{
    void OnPersonArrangeChanged(const PersonArrangeParam&) override { Read(); }
    void OnDepartArrangeChanged(const DepartArrangeParam&) override { Read(); }

    void Read()
    {
        CPersonArrangeManager::Instance()->IsShiftArranged("s");
        CDepartArrangeManager::Instance()->GetDepartArrange("sales");
        ++calls;
    }

    std::atomic<int> calls = 0;
};

TEST_F(ScheduleStoreFaults, WritersOnSeveralThreadsLeaveCacheAndTableAlike)
{
    constexpr int threadCount = 4;
    constexpr int rounds = 20;
    ReadingObserver observer;
    auto& sharedPersons = *CPersonArrangeManager::Instance();
    auto& sharedDepartments = *CDepartArrangeManager::Instance();
    sharedPersons.RegisterObserver(&observer);
    sharedDepartments.RegisterObserver(&observer);

    const auto write = [&](int thread) {
        for (int round = 0; round < rounds; ++round) {
            const ArrangeParam arrange = OnShift(std::to_string(thread * rounds + round));
            EXPECT_TRUE(sharedPersons.ReplacePersonArrange({arrange, "ann"}));
            EXPECT_TRUE(sharedDepartments.ReplaceDepartArrange({arrange, "sales"}));
        }
    };
    std::vector<std::future<void>> writers;
    for (int thread = 0; thread < threadCount; ++thread)
        writers.push_back(std::async(std::launch::async, write, thread));
    writers.clear();

    EXPECT_EQ(observer.calls, 2 * threadCount * rounds);
    EXPECT_EQ(sharedPersons.GetPersonArrange("ann"), CPersonArrangeManager().GetPersonArrange("ann"));
    EXPECT_EQ(sharedDepartments.GetDepartArrange("sales"), CDepartArrangeManager().GetDepartArrange("sales"));
}

} // namespace
} // namespace Testing
