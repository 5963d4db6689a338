/*
 * Checks what reports and exports leave on disk when their folder is a link, is swapped for one
 * midway, or when a rename or a folder sync fails. The open64 defined here passes its calls on to
 * the C library, but once armed it first runs a hook when the report template is opened. A test
 * therefore sets the hook, then the flag, and then generates the report. Results are read back as
 * notices, folder snapshots and file modes.
 */
#include "Clerk.h"

#include "support/FailingCall.h"
#include "support/Workbook.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <filesystem>
#include <functional>
#include <string_view>

namespace {

/// Done once, as the daily report's template is opened: after the report folder is found, and before its workbook
/// is written.
std::function<void()> atTemplate;
// Set only after atTemplate holds a function, since calling an empty one throws. The open64 call
// that runs the hook clears it, so files opened by the hook itself pass straight through.
std::atomic<bool> isArmed = false;

} // namespace

// Qt opens the template through the C library, which this takes the place of.
extern "C" int open64(const char* path, int flags, ...)
{
    // RTLD_NEXT finds the definition that follows this one in the load order. An ordinary look-up
    // by name could find this function again and recurse without end.
    static auto* const next = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open64"));
    mode_t mode = 0;
    // A caller passes a mode only when a file may be created, and reading an argument that was not
    // passed is undefined. O_TMPFILE includes the bit of O_DIRECTORY, so it is compared as a
    // whole: a test for non-zero would also match the plain opening of a folder.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    // The exchange comes last, so that opening other files does not use up the flag. If two
    // threads open the template at once, only one of them gets true and runs the hook.
    if (isArmed && std::string_view(path).ends_with("/Report/DailyReport.ncr") && isArmed.exchange(false))
        atTemplate();
    return next(path, flags, mode);
}

namespace Testing {
namespace {

using testing::IsEmpty;
using testing::Not;

class ReportFolders : public CClerkTest
{
protected:
    ReportFolders()
    {
        WriteSampleSite();
        StartHost();
    }

    // Without a name this is the folder with its slash at the end, which callers chop off where a
    // notice or a system call needs the bare folder.
    static QString Daily(const QString& name = {}) { return SitePath("ExcelReports/DailyReport/" + name); }

    /// Every file below the folder with its content, links as the path that they name.
    static std::map<QString, std::string> Holds(const QString& folder)
    {
        std::map<QString, std::string> files;
        // Hidden and System bring in dot files and broken links, so a forgotten draft shows up in
        // a comparison. Linked folders are listed but not entered, as FollowSymlinks is not given.
        for (QDirIterator entry(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                QDirIterator::Subdirectories);
             entry.hasNext();) {
            const QString path = entry.next();
            // The link is tested first because isDir() follows links and would report a link to a
            // folder as a folder.
            files[path] = entry.fileInfo().isSymLink() ? "-> " + entry.fileInfo().symLinkTarget().toStdString()
                          : entry.fileInfo().isDir()   ? std::string("folder")
                                                       : ReadFile(path);
        }
        return files;
    }

