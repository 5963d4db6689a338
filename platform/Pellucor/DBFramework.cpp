#include "Pellucor/DBFramework.h"

#include "Fondel/FileUtil.h"
#include "Fondel/Log.h"
#include "Tryssel/DBUpdate.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace Pellucor {

namespace {

QString lastError;

std::string PathOf(const std::string& name)
{
    return Fondel::FileUtil::GetCurExeDirUtf8() + name;
}

std::vector<std::string> FoldersOfCutRestores()
{
    std::vector<std::string> folders;
    const QDir site(QString::fromStdString(Fondel::FileUtil::GetCurExeDirUtf8()));
    for (const QString& name : site.entryList({QString(RestoringFolderPrefix) + '*'}, QDir::Dirs | QDir::Hidden))
        folders.push_back(site.filePath(name).toStdString());
    return folders;
}

/// The folder of a restore is left only when it was killed, or the power failed.
void SettleCutRestores(const std::string& database)
{
    for (const std::string& folder : FoldersOfCutRestores()) {
        Tryssel::CDBUpdate update;
        const std::string replaced = Tryssel::UnusedReplacedFolder(Fondel::FileUtil::GetCurExeDirUtf8());
        if (update.SettleInstall(folder, database, replaced))
            Fondel::Log().Info("DBFramework", "Settled what a restore that was cut short left in " + folder);
        else
            Fondel::Log().Error("DBFramework", update.GetLastErrorMsg());
    }
}

/// The database and the files that SQLite keeps beside it.
constexpr const char* OwnFileSuffixes[] = {"", "-wal", "-shm", "-journal"};

/// Why the database's files may not be used, or nothing. SQLite follows a link, and would read, write and delete rows
/// in a database outside the site, with its log files beside that one; the owner of a file would read every row, and
/// so would whoever may read a second name of it elsewhere. A FIFO holds SQLite until somebody writes into it, and
/// a folder or a device is no file of SQLite's either. A restore that was cut short has given its second names back
/// by now.
std::string RefusalOfFiles(const std::string& database)
{
    for (const char* suffix : OwnFileSuffixes) {
        const std::string path = database + suffix;
        struct stat file = {};
        if (lstat(path.c_str(), &file) != 0)
            continue;
        if (S_ISLNK(file.st_mode))
            return Fondel::FileUtil::LinkRefusal(path);
        if (!S_ISREG(file.st_mode))
            return path + ": it is not a regular file, so the database is not opened";
        if (file.st_uid != geteuid())
            return path + ": it is another user's, and the database is its owner's alone";
        if (file.st_nlink > 1)
            return path + ": it has more than one link, and may be a file outside the site";
    }
    return {};
}

/// The site holds personal data: the database is its owner's alone, whatever mode it was given.
void KeepFilesPrivate(const std::string& database)
{
    for (const char* suffix : OwnFileSuffixes) {
        const std::string path = database + suffix;
        struct stat file = {};
        if (lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) && (file.st_mode & 07777) != 0600 &&
            chmod(path.c_str(), 0600) != 0)
            Fondel::Log().Error("DBFramework",
                                path + ": cannot be made its owner's alone: " + std::generic_category().message(errno));
    }
}

} // namespace

bool CDBCheckImplHelper::CheckSingleDBExisted(QString& message, const std::string& name)
{
    const std::string path = PathOf(name);
    if (const QFileInfo file(QString::fromStdString(path)); file.exists() || file.isSymLink()) {
        SettleCutRestores(path);
        if (const std::string refusal = RefusalOfFiles(path); !refusal.empty()) {
            message = QString::fromStdString(refusal);
            return false;
        }
        if (!ImportData(message, path, path))
            return false;
        KeepFilesPrivate(path);
        return true;
    }
    // An empty database in its place would be taken for the data of the site.
    if (const std::vector<std::string> cut = FoldersOfCutRestores(); !cut.empty()) {
        message = QString::fromStdString(path + ": the database is missing, and " + cut.front() +
                                         " is left by a restore that was cut short; restore again");
        return false;
    }
    // A new database would be opened with the files that lie at its side names.
    if (const std::string refusal = RefusalOfFiles(path); !refusal.empty()) {
        message = QString::fromStdString(refusal);
        return false;
    }

    Tryssel::CDBUpdate update;
    if (update.Create(path))
        return true;
    message = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}

int CDBCheckOperation::Exec()
{
    if (m_check.CheckDB())
        return 0;
    lastError = m_check.GetErrorMsg();
    return 1;
}

bool CDBImportImplHelper::ImportSingleDB2x(QString& message, const QString& path, const std::string& name)
{
    Tryssel::CDBUpdate update;
    if (update.ImportData(path.toStdString(), PathOf(name)))
        return true;
    lastError = message = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}

QString GetLastDBError()
{
    return lastError;
}

} // namespace Pellucor
