#include "Pellucor/CardLogSearcher.h"

#include "Pellucor/SwipeFiles.h"

#include <unordered_map>

namespace Pellucor {

using corvane::CardLogSearch;

namespace {
constexpr std::size_t BatchSize = 1000;
}

std::uint64_t CCardLogSearcher::Start(const corvane::CardLogSearchParam& param)
{
    const std::lock_guard lock(m_mutex);
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    m_searches.push_back({++m_lastTicket, param});
    m_searchWaiting.notify_all();
    return m_lastTicket;
}

std::optional<CardLogSearch> CCardLogSearcher::Finished() const
{
    const std::lock_guard lock(m_mutex);
    return m_answers.empty() ? std::nullopt : std::optional(m_answers.front().Search);
}

bool CCardLogSearcher::TakeBatch(std::vector<corvane::CardLogRecord>& out)
{
    const std::lock_guard lock(m_mutex);
    out.clear();
    if (m_answers.empty())
        return false;

    auto& records = m_answers.front().Records;
    for (; !records.empty() && out.size() < BatchSize; records.pop_front())
        out.push_back(std::move(records.front()));
    if (!records.empty())
        return true;
    m_answers.pop_front();
    return false;
}

void CCardLogSearcher::Stop()
{
    // Declared before the lock, so that it is joined after the lock is released.
    std::jthread ending;
    const std::lock_guard lock(m_mutex);
    m_searches.clear();
    ending = std::move(m_thread);
    ending.request_stop();
}

void CCardLogSearcher::Run(const std::stop_token& stop)
{
    while (const std::optional<CardLogSearch> search = WaitForSearch(stop)) {
        try {
            Answer answer = Search(*search, stop);
            // What a search read before the stop is not the span's swipes, which it would replace.
            if (stop.stop_requested())
                return;
            const std::lock_guard lock(m_mutex);
            m_answers.push_back(std::move(answer));
        } catch (const CFileError& error) {
            // An empty answer would make the plug-in replace the stored swipes by none.
            m_callbacks.Report(error.what());
            continue;
        }
        m_callbacks.Answered();
    }
}

std::optional<CardLogSearch> CCardLogSearcher::WaitForSearch(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    m_searchWaiting.wait(lock, stop, [this] { return !m_searches.empty(); });
    if (stop.stop_requested())
        return std::nullopt;
    const CardLogSearch search = m_searches.front();
    m_searches.pop_front();
    return search;
}

CCardLogSearcher::Answer CCardLogSearcher::Search(const CardLogSearch& search, const std::stop_token& stop) const
{
    Answer answer{search, {}};
    std::unordered_map<std::string, int> typeOfReader;
    for (Swipe& swipe : ReadSwipes(search.Param, m_callbacks.Report, &answer.Search.MissingLogs, stop)) {
        const auto [type, isNew] = typeOfReader.try_emplace(swipe.ReaderID);
        if (isNew)
            type->second = m_callbacks.CheckPointType(swipe.ReaderID);
        answer.Records.push_back({.PersonGUID = std::move(swipe.PersonID),
                                  .SwipCardTime = swipe.Time,
                                  .CardID = std::move(swipe.Card),
                                  .AuthenticationType = swipe.Method,
                                  .CheckPointType = type->second});
    }
    return answer;
}

} // namespace Pellucor
