// Threads, recursive locks and auto-reset events, without naming the
// operating system.
//
// Each class is abstract; its factory makes the one implementation. The
// owner thread calls Start, Join, Init, Destroy and deletes the object;
// Lock/Unlock, Wait/Signal and Resume may come from any thread sharing it.
// Every operation answers a bool (false: nothing was done) and none throws.
#pragma once

#include <cstdint>

// A thread's routine: one pointer-sized parameter, an exit code.
typedef uint32_t (*ThreadRoutine)(void* param);

// Start flag: hold the thread at a gate until Resume.
constexpr uint32_t THREAD_CREATE_SUSPENDED = 0x4;

class CMutex {
public:
    // A new lock (not initialised yet), or null when memory runs out.
    static CMutex* Create();

    virtual ~CMutex() = default;
    virtual bool Init() = 0;
    virtual bool Destroy() = 0;
    // Blocks; the holding thread may lock again.
    virtual bool Lock() = 0;
    virtual bool Unlock() = 0;
};

class CSignalState {
public:
    // A new event (not created yet), or null when memory runs out.
    static CSignalState* Create();

    virtual ~CSignalState() = default;
    // Waits up to `milliseconds` (-1: for ever) for the event; true whether
    // it came or the time ran out. Other negative values do not wait.
    virtual bool Wait(int milliseconds) = 0;
    virtual bool Init() = 0;
    virtual bool Destroy() = 0;
    // Releases one waiter; the event then resets itself.
    virtual bool Signal() = 0;
};

class Thread {
public:
    // A new idle thread object, or null when memory runs out.
    static Thread* Create();

    // Destroying a thread that was started and not joined is the caller's
    // error; the thread is then left to run on its own.
    virtual ~Thread() = default;
    virtual bool Start(ThreadRoutine routine, void* param, uint32_t flags) = 0;
    // Waits for the thread to end. A thread still held at its gate is
    // cancelled: its routine never runs.
    virtual bool Join() = 0;
    virtual bool IsSuspended() = 0;
    virtual bool Resume() = 0;
};
