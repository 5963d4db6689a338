/*
 * Ties the plug-in's life to a CPlugin object: the constructor loads and starts it, the destructor
 * shuts it down. In between, the caller either has the page made or imports a saved database.
 */
#include "Host/Plugin.h"

#include "Pellucor/DBFramework.h"
#include "Pellucor/PublicClientController.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace Host {

namespace {

/// Gives the database framework's reason where it has one.
[[noreturn]] void Fail(const std::string& otherwise)
{
    const QString reason = Pellucor::GetLastDBError();
    throw std::runtime_error(reason.isEmpty() ? otherwise : reason.toStdString());
}

corvane::IClientAppPluginAPI* Load()
{
    // The loader may go out of scope here: its destructor does not unload the library, so the
    // returned interface stays valid.
    QPluginLoader loader(QCoreApplication::applicationDirPath() + "/" PLUGIN_FILE);
    auto* api = qobject_cast<corvane::IClientAppPluginAPI*>(loader.instance());
    if (!api)
        throw std::runtime_error("cannot load the plug-in " PLUGIN_FILE ": " + loader.errorString().toStdString());
    return api;
}

} // namespace

CPlugin::CPlugin(Purpose purpose, const std::string& folder) : m_api(Load())
{
    // When this throws, the destructor does not run, so a plug-in that did not start is not shut
    // down either.
    if (!(folder.empty() ? m_api->Init() : m_api->InitIn(folder))) {
        Fail(m_api->GetPluginID() +
             (purpose == Purpose::Restore ? " did not start for the restore" : " did not start") +
             "; rollcall.log in the site folder says why");
    }
}

CPlugin::~CPlugin()
{
    // The interface goes first, while the plug-in beneath it is still initialised.
    m_api->DestroyAppUI();
    m_api->Uninit();
    CPublicClientController::Instance()->StopSearches();
}

corvane::IAbstractWidget* CPlugin::CreatePage()
{
    m_api->CreateAppUI();
    corvane::IAbstractAppUI* ui = m_api->GetAppUI();
    corvane::IAbstractWidget* page = ui ? ui->GetWidgetInterface() : nullptr;
    if (!page || !page->IsAvailable())
        return nullptr;
    page->CreateWidget();
    return page;
}

std::string CPlugin::Import(const QString& savedDatabase)
{
    corvane::IAbstractDBOperation* operation = m_api->GetDBOperation();
    // Fetched before the import, because the failure message needs the name too.
    std::vector<std::string> names;
    operation->GetDBNames(names);
    if (!operation->ImportDB(savedDatabase))
        Fail(savedDatabase.toStdString() + ": the name of a saved database ends in \"" + names.at(0) + "\"");
    return names.at(0);
}

} // namespace Host
