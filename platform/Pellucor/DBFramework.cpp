#include "Pellucor/DBFramework.h"

#include "Fondel/FileUtil.h"
#include "Tryssel/DBUpdate.h"

#include <QFileInfo>

namespace Pellucor {

namespace {

QString lastError;

std::string PathOf(const std::string& name)
{
    return Fondel::FileUtil::GetCurExeDirUtf8() + name;
}

} // namespace

bool CDBCheckImplHelper::CheckSingleDBExisted(QString& message, const std::string& name)
{
    const std::string path = PathOf(name);
    if (const QFileInfo file(QString::fromStdString(path)); file.exists() || file.isSymLink())
        return ImportData(message, path, path);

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
