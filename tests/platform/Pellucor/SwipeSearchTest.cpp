/*
 * Runs card log searches against swipe files written by each test and checks the records, the
 * answers and the reported problems. Search sends a request, waits until the finished signal has
 * raised m_answers, compares tickets and then fetches batches until none is left. Failed searches
 * raise no answer and only add to m_problems, so tests of failure call SearchCardLog directly and
 * wait for the problem or for a later search. Since searches are answered in order, a final good
 * search proves that the earlier ones are done. One test calls the CSV reader itself, without a
 * search.
 */
#include "Pellucor/CsvFile.h"
#include "Pellucor/PublicClientController.h"
#include "corvane/Personel.h"
#include "support/Company.h"
#include "support/SiteTest.h"

#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace Testing;
using corvane::CardLogRecord;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The authentication type that keeps methods 0 to 17, as the first row of the table in
// KeepsTheMethodsThatTheAuthenticationTypeSelects shows.
constexpr int AllMethods = 1;

class SwipeSearch : public CSiteTest
{
protected:
    SwipeSearch()
    {
        const CPublicClientController* host = CPublicClientController::Instance();
        // With m_receiver as context, the lambda runs in that object's thread and the connection
        // ends when the object is destroyed.
        QObject::connect(host, &CPublicClientController::SignalCardLogSearchFinished, &m_receiver,
                         [this] { ++m_answers; });
        QObject::connect(host, &CPublicClientController::SignalProblem, &m_receiver,
                         [this](const QString& problem) { m_problems.push_back(problem.toStdString()); });
    }

    std::vector<CardLogRecord> Search(const std::string& start, const std::string& end, int authType = AllMethods)
    {
        // The count is taken before the request goes out, so an answer that arrives quickly is not
        // missed. If an earlier search were answered first, the wait would end too soon and the
        // ticket comparison below would fail.
        const int earlierAnswers = m_answers;
        const std::uint64_t ticket = m_personnel.SearchCardLog({At(start), At(end), authType});
        EXPECT_TRUE(WaitUntil([&] { return m_answers > earlierAnswers; }));
        EXPECT_EQ(m_personnel.GetFinishedCardLogSearch().value().Ticket, ticket);

        std::vector<CardLogRecord> records;
        std::vector<CardLogRecord> batch;
        // The insertion stands in the loop's step, which runs before the condition is tested, so
        // the batch that sets more to false is still added.
        for (bool more = true; more; records.insert(records.end(), batch.begin(), batch.end()))
            m_personnel.GetCardLogResult(batch, more);
        return records;
    }

    // FieldsAre matches the record's six fields by position; the last three may hold anything.
    static auto IsSwipe(const std::string& department, const std::string& person, const std::string& time)
    {
        return testing::FieldsAre(department, person, At(time), testing::_, testing::_, testing::_);
    }

    CCompany m_company;
    corvane::IPersonelManager& m_personnel = *CPublicClientController::Instance()->GetPersonelManager();
    QObject m_receiver;
    int m_answers = 0;
    std::vector<std::string> m_problems;
};

TEST_F(SwipeSearch, CoversItsSpanWithoutTheEndAndDeliversEveryBatchToOtherThreads)
{
    m_company.AddSwipe("ann", "2026-03-06 11:59:59");
    m_company.AddSwipe("ann", "2026-03-06 12:00:00");
    m_company.AddSwipe("dan", "2026-03-08 11:59:59");
    m_company.AddSwipe("dan", "2026-03-08 12:00:00");
    // The swipes lie one second before and exactly on each limit: 12:00:00 on the first day is in,
    // 12:00:00 on the last day is out.
    EXPECT_THAT(
        Search("2026-03-06 12:00", "2026-03-08 12:00"),
        ElementsAre(IsSwipe("office", "ann", "2026-03-06 12:00:00"), IsSwipe("night", "dan", "2026-03-08 11:59:59")));

    // The swipes are all equal, so the count also shows that duplicates are kept and that nothing
    // is lost between batches.
    Pellucor::WriteSwipeFile("2026-03-09", std::vector(2500, Pellucor::Swipe{At("2026-03-09 08:00"), "bob", "gate"}));
    EXPECT_EQ(Search("2026-03-09", "2026-03-10").size(), 2500U);
    EXPECT_THAT(m_problems, testing::IsEmpty());
}

