/*
 * Puts links, FIFOs, folders, foreign owners and oversized text where the host program expects its
 * own files, and checks what it refuses, what it writes and what stays untouched. The fixture
 * writes the register of a small company first. A test then either starts m_host and changes the
 * site under it, or runs the program once to its end with RunProgram. Refusals are read from the
 * error output, and folders are compared by content before and after. Two tests give files to
 * another user, which takes root.
 */
#include "Pellucor/RegisterFiles.h"
#include "support/Company.h"
#include "support/HostProcess.h"
#include "support/SiteTest.h"

#include <QDir>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

using namespace Testing;
using testing::HasSubstr;

namespace {

class PlantedEntries : public CSiteTest
{
protected:
    // Every test starts from this register; one that needs other content overwrites single files
    // afterwards.
    PlantedEntries() { Pellucor::WriteRegisterFiles(SmallCompany()); }

    // Uses lstat, so a link gives its own mode and not that of the file it names. The mask 07777
    // drops the file type and keeps the permission bits. A missing entry gives 0, which is none of
    // the modes expected here, so a missing file fails the comparison as well.
    static mode_t ModeOf(const QString& name)
    {
        struct stat entry = {};
        return lstat(qPrintable(SitePath(name)), &entry) == 0 ? entry.st_mode & 07777 : 0;
    }

    /// Every file of the folder, a link as "link" and anything else but a regular file as "other", but the log, where
    /// a refusal is written.
    static std::map<QString, std::string> Holds(const QString& folder)
    {
        std::map<QString, std::string> files;
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString path = folder + '/' + name;
            struct stat entry = {};
            lstat(qPrintable(path), &entry);
            // The kind comes from lstat before anything is read, so a link is not followed and a
            // folder is not opened as a file.
            files[name] = S_ISLNK(entry.st_mode) ? "link" : S_ISREG(entry.st_mode) ? ReadFile(path) : "other";
        }
        // Erasing a name that is not there does nothing, so the same function serves folders
        // outside the site.
        files.erase("rollcall.log");
        return files;
    }

    // The tests start and stop it themselves; one object serves several runs, one after the other.
    CHostProcess m_host;
};

