#pragma once

#include "Pellucor/DBFramework.h"
#include "corvane/ClientAppPluginAPI.h"

namespace Rollcall {

/// How the host restores a saved attendance database. The managers keep what they had read, so the plug-in must be
/// shut down afterwards.
class CAbstractDBOperation : public corvane::IAbstractDBOperation, public Pellucor::CDBImportImplHelper
{
public:
    bool ImportDB(const QString& path) override;
    void GetDBNames(std::vector<std::string>& out) const override;

private:
    QString m_message;
};

} // namespace Rollcall
