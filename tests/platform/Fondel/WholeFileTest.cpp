#include "Fondel/WholeFile.h"

#include "support/SiteTest.h"

#include <QDir>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <tuple>

using namespace Testing;
using testing::ElementsAre;

namespace {

class WholeFile : public CSiteTest
{
protected:
    static QStringList FolderHolds()
    {
        return QDir(SitePath("out")).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }
};

} // namespace

TEST_F(WholeFile, RefusesALinkByNameAndWritesNothingThroughIt)
{
    WriteFile(SitePath("elsewhere/list.csv"), "old");
    const struct
    {
        const char* Name;
        const char* LinksTo;
    } cases[] = {
        {"to a file", "../elsewhere/list.csv"},
        {"to no file yet", "../elsewhere/new.csv"},
    };
    for (const auto& link : cases) {
        SCOPED_TRACE(link.Name);
        const QString path = SitePath("out/link.csv");
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkpath(SitePath("out")));
        std::filesystem::create_symlink(link.LinksTo, path.toStdString());

        Fondel::CWholeFile file(path.toStdString());
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.Write("new"));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.GetLastError(), path.toStdString() + " is a link, and no file is written through a link");

        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_THAT(FolderHolds(), ElementsAre("link.csv"));
        EXPECT_THAT(QDir(SitePath("elsewhere")).entryList(QDir::Files), ElementsAre("list.csv"));
        EXPECT_EQ(ReadFile(SitePath("elsewhere/list.csv")), "old");
    }
}

TEST_F(WholeFile, MakesEveryFileReadableByItsOwnerAloneWhateverTheFileItReplaces)
{
    const mode_t usual = umask(022);
    WriteFile(SitePath("out/kept.csv"), "old");
    // Another user's, readable by all; the tests run as root.
    ASSERT_EQ(chown(qPrintable(SitePath("out/kept.csv")), geteuid() + 1, getegid() + 1), 0);
    ASSERT_EQ(chmod(qPrintable(SitePath("out/kept.csv")), 0666), 0);
    for (const char* name : {"kept.csv", "new.csv"}) {
        Fondel::CWholeFile file(SitePath(QString("out/") + name).toStdString());
        ASSERT_TRUE(file.Write("new ") && file.Write(std::string(100'000, 'x')));
        ASSERT_TRUE(file.Commit());
    }
    umask(usual);

    const struct
    {
        const char* Name;
        mode_t Mode;
    } files[] = {{"kept.csv", 0600}, {"new.csv", 0600}};
    for (const auto& expected : files) {
        SCOPED_TRACE(expected.Name);
        struct stat written = {};
        ASSERT_EQ(stat(qPrintable(SitePath(QString("out/") + expected.Name)), &written), 0);
        EXPECT_EQ(written.st_mode & 07777, expected.Mode);
        EXPECT_EQ(written.st_uid, geteuid());
        EXPECT_EQ(ReadFile(SitePath(QString("out/") + expected.Name)), "new " + std::string(100'000, 'x'));
    }
    EXPECT_THAT(FolderHolds(), ElementsAre("kept.csv", "new.csv"));
}

TEST_F(WholeFile, RefusesAFifoThatNobodyReadsRatherThanWaitForIt)
{
    ASSERT_TRUE(QDir().mkpath(SitePath("out")));
    ASSERT_EQ(mkfifo(qPrintable(SitePath("out/list.csv")), 0600), 0);
    Fondel::CWholeFile file(SitePath("out/list.csv").toStdString());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetLastError(), "No such device or address");
    EXPECT_THAT(FolderHolds(), ElementsAre("list.csv"));
}

TEST_F(WholeFile, LeavesTheOldFileAndNoTraceWhenAWriteFailsOrNothingIsCommitted)
{
    WriteFile(SitePath("out/list.csv"), "old");
    {
        const Fondel::CWholeFile abandoned(SitePath("out/list.csv").toStdString());
    }
    EXPECT_THAT(FolderHolds(), ElementsAre("list.csv"));

    // No file may grow beyond 4 KB, as on a disk with that much room.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    Fondel::CWholeFile file(SitePath("out/list.csv").toStdString());
    const bool written = file.Write(std::string(100'000, 'x'));
    const bool committed = file.Commit();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);

    EXPECT_FALSE(written);
    EXPECT_FALSE(committed);
    EXPECT_EQ(file.GetLastError(), "File too large");
    EXPECT_EQ(ReadFile(SitePath("out/list.csv")), "old");
    EXPECT_THAT(FolderHolds(), ElementsAre("list.csv"));
}

TEST_F(WholeFile, RemovesWhatAKilledWriterLeftAndSparesTheDraftsOfWritersAtWork)
{
    const std::string list = SitePath("out/list.csv").toStdString();
    WriteFile(SitePath("out/list.csv"), "old");
    WriteFile(SitePath("out/other.csv"), "other");

    const pid_t killed = fork();
    if (killed == 0) {
        Fondel::CWholeFile file(list);
        std::ignore = file.Write("half");
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QString left = QString("list.csv.new-%1-0-0").arg(killed);
    ASSERT_TRUE(QFile::exists(SitePath("out/" + left)));

    // A writer at work in another process.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writing = fork();
    if (writing == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Fondel::CWholeFile file(list);
        std::ignore = file.Write("half") && write(ready[1], "!", 1);
        pause();
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    const QString atWorkElsewhere = QString("list.csv.new-%1-0-0").arg(writing);
    ASSERT_TRUE(QFile::exists(SitePath("out/" + atWorkElsewhere)));

    // A process that had this one's number before it, and one whose number has gone to a live process since: numbers
    // are given again once their process has ended. A name that is no draft, another file's draft.
    const QString earlier = QString("list.csv.new-%1-99-0").arg(getpid());
    const QString numberGivenAgain = QString("list.csv.new-%1-0-0").arg(getppid());
    const QString others[] = {"list.csv.new-notes", QString("other.csv.new-%1-0-0").arg(killed)};
    for (const QString& name :
         QStringList{earlier, numberGivenAgain} + QStringList(std::begin(others), std::end(others)))
        WriteFile(SitePath("out/" + name), "draft");

    // Named with its folder, and without it from the working folder.
    for (const std::string& target : {list, std::string("list.csv")}) {
        SCOPED_TRACE(target);
        ASSERT_EQ(chdir(qPrintable(SitePath("out"))), 0);
        Fondel::CWholeFile atWork(target);
        ASSERT_TRUE(atWork.Write("first"));
        Fondel::CWholeFile file(target);
        ASSERT_TRUE(file.Write("second") && file.Commit());
        EXPECT_EQ(ReadFile(SitePath("out/list.csv")), "second");
        ASSERT_TRUE(atWork.Commit()) << atWork.GetLastError();
        EXPECT_EQ(ReadFile(SitePath("out/list.csv")), "first");
    }

    QStringList kept = {"list.csv", "other.csv", atWorkElsewhere};
    kept += QStringList(std::begin(others), std::end(others));
    kept.sort();
    EXPECT_EQ(FolderHolds(), kept);
    kill(writing, SIGKILL);
    ASSERT_EQ(waitpid(writing, &status, 0), writing);
}