TEST_F(SwipeSearch, KeepsTheMethodsThatTheAuthenticationTypeSelects)
{
    for (int method = 0; method <= 17; ++method)
        m_company.AddSwipe("ann", "2026-03-09 08:00", "gate", method);

    // Types 5 to 8 combine types 2 to 4: 5 is 2 with 3, 6 is 2 with 4, 7 is 3 with 4, and 8 is all
    // three. Methods 0 and 17 belong to type 1 alone. The swipes share one time, so the comparison
    // also requires that they come back in the order written.
    const std::map<int, std::vector<int>> methodsOfType = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {2, {1, 2, 3, 4, 9, 13, 14}},
        {3, {3, 5, 6, 7, 8, 9, 13, 15, 16}},
        {4, {4, 10, 11, 12, 13, 14, 15, 16}},
        {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16}},
        {6, {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16}},
        {7, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}};
    for (const auto& [type, expected] : methodsOfType) {
        std::vector<int> methods;
        for (const CardLogRecord& record : Search("2026-03-09", "2026-03-10", type))
            methods.push_back(record.AuthenticationType);
        EXPECT_EQ(methods, expected) << "type " << type;
    }
}

TEST_F(SwipeSearch, SkipsAndReportsBadLines)
{
    WriteFile(SitePath("swipes/2026-03-09.csv"), "time,person_id,reader_id,card,method\n"
                                                 "2026-03-09 08:00:00,ann,gate,\"1,1\n"
                                                 "2026-03-09 08:01:00,bob,gate,2,1\n"
                                                 "2026-03-09 25:00:00,ann,gate,1,1\n"
                                                 "2026-03-08 08:00:00,ann,gate,1,1\n"
                                                 "2026-03-09 08:00:00,ann,gate,1,18\n"
                                                 "2026-03-09 17:00:00,ann,ga\n");
    EXPECT_THAT(Search("2026-03-09", "2026-03-10"), ElementsAre(IsSwipe("office", "bob", "2026-03-09 08:01")));
    // One notice for the file, however many of its lines are bad.
    EXPECT_THAT(m_problems, ElementsAre(HasSubstr("2026-03-09.csv: 5 lines skipped, the first at line 2: a quotation "
                                                  "mark is not closed")));
}

TEST_F(SwipeSearch, SkipsAndReportsACardOfMoreThanThreeHundredCharacters)
{
    // Lengths of 301 and 300 stand on either side of the limit. With a single bad line the notice
    // names that line instead of giving a count.
    WriteFile(SitePath("swipes/2026-03-09.csv"), "time,person_id,reader_id,card,method\n"
                                                 "2026-03-09 08:00:00,ann,gate," +
                                                     std::string(301, '7') +
                                                     ",1\n"
                                                     "2026-03-09 08:01:00,bob,gate," +
                                                     std::string(300, '7') + ",1\n");
    EXPECT_THAT(Search("2026-03-09", "2026-03-10"), ElementsAre(IsSwipe("office", "bob", "2026-03-09 08:01")));
    EXPECT_THAT(m_problems, ElementsAre(HasSubstr("2026-03-09.csv, line 2: the card has more than 300 characters")));
}

TEST_F(SwipeSearch, AnUnclosedQuotationMarkIsReportedOnItsOwnLineAndSpoilsNoOther)
{
    WriteFile(SitePath("swipes/2026-03-09.csv"), "time,person_id,reader_id,card,method\n"
                                                 "2026-03-09 08:01:00,bob,gate,2,1\n"
                                                 "2026-03-09 08:00:00,ann,gate,\"1,1\n"
                                                 "2026-03-09 17:00:00,bob,gate,2,1\n");
    EXPECT_THAT(Search("2026-03-09", "2026-03-10"), ElementsAre(IsSwipe("office", "bob", "2026-03-09 08:01"),
                                                                IsSwipe("office", "bob", "2026-03-09 17:00")));
    EXPECT_THAT(m_problems, ElementsAre(HasSubstr("2026-03-09.csv, line 3: a quotation mark is not closed")));
}

TEST_F(SwipeSearch, ReadsNoFurtherLineOnceAStopIsRequested)
{
    std::stop_source stop;
    std::vector<int> linesSeen;
    Pellucor::ReadCsvText(
        "2026-03-09.csv", "time\nx,x\n2026-03-09 08:00:00\nx,x\n", {{"time"}},
        [&](Pellucor::CsvRow& row) { linesSeen.push_back(row.Line); },
        [&](int line, const std::string&) {
            linesSeen.push_back(line);
            stop.request_stop();
        },
        stop.get_token());
    EXPECT_THAT(linesSeen, ElementsAre(2));
}

