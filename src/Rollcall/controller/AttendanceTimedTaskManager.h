#pragma once

#include "Fondel/SingleBaseThread.h"
#include "Fondel/Singleton.h"
#include "controller/DailyTrigger.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/database/WallClock.h"

#include <QObject>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace Rollcall {

namespace TransAndCalc {

enum class CalcStatus
{
    Stored = 0,
    Busy = 1,  ///< the nightly collection is running
    Failed = 2 ///< the host did not answer in time, or its answer could not be stored
};

} // namespace TransAndCalc

/// The background thread. At 00:00 it purges overdue data. At 01:00 it asks the host for yesterday's swipes and, once
/// they are stored, calculates the two previous days. A day of the two that has no swipe stored, as when the program
/// was off or stopped the night before, is collected first. While the clock is set wrongly forward, it does neither.
/// Create it on the GUI thread, where it hears of the host's answers, when the program starts.
class CAttendanceTimedTaskManager : public QObject,
                                    public Fondel::CSingleBaseThread,
                                    public Fondel::CSingleton<CAttendanceTimedTaskManager>
{
    Q_OBJECT

public:
    explicit CAttendanceTimedTaskManager(std::chrono::milliseconds answerLimit = std::chrono::seconds(120));
    ~CAttendanceTimedTaskManager() override;

    void BeginThread();
    /// Also fails the collections on request, the waiting and the later ones, so that shut-down waits for no search.
    void EndThread();
    bool HasEnded() const;

    /// Replaces the day's stored swipes by the host's; after a failure the old ones stay. It waits for the nightly
    /// collection and for the host: never call it on the GUI thread or inside a transaction.
    [[nodiscard]] bool GetSwipingRecords(Fondel::TimeT day);

    bool ThreadWork() override;

signals:
    void SignalDeleteOverDueHolday();

private slots:
    void OnRecieveCardRecord();

private:
    using Clock = std::chrono::steady_clock;

    struct Search
    {
        std::uint64_t Ticket = 0;
        Fondel::TimeT Day = 0;
        Clock::time_point Deadline;
    };

    /// The wall clock's time, unless the clock is wrong.
    std::optional<Fondel::TimeT> RightTime();
    void TellOfClock(const CWallClock::Reading& reading);
    std::optional<Search> StartSearch(Fondel::TimeT day) const;
    /// Waits until the host announces an answer, at most until the deadline, and stores what it holds ready.
    bool ReceiveAnswers(Clock::time_point deadline);
    /// Calculates the previous days once some of their swipes have come, those never collected have been, and the
    /// clock is right.
    void FinishUnrequestedSearches(bool clockIsRight);
    /// Whether the search has been answered or given up; says what went wrong.
    bool IsOver(const Search& search, const std::map<std::uint64_t, SwipeIntake>& outcomes);
    /// Asks for the previous days that have no swipe stored and were not asked for yet; whether it asked for any.
    bool StartMakeUpSearches();
    TransAndCalc::CalcStatus _GetSwipingInner(Fondel::TimeT day);
    void CalcPreviousDays();
    void PurgeOverdueData();

    const std::chrono::milliseconds m_answerLimit;

    std::mutex m_workMutex; ///< keeps the thread's work and the collections on request apart
    CDailyTrigger m_purgeTime;
    CDailyTrigger m_collectionTime;
    std::optional<Search> m_nightlySearch;
    bool m_clockWasRight = true;
    bool m_previousDaysDue = false;
    // Until the previous days are calculated: the searches of those never collected, the days asked for, and those
    // whose swipes have been stored.
    std::vector<Search> m_makeUpSearches;
    std::set<Fondel::TimeT> m_madeUpDays;
    std::set<Fondel::TimeT> m_collectedDays;

    mutable std::mutex m_flagsMutex;
    std::condition_variable m_flagsChanged;
    bool m_recordsReceived = false;
    bool m_ended = false;
};

} // namespace Rollcall