// The link is planted only after the start, when the host has already written the accepted
// register. The change of departments.csv then gives it a reason to save again.
TEST_F(PlantedEntries, ALinkAtTheAcceptedRegisterIsRefusedByNameAndWhatItNamesIsUntouched)
{
    const QTemporaryDir outside;
    const QString keys = outside.filePath("authorized_keys");
    WriteFile(keys, "ssh-ed25519 AAAA owner\n");
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();

    ASSERT_TRUE(QFile::remove(SitePath("accepted-register.csv")));
    std::filesystem::create_symlink(keys.toStdString(), SitePath("accepted-register.csv").toStdString());
    // The quoted name of yard spans several lines. Copied through the link, its second line would
    // stand alone in authorized_keys as a further key.
    WriteFile(SitePath("departments.csv"), "id,parent_id,name\nacme,,Acme\noffice,acme,Office\nplant,acme,Plant\n"
                                           "yard,plant,\"Yard\nssh-ed25519 BBBB intruder\n\"\n");
    const std::string refusal =
        SitePath("accepted-register.csv").toStdString() +
        ": it is a link, and no file is written through a link; it is saved as soon as it can be";
    // The host is a process of its own, so its refusal has to be waited for.
    EXPECT_TRUE(WaitUntil([&] { return m_host.Errors().find(refusal) != std::string::npos; })) << m_host.Errors();
    // Named once, as every refusal names its file.
    EXPECT_EQ(m_host.Errors().find("accepted-register.csv"), m_host.Errors().rfind("accepted-register.csv"))
        << m_host.Errors();
    // The refusal does not end the host: it runs on until it is stopped, and ends with status 0.
    EXPECT_EQ(m_host.Stop().Status, 0);

    EXPECT_EQ(ReadFile(keys), "ssh-ed25519 AAAA owner\n");
    // Also rules out a new file beside the target, such as a temporary one made in the folder the
    // link leads to.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"authorized_keys"});
    EXPECT_TRUE(QFileInfo(SitePath("accepted-register.csv")).isSymLink());
    // The pattern needs at least one character after the name, so it passes over the link itself
    // and finds leftovers beside it, such as a half-written copy.
    EXPECT_EQ(QDir(SitePath()).entryList({"accepted-register.csv?*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

// Keeps a reader on the FIFO, so that a host opening it for writing would succeed and its text
// would be seen. Without a reader such an open would block or fail, and the missing text would
// prove nothing.
TEST_F(PlantedEntries, AFifoAtTheAcceptedRegisterIsRefusedByNameAndGetsNoLine)
{
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    const QString accepted = SitePath("accepted-register.csv");
    ASSERT_TRUE(QFile::remove(accepted));
    ASSERT_EQ(mkfifo(qPrintable(accepted), 0600), 0);
    // Whoever planted it reads from it.
    const int reader = open(qPrintable(accepted), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // O_NONBLOCK lets the open return although nobody writes, and keeps the read below from
    // waiting.
    ASSERT_GE(reader, 0);
    WriteFile(SitePath("departments.csv"), "id,parent_id,name\nacme,,Acme\noffice,acme,Office\nplant,acme,Plant\n"
                                           "yard,plant,Yard\n");
    const std::string refusal =
        accepted.toStdString() + ": it is not a regular file, so it is not written; it is saved as soon as it can be";
    EXPECT_TRUE(WaitUntil([&] { return m_host.Errors().find(refusal) != std::string::npos; })) << m_host.Errors();
    char read = 0;
    // Reading 0 bytes means that nothing is buffered and no writer has the FIFO open. A line from
    // the host would give 1, and a writer still holding the FIFO open would give -1.
    EXPECT_EQ(::read(reader, &read, 1), 0) << "a line reached the FIFO";
    close(reader);

    // No input file changes from here on. That Yard still arrives in the accepted register shows
    // that the host tries again by itself, as its refusal says.
    ASSERT_TRUE(QFile::remove(accepted));
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(accepted).find("Yard") != std::string::npos; }));
    EXPECT_EQ(m_host.Stop().Status, 0);
}

// Goes through three stages: files the host creates, files that were there with wider modes or
// another owner, and files a restore moves or writes.
TEST_F(PlantedEntries, WhatTheHostWritesIsItsOwnersAloneWhateverWasThereBefore)
{
    // The programs started below inherit this umask. It would leave a file created with 0666 at
    // 0644, so a mode of 0600 has to come from the host itself.
    const mode_t usual = umask(022);
    // Without a database the host has to create one, and the mode of a new file is what is checked
    // first.
    QFile::remove(SitePath("Attendance"));
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    // Checked while the host runs, as SQLite normally deletes the -wal and -shm files when the
    // last connection closes.
    for (const char* name : {"Attendance", "Attendance-wal", "Attendance-shm", "rollcall.log", "accepted-register.csv"})
        EXPECT_EQ(ModeOf(name), 0600U) << name;
    ASSERT_EQ(m_host.Stop().Status, 0);

    // Made readable by all, and the register planted by another user, as the tests run as root.
    for (const char* name : {"Attendance", "rollcall.log"})
        ASSERT_EQ(chmod(qPrintable(SitePath(name)), 0644), 0) << name;
    const QString accepted = SitePath("accepted-register.csv");
    ASSERT_EQ(chown(qPrintable(accepted), geteuid() + 1, getegid() + 1), 0);
    ASSERT_EQ(chmod(qPrintable(accepted), 0666), 0);
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    // A new person forces another save of the accepted register. Her name in it shows that the
    // save is done before the modes are read.
    WriteFile(SitePath("persons.csv"), "id,department_id,job_number,name,gender,designation,joined\n"
                                       "eve,office,1005,Eve Evans,F,Clerk,2024-05-06\n");
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(accepted).find("Eve Evans") != std::string::npos; }));
    for (const char* name : {"Attendance", "Attendance-wal", "Attendance-shm", "rollcall.log", "accepted-register.csv"})
        EXPECT_EQ(ModeOf(name), 0600U) << name;
    // The underscore is needed, as register is a reserved word in C++.
    struct stat register_ = {};
    ASSERT_EQ(stat(qPrintable(accepted), &register_), 0);
    // A mode of 0600 alone would not do: if the other user still owned the file, that user could
    // read it and change its mode.
    EXPECT_EQ(register_.st_uid, geteuid());
    ASSERT_EQ(m_host.Stop().Status, 0);

    // 0640 differs from the 0600 the host gives and from the 0644 of the saved copy, so the mode
    // found in replaced-1 tells which file lies there.
    ASSERT_EQ(chmod(qPrintable(SitePath("Attendance")), 0640), 0);
    WriteFile(SitePath("saved/Attendance"), ReadFile(SitePath("Attendance")));
    ASSERT_EQ(chmod(qPrintable(SitePath("saved/Attendance")), 0644), 0);
    const Outcome restored =
        RunProgram("rollcall-host", {"--site", SitePath(), "--restore", SitePath("saved/Attendance")});
    // Put back before the next assertion, which would leave the test if the restore had failed.
    umask(usual);
    ASSERT_EQ(restored.Status, 0) << restored.Errors;
    EXPECT_EQ(ModeOf("replaced-1"), 0700U);
    EXPECT_EQ(ModeOf("replaced-1/Attendance"), 0640U) << "as it was, for it is only moved";
    EXPECT_EQ(ModeOf("Attendance"), 0600U);
}

