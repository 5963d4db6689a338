/*
 * Fills the disk under a running host and checks that a failed list export or report leaves the
 * earlier file as it was and gives the reason in one notice. The test first makes both files with
 * space to spare, repeats both on the full disk, then frees it and expects the same output again.
 */
#include "Clerk.h"

#include "support/FullDisk.h"

#include <QDirIterator>

#include <unistd.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::size_t Room = 4096;

class FullDiskExports : public CClerkTest
{
protected:
    FullDiskExports()
    {
        WriteSampleSite();
        StartHost();
    }

    /// Every workbook with its content.
    static std::map<QString, std::string> Workbooks()
    {
        std::map<QString, std::string> files;
        // The map is keyed by path, so comparing two of them also finds a workbook that was added,
        // such as a half-written one.
        for (QDirIterator file(SitePath("ExcelReports"), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            files[path] = ReadFile(path);
        }
        return files;
    }

    CFullDisk m_disk;
};

TEST_F(FullDiskExports, KeepTheEarlierFilesWholeAndSayWhy)
{
    QWidget& details = Search("Attendance Detail");
    const std::string list = Export(details);
    // Both earlier files must be well above Room, or a repeat could fit on the filled disk and not
    // fail.
    ASSERT_GT(list.size(), 2 * Room);
    const Texts form = GenerateForm("Daily Report");
    const std::map<QString, std::string> workbooks = Workbooks();
    ASSERT_EQ(workbooks.size(), 1U);
    ASSERT_GT(workbooks.begin()->second.size(), 2 * Room);
    // Drops the notices so far, because the next ones are compared as a whole list.
    TakeNotices();

    m_disk.Fill(getpid(), Room);
    EXPECT_EQ(ExportAgain(details), list);
    EXPECT_EQ(TakeNotices(), Texts{QString::fromStdString("Export template file failed. " + m_disk.Reason())});
    EXPECT_THAT(GenerateForm("Daily Report"), IsEmpty());
    const Texts notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_THAT(notices[0].toStdString(), StartsWith("Generate report failed. "));
    EXPECT_THAT(notices[0].toStdString(), EndsWith(": " + m_disk.Reason()));
    EXPECT_EQ(Workbooks(), workbooks);

    m_disk.Free(getpid());
    EXPECT_EQ(ExportAgain(details), list);
    EXPECT_EQ(GenerateForm("Daily Report"), form);
    EXPECT_EQ(Workbooks(), workbooks);
}

} // namespace
} // namespace Testing
