#include "controller/AttendanceTimedTaskManager.h"

#include "Fondel/Log.h"
#include "HalvexGUIToolkit/Singleton.h"
#include "Pellucor/PublicClientController.h"
#include "krt/Runtime.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/Retention.h"
#include "logical/calculation/Recalculation.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/database/WallClock.h"

#include <QDateTime>

#include <algorithm>
#include <sstream>
#include <utility>

namespace Rollcall {

namespace {

using namespace std::chrono_literals;
using Fondel::TimeUtil::Now;
using TransAndCalc::CalcStatus;

constexpr char LogTag[] = "TimedTask";
constexpr auto PurgeTime = 0h;
constexpr auto CollectionTime = 1h;
constexpr int PauseMilliseconds = 500;
constexpr auto LoggedWaitUnit = 100ms;

/// "120" for two minutes, "0.2" for 200 ms.
std::string SecondsText(std::chrono::milliseconds duration)
{
    std::ostringstream text;
    text << std::chrono::duration<double>(duration).count();
    return text.str();
}

} // namespace

CAttendanceTimedTaskManager::CAttendanceTimedTaskManager(std::chrono::milliseconds answerLimit)
    : m_answerLimit(answerLimit), m_purgeTime(PurgeTime, Now()), m_collectionTime(CollectionTime, Now())
{
    // From now on a jump of the clock is seen.
    CWallClock::Instance();
    connect(HalvexGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(),
            &CPublicClientController::SignalCardLogSearchFinished, this,
            &CAttendanceTimedTaskManager::OnRecieveCardRecord);
}

CAttendanceTimedTaskManager::~CAttendanceTimedTaskManager()
{
    EndThread();
}

void CAttendanceTimedTaskManager::BeginThread()
{
    {
        const std::lock_guard lock(m_flagsMutex);
        m_ended = false;
    }
    CSingleBaseThread::BeginThread(PauseMilliseconds);
}

void CAttendanceTimedTaskManager::EndThread()
{
    {
        const std::lock_guard lock(m_flagsMutex);
        m_ended = true;
    }
    m_flagsChanged.notify_all();
    CSingleBaseThread::EndThread();
}

bool CAttendanceTimedTaskManager::HasEnded() const
{
    const std::lock_guard lock(m_flagsMutex);
    return m_ended;
}

void CAttendanceTimedTaskManager::OnRecieveCardRecord()
{
    Fondel::Log().Debug(LogTag, "OnRecieveCardRecord");
    const std::lock_guard lock(m_flagsMutex);
    m_recordsReceived = true;
    m_flagsChanged.notify_all();
}

bool CAttendanceTimedTaskManager::ThreadWork()
{
    const std::lock_guard lock(m_workMutex);
    const std::optional<TimeT> now = RightTime();
    if (now && m_purgeTime.HasPassed(*now))
        PurgeOverdueData();
    if (now && m_collectionTime.HasPassed(*now))
        m_nightlySearch = StartSearch(AddDays(*now, -1));
    ReceiveAnswers(Clock::now());
    if (now)
        FinishUnrequestedSearches();
    return true;
}

// A year ahead, the purge would delete every swipe, and the calculation would write results for days to come. What
// is due meanwhile waits until the clock is right again; had that day come meanwhile, it is done then.
std::optional<TimeT> CAttendanceTimedTaskManager::RightTime()
{
    const CWallClock::Reading reading = CWallClock::Instance()->Read();
    if (std::exchange(m_clockWasRight, reading.IsRight) != reading.IsRight)
        TellOfClock(reading);
    return reading.IsRight ? std::optional(reading.Wall) : std::nullopt;
}

void CAttendanceTimedTaskManager::TellOfClock(const CWallClock::Reading& reading)
{
    using Fondel::TimeUtil::TimeT2StrDatetime;
    if (reading.IsRight) {
        Fondel::Log().Info(LogTag, "The clock is right again: " + TimeT2StrDatetime(reading.Wall) + ".");
        return;
    }
    Fondel::Log().Error(LogTag, "The clock jumped forward to " + TimeT2StrDatetime(reading.Wall) + ", while it is " +
                                    TimeT2StrDatetime(reading.Real) + ".");
    const QString format = "yyyy-MM-dd HH:mm";
    emit SignalNotice(tr("The clock jumped forward to %1, though it is about %2. Old data is kept, and the night's "
                         "collection and calculation wait, until the clock is right again. If it is right now, "
                         "restart the program.")
                          .arg(QDateTime::fromSecsSinceEpoch(reading.Wall).toString(format),
                               QDateTime::fromSecsSinceEpoch(reading.Real).toString(format)));
}

bool CAttendanceTimedTaskManager::GetSwipingRecords(TimeT day)
{
    CalcStatus status = CalcStatus::Busy;
    while ((status = _GetSwipingInner(day)) == CalcStatus::Busy)
        KRT_Sleep(PauseMilliseconds);
    return status == CalcStatus::Stored;
}

CalcStatus CAttendanceTimedTaskManager::_GetSwipingInner(TimeT day)
{
    const std::lock_guard lock(m_workMutex);
    if (HasEnded())
        return CalcStatus::Failed;
    if (m_nightlySearch)
        return CalcStatus::Busy;

    const Clock::time_point start = Clock::now();
    const std::optional<Search> search = StartSearch(day);
    if (!search)
        return CalcStatus::Failed;

    while (ReceiveAnswers(search->Deadline)) {
        if (const std::optional<bool> stored = COriginalRecordManager::Instance()->TakeOutcome(search->Ticket)) {
            const auto waited = (Clock::now() - start) / LoggedWaitUnit;
            Fondel::Log().Info(LogTag, "_GetSwipingInner  iCounter = " + std::to_string(waited) + " ");
            return *stored ? CalcStatus::Stored : CalcStatus::Failed;
        }
    }
    if (!HasEnded())
        Fondel::Log().Info(LogTag, "_GetSwipingInner  timeout(more than " + SecondsText(m_answerLimit) + " sec) ");
    return CalcStatus::Failed;
}

std::optional<CAttendanceTimedTaskManager::Search> CAttendanceTimedTaskManager::StartSearch(TimeT day) const
{
    const AuthType authType = CAttendanceConfigManager::Instance()->GetBaseConfig().AuthType;
    const auto ticket = COriginalRecordManager::StartGetSwipCardRecord(day, authType);
    return ticket ? std::optional(Search{*ticket, Clock::now() + m_answerLimit}) : std::nullopt;
}

bool CAttendanceTimedTaskManager::ReceiveAnswers(Clock::time_point deadline)
{
    {
        std::unique_lock lock(m_flagsMutex);
        m_flagsChanged.wait_until(lock, deadline, [this] { return m_recordsReceived || m_ended; });
        // Cleared before the intake, so that an answer announced during it is not overlooked.
        if (m_ended || !std::exchange(m_recordsReceived, false))
            return false;
    }
    COriginalRecordManager::Instance()->RecieveSwipCardRecord();
    return true;
}

// No request is waiting now, so every outcome left belongs to the nightly search or to a request that gave up.
void CAttendanceTimedTaskManager::FinishUnrequestedSearches()
{
    const std::map<std::uint64_t, bool> outcomes = COriginalRecordManager::Instance()->TakeOutcomes();
    if (std::ranges::any_of(outcomes, [](const auto& outcome) { return outcome.second; }))
        CalcPreviousDays();

    if (!m_nightlySearch)
        return;
    if (outcomes.contains(m_nightlySearch->Ticket)) {
        m_nightlySearch.reset();
    } else if (Clock::now() >= m_nightlySearch->Deadline) {
        Fondel::Log().Error(LogTag, "The host did not answer the nightly search for swipes.");
        m_nightlySearch.reset();
    }
}

// The day before yesterday is due again because its night shifts ended yesterday.
void CAttendanceTimedTaskManager::CalcPreviousDays()
{
    const TimeT today = Today();
    const std::vector<TimeT> days{AddDays(today, -2), AddDays(today, -1)};
    if (!StoreAndRecalculate([] { return true; }, days).IsStored())
        Fondel::Log().Error(LogTag, FailedDaysText(days).toStdString());
}

void CAttendanceTimedTaskManager::PurgeOverdueData()
{
    if (!DeleteOverdueRecords())
        Fondel::Log().Error(LogTag, "Overdue records could not be deleted.");
    if (!PurgeOldSchedules())
        Fondel::Log().Error(LogTag, "Old schedules could not be purged.");
    emit SignalDeleteOverDueHolday();
}

} // namespace Rollcall
