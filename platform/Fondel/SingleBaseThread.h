#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Fondel {

/// A thread that calls ThreadWork again and again. A subclass calls EndThread before it is destroyed.
class CSingleBaseThread
{
public:
    virtual ~CSingleBaseThread() = default;

    /// Starts the thread, which rests the given time between two calls. Does nothing while it runs.
    void BeginThread(int pauseMilliseconds);

    /// Returns once the thread has stopped: after the call in progress, without waiting out the pause.
    void EndThread();

protected:
    /// Returns false to end the thread.
    virtual bool ThreadWork() = 0;

private:
    bool Pause(int milliseconds);

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_stopRequested;
    bool m_stopping = false;
};

} // namespace Fondel