TEST_F(SwipeSearch, AFileThatCannotBeReadIsReportedAndNeverPassesForAnEmptyDay)
{
    // Each file fails in its own way: this one lacks the expected columns, the next is a folder,
    // and the third is a link whose target does not exist.
    WriteFile(SitePath("swipes/2026-03-05.csv"), "when,who\n");
    QDir().mkpath(SitePath("swipes/2026-03-06.csv"));
    QFile::link("unmounted/2026-03-07.csv", SitePath("swipes/2026-03-07.csv"));
    // A FIFO would wait for a writer, and the device would never end.
    ASSERT_EQ(mkfifo(SitePath("swipes/2026-03-01.csv").toUtf8(), 0600), 0);
    QFile::link("/dev/zero", SitePath("swipes/2026-03-02.csv"));
    WriteFile(SitePath("swipes/2026-03-03.csv"), "time,person_id,reader_id,card,method\n");
    // Extends the file to 67,108,865 bytes, one more than 64 MB, without writing that much data.
    ASSERT_EQ(truncate(SitePath("swipes/2026-03-03.csv").toUtf8(), (64 << 20) + 1), 0);
    // The method may have been cut short: a "1" that was to be "13".
    WriteFile(SitePath("swipes/2026-03-04.csv"),
              "time,person_id,reader_id,card,method\n2026-03-04 08:00:00,ann,gate,1,1");
    // Each span ends at noon of the day it starts on, so a search touches one file, and the
    // problems must come in the order of this list.
    for (const std::string day :
         {"2026-03-05", "2026-03-06", "2026-03-07", "2026-03-01", "2026-03-02", "2026-03-03", "2026-03-04"})
        m_personnel.SearchCardLog({At(day), At(day + " 12:00"), AllMethods});

    // Searches are answered in order, so this one's being the first answer shows that the others got none.
    EXPECT_THAT(Search("2026-03-09", "2026-03-10"), testing::IsEmpty());
    EXPECT_THAT(m_problems, ElementsAre(HasSubstr("03-05.csv"), HasSubstr("03-06.csv"), HasSubstr("03-07.csv"),
                                        HasSubstr("03-01.csv: it is not a regular file, so it is not read"),
                                        HasSubstr("03-02.csv: it is not a regular file, so it is not read"),
                                        HasSubstr("03-03.csv: it is larger than 64 MB, so it is not read"),
                                        HasSubstr("03-04.csv: the last line does not end with a line break")));
}

TEST_F(SwipeSearch, AMissingFolderIsAFailedSearchWhileAMissingFileIsADayWithoutSwipes)
{
    m_personnel.SearchCardLog({At("2026-03-09"), At("2026-03-10"), AllMethods});
    // Waits for the problem and not for an answer, because a failed search gives none.
    ASSERT_TRUE(WaitUntil([&] { return !m_problems.empty(); }));
    EXPECT_THAT(m_problems, ElementsAre(HasSubstr("swipes/")));

    ASSERT_TRUE(QDir().mkpath(SitePath("swipes")));
    EXPECT_THAT(Search("2026-03-09", "2026-03-10"), testing::IsEmpty());
    EXPECT_EQ(m_answers, 1) << "the search without a folder got no answer";
    EXPECT_EQ(m_problems.size(), 1U);
}

TEST_F(SwipeSearch, AFolderThatCannotBeReadIsAFailedSearchForEveryUser)
{
    const struct
    {
        const char* Name;
        std::function<void()> Spoil;
    } faults[] = {
        {"a link to a share that is not mounted", [] { QFile::link("unmounted", SitePath("swipes")); }},
        {"a file in its place", [] { WriteFile(SitePath("swipes"), ""); }},
        {"a link to itself", [] { QFile::link("swipes", SitePath("swipes")); }},
    };
    for (const auto& [name, spoil] : faults) {
        SCOPED_TRACE(name);
        m_problems.clear();
        spoil();
        m_personnel.SearchCardLog({At("2026-03-09"), At("2026-03-10"), AllMethods});
        ASSERT_TRUE(WaitUntil([&] { return !m_problems.empty(); }));
        EXPECT_THAT(m_problems, ElementsAre(HasSubstr("swipes")));
        // Removes the link itself and not its target, which frees the name for the next fault.
        ASSERT_TRUE(QFile::remove(SitePath("swipes")));
    }

    // Mode bits do not stop root, who runs the tests on a build machine; there only the faults above are shown.
    if (geteuid() != 0) {
        m_problems.clear();
        m_company.AddSwipe("ann", "2026-03-09 08:00");
        // Without permission to enter the folder, the file inside cannot be reached, so the
        // problem names the file.
        ASSERT_EQ(chmod(SitePath("swipes").toUtf8(), 0), 0);
        m_personnel.SearchCardLog({At("2026-03-09"), At("2026-03-10"), AllMethods});
        ASSERT_TRUE(WaitUntil([&] { return !m_problems.empty(); }));
        EXPECT_THAT(m_problems, ElementsAre(HasSubstr("swipes/2026-03-09.csv")));
        // The mode has to be restored first, or the file could not be removed and its swipe would
        // turn up in the last search.
        ASSERT_EQ(chmod(SitePath("swipes").toUtf8(), 0755), 0);
        ASSERT_TRUE(QFile::remove(SitePath("swipes/2026-03-09.csv")));
    }

    // Searches are answered in order, so this one's being the first answer shows that the others got none.
    ASSERT_TRUE(QDir().mkpath(SitePath("swipes")));
    EXPECT_THAT(Search("2026-03-09", "2026-03-10"), testing::IsEmpty());
    EXPECT_EQ(m_answers, 1);
}

} // namespace
