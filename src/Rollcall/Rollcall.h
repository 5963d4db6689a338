#pragma once

#include "corvane/AttendanceManager.h"
#include "corvane/ClientAppPluginAPI.h"

#include <QObject>

#include <memory>

namespace Rollcall {

/// The plug-in's root object. It wires the parts together and fixes the order of start-up and shut-down.
class CRollcall : public QObject, public corvane::IClientAppPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Rollcall")
    Q_INTERFACES(corvane::IClientAppPluginAPI)

public:
    CRollcall();
    ~CRollcall() override;

    std::string GetPluginID() const override { return "Rollcall"; }

    // The host's objects are of no use here, and none is kept.
    void AttachHostObject1(std::uint32_t) override {}
    void AttachHostObject2(std::uint32_t) override {}
    void AttachHostObject3(std::uint32_t) override {}
    void AttachHostObject4(std::uint32_t) override {}
    void AttachHostObject5(std::uint32_t) override {}
    void AttachHostObject6(std::uint32_t) override {}
    void AttachHostObject7(std::uint32_t) override {}
    void AttachHostObject8(std::uint32_t) override {}
    void AttachHostObject9(std::uint32_t) override {}
    void AttachHostObject10(std::uint32_t) override {}
    void AttachHostObject11(std::uint32_t) override {}

    corvane::IAbstractDBOperation* GetDBOperation() override { return m_dbOperation.get(); }

    bool Init() override;
    bool InitIn(const std::string& folder) override;
    void Uninit() override;

    void CreateAppUI() override;
    void DestroyAppUI() override;
    corvane::IAbstractAppUI* GetAppUI() override { return m_appUI.get(); }

private:
    bool InitDatabase() const;

    std::unique_ptr<corvane::IAbstractDBOperation> m_dbOperation;
    std::unique_ptr<corvane::IAbstractAppUI> m_appUI;
    std::unique_ptr<corvane::IAbstractAttendanceManager> m_service; ///< the host may still call it after Uninit
};

} // namespace Rollcall
