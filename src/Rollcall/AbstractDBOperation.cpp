#include "AbstractDBOperation.h"

#include "logical/database/DatabaseConnection.h"

namespace Rollcall {

bool CAbstractDBOperation::ImportDB(const QString& path)
{
    if (!path.endsWith(DatabaseName))
        return false;
    // A restore starts the plug-in on the new database, and what the start stored there may not have reached the disk.
    if (const std::string failed = Database().FailedWrite(); !failed.empty())
        return RefuseImport(m_message, failed);
    return ImportSingleDB2x(m_message, path, DatabaseFolder(), DatabaseName);
}

void CAbstractDBOperation::GetDBNames(std::vector<std::string>& out) const
{
    out = {DatabaseName};
}

} // namespace Rollcall
