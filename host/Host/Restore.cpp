#include "Host/Restore.h"

#include "Fondel/FileUtil.h"
#include "Host/Plugin.h"
#include "Tryssel/DBUpdate.h"

#include <QTemporaryDir>

#include <filesystem>

namespace Host {

namespace {

std::string UnusedFolderForReplaced(const std::string& site)
{
    for (int number = 1;; ++number) {
        if (std::string folder = site + "replaced-" + std::to_string(number); !std::filesystem::exists(folder))
            return folder;
    }
}

} // namespace

std::string Restore(const QString& savedDatabase)
{
    using namespace Fondel::FileUtil;

    // Inside the site, so that the result can be moved into place without being copied.
    const std::string site = GetCurExeDirUtf8();
    const QTemporaryDir draft(QString::fromStdString(site + "restoring-XXXXXX"));
    if (!draft.isValid())
        throw std::runtime_error(site + ": " + draft.errorString().toStdString());
    SetCurExeDirUtf8(draft.path().toStdString());

    const std::string name = CPlugin().Import(savedDatabase);

    const std::string replaced = UnusedFolderForReplaced(site);
    if (Tryssel::CDBUpdate update; !update.Install(GetCurExeDirUtf8() + name, site + name, replaced))
        throw std::runtime_error(update.GetLastErrorMsg());
    return std::filesystem::exists(replaced) ? replaced : std::string();
}

} // namespace Host
