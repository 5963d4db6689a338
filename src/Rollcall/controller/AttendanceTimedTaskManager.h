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
/// they are stored, calculates the two previous days. A day whose swipes they read and that was not collected after it
/// ended, as when the program was off or stopped the night before, or collected that day by hand, is collected first;
/// the days that read one that still cannot be are not calculated. While the clock is set wrongly forward, it does
/// neither.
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

    /// How far the night has come with the previous days.
    enum class Night
    {
        Quiet,      ///< nothing is due
        SwipesCame, ///< some were stored: the previous days are due once no search of the night is outstanding
        MakingUp    ///< the days that they read and that were not collected after they ended have been asked for
    };

    /// The wall clock's time, unless the clock is wrong.
    std::optional<Fondel::TimeT> RightTime();
    void TellOfClock(const CWallClock::Reading& reading);
    void StartNightlySearch(Fondel::TimeT yesterday);
    std::optional<Search> StartSearch(Fondel::TimeT day) const;
    /// Waits until the host announces an answer, at most until the deadline, and stores what it holds ready.
    bool ReceiveAnswers(Clock::time_point deadline);
    /// Takes the night on as far as the outcomes and the clock let it.
    void FinishUnrequestedSearches(bool clockIsRight);
    /// Keeps the searches of the night that are neither answered nor given up; says what went wrong with the others.
    void EndSearchesThatAreOver(const std::map<std::uint64_t, SwipeIntake>& outcomes);
    void StartMakeUpSearches();
    TransAndCalc::CalcStatus _GetSwipingInner(Fondel::TimeT day);
    void CalcPreviousDays();
    void PurgeOverdueData();

    const std::chrono::milliseconds m_answerLimit;

    std::mutex m_workMutex; ///< keeps the thread's work and the collections on request apart
    CDailyTrigger m_purgeTime;
    CDailyTrigger m_collectionTime;
    bool m_clockWasRight = true;
    Night m_night = Night::Quiet;
    std::vector<Search> m_searches; ///< of the night, outstanding: yesterday's and those that make up for other days

    mutable std::mutex m_flagsMutex;
    std::condition_variable m_flagsChanged;
    bool m_recordsReceived = false;
    bool m_ended = false;
};

} // namespace Rollcall
