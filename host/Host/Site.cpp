/*
 * Takes hold of a site folder, then hands its accepted register and the user's rights to the
 * plug-in's controller.
 */
#include "Host/Site.h"

#include "Fondel/FileUtil.h"
#include "Pellucor/PublicClientController.h"

namespace Host {

CSite::CSite(const std::string& folder) : m_lock(folder)
{
    // The lock comes first: a folder in use throws before the program folder changes.
    Fondel::FileUtil::SetCurExeDirUtf8(folder);
    m_folder = Fondel::FileUtil::GetCurExeDirUtf8();
    m_watcher.emplace();
}

void CSite::Open(const std::set<int>& rights)
{
    CPublicClientController::Instance()->SetRights(rights);
    CPublicClientController::Instance()->ApplyRegister(m_watcher->Accepted());
}

} // namespace Host
