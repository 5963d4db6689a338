#pragma once

#include "corvane/Personel.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Pellucor {

/// Searches the swipe files on a thread of its own, one search after the other, and keeps the answers until they
/// are taken.
class CCardLogSearcher
{
public:
    /// All are called on the searcher's thread.
    struct Callbacks
    {
        std::function<int(const std::string& readerID)> CheckPointType;
        std::function<void(const std::string& problem)> Report;
        std::function<void()> Answered;
    };

    explicit CCardLogSearcher(Callbacks callbacks) : m_callbacks(std::move(callbacks)) {}

    std::uint64_t Start(const corvane::CardLogSearchParam& param);
    std::optional<corvane::CardLogSearch> Finished() const;
    /// Returns whether further batches of that answer follow.
    bool TakeBatch(std::vector<corvane::CardLogRecord>& out);

    /// Ends the search in progress within a line of its files, unanswered, and drops those that have not begun.
    void Stop();

private:
    struct Answer
    {
        corvane::CardLogSearch Search;
        std::deque<corvane::CardLogRecord> Records;
    };

    void Run(const std::stop_token& stop);
    std::optional<corvane::CardLogSearch> WaitForSearch(const std::stop_token& stop);
    Answer Search(const corvane::CardLogSearch& search, const std::stop_token& stop) const;

    const Callbacks m_callbacks;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_searchWaiting;
    std::deque<corvane::CardLogSearch> m_searches;
    std::deque<Answer> m_answers;
    std::uint64_t m_lastTicket = 0;
    std::jthread m_thread; ///< last, so that it ends first
};

} // namespace Pellucor
