#include "Host/Restore.h"

#include "Fondel/FileUtil.h"
#include "Host/Plugin.h"
#include "Pellucor/DBFramework.h"
#include "Tryssel/DBUpdate.h"

#include <QTemporaryDir>

#include <filesystem>

namespace Host {

std::string Restore(const QString& savedDatabase)
{
    using namespace Fondel::FileUtil;

    // Inside the site, so that the result can be moved into place without being copied.
    const std::string site = GetCurExeDirUtf8();
    const QTemporaryDir draft(QString::fromStdString(site + Pellucor::RestoringFolderPrefix + "XXXXXX"));
    if (!draft.isValid())
        throw std::runtime_error(site + ": " + draft.errorString().toStdString());
    SetCurExeDirUtf8(draft.path().toStdString());

    const std::string name = CPlugin().Import(savedDatabase);

    const std::string replaced = Tryssel::UnusedReplacedFolder(site);
    if (Tryssel::CDBUpdate update; !update.Install(GetCurExeDirUtf8() + name, site + name, replaced))
        throw std::runtime_error(update.GetLastErrorMsg());
    return std::filesystem::exists(replaced) ? replaced : std::string();
}

} // namespace Host
