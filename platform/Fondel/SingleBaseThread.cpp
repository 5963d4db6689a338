/*
 * Calls ThreadWork on a thread of its own, resting between calls until a stop request.
 */
#include "Fondel/SingleBaseThread.h"

namespace Fondel {

void CSingleBaseThread::BeginThread(int pauseMilliseconds)
{
    // A thread whose work ended by itself stays joinable, so EndThread must come before a restart.
    if (m_thread.joinable())
        return;
    m_stopping = false;
    m_thread = std::thread([this, pauseMilliseconds] {
        while (ThreadWork() && Pause(pauseMilliseconds)) {
        }
    });
}

void CSingleBaseThread::EndThread()
{
    if (!m_thread.joinable())
        return;
    {
        // Set under the mutex, lest the notice fall between Pause's check and its wait.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopRequested.notify_one();
    m_thread.join();
}

bool CSingleBaseThread::Pause(int milliseconds)
{
    std::unique_lock lock(m_mutex);
    return !m_stopRequested.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_stopping; });
}

} // namespace Fondel
