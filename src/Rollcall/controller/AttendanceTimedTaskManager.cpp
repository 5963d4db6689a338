#include "controller/AttendanceTimedTaskManager.h"

#include "Fondel/Log.h"
#include "HalvexGUIToolkit/Singleton.h"
#include "Pellucor/InformationMgr.h"
#include "Pellucor/PublicClientController.h"
#include "krt/Runtime.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/Retention.h"
#include "logical/calculation/Recalculation.h"
#include "logical/calculation/SwipeReadiness.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/database/WallClock.h"

#include <QDateTime>

#include <algorithm>
#include <sstream>
#include <tuple>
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

QString DayText(TimeT day)
{
    return QString::fromStdString(Fondel::TimeUtil::TimeT2StrDate(day));
}

/// Nobody watches the work of the night, so what it could not do stays in the window until the user has seen it.
void ShowFailure(const QString& failure)
{
    HalvexGUIToolkit::CUiSingleton<Pellucor::CInformationMgr>::Instance()->ShowInformationInWindow(failure);
}

void ShowLostLogs(TimeT day, const std::string& logs)
{
    ShowFailure(CAttendanceTimedTaskManager::tr("The swipes of %1 are kept: they are stored, but %2 is missing.")
                    .arg(DayText(day), QString::fromStdString(logs)));
}

/// The day before yesterday is calculated again because its night shifts ended yesterday.
std::vector<TimeT> PreviousDays()
{
    const TimeT today = Today();
    return {AddDays(today, -2), AddDays(today, -1)};
}

/// For a day whose swipes could not be collected, the days that read them.
QString NotCalculatedText(TimeT uncollected, const std::vector<TimeT>& readers)
{
    if (readers == std::vector{uncollected}) {
        return CAttendanceTimedTaskManager::tr(
                   "The swipes of %1 could not be collected, so that day was not calculated.")
            .arg(DayText(uncollected));
    }
    QStringList days;
    for (const TimeT day : readers)
        days << DayText(day);
    return CAttendanceTimedTaskManager::tr("The swipes of %1 could not be collected, so these days were not "
                                           "calculated: %2.")
        .arg(DayText(uncollected), days.join(", "));
}

/// Forgets the reasons of failures before a step, which belong to no failure of its own.
void ForgetEarlierFailures()
{
    std::ignore = CDatabaseConnection::TakeLastFailure();
}

/// With the database's reason, where it gave one.
void ShowStoreFailure(const QString& failure)
{
    const std::string reason = CDatabaseConnection::TakeLastFailure();
    ShowFailure(reason.empty() ? failure : failure + " (" + QString::fromStdString(reason) + ")");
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
    bool isPurgeTime = false;
    bool isCollectionTime = false;
    if (now) {
        isPurgeTime = m_purgeTime.HasPassed(*now);
        isCollectionTime = m_collectionTime.HasPassed(*now);
    }
    if (isPurgeTime)
        PurgeOverdueData();
    if (isCollectionTime)
        StartNightlySearch(AddDays(*now, -1));
    ReceiveAnswers(Clock::now());
    FinishUnrequestedSearches(now.has_value());
    return true;
}

// A year ahead, the purge would delete every swipe, and the calculation would write results for days to come. What
// is due meanwhile waits until the clock is right again; had that day come meanwhile, it is done then.
std::optional<TimeT> CAttendanceTimedTaskManager::RightTime()
{
    const CWallClock::Reading reading = CWallClock::Instance()->Read();
    const bool hasTurned = m_clockWasRight != reading.IsRight;
    m_clockWasRight = reading.IsRight;
    if (hasTurned)
        TellOfClock(reading);
    return reading.IsRight ? std::optional(reading.Wall) : std::nullopt;
}

void CAttendanceTimedTaskManager::TellOfClock(const CWallClock::Reading& reading)
{
    if (reading.IsRight) {
        Fondel::Log().Info(LogTag, "The clock is right again: " + Fondel::TimeUtil::TimeT2StrDatetime(reading.Wall));
        return;
    }
    const QString format = "yyyy-MM-dd HH:mm";
    ShowFailure(tr("The clock jumped forward to %1, though it is about %2. Old data is kept, and the night's "
                   "collection and calculation wait, until the clock is right again. If it is right now, restart "
                   "the program.")
                    .arg(QDateTime::fromSecsSinceEpoch(reading.Wall).toString(format),
                         QDateTime::fromSecsSinceEpoch(reading.Real).toString(format)));
}

bool CAttendanceTimedTaskManager::GetSwipingRecords(TimeT day)
{
    CalcStatus status = _GetSwipingInner(day);
    while (status == CalcStatus::Busy) {
        KRT_Sleep(PauseMilliseconds);
        status = _GetSwipingInner(day);
    }
    return status == CalcStatus::Stored;
}

