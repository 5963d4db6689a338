#include "Pellucor/PublicClientController.h"

#include "Fondel/Log.h"
#include "Pellucor/OrgnizationExModel.h"
#include "Pellucor/PersonelManager.h"
#include "Pellucor/Register.h"
#include "Pellucor/ZentDeviceManager.h"
#include "corvane/AttendanceManager.h"

#include <QCoreApplication>

#include <atomic>

using namespace Pellucor;

namespace {
constexpr int CheckInAndOut = 3;
}

struct CPublicClientController::Services
{
    explicit Services(CPublicClientController& controller)
        : Searcher({.CheckPointType = [this](const std::string& readerID) { return CheckPointType(readerID); },
                    .Report = [&controller](const std::string& problem) { controller.ReportProblem(problem); },
                    .Answered = [&controller] { emit controller.SignalCardLogSearchFinished(); }})
    {
    }

    int CheckPointType(const std::string& readerID) const
    {
        corvane::IAbstractAttendanceManager* service = Attendance;
        return service ? service->GetCheckPointType(readerID) : CheckInAndOut;
    }

    std::atomic<corvane::IAbstractAttendanceManager*> Attendance = nullptr;
    std::set<int> Rights = {AttendanceManageRight, AttendanceStatisticsRight};
    CCardLogSearcher Searcher;
    COrgnizationExModel Model;
    PersonTable Persons;
    COrgnizationManager Organisation{Persons, Model};
    CPersonelManager Personnel{Persons, Organisation, Searcher};
    CZentDeviceManager Devices;
};

CPublicClientController::CPublicClientController() : m_services(std::make_unique<Services>(*this))
{
    // The log must outlive the searching thread.
    Fondel::Log();
    moveToThread(QCoreApplication::instance()->thread());
    m_services->Model.moveToThread(thread());
}

CPublicClientController::~CPublicClientController()
{
    StopSearches();
}

corvane::IPersonelManager* CPublicClientController::GetPersonelManager()
{
    return &m_services->Personnel;
}

corvane::IOrgnizationManagerEx* CPublicClientController::GetOrgnizationExManager()
{
    return &m_services->Organisation;
}

corvane::IAbstractZentDeviceManager* CPublicClientController::GetZentDeviceManager()
{
    return &m_services->Devices;
}

COrgnizationExModel* CPublicClientController::GetOrgnizationModel()
{
    return &m_services->Model;
}

bool CPublicClientController::CheckAcsOperRight(UserPermission::Type type, int code, QWidget*, ShowNoPrivilegeWay) const
{
    return type == UserPermission::AccessControl && m_services->Rights.contains(code);
}

void CPublicClientController::SetAttendanceManager(corvane::IAbstractAttendanceManager* service)
{
    m_services->Attendance = service;
}

std::set<std::string> CPublicClientController::ApplyRegister(const Register& company)
{
    m_services->Devices.Apply(company.Readers);
    m_services->Organisation.Put(TopDown(company.Departments));
    m_services->Personnel.Apply(company.Persons);
    m_services->Organisation.KeepOnly(company.Departments);
    return m_services->Personnel.TakeUnfinishedDeletions();
}

std::set<std::string> CPublicClientController::RetryDeletions(const std::set<std::string>& persons)
{
    for (const std::string& person : persons)
        m_services->Personnel.AnnounceDeletion(person);
    return m_services->Personnel.TakeUnfinishedDeletions();
}

void CPublicClientController::SetRights(std::set<int> codes)
{
    m_services->Rights = std::move(codes);
}

void CPublicClientController::ReportProblem(const std::string& problem)
{
    Fondel::Log().Error("Host", problem);
    emit SignalProblem(QString::fromStdString(problem));
}

void CPublicClientController::WithdrawProblem(const std::string& problem)
{
    emit SignalProblemWithdrawn(QString::fromStdString(problem));
}

void CPublicClientController::StopSearches()
{
    m_services->Searcher.Stop();
}
