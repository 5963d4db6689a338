#pragma once

#include "corvane/BaseObserver.h"
#include "corvane/Records.h"

#include <vector>

// The host's organisation tree. Lookups may be made from any thread, also from inside a notification.
// Notifications come one at a time, on a thread of the host, after the change; RemoveObserver returns only
// when no other thread is calling that observer.
namespace corvane {

class IOrgnizationExObserver : public IBaseObserver
{
public:
    enum class Operation
    {
        Renamed = 0,
        Moved = 1
    };

    struct Param
    {
        Operation Code = Operation::Renamed;
        std::string Key;
    };

    virtual void OnOrgnizationExNotify(const Param& param) = 0;
};

/// One department, borrowed from the manager.
class IOrgnizationEx
{
public:
    virtual ~IOrgnizationEx() = default;

    virtual void AddObserver(IOrgnizationExObserver* observer) = 0;
    virtual void RemoveObserver(IOrgnizationExObserver* observer) = 0;
};

class IOrgnizationManagerExObserver : public IBaseObserver
{
public:
    enum class Operation
    {
        Added = 0,
        Deleted = 1
    };

    struct Param
    {
        Operation Code = Operation::Added;
        std::string Key;
    };

    virtual void OnOrgnizationManagerExNotify(const Param& param) = 0;
};

/// A lookup of an unknown key leaves a record as it was and gives an empty list or text.
class IOrgnizationManagerEx
{
public:
    virtual ~IOrgnizationManagerEx() = default;

    virtual bool GetRootDepartment(DepartmentInfo& out) const = 0;
    virtual bool GetDepartmentInfo(DepartmentInfo& out, const std::string& key) const = 0;
    virtual std::string GetDepartmentName(const std::string& key) const = 0;
    /// The names from the root down to the department, joined with "/".
    virtual void GetDepartmentPath(std::string& out, const std::string& key) const = 0;
    /// The departments directly below; for the empty key, the root.
    virtual void GetSubDepartments(std::vector<DepartmentInfo>& out, const std::string& key) const = 0;
    virtual void GetDepartmentPersons(std::vector<PersonInfo>& out, const std::string& key,
                                      bool withSubDepartments) const = 0;

    /// Null for an unknown key. The object stays valid until it is released, also after its deletion.
    virtual IOrgnizationEx* GetOrgnizationEx(const std::string& key) = 0;
    virtual void ReleaseOrgnizationEx(IOrgnizationEx* department) = 0;

    virtual void AddObserver(IOrgnizationManagerExObserver* observer) = 0;
    virtual void RemoveObserver(IOrgnizationManagerExObserver* observer) = 0;
};

} // namespace corvane
