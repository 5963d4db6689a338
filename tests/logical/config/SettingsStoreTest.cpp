/*
 * Tests that the store's functions for settings, shifts and time frames refuse what breaks a rule,
 * whoever calls them. Rows are written with SQL and then loaded into the shared managers, because
 * the rules are judged by what those hold. The tests compare the returned refusal with the
 * expected one and look at the tables or managers to see what was stored. The last test adds a
 * second connection and a second thread, to hold a save back at the start of its transaction while
 * the managers learn of a new row.
 */
#include "logical/config/SettingsStore.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/CheckPointManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/config/VacateTypeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/ShiftStore.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TemporaryScheduling.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Clock.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"

#include <future>
#include <mutex>

using namespace Rollcall;
using namespace Testing;

namespace {

class SettingsStore : public CSiteTest
{
protected:
    SettingsStore()
    {
        // Gives the cases something to collide with: a reader gate named Main, a holiday of three
        // days, a main type with a sub type and one without.
        Sql("INSERT INTO CheckPoint VALUES ('gate', 'Main', 3, '', '');"
            "INSERT INTO HolidayConfig VALUES ('Spring', '2026-03-28 00:00:00', '2026-03-30 00:00:00');"
            "INSERT INTO VacateTypeConfig VALUES ('Leave', 'Sick Leave;'), ('Trip', '')");
        // SQL goes past the managers, which keep their own copy of the rows; without loading again
        // the rules would not see these.
        EXPECT_TRUE(CheckPoints().LoadAll() && Holidays().LoadAll() && Types().LoadAll());
    }

    static CCheckPointManager& CheckPoints() { return *CCheckPointManager::Instance(); }
    static CHolidayConfigManager& Holidays() { return *CHolidayConfigManager::Instance(); }
    static CVacateTypeManager& Types() { return *CVacateTypeManager::Instance(); }