    static mode_t ModeOf(const QString& path)
    {
        struct stat entry = {};
        // lstat describes a link itself and not its target. The mask drops the file type and keeps
        // the permission bits; a missing file gives 0, which matches none of the expected modes.
        return lstat(qPrintable(path), &entry) == 0 ? entry.st_mode & 07777 : 0;
    }
};

TEST_F(ReportFolders, AReportFolderThatIsALinkIsRefusedByNameAndWhatItNamesKeepsItsWorkbooks)
{
    const QTemporaryDir outside;
    WriteFile(outside.filePath("DailyReport/payroll.xls"), "payroll");
    WriteFile(outside.filePath("payroll.xls"), "payroll");
    const struct
    {
        const char* Link;
        QString LinksTo;
    } links[] = {
        {"ExcelReports", outside.path()},
        {"ExcelReports/DailyReport", outside.path()},
    };
    for (const auto& [link, target] : links) {
        SCOPED_TRACE(link);
        QDir(SitePath("ExcelReports")).removeRecursively();
        QFile::remove(SitePath("ExcelReports"));
        // Only the parent of the link is made, because create_symlink fails if the name is already
        // taken.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(SitePath(link)).path()));
        std::filesystem::create_symlink(target.toStdString(), SitePath(link).toStdString());
        const std::map<QString, std::string> before = Holds(outside.path());

        EXPECT_THAT(GenerateForm("Daily Report"), IsEmpty());
        EXPECT_EQ(TakeNotices(), Texts{"Generate report failed. " + SitePath(link) +
                                       " is a link, and no file is written through a link"});
        EXPECT_EQ(Holds(outside.path()), before);
    }
}

TEST_F(ReportFolders, AReportFolderSwappedForALinkWhileTheReportIsMadeLeadsNoWorkbookOutsideAndDeletesNoneThere)
{
    const QTemporaryDir outside;
    WriteFile(outside.filePath("payroll.xls"), "payroll");
    // The first report makes the folder that is swapped later, and shows that reports succeed
    // before anything interferes.
    ASSERT_THAT(GenerateForm("Daily Report"), Not(IsEmpty()));
    WriteFile(Daily("Daily Report081500.xls"), "older");
    TakeNotices();
    const std::map<QString, std::string> before = Holds(outside.path());

    const QString folder = Daily().chopped(1);
    const QString moved = SitePath("ExcelReports/Moved");
    atTemplate = [&] {
        // A folder that is already open stays open under its new name, while its old path leads to
        // the outside folder from here on. Work through the open folder thus ends up in Moved, and
        // work by path would end up outside.
        ASSERT_EQ(rename(qPrintable(folder), qPrintable(moved)), 0);
        std::filesystem::create_symlink(outside.path().toStdString(), folder.toStdString());
    };
    isArmed = true;
    EXPECT_THAT(GenerateForm("Daily Report"), IsEmpty()) << "no viewer opens what the link names";
    // If the flag were still set, the template was not opened through open64 and no swap took
    // place, so the checks below would prove nothing.
    ASSERT_FALSE(isArmed);
    EXPECT_EQ(TakeNotices(),
              Texts{"Generate report failed. " + folder + " is a link, and no file is written through a link"});
    EXPECT_EQ(Holds(outside.path()), before);
    // Made in the folder that was opened, whole, and the older one deleted there.
    EXPECT_EQ(QDir(moved).entryList(QDir::Files | QDir::Hidden), QStringList{"Daily Report.xls"});
    EXPECT_THAT(ReadWorkbook(moved + "/Daily Report.xls"), Not(IsEmpty()));
}

TEST_F(ReportFolders, AWorkbookThatCannotTakeItsNameLeavesTheEarlierOneAndNoDraft)
{
    ASSERT_THAT(GenerateForm("Daily Report"), Not(IsEmpty()));
    // Known content tells the earlier workbook apart from any that the failing attempt might have
    // written in its place.
    WriteFile(Daily("Daily Report.xls"), "earlier");
    TakeNotices();
    {
        // The failure is confined to this block, so the attempt after it can show that nothing
        // left behind stands in the way of the next report.
        const CFailingRename failing(Daily().chopped(1));
        EXPECT_THAT(GenerateForm("Daily Report"), IsEmpty());
    }
    EXPECT_EQ(TakeNotices(), Texts{"Generate report failed. " + Daily("Daily Report.xls") + ": Input/output error"});
    EXPECT_EQ(Holds(Daily()), (std::map<QString, std::string>{{Daily("Daily Report.xls"), "earlier"}}));

    EXPECT_THAT(GenerateForm("Daily Report"), Not(IsEmpty()));
    EXPECT_EQ(Holds(Daily()).size(), 1U);
}

TEST_F(ReportFolders, AnExportOrAWorkbookWhoseFolderCannotBeSyncedSaysSoAfterItsPath)
{
    QWidget& details = Search("Attendance Detail");
    ASSERT_THAT(GenerateForm("Daily Report"), Not(IsEmpty()));
    TakeNotices();
    const QString site = SitePath().chopped(SitePath().endsWith('/') ? 1 : 0);
    {
        const CFailingCallsOf failing(static_cast<pid_t>(QCoreApplication::applicationPid()), "fsync", site);
        // Unlike a failed rename, a failed sync comes when the file already has its name. The
        // export therefore still yields its path, and the notice reports success with the failed
        // step added.
        EXPECT_THAT(Export(details), Not(IsEmpty()));
    }
    EXPECT_EQ(TakeNotices(), Texts{"Exported. File path:" + SitePath("list.csv") +
                                   ", but a later step failed: cannot sync " + site + ": Input/output error"});
    {
        const CFailingCallsOf failing(static_cast<pid_t>(QCoreApplication::applicationPid()), "fsync",
                                      Daily().chopped(1));
        EXPECT_THAT(GenerateForm("Daily Report"), Not(IsEmpty()));
    }
    EXPECT_EQ(TakeNotices(),
              Texts{"Exported. File path:" + Daily("Daily Report.xls") + ", but a later step failed: cannot sync " +
                    Daily().chopped(1) + ": Input/output error"});
}

TEST_F(ReportFolders, ExportsAndWorkbooksAreReadableByTheirOwnerAloneWhateverTheyReplace)
{
    // Under this mask a file created with the usual 0666 would get 0644 and a folder 0755, so the
    // stricter modes expected below must come from the writer and not from the environment.
    const mode_t usual = umask(022);
    QWidget& details = Search("Attendance Detail");
    Export(details);
    EXPECT_EQ(ModeOf(SitePath("list.csv")), 0600U);
    // Opens the file to other readers again, to catch a replacement that takes over the mode of
    // the file it replaces.
    ASSERT_EQ(chmod(qPrintable(SitePath("list.csv")), 0644), 0);
    ExportAgain(details);
    EXPECT_EQ(ModeOf(SitePath("list.csv")), 0600U);

    ASSERT_THAT(GenerateForm("Daily Report"), Not(IsEmpty()));
    umask(usual);
    EXPECT_EQ(ModeOf(SitePath("ExcelReports")), 0700U);
    EXPECT_EQ(ModeOf(Daily()), 0700U);
    EXPECT_EQ(ModeOf(Daily("Daily Report.xls")), 0600U);
}

} // namespace
} // namespace Testing
