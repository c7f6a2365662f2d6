// The render lock: one process-wide recursive lock around every use of the
// GPU device, its immediate state and the device-resources objects.
//
// Any thread may take it; the holder may take it again. The main thread
// draws under it every frame, the loading screen while a location loads.
// The lock lives for the whole process (a static object), so no thread can
// ever find it destroyed under its feet.
#pragma once

class RenderLock {
public:
    static void Lock();
    static void Unlock();
    // True when the lock was taken without waiting.
    static bool TryLock();
};

// Holds the render lock for a scope.
class RenderLockGuard {
public:
    RenderLockGuard() { RenderLock::Lock(); }
    ~RenderLockGuard() { RenderLock::Unlock(); }
    RenderLockGuard(const RenderLockGuard&) = delete;
    RenderLockGuard& operator=(const RenderLockGuard&) = delete;
};