// Each case plants one kind of entry and runs the program to its end. It must give status 1 and
// exactly one line of error, and leave both folders as they were. The site is then put back for
// the next case, and a normal start at the end shows that the database is still usable.
TEST_F(PlantedEntries, ADatabaseThatIsALinkOrAnotherUsersIsRefusedByNameAndWhatItNamesIsUntouched)
{
    const QTemporaryDir outside;
    const QString database = SitePath("Attendance");
    // A copy of the real database, so that a host following the link would find nothing wrong with
    // the content.
    WriteFile(outside.filePath("Attendance"), ReadFile(database));
    WriteFile(outside.filePath("notes"), "notes\n");
    const struct
    {
        const char* Planted;
        std::function<void()> Plant;
        // The whole error text after the name of the program, compared for equality and not
        // searched for.
        QString Refused;
    } cases[] = {
        {"a link to a database elsewhere",
         [&] {
             // A failed assertion leaves only this lambda, not the test: the failure is recorded
             // and the loop goes on.
             ASSERT_TRUE(QFile::remove(database));
             ASSERT_TRUE(QFile::link(outside.filePath("Attendance"), database));
         },
         database + " is a link, and no file is written through a link"},
        {"a link beside it", [&] { ASSERT_TRUE(QFile::link(outside.filePath("notes"), database + "-wal")); },
         database + "-wal is a link, and no file is written through a link"},
        // The tests run as root: any other number is another user.
        {"another user's", [&] { ASSERT_EQ(chown(qPrintable(database), geteuid() + 1, getegid() + 1), 0); },
         database + ": it is another user's, and the database is its owner's alone"},
        // A second name elsewhere would be given every row, and the other name's log every change.
        {"a hard link to a database elsewhere",
         [&] {
             // The hard link is a regular file of the right owner, and only its link count tells
             // it from the site's own database. Hard links need one file system, so the site and
             // the folder outside must share it.
             ASSERT_TRUE(QFile::remove(database));
             ASSERT_EQ(link(qPrintable(outside.filePath("Attendance")), qPrintable(database)), 0);
         },
         database + ": it has more than one link, and may be a file outside the site"},
        {"a hard link beside it",
         [&] { ASSERT_EQ(link(qPrintable(outside.filePath("notes")), qPrintable(database + "-wal")), 0); },
         database + "-wal: it has more than one link, and may be a file outside the site"},
        // SQLite would wait for a writer of the FIFO.
        {"a FIFO at the journal", [&] { ASSERT_EQ(mkfifo(qPrintable(database + "-journal"), 0600), 0); },
         database + "-journal: it is not a regular file, so the database is not opened"},
        {"a FIFO at the shared memory", [&] { ASSERT_EQ(mkfifo(qPrintable(database + "-shm"), 0600), 0); },
         database + "-shm: it is not a regular file, so the database is not opened"},
        {"a folder at the log", [&] { ASSERT_TRUE(QDir().mkdir(database + "-wal")); },
         database + "-wal: it is not a regular file, so the database is not opened"},
        {"a folder in its place", [&] { ASSERT_TRUE(QFile::remove(database) && QDir().mkdir(database)); },
         database + ": it is not a regular file, so the database is not opened"},
        // A new database would be opened with it.
        {"a FIFO at the journal of a missing database",
         [&] {
             ASSERT_TRUE(QFile::remove(database));
             ASSERT_EQ(mkfifo(qPrintable(database + "-journal"), 0600), 0);
         },
         database + "-journal: it is not a regular file, so the database is not opened"},
    };
    // Read before the first case, as several cases remove or replace the database.
    const std::string sound = ReadFile(database);
    const auto holds = Holds;
    for (const auto& [planted, plant, refused] : cases) {
        SCOPED_TRACE(planted);
        plant();
        // Both pictures are taken after planting, so that only changes made by the program count.
        const std::map<QString, std::string> outsideHeld = holds(outside.path());
        const std::map<QString, std::string> siteHeld = holds(SitePath());

        const Outcome outcome = RunProgram("rollcall-host", {"--site", SitePath()});
        EXPECT_EQ(outcome.Status, 1);
        EXPECT_EQ(outcome.Errors, "rollcall-host: " + refused.toStdString() + "\n");
        EXPECT_EQ(holds(outside.path()), outsideHeld);
        EXPECT_EQ(holds(SitePath()), siteHeld);

        // Any of the four names may hold a file, a link, a FIFO or a folder. QFile::remove takes
        // the first three and rmdir an empty folder; the call that does not fit fails without
        // effect. Removing a link leaves the file it names.
        for (const QString suffix : {"", "-wal", "-shm", "-journal"}) {
            QFile::remove(database + suffix);
            QDir().rmdir(database + suffix);
        }
        // As the old name is gone, this makes a new file, which belongs to the current user and
        // has a single link again.
        WriteFile(database, sound);
    }
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    EXPECT_EQ(m_host.Stop().Status, 0);
}

