#pragma once

#include "Fondel/Singleton.h"
#include "corvane/Records.h"
#include "logical/config/ConfigRecords.h"
#include "logical/records/Records.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace Rollcall {

/// One stored swipe.
struct OriginalRecordParam
{
    std::string PersonGUID;
    std::string DepartmentGUID; ///< the person's department when the swipe was collected
    std::string CardID;
    TimeT SwipCardTime = 0;
    int AuthenticationType = 0; ///< as the host reports it
    Rollcall::CheckPointType CheckPointType = Rollcall::CheckPointType::None;

    auto operator<=>(const OriginalRecordParam&) const = default;
};

/// What the calculation needs of a swipe.
struct Swipe
{
    TimeT time = 0;
    CheckPointType type = CheckPointType::Both;

    bool operator==(const Swipe&) const = default;
};

/// What became of the answer to a search.
struct SwipeIntake
{
    bool Stored = false;
    /// When the answer was refused: the logs of the day that have gone missing since its swipes were stored.
    std::string LostLogs;
};

/// The table of swipes and their collection from the host, for any thread. See PersonTable for the queries and the
/// deletes by date.
class COriginalRecordManager : public Fondel::CSingleton<COriginalRecordManager>
{
public:
    [[nodiscard]] static bool InsertOriginalRecords(const std::vector<corvane::CardLogRecord>& records);
    [[nodiscard]] static bool DeleteOriginalRecordByDate(const std::string& personID, const std::string& day,
                                                         std::string_view compareOperator);
    [[nodiscard]] static bool DeleteOriginalRecordByPerson(const std::string& personID);

    /// The latest swipe first; a swipe that is stored twice comes once.
    [[nodiscard]] static bool QueryOriginalRecord(const std::string& departmentID, const std::string& personID,
                                                  TimeT start, TimeT end, std::vector<OriginalRecordParam>& out);
    /// The same rows one by one, without holding them all.
    [[nodiscard]] static bool ForEachOriginalRecord(const std::string& departmentID, const std::string& personID,
                                                    TimeT start, TimeT end,
                                                    const std::function<void(const OriginalRecordParam&)>& visit);
    /// Who swiped when, for the same rows, without copying their texts, in no set order; a swipe that is stored twice
    /// comes twice. The view lasts for the call of `visit`.
    using SwipeTimeVisitor = std::function<void(std::string_view personID, TimeT time)>;
    [[nodiscard]] static bool ForEachSwipeTime(const std::string& departmentID, const std::string& personID,
                                               TimeT start, TimeT end, const SwipeTimeVisitor& visit);
    /// Everybody's swipes from `start` to `end`, both included; each person's earliest first.
    [[nodiscard]] static bool GetSwipesOfSpan(TimeT start, TimeT end, RecordsByPerson<Swipe>& out);
    /// The department that one of the person's swipes from `start` to `end` is filed under, other than `except`;
    /// empty when there is none.
    [[nodiscard]] static bool GetDepartmentOfSwipes(const std::string& personID, TimeT start, TimeT end,
                                                    const std::string& except, std::string& out);
    /// Whether a swipe of the day is stored, or the table cannot be read.
    static bool HasSwipesOfDay(TimeT day);
    /// Whether the day's stored swipes are all of them: the host was asked for them after the day had ended, and its
    /// answer was stored. False where that cannot be read.
    static bool WasCollectedAfterItEnded(TimeT day);
    /// Forgets the days whose swipes went with the purge of the days before `firstKept`.
    [[nodiscard]] static bool DeleteCollectedDaysBefore(TimeT firstKept);

    /// Asks the host for the day's swipes and returns the ticket of the search; nothing without a host.
    static std::optional<std::uint64_t> StartGetSwipCardRecord(TimeT day, AuthType authType);

    /// Takes every answer that the host holds ready. Each replaces the swipes of the day that it was asked for, all or
    /// nothing, and exactly once however many threads call, and with them whether they were collected after the day
    /// ended. Never call it inside a transaction.
    /// Returns whether the last answer was stored and its last batch held records.
    bool RecieveSwipCardRecord();

    /// Whether the answer to that search was stored; nothing until somebody has taken it. Each outcome is told once.
    std::optional<SwipeIntake> TakeOutcome(std::uint64_t ticket);
    /// All outcomes not told yet, by ticket.
    std::map<std::uint64_t, SwipeIntake> TakeOutcomes();

private:
    std::mutex m_intakeMutex;
    std::map<std::uint64_t, SwipeIntake> m_outcomes;
    std::map<std::uint64_t, TimeT> m_askedAt; ///< of the searches not answered yet, by ticket: the real time
};

} // namespace Rollcall
