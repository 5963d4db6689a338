/*
 * Tests the managers that keep settings both in memory and in the database. A change goes through
 * a manager and is compared with the raw rows of its table, or with a newly built manager that
 * reads those rows as a restart would. CDatabaseFault makes a chosen read or write fail, and
 * raising its step from 0 moves the failure along until the operation runs unhindered. Further
 * tests load the whole store, and the last one lets several threads share one set of managers.
 */
#include "logical/Store.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/CheckPointManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/config/VacateTypeManager.h"
#include "logical/records/AdjustDepartRecodeManager.h"
#include "support/SiteTest.h"

#include <thread>

using namespace Rollcall;
using namespace Testing;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// One such character is a single QChar but three bytes of UTF-8, so limits on bytes and on
// characters give different results.
std::string Chinese(int characters)
{
    return QString(characters, QChar(u'门')).toStdString();
}

/// One start of the program.
struct Managers : CVacateTypeMgrObserver
{
    Managers() { types.RegisterObserver(this); }
    void OnVacateTypeChanged(VacateTypeChange change) override { announced.push_back(change); }

    // Gathers what the managers answer into one comparable value; equality with that of a new
    // Managers means that memory and tables agree. Of the department moves only the time for ann
    // takes part.
    auto Content() const
    {
        return std::tuple(config.GetBaseConfig(), config.GetAttendanceRuleConfig(), config.IsAllCardReaderValid(),
                          config.IsFirstSetup(), checkPoints.GetAllCheckPoints(), holidays.GetAllHolidayConfigs(),
                          types.GetAllVacateTypes(), moves.GetLastAdjustTime("ann"));
    }

    CAttendanceConfigManager config;
    CCheckPointManager checkPoints;
    CHolidayConfigManager holidays;
    CVacateTypeManager types;
    CAdjustDepartRecodeManager moves;
    std::vector<VacateTypeChange> announced;
};

class ConfigManagers : public CSiteTest
{
};

TEST_F(ConfigManagers, SettingsAreStoredInTheirColumns)
{
    // The quote, semicolon and dashes would break a statement if the name were pasted into it
    // unescaped. The flags alternate so that swapped neighbours show, and 0xFF8000 appears in the
    // row as 16744448.
    const BaseConfigParam base{"O'Neill; --", 7,    26,    1,    true,     false, true,
                               false,         true, false, true, 0xFF8000, "休",  AuthType::Face};
    const AttendanceRuleConfigParam rules{1, 2, 3, false, true, false, true, 4, 5, 6, 7, 8, 9, 10, 11, 12, true};
    // Saving must also work where the rows have been lost.
    Sql("DELETE FROM BaseConfig");
    Sql("DELETE FROM AttendanceRuleConfig");
    CAttendanceConfigManager config;
    // With both rows gone, these two flags have to fall back to true.
    EXPECT_TRUE(config.IsAllCardReaderValid() && config.IsFirstSetup());

    // The reader flag is written before the base settings, and its 0 in the expected row shows
    // that saving those afterwards leaves it alone.
    ASSERT_TRUE(config.SetAllCardReaderValid(false) && config.SetBaseConfig(base) &&
                config.SetAttendanceRuleConfig(rules));

    EXPECT_THAT(Sql("SELECT * FROM BaseConfig"), ElementsAre("7|26|1|1|0|1|0|1|0|1|16744448|休|0|1|O'Neill; --|4"));
    EXPECT_THAT(Sql("SELECT * FROM AttendanceRuleConfig"), ElementsAre("1|2|3|0|1|0|1|4|5|6|7|8|9|10|11|12|1"));
    const CAttendanceConfigManager restarted;
    EXPECT_EQ(restarted.GetBaseConfig(), base);
    EXPECT_EQ(restarted.GetAttendanceRuleConfig(), rules);
    // The flags were stored as 1, 0, 1, 0, 1, 0, 1. The expected marks fit weekdays 1 to 6 taking
    // the first six and weekday 0 the seventh; -1 and 7 are no weekday and must answer false.
    std::string weekend;
    for (int weekday = -1; weekday <= 7; ++weekday)
        weekend += restarted.IsWeekEnd(weekday) ? 'x' : '-';
    EXPECT_EQ(weekend, "-xx-x-x--");
}

