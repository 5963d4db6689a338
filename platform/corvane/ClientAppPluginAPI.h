#pragma once

#include <QString>
#include <QtPlugin>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class IAbstractAppUI;

/// Lets the host restore a plug-in's databases.
class IAbstractDBOperation
{
public:
    virtual ~IAbstractDBOperation() = default;

    /// Replaces the stored data by that of a saved database. After a failure the stored data is as it was.
    virtual bool ImportDB(const QString& path) = 0;
    virtual void GetDBNames(std::vector<std::string>& out) const = 0;
};

/// The root object of a plug-in. The host calls it on the GUI thread, in the order Init, CreateAppUI, GetAppUI,
/// DestroyAppUI, Uninit.
class IClientAppPluginAPI
{
public:
    virtual ~IClientAppPluginAPI() = default;

    virtual std::string GetPluginID() const = 0;

    // Slots in which a host may hand a plug-in objects of its own, each as a pointer of 32 bits. A plug-in may ignore
    // them; rollcall-host calls none.
    virtual void AttachHostObject1(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject2(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject3(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject4(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject5(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject6(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject7(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject8(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject9(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject10(std::uint32_t hostObject) = 0;
    virtual void AttachHostObject11(std::uint32_t hostObject) = 0;

    /// Null before Init and after Uninit.
    virtual IAbstractDBOperation* GetDBOperation() = 0;

    /// After a failure nothing has been started, and Uninit is not called.
    virtual bool Init() = 0;
    virtual void Uninit() = 0;

    virtual void CreateAppUI() = 0;
    virtual void DestroyAppUI() = 0;
    /// Null before CreateAppUI and after DestroyAppUI.
    virtual IAbstractAppUI* GetAppUI() = 0;

    /// Init, on the databases in `folder` (with a trailing slash) in place of the program folder: a restore prepares a
    /// new database there. Called once, in place of Init.
    virtual bool InitIn(const std::string& folder) = 0;
};

} // namespace corvane

Q_DECLARE_INTERFACE(corvane::IClientAppPluginAPI, "com.corvane.IClientAppPluginAPI/1.1.3")
