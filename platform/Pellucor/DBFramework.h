#pragma once

#include <QString>

#include <string>

// The host's database framework. Databases are files of the program folder. For the GUI thread.
namespace Pellucor {

class CBaseDBCheckImpl
{
public:
    virtual ~CBaseDBCheckImpl() = default;

    virtual bool CheckDB() = 0;
    virtual QString GetErrorMsg() const = 0;
};

class CDBCheckImplHelper
{
public:
    virtual ~CDBCheckImplHelper() = default;

    virtual bool ImportData(QString& message, const std::string& source, const std::string& target) = 0;

protected:
    /// Creates a missing database. An existing one is checked and brought up to date by importing it into itself.
    bool CheckSingleDBExisted(QString& message, const std::string& name);
};

/// Runs a plug-in's check at start-up. It does not own the check object.
class CDBCheckOperation
{
public:
    explicit CDBCheckOperation(CBaseDBCheckImpl& check) : m_check(check) {}

    /// 0 for success.
    int Exec();

private:
    CBaseDBCheckImpl& m_check;
};

class CDBImportImplHelper
{
protected:
    /// Replaces the rows of the named database by those of the saved one.
    static bool ImportSingleDB2x(QString& message, const QString& path, const std::string& name);
};

/// Why the latest check or import failed, for the host to tell the user; empty when none has.
QString GetLastDBError();

} // namespace Pellucor
