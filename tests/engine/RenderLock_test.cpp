// The render lock: recursive for its holder, exclusive against others.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/render/RenderLock.h"

namespace {

bool TryFromAnotherThread()
{
    std::atomic<bool> got{false};
    std::thread other([&got] {
        got = RenderLock::TryLock();
        if (got)
            RenderLock::Unlock();
    });
    other.join();
    return got;
}

TEST(RenderLockTest, HolderMayTakeItAgainOthersMustWait)
{
    {
        RenderLockGuard outer;
        RenderLockGuard inner;  // the holder nests without blocking
        EXPECT_FALSE(TryFromAnotherThread());
    }
    // Both levels released: free for everyone.
    EXPECT_TRUE(TryFromAnotherThread());

    RenderLock::Lock();
    RenderLock::Lock();
    RenderLock::Unlock();
    EXPECT_FALSE(TryFromAnotherThread());  // still held once
    RenderLock::Unlock();
    EXPECT_TRUE(TryFromAnotherThread());
}

}  // namespace
