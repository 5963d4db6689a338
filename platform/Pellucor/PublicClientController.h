#pragma once

#include "Fondel/Singleton.h"

#include <QObject>

#include <memory>
#include <set>
#include <string>

class QWidget;

namespace corvane {
class IAbstractAttendanceManager;
class IAbstractZentDeviceManager;
class IOrgnizationManagerEx;
class IPersonelManager;
} // namespace corvane

namespace UserPermission {
enum Type
{
    AccessControl = 412
};
} // namespace UserPermission

namespace Pellucor {

class COrgnizationExModel;
struct Register;

/// The codes of the two rights of type UserPermission::AccessControl.
inline constexpr int AttendanceManageRight = 9;
inline constexpr int AttendanceStatisticsRight = 10;

enum class ShowNoPrivilegeWay
{
    Silent = 0
};

} // namespace Pellucor

/// The host's services, for any thread; the organisation model belongs to the GUI thread.
class CPublicClientController : public QObject, public Fondel::CSingleton<CPublicClientController>
{
    Q_OBJECT

public:
    CPublicClientController();
    ~CPublicClientController() override;

    corvane::IPersonelManager* GetPersonelManager();
    corvane::IOrgnizationManagerEx* GetOrgnizationExManager();
    corvane::IAbstractZentDeviceManager* GetZentDeviceManager();
    Pellucor::COrgnizationExModel* GetOrgnizationModel();

    bool CheckAcsOperRight(UserPermission::Type type, int code, QWidget* asker, Pellucor::ShowNoPrivilegeWay way) const;

    /// Until there is a service to ask, the swipes of every reader count as check-in and check-out.
    void SetAttendanceManager(corvane::IAbstractAttendanceManager* service);

    // The host's side.

    /// Makes this the company, and announces each difference on the calling thread: departments added, then moved
    /// and renamed; persons deleted, changed and added; departments deleted. One thread at a time may call it.
    /// Returns the persons whose deletion the plug-in could not finish.
    std::set<std::string> ApplyRegister(const Pellucor::Register& company);
    /// Announces these deletions again, and returns those that are still not finished.
    std::set<std::string> RetryDeletions(const std::set<std::string>& persons);
    /// The user holds both rights until this is called, on the GUI thread.
    void SetRights(std::set<int> codes);
    /// Logs a problem that does not stop the host, and has it shown.
    void ReportProblem(const std::string& problem);
    /// Takes back a problem that has gone: it is shown no longer.
    void WithdrawProblem(const std::string& problem);
    /// Returns once no swipe search is running, so that the service is no longer called.
    void StopSearches();

signals:
    /// Emitted on the searching thread, once for each answer.
    void SignalCardLogSearchFinished();
    void SignalProblem(const QString& problem);
    void SignalProblemWithdrawn(const QString& problem);

private:
    struct Services;
    std::unique_ptr<Services> m_services;
};
