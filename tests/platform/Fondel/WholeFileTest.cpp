#include "Fondel/WholeFile.h"

#include "support/SiteTest.h"

#include <QDir>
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

TEST_F(WholeFile, ReplacesTheFileThatALinkNamesAndKeepsItsMode)
{
    WriteFile(SitePath("out/list.csv"), "old");
    ASSERT_EQ(chmod(qPrintable(SitePath("out/list.csv")), 0640), 0);
    std::filesystem::create_symlink("list.csv", SitePath("out/link.csv").toStdString());

    Fondel::CWholeFile file(SitePath("out/link.csv").toStdString());
    ASSERT_TRUE(file.Write("new ") && file.Write(std::string(100'000, 'x')));
    EXPECT_EQ(ReadFile(SitePath("out/list.csv")), "old") << "before the commit";
    ASSERT_TRUE(file.Commit());

    EXPECT_EQ(ReadFile(SitePath("out/list.csv")), "new " + std::string(100'000, 'x'));
    EXPECT_TRUE(QFileInfo(SitePath("out/link.csv")).isSymLink());
    struct stat written = {};
    ASSERT_EQ(stat(qPrintable(SitePath("out/list.csv")), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0640U);
    EXPECT_THAT(FolderHolds(), ElementsAre("link.csv", "list.csv"));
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

    // A process that had this one's number before it, a live one, a name that is no draft, another file's draft.
    const QString earlier = QString("list.csv.new-%1-99-0").arg(getpid());
    const QString live = QString("list.csv.new-%1-0-0").arg(getppid());
    const QString others[] = {live, "list.csv.new-notes", QString("other.csv.new-%1-0-0").arg(killed)};
    for (const QString& name : QStringList{earlier} + QStringList(std::begin(others), std::end(others)))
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

    QStringList kept = {"list.csv", "other.csv"};
    kept += QStringList(std::begin(others), std::end(others));
    kept.sort();
    EXPECT_EQ(FolderHolds(), kept);
}
