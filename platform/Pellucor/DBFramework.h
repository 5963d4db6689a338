#pragma once

#include <QString>

#include <string>

// The host's database framework. Databases are files of the program folder. For the GUI thread.
namespace Pellucor {

/// A restore prepares the database in a folder of this name and a few more characters in the program folder.
inline constexpr char RestoringFolderPrefix[] = "restoring-";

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
    /// Creates a missing database, unless a restore that was cut short has left its folder. An existing one is
    /// checked and brought up to date by importing it into itself, after what such restores left is settled.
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