// A start refuses such entries, but a restore is expected to succeed: it moves the planted names
// to replaced-1 and puts the saved database in their place. It must do so without writing to the
// files they lead to.
TEST_F(PlantedEntries, ARestoreOverADatabaseThatLeadsOutOfTheSiteChangesNothingWhereItLeads)
{
    const QTemporaryDir outside;
    const QString elsewhere = outside.filePath("Attendance");
    // A database elsewhere whose latest rows are still in its log, as a program killed there leaves it.
    std::string elsewhereFile;
    std::string elsewhereLog;
    {
        const QTemporaryDir copy;
        const QString draft = copy.filePath("Attendance");
        WriteFile(draft, ReadFile(SitePath("Attendance")));
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(qUtf8Printable(draft), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection,
                               "PRAGMA wal_autocheckpoint = 0; INSERT INTO FillCheck (PersonGUID) VALUES ('ann')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Both files are read while the connection is open. Closing the last connection would
        // normally move the rows from the log into the database and delete the log.
        elsewhereFile = ReadFile(draft);
        elsewhereLog = ReadFile(draft + "-wal");
        sqlite3_close(connection);
    }
    // The log would be empty if the draft were not in WAL mode, which is stored in the database
    // file; the cases below would then have no rows to lose.
    ASSERT_FALSE(elsewhereLog.empty());
    WriteFile(SitePath("saved/Attendance"), ReadFile(SitePath("Attendance")));

    const QString database = SitePath("Attendance");
    // Takes symlink or link, which share a signature: the existing file first, the new name
    // second. The log is planted too, as SQLite finds it by the name of its database.
    const auto plantLinks = [&](const std::function<int(const char*, const char*)>& makeLink) {
        for (const QString suffix : {"", "-wal"}) {
            QFile::remove(database + suffix);
            ASSERT_EQ(makeLink(qPrintable(elsewhere + suffix), qPrintable(database + suffix)), 0);
        }
    };
    const struct
    {
        const char* Planted;
        std::function<void()> Plant;
        // Whether the planted -wal entry is a symbolic link, which must still hold once it has
        // been moved.
        bool IsSymbolic;
    } cases[] = {
        {"links", [&] { plantLinks(symlink); }, true},
        {"hard links", [&] { plantLinks(link); }, false},
        // Nobody writes to it, and reading it would wait for ever.
        {"a FIFO with a log beside it",
         [&] {
             ASSERT_TRUE(QFile::remove(database));
             ASSERT_EQ(mkfifo(qPrintable(database), 0600), 0);
             WriteFile(database + "-wal", "log");
         },
         false},
    };
    for (const auto& [planted, plant, isSymbolic] : cases) {
        SCOPED_TRACE(planted);
        // Written anew for each case, so that each begins with a log that still holds rows.
        WriteFile(elsewhere, elsewhereFile);
        WriteFile(elsewhere + "-wal", elsewhereLog);
        plant();
        const std::map<QString, std::string> outsideHeld = Holds(outside.path());

        const Outcome restored =
            RunProgram("rollcall-host", {"--site", SitePath(), "--restore", SitePath("saved/Attendance")});
        EXPECT_EQ(restored.Status, 0) << restored.Errors;
        EXPECT_EQ(Holds(outside.path()), outsideHeld);
        // The planted names are kept as they were, and the site is whole again.
        EXPECT_TRUE(QFileInfo::exists(SitePath("replaced-1/Attendance-wal")));
        // A moved link stays a link; a copy would have become a regular file.
        EXPECT_EQ(QFileInfo(SitePath("replaced-1/Attendance-wal")).isSymLink(), isSymbolic);
        ASSERT_TRUE(m_host.Start()) << m_host.Errors();
        EXPECT_EQ(m_host.Stop().Status, 0);
        // Makes room for the next case, which looks for its entries under replaced-1 again.
        QDir(SitePath("replaced-1")).removeRecursively();
    }
}

// Gives the running host one faulty file at a time, with a text of a million characters in it, and
// expects a short refusal that names the file and the line.
TEST_F(PlantedEntries, ANameLongerThanAnyPageShowsIsRefusedWithItsLineAndTheHostStaysResponsive)
{
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();
    // Compared at the end, to show that no refused register has become the accepted one.
    const std::string accepted = ReadFile(SitePath("accepted-register.csv"));
    const std::string huge(1'000'000, 'Y');
    const struct
    {
        const char* File;
        std::string Content;
        const char* Refusal;
    } cases[] = {
        {"departments.csv", "id,parent_id,name\nacme,,Acme\nyard,acme,\"" + huge + "\"\n",
         "departments.csv, line 3: the name has more than 300 characters"},
        // Refused as a name that is too long, not quoted as a department that is unknown.
        {"persons.csv", "id,department_id,job_number,name,gender,designation,joined\neve," + huge + ",5,Eve,F,,\n",
         "persons.csv, line 2: the department_id has more than 64 characters"},
        // An ID is checked on every row before it is compared with the others, a deleted one's too.
        {"departments.csv", "id,parent_id,name,deleted\nacme,,Acme,\n" + huge + ",,,yes\n" + huge + ",,,yes\n",
         "departments.csv, line 3: the id must have 1 to 64 characters"},
        {"persons.csv", "id,department_id,job_number,name,gender,designation,joined,deleted\n" + huge + ",,,,,,,yes\n",
         "persons.csv, line 2: the id must have 1 to 64 characters"},
    };
    for (const auto& [file, content, refusal] : cases) {
        // Puts all files back, so that only the file of this case is faulty.
        Pellucor::WriteRegisterFiles(SmallCompany());
        WriteFile(SitePath(file), content);
        // The output is cut, as a host that did quote the text would fill the report with it.
        EXPECT_TRUE(m_host.RefusesTheRegister(refusal)) << m_host.Errors().substr(0, 1000);
    }
    // Four refusals fit into this easily, while a single quoted value would add a million
    // characters.
    EXPECT_LT(m_host.Errors().size(), 1000U) << "no refusal quotes the text";
    const Outcome stopped = m_host.Stop();
    EXPECT_EQ(stopped.Status, 0);
    EXPECT_EQ(ReadFile(SitePath("accepted-register.csv")), accepted);
}

TEST_F(PlantedEntries, ADepartmentTreeAsDeepAsTheRegisterIsLongLetsTheHostStartFollowAndStop)
{
    // Deeper than the stack of a thread has room for calls, one level a call.
    constexpr int depth = 65'000;
    std::string departments = "id,parent_id,name\nacme,,Acme\noffice,acme,Office\nplant,acme,Plant\nd0,plant,L0\n";
    // Each department is the child of the one before: level 1 gives "d1,d0,L1". With d0 below
    // plant, d65000 ends up 65,001 steps below it. The first arg fills both places marked %1, the
    // second the one marked %2.
    for (int level = 1; level <= depth; ++level)
        departments += QString("d%1,d%2,L%1\n").arg(level).arg(level - 1).toStdString();
    WriteFile(SitePath("departments.csv"), departments);
    const std::string header = "id,department_id,job_number,name,gender,designation,joined\n";
    // Eve is put into the deepest department, so the whole chain lies above her.
    WriteFile(SitePath("persons.csv"), header + "eve,d" + std::to_string(depth) + ",5,Eve,F,Fitter,2024-05-06\n");
    ASSERT_TRUE(m_host.Start()) << m_host.Errors();

    // Moves her almost to the top of the chain while the host runs. As she was in d65000 before,
    // finding d1 shows that the change was followed.
    WriteFile(SitePath("persons.csv"), header + "eve,d1,5,Eve,F,Fitter,2024-05-06\n");
    EXPECT_TRUE(WaitUntil([] {
        const Pellucor::Register accepted = Pellucor::ReadAcceptedRegister().value();
        return std::ranges::any_of(accepted.Persons, [](const auto& person) { return person.DepartmentID == "d1"; });
    }));
    const Outcome stopped = m_host.Stop();
    EXPECT_EQ(stopped.Status, 0);
    // The deep tree must not cause as much as a warning.
    EXPECT_EQ(stopped.Errors, "");
}

} // namespace