    // Packs each of four tables into one string, so that comparing two results shows an added,
    // lost or renamed row. Of the rules only the two counted minutes take part, and of a check
    // point its ID and name.
    static std::vector<std::string> Tables()
    {
        return Sql(
            "SELECT group_concat(CheckPointID || CheckPointName) FROM CheckPoint "
            "UNION ALL SELECT group_concat(HolidayName || StartDate || EndDate) FROM HolidayConfig "
            "UNION ALL SELECT group_concat(VacateMainType || VacateSubType) FROM VacateTypeConfig "
            "UNION ALL SELECT group_concat(CountLateMinutes || CountLeaveEarlyMinutes) FROM AttendanceRuleConfig");
    }
};

// Every writer meets the rules of the settings, not only the pages that ask them before.
TEST_F(SettingsStore, EverySaveIsRefusedByTheFirstRuleItBreaksAndStoresNothing)
{
    // The count is one minute longer than the window that must contain it, 31 against 30; the next
    // line does the same for leaving early.
    AttendanceRuleConfigParam lateTooLate{.AfterCheckIn = 30, .CountLateMinutes = 31};
    AttendanceRuleConfigParam earlyTooEarly{.BeforeCheckOut = 30, .CountLeaveEarlyMinutes = 31};
    // Main and sub types draw on one set of names: Sick Leave is taken for a main type although it
    // is a sub type, and Trip for a sub type of Leave although it is a main type.
    const struct
    {
        const char* name;
        // True only for the expected refusal, so a save refused for another reason fails its case
        // too.
        std::function<bool()> isRefused;
    } cases[] = {
        {"late beyond check-in",
         [&] { return SaveAttendanceRules(lateTooLate).Refusal == RulesFault::LateBeyondCheckIn; }},
        {"early beyond check-out",
         [&] { return SaveAttendanceRules(earlyTooEarly).Refusal == RulesFault::EarlyBeyondCheckOut; }},
        {"no card reader",
         [] {
             return SaveCheckPoint("", {"", "Back"}).Refusal == CheckPointFault::NoCardReader;
         }},
        {"no name",
         [] {
             return SaveCheckPoint("", {"dock", ""}).Refusal == CheckPointFault::NoName;
         }},
        {"reader taken",
         [] {
             // The empty first argument means a new check point, so the reader gate already
             // belongs to another one.
             return SaveCheckPoint("", {"gate", "Back"}).Refusal == CheckPointFault::CardReaderTaken;
         }},
        {"name taken",
         [] {
             return SaveCheckPoint("", {"dock", "Main"}).Refusal == CheckPointFault::NameTaken;
         }},
        {"holiday overlaps",
         [] {
             // The stored holiday ends on 30 March and includes that day, so one that starts on
             // the 30th already overlaps it.
             return SaveHoliday(std::nullopt, {"May", At("2026-03-30"), At("2026-04-02")}).Refusal ==
                    HolidayFault::Overlaps;
         }},
        {"holiday without a name",
         [] {
             const HolidayConfigParam stored{"Spring", At("2026-03-28"), At("2026-03-30")};
             // The dates stay as stored, which leaves the missing name as the one thing wrong.
             return SaveHoliday(stored, {"", At("2026-03-28"), At("2026-03-30")}).Refusal == HolidayFault::NoName;
         }},
        {"main type named like a sub type",
         [] { return AddMainVacateType("Sick Leave").Refusal == VacateTypeFault::NameTaken; }},
        {"main type renamed to nothing",
         [] { return RenameMainVacateType("Trip", "").Refusal == VacateTypeFault::NoName; }},
        {"sub type named like a main type",
         [] { return AddSubVacateType("Trip", "Leave").Refusal == VacateTypeFault::NameTaken; }},
        {"sub type renamed like another",
         [] { return RenameSubVacateType("Leave", "Sick Leave", "Trip").Refusal == VacateTypeFault::NameTaken; }},
    };
    const std::vector<std::string> before = Tables();
    for (const auto& [name, isRefused] : cases) {
        EXPECT_TRUE(isRefused()) << name;
        // Compared after each case, so that a stray write is reported under the save that made it.
        EXPECT_EQ(Tables(), before) << name;
    }
}

// The pages let a number past its range be typed; the store refuses it whoever writes. Each field of minutes takes 0 to
// 1440, but for the minutes that a missing check-in or check-out counts as, which take 0 to 480.
TEST_F(SettingsStore, TheMinutesOfTheRulesLieWithinTheirRange)
{
    using Rules = AttendanceRuleConfigParam;
    // The refusal carries a pointer to the member at fault, so the cases check which field is
    // named and not just that some number is out of range.
    const auto outOfRange = [](int Rules::*minutes) { return RulesRefusal{RulesFault::MinutesOutOfRange, minutes}; };
    // Where a case breaks two rules, it fixes their order: LateMinutes at 600 is named before
    // OvertimeMaxMinutes at 1500, and 1441 in a later field is reported before the late count of
    // 31 against a window of 30.
    const struct
    {
        const char* name;
        Rules rules;
        std::optional<RulesRefusal> refusal;
    } cases[] = {
        {"a late check-in's most", {.LateMinutes = 480, .LeaveEarlyMinutes = 480}, std::nullopt},
        {"one past it", {.LateMinutes = 481}, outOfRange(&Rules::LateMinutes)},
        {"an early check-out's", {.LeaveEarlyMinutes = 481}, outOfRange(&Rules::LeaveEarlyMinutes)},
        {"a whole day", {.BeforeCheckIn = 1440, .OvertimeMaxMinutes = 1440, .NonworkdaysOvertime = 1440}, std::nullopt},
        {"past a whole day", {.NonworkdaysOvertime = 1441}, outOfRange(&Rules::NonworkdaysOvertime)},
        {"fewer than none", {.LeastWorkMinutes = -1}, outOfRange(&Rules::LeastWorkMinutes)},
        {"the first field out of range",
         {.LateMinutes = 600, .OvertimeMaxMinutes = 1500},
         outOfRange(&Rules::LateMinutes)},
        {"a range before the window of late",
         {.AfterCheckIn = 30, .CountLateMinutes = 31, .CountOvertimeMinutes = 1441},
         outOfRange(&Rules::CountOvertimeMinutes)},
    };
    for (const auto& [name, rules, refusal] : cases) {
        // Taken anew for each case, since the accepted ones change the row.
        const std::vector<std::string> before = Sql("SELECT * FROM AttendanceRuleConfig");
        const RulesOutcome outcome = SaveAttendanceRules(rules);
        EXPECT_EQ(outcome.Refusal, refusal) << name;
        EXPECT_EQ(outcome.Stored, !refusal) << name;
        if (refusal)
            EXPECT_EQ(Sql("SELECT * FROM AttendanceRuleConfig"), before) << name;
        else
            EXPECT_EQ(CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig(), rules) << name;
    }
}

TEST_F(SettingsStore, TheLimitsCountWhatIsStored)
{
    // With the two types of the fixture, these reach both limits.
    Sql("INSERT INTO VacateTypeConfig VALUES ('C', ''), ('D', ''), ('E', ''), ('F', ''), ('G', ''), ('H', ''),"
        "('I', 'a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v;w;x;y;z;1;2;3;4;5;')");
    std::string holidays;
    // Starting at 1 makes one row fewer than MaxHolidays, and the fixture's Spring fills the last
    // place. The end varies only in its last digit, day % 10, so day 12 would give the same row as
    // day 2; the limit counts rows, not different holidays.
    for (int day = 1; day < MaxHolidays; ++day)
        holidays += ",('Day', '2027-01-01 00:00:00', '2027-01-01 00:00:0" + std::to_string(day % 10) + "')";
    // Each piece begins with a comma, and the first one would be a syntax error after VALUES.
    Sql("INSERT INTO HolidayConfig VALUES " + holidays.substr(1));
    ASSERT_TRUE(Holidays().LoadAll() && Types().LoadAll());

    const std::vector<std::string> before = Tables();
    EXPECT_EQ(AddMainVacateType("J").Refusal, VacateTypeFault::TooManyMainTypes);
    EXPECT_EQ(AddSubVacateType("Trip", "Exam").Refusal, VacateTypeFault::TooManySubTypes);
    // These dates overlap no stored holiday, so the number of holidays is the only ground left for
    // a refusal.
    EXPECT_EQ(SaveHoliday(std::nullopt, {"May", At("2026-05-01"), At("2026-05-01")}).Refusal, HolidayFault::TooMany);
    EXPECT_EQ(Tables(), before);
    // Sick Leave, 26 letters and 5 digits make 32 sub types. Renaming keeps that number, so the
    // name Exam is accepted here although adding it was refused above.
    EXPECT_TRUE(RenameSubVacateType("Leave", "Sick Leave", "Exam").Stored);
}

/// What a save did with a text: "stored", "too long", or another refusal or failure.
template <class TOutcome, class TRefusal>
std::string Told(const TOutcome& outcome, TRefusal tooLong)
{
    // The refusal is looked at first, because Stored is false both for a refused save and for one
    // that failed to be written.
    if (outcome.Refusal)
        return *outcome.Refusal == tooLong ? "too long" : "refused otherwise";
    return outcome.Stored ? "stored" : "not written";
}

// Shifts and time frames are refused with a form rule that also carries the limit and the field,
// so a name refused at a limit other than 64 is told as refused otherwise.
std::string Told(const EntryOutcome& outcome)
{
    return Told(outcome, FormRefusal{FormRule::NameTooLong, {64}, FormField::Name});
}

// A text is measured in characters, as the pages count them, and none longer than its page takes is stored: the next
// restore of the database would refuse it.
TEST_F(SettingsStore, ATextIsStoredUpToTheCharactersThatItsPageTakes)
{
    const struct
    {
        const char* name;
        int most;
        // Puts the text into one field of an entry that is otherwise acceptable, saves it and
        // tells the result, so that the length alone decides.
        std::function<std::string(const std::string&)> save;
    } cases[] = {
        {"a check point's name", 64,
         [](const std::string& text) {
             return Told(SaveCheckPoint("", {"dock", text}), CheckPointFault::NameTooLong);
         }},
        {"a check point's door", 64,
         [](const std::string& text) {
             return Told(SaveCheckPoint("", {"yard", "Yard", text}), CheckPointFault::DoorPositionTooLong);
         }},
        {"a check point's description", 256,
         [](const std::string& text) {
             return Told(SaveCheckPoint("", {"bay", "Bay", "", text}), CheckPointFault::DescriptionTooLong);
         }},
        {"a holiday's name", 64,
         [](const std::string& text) {
             // The save has to name the holiday that it replaces. A text that is too long leaves
             // Spring in place, so the second call, with the shorter text, still finds it.
             const HolidayConfigParam stored{"Spring", At("2026-03-28"), At("2026-03-30")};
             return Told(SaveHoliday(stored, {text, At("2026-03-28"), At("2026-03-30")}), HolidayFault::NameTooLong);
         }},
        {"a main type", 64,
         [](const std::string& text) { return Told(AddMainVacateType(text), VacateTypeFault::NameTooLong); }},
        {"a sub type", 64,
         [](const std::string& text) { return Told(AddSubVacateType("Trip", text), VacateTypeFault::NameTooLong); }},
        {"a shift's name", 64,
         [](const std::string& text) {
             return Told(SaveShift({{.ID = "night", .Name = text}, MakeDays("night", {{}})}));
         }},
        {"a time frame's name", 64,
         [](const std::string& text) {
             TimeFrameInput frame{MakePeriod("pm")};
             frame.Period.Name = text;
             return Told(SaveTimeFrame(frame));
         }},
        {"the company's name", 128,
         [](const std::string& text) {
             // This call answers just yes or no, so any failure is told as too long. That length
             // is the cause shows from the next call, which differs by one character and is
             // stored.
             return CAttendanceConfigManager::Instance()->SetBaseConfig({.CompanyName = text}) ? "stored" : "too long";
         }},
        {"the weekend sign", 2,
         [](const std::string& text) {
             return CAttendanceConfigManager::Instance()->SetBaseConfig({.WeekEndSign = text}) ? "stored" : "too long";
         }},
    };
    // Of two bytes each, and another for each case, as no two types may be called alike.
    char16_t character = u'à';
    for (const auto& [name, most, save] : cases) {
        SCOPED_TRACE(name);
        // Tried before the text that fits, so that nothing is stored under this character yet. In
        // bytes, 65 of them are 130 and 64 are 128; a limit of 64 bytes would refuse both.
        EXPECT_EQ(save(QString(most + 1, QChar(character)).toStdString()), "too long");
        // The character moves on only after this second use, so both texts of a case share it and
        // the next case gets a new one.
        EXPECT_EQ(save(QString(most, QChar(character++)).toStdString()), "stored");
    }
}

/// What another program wrote a moment ago; the store learns of it when it reads its tables again.
struct OtherWriter
{
    const char* name;
    // Run before the save begins, and past the managers, which go on holding the old rows.
    std::string statement;
    // Loads the table that the statement changed, so that the managers' rules see the new row.
    std::function<bool()> learn;
    std::function<bool()> isRefused; ///< a save that the other writer's row refuses
};

// A store operation checks its rules inside the transaction that writes, so that no other writer comes between the
// check and the write. Here the other writer's row is learnt while the operation waits for the file's write lock:
// a check made before would have let the save through.
TEST_F(SettingsStore, NoOtherWriterComesBetweenACheckAndItsWrite)
{
    // The order matters, as the rows stay for the writers that follow: the types C, D and E come
    // from the first writer and are changed by later ones, and a later statement renames the time
    // period am, which temporary days go on using.
    const OtherWriter writers[] = {
        {"the eighth main type",
         "INSERT INTO VacateTypeConfig VALUES ('C', ''), ('D', ''), ('E', ''), ('F', ''),"
         "('G', ''), ('H', '')",
         [] { return Types().LoadAll(); },
         [] { return AddMainVacateType("I").Refusal == VacateTypeFault::TooManyMainTypes; }},
        {"a check point's name", "INSERT INTO CheckPoint VALUES ('yard', 'Back', 3, '', '')",
         [] { return CheckPoints().LoadAll(); },
         [] {
             return SaveCheckPoint("", {"dock", "Back"}).Refusal == CheckPointFault::NameTaken;
         }},
        {"a temporary day that uses the time period",
         "INSERT INTO TempArrange (StaffID, TimePeriodArrange, ArrangeDate) VALUES ('ann', 'am', '2026-03-12')",
         [] { return CTempArrangeManager::Instance()->LoadAll(); },
         [] { return DeleteUnusedTimePeriod("am").Refusal == FormRefusal{FormRule::TimeFrameInUse}; }},
        {"a holiday's dates",
         "INSERT INTO HolidayConfig VALUES ('Easter', '2026-04-05 00:00:00', '2026-04-06 00:00:00')",
         [] { return Holidays().LoadAll(); },
         [] {
             // Easter runs to 6 April inclusive, so a holiday that starts on that day shares it.
             return SaveHoliday(std::nullopt, {"Bridge", At("2026-04-06"), At("2026-04-07")}).Refusal ==
                    HolidayFault::Overlaps;
         }},
        {"a main type's new name", "UPDATE VacateTypeConfig SET VacateSubType = 'Exam;' WHERE VacateMainType = 'C'",
         [] { return Types().LoadAll(); },
         [] { return RenameMainVacateType("Trip", "Exam").Refusal == VacateTypeFault::NameTaken; }},
        {"a sub type's name", "UPDATE VacateTypeConfig SET VacateSubType = 'Ward;' WHERE VacateMainType = 'D'",
         [] { return Types().LoadAll(); },
         [] { return AddSubVacateType("Trip", "Ward").Refusal == VacateTypeFault::NameTaken; }},
        {"a sub type's new name", "UPDATE VacateTypeConfig SET VacateMainType = 'Flu' WHERE VacateMainType = 'E'",
         [] { return Types().LoadAll(); },
         [] { return RenameSubVacateType("Leave", "Sick Leave", "Flu").Refusal == VacateTypeFault::NameTaken; }},
        {"a shift's name", "UPDATE ShiftBase SET Name = 'Night' WHERE ID = 'day'",
         [] { return CShiftManager::Instance()->LoadAll(); },
         [] {
             // A new shift with an ID of its own; only its name meets that of the shift day, which
             // the other writer has just renamed to Night.
             const ShiftParam night{{.ID = "night", .Name = "Night"}, MakeDays("night", {{}})};
             return SaveShift(night).Refusal == FormRefusal{FormRule::NameTaken, {}, FormField::Name};
         }},
        {"a time frame's name", "UPDATE TimePeriod SET Name = 'Late' WHERE ID = 'am'",
         [] { return CTimePeriodManager::Instance()->LoadAll(); },
         [] {
             TimeFrameInput late{MakePeriod("pm")};
             late.Period.Name = "Late";
             return SaveTimeFrame(late).Refusal == FormRefusal{FormRule::NameTaken, {}, FormField::Name};
         }},
        {"a schedule of the shift",
         "INSERT INTO PersonArrange (StaffID, ShiftID, StartDate, EndDate, EnableDate, ArrangeType)"
         " VALUES ('ann', 'day', '2026-03-01', '2026-12-31', '2026-03-01', 2)",
         [] { return CPersonArrangeManager::Instance()->LoadAll(); },
         [] { return DeleteUnusedShift("day").Refusal == FormRefusal{FormRule::ShiftInUse}; }},
        {"a temporary day after the night",
         "INSERT INTO TempArrange (StaffID, TimePeriodArrange, ArrangeDate) VALUES ('ann', 'am', '2026-03-15')",
         [] { return CTempArrangeManager::Instance()->LoadAll(); },
         [] {
             // The period night runs from 22:00 to 10:00, so on 14 March it reaches into the 15th,
             // where the other writer has given ann the period am. The refusal names that
             // neighbouring day, not the day being saved.
             const TemporaryDays night{{"ann"}, {{.ArrangeDate = At("2026-03-14"), .TimePeriodArrange = {"night"}}}};
             return SaveTemporaryDays(night).Refusal ==
                    TemporaryRefusal{.StaffID = "ann", .AdjacentDay = At("2026-03-15")};
         }},
        {"the least work time that a save keeps, past its range",
         "UPDATE AttendanceRuleConfig SET LeastWorkMinutes = 0",
         [] { return CAttendanceConfigManager::Instance()->LoadAll(); },
         [] {
             // Read before the save begins, so it still holds the 2000 minutes from the start of
             // the test. While 2000 is also the stored value, the save merely keeps it; once the
             // managers have learnt of the 0, the same number is a new one past 1440 and is
             // refused.
             const AttendanceRuleConfigParam rules = CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
             return SaveAttendanceRules(rules).Refusal ==
                    RulesRefusal{RulesFault::MinutesOutOfRange, &AttendanceRuleConfigParam::LeastWorkMinutes};
         }},
        {"the last time periods",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)"
         " INSERT INTO TimePeriod (ID, Name, EnableDate, OnTime, OffTime)"
         " SELECT 'p' || i, 'p' || i, '2026-03-01', '09:00:00', '17:00:00' FROM n",
         [] { return CTimePeriodManager::Instance()->LoadAll(); },
         [] {
             // One more period would fit until the 30 rows p1 to p30 join those stored before; the
             // managers learn of them only while the save waits.
             ServiceShift shift{"Service", {MakePeriod("service")}};
             return CreateServiceShift(shift).Refusal == ServiceLimit::TimePeriods;
         }},
    };
    // Past the range on purpose and written with SQL, as the store would refuse it; the loading
    // below brings it into the manager.
    Sql("UPDATE AttendanceRuleConfig SET LeastWorkMinutes = 2000");
    // The periods am and night must exist before the writers run, since their statements and saves
    // refer to both.
    ASSERT_TRUE(CAttendanceConfigManager::Instance()->LoadAll() &&
                CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod("am")) &&
                CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod("night", "22:00", "10:00")) &&
                CTempArrangeManager::Instance()->LoadAll() && CPersonArrangeManager::Instance()->LoadAll());
    // The statements that rename the shift day and schedule ann on it need this one to be stored.
    StoreShift("day");
    for (const OtherWriter& writer : writers) {
        SCOPED_TRACE(writer.name);
        Sql(writer.statement);
        Vandro::CSQLite3Conn other;
        other.Open(SitePath("Attendance").toStdString(), Vandro::CSQLite3Conn::OpenMode::ReadWrite);
        // Holds the file's write lock until the rollback below. The writer's row is already
        // committed at this point, so this transaction writes nothing and serves only to make the
        // save wait.
        other.Begin();

        std::promise<void> begun;
        // The signal can come from the start of a transaction and again after the save, and a
        // second set_value on the same promise would throw.
        std::once_flag once;
        const auto tell = [&] { std::call_once(once, [&] { begun.set_value(); }); };
        // Must be in place before the save starts, or the start of its transaction could be
        // missed.
        const CBeginWatch watch(tell);
        // Needs a thread of its own: the save blocks on the lock that this thread gives up only
        // later.
        auto save = std::async(std::launch::async, [&] {
            const bool refused = writer.isRefused();
            // Covers a save that returns without beginning a transaction; the wait below would
            // otherwise never end.
            tell();
            return refused;
        });
        // From here on, a check made ahead of the transaction has already been answered from the
        // old rows, so the next line can no longer help it.
        begun.get_future().wait();
        // Reading goes on while the other connection holds the write lock, so the managers get the
        // new row before the save may proceed.
        EXPECT_TRUE(writer.learn());
        // Has to come before the result is fetched: the save cannot finish while the lock is held.
        other.Rollback();
        // True only if the rule was asked after the lock was obtained, when the managers already
        // knew the row.
        EXPECT_TRUE(save.get());
    }
}

} // namespace