CalcStatus CAttendanceTimedTaskManager::_GetSwipingInner(TimeT day)
{
    const std::lock_guard lock(m_workMutex);
    if (HasEnded())
        return CalcStatus::Failed;
    if (!m_searches.empty())
        return CalcStatus::Busy;

    const Clock::time_point start = Clock::now();
    const std::optional<Search> search = StartSearch(day);
    if (!search)
        return CalcStatus::Failed;

    std::optional<SwipeIntake> intake;
    while (!intake) {
        const bool hasAnswers = ReceiveAnswers(search->Deadline);
        if (!hasAnswers)
            break;
        intake = COriginalRecordManager::Instance()->TakeOutcome(search->Ticket);
    }
    if (!intake) {
        if (!HasEnded())
            Fondel::Log().Info(LogTag, "_GetSwipingInner  timeout(more than " + SecondsText(m_answerLimit) + " sec) ");
        return CalcStatus::Failed;
    }
    const auto waited = (Clock::now() - start) / LoggedWaitUnit;
    Fondel::Log().Info(LogTag, "_GetSwipingInner  iCounter = " + std::to_string(waited) + " ");
    if (!intake->LostLogs.empty())
        ShowLostLogs(day, intake->LostLogs);
    return intake->Stored ? CalcStatus::Stored : CalcStatus::Failed;
}

void CAttendanceTimedTaskManager::StartNightlySearch(TimeT yesterday)
{
    const std::optional<Search> search = StartSearch(yesterday);
    if (search)
        m_searches.push_back(*search);
    else
        ShowFailure(tr("The swipes of %1 could not be collected.").arg(DayText(yesterday)));
}

std::optional<CAttendanceTimedTaskManager::Search> CAttendanceTimedTaskManager::StartSearch(TimeT day) const
{
    const AuthType authType = CAttendanceConfigManager::Instance()->GetBaseConfig().AuthType;
    const auto ticket = COriginalRecordManager::StartGetSwipCardRecord(day, authType);
    return ticket ? std::optional(Search{*ticket, day, Clock::now() + m_answerLimit}) : std::nullopt;
}

bool CAttendanceTimedTaskManager::ReceiveAnswers(Clock::time_point deadline)
{
    {
        std::unique_lock lock(m_flagsMutex);
        m_flagsChanged.wait_until(lock, deadline, [this] { return m_recordsReceived || m_ended; });
        if (m_ended || !m_recordsReceived)
            return false;
        // Cleared before the intake, so that an answer announced during it is not overlooked.
        m_recordsReceived = false;
    }
    COriginalRecordManager::Instance()->RecieveSwipCardRecord();
    return true;
}

// No request is waiting now, so every outcome left belongs to the night's searches or to a request that gave up.
void CAttendanceTimedTaskManager::FinishUnrequestedSearches(bool clockIsRight)
{
    const std::map<std::uint64_t, SwipeIntake> outcomes = COriginalRecordManager::Instance()->TakeOutcomes();
    const bool someStored = std::ranges::any_of(outcomes, [](const auto& outcome) { return outcome.second.Stored; });
    if (someStored && m_night == Night::Quiet)
        m_night = Night::SwipesCame;
    EndSearchesThatAreOver(outcomes);
    if (!m_searches.empty() || !clockIsRight)
        return;

    if (m_night == Night::SwipesCame) {
        StartMakeUpSearches();
        m_night = Night::MakingUp;
    }
    if (m_night == Night::MakingUp && m_searches.empty()) {
        CalcPreviousDays();
        m_night = Night::Quiet;
    }
}

void CAttendanceTimedTaskManager::EndSearchesThatAreOver(const std::map<std::uint64_t, SwipeIntake>& outcomes)
{
    std::vector<Search> outstanding;
    for (const Search& search : m_searches) {
        const QString day = DayText(search.Day);
        const auto outcome = outcomes.find(search.Ticket);
        if (outcome == outcomes.end() && Clock::now() < search.Deadline)
            outstanding.push_back(search);
        else if (outcome == outcomes.end())
            ShowFailure(tr("The host did not answer the nightly search for swipes of %1.").arg(day));
        else if (!outcome->second.LostLogs.empty())
            ShowLostLogs(search.Day, outcome->second.LostLogs);
        else if (!outcome->second.Stored)
            ShowStoreFailure(tr("The swipes of %1 could not be stored.").arg(day));
    }
    m_searches = std::move(outstanding);
}

// Once for each night: a day that cannot be collected now is not calculated, and the next night asks again.
void CAttendanceTimedTaskManager::StartMakeUpSearches()
{
    for (const auto& [day, readers] : CheckSwipesCollected(PreviousDays()).Uncollected) {
        const std::optional<Search> search = StartSearch(day);
        if (search)
            m_searches.push_back(*search);
    }
}

// A day that reads swipes which could not be collected keeps the results it has.
void CAttendanceTimedTaskManager::CalcPreviousDays()
{
    const SwipeReadiness readiness = CheckSwipesCollected(PreviousDays());
    for (const auto& [day, readers] : readiness.Uncollected)
        ShowFailure(NotCalculatedText(day, readers));
    if (readiness.Ready.empty())
        return;
    ForgetEarlierFailures();
    const RecalcOutcome outcome = StoreAndRecalculate([] { return true; }, readiness.Ready);
    if (!outcome.IsStored())
        ShowStoreFailure(FailedDaysText(readiness.Ready));
}

void CAttendanceTimedTaskManager::PurgeOverdueData()
{
    ForgetEarlierFailures();
    const bool isDeleted = DeleteOverdueRecords();
    if (!isDeleted)
        ShowStoreFailure(tr("Overdue records could not be deleted."));
    ForgetEarlierFailures();
    const bool isPurged = PurgeOldSchedules();
    if (!isPurged)
        ShowStoreFailure(tr("Old schedules could not be purged."));
    emit SignalDeleteOverDueHolday();
}

} // namespace Rollcall
