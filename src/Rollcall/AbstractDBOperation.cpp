#include "AbstractDBOperation.h"

#include "logical/database/DatabaseConnection.h"

namespace Rollcall {

bool CAbstractDBOperation::ImportDB(const QString& path)
{
    return path.endsWith(DatabaseName) && ImportSingleDB2x(m_message, path, DatabaseName);
}

void CAbstractDBOperation::GetDBNames(std::vector<std::string>& out) const
{
    out = {DatabaseName};
}

} // namespace Rollcall
