#include "DBCheckImpl.h"

#include "Tryssel/DBUpdate.h"
#include "logical/database/DatabaseConnection.h"

namespace Rollcall {

bool CDBCheckImpl::CheckDB()
{
    return CheckSingleDBExisted(m_message, DatabaseFolder(), DatabaseName);
}

bool CDBCheckImpl::ImportData(QString& message, const std::string& source, const std::string& target)
{
    Tryssel::CDBUpdate update;
    if (update.ImportData(source, target))
        return true;
    message = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}

} // namespace Rollcall
