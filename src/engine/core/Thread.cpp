// The implementations of Thread, CMutex and CSignalState over the standard
// thread library. The class names are those of the original Windows
// implementations, which the rest of the game knows them by.

#include "engine/core/Thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace {

// An auto-reset event: Set wakes one waiter (or the next one to come) and
// the event resets as that waiter leaves.
struct AutoResetEvent {
    std::mutex mutex;
    std::condition_variable cv;
    bool signalled = false;

    void Set()
    {
        {
            std::lock_guard<std::mutex> guard(mutex);
            signalled = true;
        }
        cv.notify_one();
    }

    // Waits up to `ms` milliseconds, or for ever when ms is negative.
    void Wait(int ms)
    {
        std::unique_lock<std::mutex> lock(mutex);
        bool got = true;
        if (ms < 0)
            cv.wait(lock, [this] { return signalled; });
        else
            got = cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return signalled; });
        if (got)
            signalled = false;
    }
};

// ----------------------------------------------------------- CMutexWin --

class CMutexWin final : public CMutex {
public:
    ~CMutexWin() override = default;

    bool Init() override
    {
        bool expected = false;
        return m_initialised.compare_exchange_strong(expected, true);
    }

    bool Destroy() override
    {
        bool expected = true;
        return m_initialised.compare_exchange_strong(expected, false);
    }

    bool Lock() override
    {
        if (!m_initialised)
            return false;
        try {
            m_mutex.lock();
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    bool Unlock() override
    {
        if (!m_initialised)
            return false;
        m_mutex.unlock();
        return true;
    }

private:
    std::atomic<bool> m_initialised{false};
    std::recursive_mutex m_mutex;
};

// ----------------------------------------------------- CSignalStateWin --

class CSignalStateWin final : public CSignalState {
public:
    ~CSignalStateWin() override = default;

    bool Wait(int milliseconds) override
    {
        if (!m_created)
            return false;
        if (milliseconds == -1 || milliseconds >= 0)
            m_event.Wait(milliseconds);
        return true;
    }

    bool Init() override
    {
        bool expected = false;
        return m_created.compare_exchange_strong(expected, true);
    }

    bool Destroy() override
    {
        bool expected = true;
        return m_created.compare_exchange_strong(expected, false);
    }

    bool Signal() override
    {
        if (!m_created)
            return false;
        m_event.Set();
        return true;
    }

private:
    std::atomic<bool> m_created{false};
    AutoResetEvent m_event;
};

// --------------------------------------------------------- ThreadWin32 --

class ThreadWin32 final : public Thread {
public:
    ~ThreadWin32() override
    {
        // A thread nobody joined keeps running on its own; it shares only
        // the gate, which it co-owns.
        if (m_thread.joinable())
            m_thread.detach();
    }

    bool Start(ThreadRoutine routine, void* param, uint32_t flags) override
    {
        if (m_started || !routine)
            return false;
        try {
            if (flags & THREAD_CREATE_SUSPENDED) {
                auto gate = std::make_shared<Gate>();
                m_gate = gate;
                m_suspended = true;
                m_thread = std::thread([gate, routine, param] {
                    gate->event.Wait(-1);
                    if (!gate->cancelled)
                        routine(param);
                });
            } else {
                m_thread = std::thread([routine, param] { routine(param); });
            }
        } catch (const std::exception&) {
            m_suspended = false;
            m_gate.reset();
            return false;
        }
        m_started = true;
        return true;
    }

    bool Join() override
    {
        if (!m_started)
            return false;
        if (m_suspended.exchange(false) && m_gate) {
            m_gate->cancelled = true;
            m_gate->event.Set();
        }
        try {
            if (m_thread.joinable())
                m_thread.join();
        } catch (const std::system_error&) {
            return false;  // joined from its own thread
        }
        m_gate.reset();
        m_started = false;
        return true;
    }

    bool IsSuspended() override
    {
        return m_suspended;
    }

    bool Resume() override
    {
        if (!m_started || !m_gate)
            return false;
        bool expected = true;
        if (!m_suspended.compare_exchange_strong(expected, false))
            return false;
        m_gate->event.Set();
        return true;
    }

private:
    struct Gate {
        AutoResetEvent event;
        std::atomic<bool> cancelled{false};
    };

    std::atomic<bool> m_started{false};
    std::atomic<bool> m_suspended{false};
    std::shared_ptr<Gate> m_gate;
    std::thread m_thread;
};

}  // namespace

// ----------------------------------------------------------- factories --

CMutex* CMutex::Create()
{
    return new (std::nothrow) CMutexWin();
}

CSignalState* CSignalState::Create()
{
    return new (std::nothrow) CSignalStateWin();
}

Thread* Thread::Create()
{
    return new (std::nothrow) ThreadWin32();
}
