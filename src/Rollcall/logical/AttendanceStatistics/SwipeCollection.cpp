#include "logical/AttendanceStatistics/OriginalRecordManager.h"

#include "Fondel/Log.h"
#include "logical/StaffDirectory.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/database/DateHelpers.h"
#include "logical/database/WallClock.h"

#include <boost/format.hpp>

#include <utility>

// The side of COriginalRecordManager that faces the host.
namespace Rollcall {

namespace {

using corvane::CardLogRecord;

constexpr char LogTag[] = "SwipeCollection";

struct Answer
{
    std::vector<CardLogRecord> Records; ///< those that count for attendance
    bool LastBatchHeldRecords = false;
};

/// Fills in a missing department. False for a swipe that belongs to nobody, or to no check point.
bool Complete(CardLogRecord& record)
{
    if (record.PersonGUID.empty() || static_cast<CheckPointType>(record.CheckPointType) == CheckPointType::None)
        return false;
    if (record.DepartmentGUID.empty()) {
        PersonInfo person;
        CStaffDirectory::Instance()->GetPersonInfo(record.PersonGUID, person);
        record.DepartmentGUID = person.DepartmentID;
    }
    return !record.DepartmentGUID.empty();
}

Answer TakeAnswer(corvane::IPersonelManager& host)
{
    Answer answer;
    for (bool more = true; more;) {
        std::vector<CardLogRecord> batch;
        host.GetCardLogResult(batch, more);
        answer.LastBatchHeldRecords = !batch.empty();
        for (CardLogRecord& record : batch) {
            if (Complete(record))
                answer.Records.push_back(std::move(record));
        }
    }
    return answer;
}

/// A log that has gone since its day's swipes were stored is lost, not empty: an answer without it would wipe them.
std::string LostLogs(const corvane::CardLogSearch& search)
{
    std::string lost;
    if (!search.MissingLogs.empty() && COriginalRecordManager::HasSwipesOfDay(search.Param.Start)) {
        for (const std::string& log : search.MissingLogs)
            lost += (lost.empty() ? "" : ", ") + log;
    }
    return lost;
}

/// Swipes asked for before their day ended may lack its later ones, however they are stored.
bool RecordCollection(const std::string& date, bool afterItEnded)
{
    if (!afterItEnded)
        return Database().Exec("DELETE FROM CollectedDay WHERE CollectedDate = ?", {date});
    return Database().Exec("INSERT INTO CollectedDay SELECT ?1 WHERE NOT EXISTS"
                           " (SELECT 1 FROM CollectedDay WHERE CollectedDate = ?1)",
                           {date});
}

// The answer is taken inside the transaction, so that a person deleted meanwhile gets no swipes back.
SwipeIntake ReplaceDay(const corvane::CardLogSearch& search, std::optional<TimeT> askedAt,
                       corvane::IPersonelManager& host, Answer& answer)
{
    const std::string date = Fondel::TimeUtil::TimeT2StrDate(search.Param.Start);
    const bool afterItEnded = askedAt && *askedAt >= NextDay(search.Param.Start);
    SwipeIntake intake;
    intake.Stored = InTransaction([&] {
        answer = TakeAnswer(host);
        intake.LostLogs = LostLogs(search);
        return intake.LostLogs.empty() && COriginalRecordManager::DeleteOriginalRecordByDate({}, date, "=") &&
               COriginalRecordManager::InsertOriginalRecords(answer.Records) && RecordCollection(date, afterItEnded);
    });
    if (!intake.LostLogs.empty())
        Fondel::Log().Error(LogTag, "The swipes of " + date + " are kept: " + intake.LostLogs + " is missing.");
    else if (!intake.Stored)
        Fondel::Log().Error(LogTag, "The swipes of " + date + " could not be stored.");
    return intake;
}

} // namespace

std::optional<std::uint64_t> COriginalRecordManager::StartGetSwipCardRecord(TimeT day, AuthType authType)
{
    corvane::IPersonelManager* host = CStaffDirectory::Instance()->GetPersonelManager();
    if (!host)
        return std::nullopt;

    const corvane::CardLogSearchParam search{StartOfDay(day), NextDay(day), static_cast<int>(authType)};
    boost::format line("StartGetSwipCardRecord, tmStart: %d, tmEnd: %d, nAuthType: %d ");
    Fondel::Log().Info(LogTag, (line % search.Start % search.End % search.AuthType).str());
    // The host reads its logs once asked. Held across the request, so that no intake takes the answer before it is
    // known when the search was asked.
    COriginalRecordManager& self = *Instance();
    const TimeT askedAt = CWallClock::Instance()->Read().Real;
    const std::lock_guard lock(self.m_intakeMutex);
    const std::uint64_t ticket = host->SearchCardLog(search);
    self.m_askedAt[ticket] = askedAt;
    return ticket;
}

bool COriginalRecordManager::RecieveSwipCardRecord()
{
    Fondel::Log().Info(LogTag, "RecieveSwipCardRecord ");
    corvane::IPersonelManager* host = CStaffDirectory::Instance()->GetPersonelManager();
    if (!host)
        return false;

    const std::lock_guard lock(m_intakeMutex);
    bool received = false;
    while (const std::optional<corvane::CardLogSearch> search = host->GetFinishedCardLogSearch()) {
        const auto askedAt = m_askedAt.extract(search->Ticket);
        Answer answer;
        const SwipeIntake intake =
            ReplaceDay(*search, askedAt ? std::optional(askedAt.mapped()) : std::nullopt, *host, answer);
        received = intake.Stored && answer.LastBatchHeldRecords;
        m_outcomes[search->Ticket] = intake;
    }
    return received;
}

std::optional<SwipeIntake> COriginalRecordManager::TakeOutcome(std::uint64_t ticket)
{
    const std::lock_guard lock(m_intakeMutex);
    const auto outcome = m_outcomes.extract(ticket);
    return outcome ? std::optional(outcome.mapped()) : std::nullopt;
}

std::map<std::uint64_t, SwipeIntake> COriginalRecordManager::TakeOutcomes()
{
    const std::lock_guard lock(m_intakeMutex);
    return std::exchange(m_outcomes, {});
}

} // namespace Rollcall
