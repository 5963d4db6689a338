#include "Host/Restore.h"

#include "Fondel/Log.h"
#include "Host/Plugin.h"
#include "Pellucor/DBFramework.h"
#include "Tryssel/DBUpdate.h"

#include <QTemporaryDir>

namespace Host {

namespace {

constexpr char NothingRestored[] = "; nothing was restored, and the database is as it was";

Restored SayWhatWasDone(const Tryssel::CDBUpdate& update, const Tryssel::CDBUpdate::Installed& installed)
{
    Restored restored;
    if (!installed.Former.empty()) {
        restored.Done = "Restored. The former database is kept in " + installed.Former;
        if (!installed.Settled)
            restored.Done += ", until the next start gives it a folder of its own";
    }
    if (!update.GetLastErrorMsg().empty())
        restored.Warning = "the saved database is in place, but a later step failed: " + update.GetLastErrorMsg();
    return restored;
}

Restored RestoreInto(const std::string& site, const QString& savedDatabase)
{
    // Inside the site, so that the result can be moved into place without being copied.
    QTemporaryDir draft(QString::fromStdString(site + Pellucor::RestoringFolderPrefix + "XXXXXX"));
    if (!draft.isValid())
        throw std::runtime_error(site + ": " + draft.errorString().toStdString() + NothingRestored);
    const std::string folder = draft.path().toStdString() + "/";

    std::string name;
    try {
        name = CPlugin(CPlugin::Purpose::Restore, folder).Import(savedDatabase);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + std::string(NothingRestored));
    }

    Tryssel::CDBUpdate update;
    // The folder may come to hold the only copy of the former database's files.
    draft.setAutoRemove(false);
    const Tryssel::CDBUpdate::Installed installed =
        update.Install(folder + name, site + name, Tryssel::UnusedReplacedFolder(site));
    draft.setAutoRemove(installed.Settled);
    if (installed.Replaced)
        return SayWhatWasDone(update, installed);
    if (installed.Settled)
        throw std::runtime_error(update.GetLastErrorMsg() + NothingRestored);
    const std::string kept = draft.path().toStdString();
    throw std::runtime_error(update.GetLastErrorMsg() +
                             "; nothing was restored, and the next start gives the database back what " + kept +
                             " keeps of it");
}

} // namespace

Restored Restore(const std::string& site, const QString& savedDatabase)
{
    // The log's file is that of the program folder at its first line: the site's, and not the restore's own folder,
    // which is removed.
    Fondel::Log().Info("Host", "Restoring " + savedDatabase.toStdString());
    try {
        const Restored restored = RestoreInto(site, savedDatabase);
        Fondel::Log().Info("Host", restored.Done.empty() ? "Restored" : restored.Done);
        if (!restored.Warning.empty())
            Fondel::Log().Error("Host", restored.Warning);
        return restored;
    } catch (const std::runtime_error& error) {
        Fondel::Log().Error("Host", std::string("The restore failed: ") + error.what());
        throw;
    }
}

} // namespace Host
