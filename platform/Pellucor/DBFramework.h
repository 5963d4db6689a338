#pragma once

#include <QString>

#include <string>

// The host's database framework. A plug-in names the folder of its databases: the program folder, or the folder in
// which a restore prepares a new one. For the GUI thread.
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
    /// Creates the database `name` in `folder` (with a trailing slash) where it is missing, unless a restore that was
    /// cut short has left its folder there. An existing one is checked and brought up to date by importing it into
    /// itself, after what such restores left is settled.
    bool CheckSingleDBExisted(QString& message, const std::string& folder, const std::string& name);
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
    /// Replaces the rows of the database `name` in `folder` by those of the saved one.
    static bool ImportSingleDB2x(QString& message, const QString& path, const std::string& folder,
                                 const std::string& name);
    /// Fails an import for the reason, which the host then tells as it tells any other.
    static bool RefuseImport(QString& message, const std::string& reason);
};

/// Why the latest check or import failed, for the host to tell the user; empty when none has.
QString GetLastDBError();

} // namespace Pellucor