TEST_F(ConfigManagers, TheWeekendSignIsRepairedOnce)
{
    // Only the exact text NOT SET and the prefix NEEDC are repaired in the table; a text that is
    // merely too long is cut on reading and stays as stored. The lengths fit a cut by bytes at a
    // whole character, made before the prefix goes: NEEDC with three signs is 14 bytes and a
    // fourth would make 17, while a with four signs is 13 and a fifth would make 16.
    const std::string cases[][3] = {
        // stored        read           left in the table
        {"NOT SET", "☆", "☆"},
        {"NOT SET!", "NOT SET!", "NOT SET!"},
        {"not set", "not set", "not set"},
        {"NEEDC休", "休", "休"},
        {"NEEDC" + Chinese(4), Chinese(3), Chinese(3)},
        {"a" + Chinese(5), "a" + Chinese(4), "a" + Chinese(5)},
    };
    for (const auto& [stored, read, left] : cases) {
        Sql("UPDATE BaseConfig SET WeekEndSign = '" + stored + "'");
        // Building the manager is what reads and repairs the row, so this has to come before the
        // look at the table.
        EXPECT_EQ(CAttendanceConfigManager().GetBaseConfig().WeekEndSign, read);
        EXPECT_THAT(Sql("SELECT WeekEndSign FROM BaseConfig"), ElementsAre(left));
    }
}

TEST_F(ConfigManagers, CheckPointsDecideHowAReaderCounts)
{
    CCheckPointManager points;
    const CheckPointParam gate{"gate", Chinese(64), "north", Chinese(256), CheckPointType::CheckIn};
    const CheckPointParam exit{"exit", "Exit", "", "", CheckPointType::CheckOut};
    // Texts one character too long are cut here, not refused: 65 become 64 and 257 become 256, as
    // gate expects below.
    ASSERT_TRUE(points.AddCheckPoint({"gate", Chinese(65), "north", Chinese(257), CheckPointType::CheckIn}));
    // With an empty old ID there is nothing to replace, and the call adds the check point.
    ASSERT_TRUE(points.ModifyCheckPoint("", exit));
    EXPECT_EQ(points.GetCheckPointType("dock"), CheckPointType::Both);

    // Set on the shared instance, since that is the one the check points consult. A reader without
    // a check point counts for both directions while the flag is on and for none once it is off.
    ASSERT_TRUE(CAttendanceConfigManager::Instance()->SetAllCardReaderValid(false));
    EXPECT_EQ(points.GetCheckPointType("dock"), CheckPointType::None);
    EXPECT_EQ(points.GetCheckPointType("gate"), CheckPointType::CheckIn);

    EXPECT_FALSE(points.ModifyCheckPoint("exit", {"gate", "Taken"}));
    // The refused change has left both as they were, and exit comes before gate although it was
    // added later, so the order is not that of insertion.
    EXPECT_THAT(points.GetAllCheckPoints(), ElementsAre(exit, gate));
    EXPECT_THAT(CCheckPointManager().GetAllCheckPoints(), ElementsAre(exit, gate));
}

TEST_F(ConfigManagers, AHolidayIncludesBothOfItsDates)
{
    CHolidayConfigManager holidays;
    ASSERT_TRUE(holidays.AddHolidayConfig({"Easter", At("2026-04-03"), At("2026-04-06")}));

    // The end is stored as midnight of the last day, yet that day still counts: 6 April is a
    // holiday, the 7th is not.
    EXPECT_THAT(Sql("SELECT * FROM HolidayConfig"), ElementsAre("Easter|2026-04-03 00:00:00|2026-04-06 00:00:00"));
    EXPECT_FALSE(holidays.IsHoliday(At("2026-04-02 23:59:59")));
    EXPECT_TRUE(holidays.IsHoliday(At("2026-04-03")));
    EXPECT_TRUE(holidays.IsHoliday(At("2026-04-06")));
    EXPECT_FALSE(holidays.IsHoliday(At("2026-04-07")));
}

TEST_F(ConfigManagers, SubTypesAreMatchedWhole)
{
    Managers managers;
    CVacateTypeManager& types = managers.types;
    // Sick Leave and Care are also the endings of longer names in the same list, so a plain text
    // search could change or delete the wrong one. Entries have to be compared as a whole between
    // the semicolons.
    ASSERT_TRUE(types.AddVacateTypes({{"Leave", "Long Sick Leave;Sick Leave;Long Care;Care;"}}));
    ASSERT_TRUE(types.AddVacateMainType("Trip") && types.AddVacateSubType("Trip", "Fair"));
    ASSERT_TRUE(types.ModifyVacateSubType("Leave", "Sick Leave", "Illness"));
    ASSERT_TRUE(types.DeleteVacateSubType("Leave", {"Care", "Unknown"}));
    // The semicolon ends a stored sub type, so this name would be read back as two.
    EXPECT_FALSE(types.AddVacateSubType("Trip", "a;b"));
    EXPECT_FALSE(types.AddVacateSubType("Unknown", "Fair"));
    EXPECT_THAT(Sql("SELECT * FROM VacateTypeConfig"),
                ElementsAre("Leave|Long Sick Leave;Illness;Long Care;", "Trip|Fair;"));

    // A name that is not stored does not make the deletion fail; the others are still deleted.
    ASSERT_TRUE(types.DeleteVacateMainType({"Unknown", "Leave"}));
    using enum VacateTypeChange;
    // One announcement for each successful call, in the order of the calls; the two refused ones
    // send none.
    EXPECT_THAT(managers.announced, ElementsAre(Other, MainTypeAdded, Other, Other, Other, MainTypeDeleted));
}

TEST_F(ConfigManagers, EveryChangeIsStoredWholeOrLeavesNoTrace)
{
    const HolidayConfigParam may{"May", At("2026-05-01"), At("2026-05-01")};
    const HolidayConfigParam june{"June", At("2026-06-01"), At("2026-06-02")};
    const HolidayConfigParam july{"July", At("2026-07-01"), At("2026-07-02")};
    Managers m;
    // The order matters, as later changes build on earlier ones: gate is added, renamed, moved to
    // dock and then deleted. Each entry must really alter the content, or the comparison with
    // before would fail. Those that touch several rows would show a change stored by half.
    const std::function<bool()> changes[] = {
        [&] { return m.config.SetBaseConfig({.CompanyName = "Acme"}); },
        [&] { return m.config.SetAttendanceRuleConfig({.LateMinutes = 5}); },
        [&] { return m.config.SetAllCardReaderValid(false); },
        [&] { return m.config.SetFirstSetup(false); },
        [&] {
            return m.checkPoints.AddCheckPoint({"gate", "Gate"});
        },
        [&] {
            return m.checkPoints.ModifyCheckPoint("gate", {"gate", "Main gate"});
        },
        [&] {
            return m.checkPoints.ModifyCheckPoint("gate", {"dock", "Dock"});
        },
        [&] { return m.checkPoints.DeleteCheckPoint("dock"); },
        [&] { return m.holidays.AddHolidayConfig(may); },
        [&] { return m.holidays.AddHolidayConfig(june); },
        [&] { return m.holidays.ModifyHolidayConfig(may, july); },
        [&] {
            return m.holidays.DeleteHolidayConfigs({june, july});
        },
        [&] {
            return m.types.AddVacateTypes({{"Leave", "Sick;"}, {"Trip", ""}});
        },
        [&] { return m.types.ModifyVacateMainType("Trip", "Travel"); },
        [&] { return m.types.AddVacateSubType("Travel", "Fair"); },
        [&] {
            return m.types.DeleteVacateMainType({"Leave", "Travel"});
        },
        [&] { return m.moves.SetLastAdjustTime("ann", At("2026-03-09")); },
        [&] { return m.moves.SetLastAdjustTime("ann", At("2040-01-01")); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        const auto before = m.Content();
        m.announced.clear();
        // Step 0 makes the first write fail, step 1 the second, and so on, until the change needs
        // no more writes than the fault lets pass.
        for (int step = 0;; ++step) {
            const CDatabaseFault fault(CDatabaseFault::Write, step);
            const bool stored = change();
            ASSERT_NE(stored, fault.HasStruck());
            // Holds after a failure as well as after a success: memory must not run ahead of the
            // tables, nor lag behind them.
            ASSERT_EQ(m.Content(), Managers().Content());
            ASSERT_EQ(m.Content() != before, stored);
            if (stored)
                break;
            // Observers may hear of a change only once it is stored, so a failed attempt has to
            // stay silent.
            ASSERT_THAT(m.announced, IsEmpty());
        }
    }
}

TEST_F(ConfigManagers, TheStoreDoesNotLoadWhileATableIsUnreadable)
{
    // A first start without a fault stores the default types, so the loop below tests ordinary
    // starts.
    ASSERT_TRUE(LoadStore());
    for (int step = 0;; ++step) {
        const CDatabaseFault fault(CDatabaseFault::Read, step);
        const bool loaded = LoadStore();
        ASSERT_NE(loaded, fault.HasStruck());
        if (loaded)
            break;
    }
}

TEST_F(ConfigManagers, TheStoreReadsEachCachedTableOnceAtStartUp)
{
    // The base settings and the rules, check points, holidays, leave types, department moves, time periods, shifts
    // with their days, department, person and temporary schedules.
    constexpr int CachedTableReads = 11;
    // The fault lets eleven reads pass and strikes at the twelfth, so reading any table a second
    // time would make this test fail.
    const CDatabaseFault fault(CDatabaseFault::Read, CachedTableReads);
    EXPECT_TRUE(LoadStore());
    EXPECT_FALSE(fault.HasStruck());
}

TEST_F(ConfigManagers, ANewDatabaseStartsWithTheDefaultLeaveTypesOnce)
{
    ASSERT_TRUE(LoadStore());
    const std::vector<std::string> defaults = {
        "Leave|Paternity Leave;Care Leave;Sick Leave;Family Reunion Leave;Annual Leave;Maternity Leave;Personal "
        "Leave;Bereavement Leave;",
        "Leave in Lieu|Overtime Exchange Holiday;Business Trip Exchange Holiday;", "Go out on business|Business Trip;"};
    EXPECT_THAT(Sql("SELECT * FROM VacateTypeConfig ORDER BY rowid"), ElementsAreArray(defaults));
    EXPECT_EQ(CVacateTypeManager::Instance()->GetAllVacateTypes().size(), 3U);
    EXPECT_FALSE(CAttendanceConfigManager::Instance()->IsFirstSetup());

    // A type that the user deletes must stay deleted: the next start may not fill in the defaults
    // again.
    ASSERT_TRUE(CVacateTypeManager::Instance()->DeleteVacateMainType({"Leave in Lieu"}));
    ASSERT_TRUE(LoadStore());
    EXPECT_THAT(Sql("SELECT VacateMainType FROM VacateTypeConfig ORDER BY rowid"),
                ElementsAre("Leave", "Go out on business"));
}

TEST_F(ConfigManagers, ANewDatabaseWhoseDefaultsCannotBeWrittenDoesNotLoad)
{
    CAttendanceConfigManager::Instance(); // built first: it may store a repair of its row
    int refusedStarts = 0;
    for (int step = 0;; ++step) {
        const CDatabaseFault fault(CDatabaseFault::Write, step);
        const bool loaded = LoadStore();
        if (!fault.HasStruck()) {
            ASSERT_TRUE(loaded);
            break;
        }
        // A failed write need not refuse the start, but a refused start must leave no types
        // behind, not even the first of the three.
        if (!loaded) {
            ++refusedStarts;
            EXPECT_THAT(Sql("SELECT * FROM VacateTypeConfig"), IsEmpty());
        }
    }
    // Without at least one refused start, the check for an empty table would never have run.
    EXPECT_GT(refusedStarts, 0);
    EXPECT_THAT(Sql("SELECT VacateMainType FROM VacateTypeConfig ORDER BY rowid"),
                ElementsAre("Leave", "Leave in Lieu", "Go out on business"));
}

TEST_F(ConfigManagers, ThreadsReadWhileOthersWrite)
{
    constexpr int Rounds = 20;
    ASSERT_TRUE(LoadStore());
    Sql("DELETE FROM VacateTypeConfig"); // the default types of a new database
    Managers m;
    ASSERT_TRUE(m.checkPoints.AddCheckPoint({"gate", "Gate"}) && m.types.AddVacateMainType("Leave"));
    const auto write = [&](const std::string& writer) {
        for (int round = 0; round < Rounds; ++round) {
            // The names differ by writer and round (a0 to a19, b0 to b19), so none is taken
            // already and a lost update shows as fewer than 40 in the end.
            EXPECT_TRUE(m.types.AddVacateSubType("Leave", writer + std::to_string(round)));
            EXPECT_TRUE(m.checkPoints.ModifyCheckPoint("gate", {"gate", writer}));
            EXPECT_TRUE(m.config.SetBaseConfig({.CompanyName = writer}) && m.moves.SetLastAdjustTime("ann", round));
        }
    };
    {
        // Declared before the writers and therefore destroyed after them: both writers are joined
        // first, and only then is the reader asked to stop, so it reads during the whole of the
        // writing.
        const std::jthread reader([&](std::stop_token stop) {
            // Modifying the one check point may never show a reader an empty list or two entries.
            while (!stop.stop_requested())
                ASSERT_EQ(std::get<std::vector<CheckPointParam>>(m.Content()).size(), 1u);
        });
        const std::jthread first(write, "a"), second(write, "b");
    }
    EXPECT_EQ(SplitSubTypes(m.types.GetAllVacateTypes().at(0).VacateSubType).size(), 2u * Rounds);
    EXPECT_EQ(m.Content(), Managers().Content());
}

} // namespace
