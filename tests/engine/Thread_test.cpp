// Threads, recursive locks and auto-reset events.
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Thread.h"

namespace {

// ---------------------------------------------------------------- lock --

TEST(CMutex, RefusesUseBeforeInitAndDoubleInit)
{
    std::unique_ptr<CMutex> m(CMutex::Create());
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Lock()) << "must answer false, not block";
    EXPECT_FALSE(m->Unlock());
    EXPECT_FALSE(m->Destroy());
    EXPECT_TRUE(m->Init());
    EXPECT_FALSE(m->Init());
    EXPECT_TRUE(m->Destroy());
    EXPECT_FALSE(m->Destroy());
    EXPECT_FALSE(m->Lock());
}

TEST(CMutex, IsRecursiveForItsHolderAndExcludesOthers)
{
    std::unique_ptr<CMutex> m(CMutex::Create());
    ASSERT_TRUE(m->Init());
    ASSERT_TRUE(m->Lock());
    ASSERT_TRUE(m->Lock()) << "the holder may lock again";

    std::atomic<bool> otherGotIt{false};
    std::thread other([&] {
        m->Lock();
        otherGotIt = true;
        m->Unlock();
    });
    EXPECT_TRUE(m->Unlock());
    EXPECT_FALSE(otherGotIt) << "still held once";
    EXPECT_TRUE(m->Unlock());
    other.join();
    EXPECT_TRUE(otherGotIt);

    // Two threads counting under the lock lose no increment.
    long counter = 0;
    auto count = [&] {
        for (int i = 0; i < 100000; ++i) {
            m->Lock();
            ++counter;
            m->Unlock();
        }
    };
    std::thread a(count), b(count);
    a.join();
    b.join();
    EXPECT_EQ(counter, 200000);
    EXPECT_TRUE(m->Destroy());
}

// --------------------------------------------------------------- event --

TEST(CSignalState, WaitsAnswerTrueAndNegativeTimesDoNotWait)
{
    std::unique_ptr<CSignalState> s(CSignalState::Create());
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Wait(0)) << "not created yet";
    EXPECT_FALSE(s->Signal());
    EXPECT_FALSE(s->Destroy());
    EXPECT_TRUE(s->Init());
    EXPECT_FALSE(s->Init());
    EXPECT_TRUE(s->Wait(0)) << "unsignalled: times out at once";
    EXPECT_TRUE(s->Wait(-2)) << "other negative times do not wait at all";
    EXPECT_TRUE(s->Destroy());
    EXPECT_FALSE(s->Destroy());
}

TEST(CSignalState, ASignalWaitsForItsWaiterAndReleasesOnlyOne)
{
    std::unique_ptr<CSignalState> s(CSignalState::Create());
    ASSERT_TRUE(s->Init());
    // Signalled before anyone waits: the next waiter passes at once.
    ASSERT_TRUE(s->Signal());
    std::thread waiter([&] { s->Wait(-1); });
    waiter.join();

    // The event reset as that waiter left: a waiter now needs a new signal.
    std::atomic<int> released{0};
    std::thread a([&] { s->Wait(-1); ++released; });
    std::thread b([&] { s->Wait(-1); ++released; });
    s->Signal();
    while (released.load() < 1)
        std::this_thread::yield();
    EXPECT_EQ(released.load(), 1) << "one signal, one waiter";
    s->Signal();
    a.join();
    b.join();
    EXPECT_EQ(released.load(), 2);
    EXPECT_TRUE(s->Destroy());
}

// -------------------------------------------------------------- thread --

uint32_t SetFlag(void* param)
{
    static_cast<std::atomic<int>*>(param)->fetch_add(1);
    return 7;
}

TEST(Thread, RunsItsRoutineAndJoins)
{
    std::unique_ptr<Thread> t(Thread::Create());
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->Join()) << "not started";
    EXPECT_FALSE(t->Resume());

    std::atomic<int> runs{0};
    ASSERT_TRUE(t->Start(SetFlag, &runs, 0));
    EXPECT_FALSE(t->IsSuspended());
    EXPECT_FALSE(t->Start(SetFlag, &runs, 0)) << "already started";
    EXPECT_FALSE(t->Resume()) << "not held at a gate";
    EXPECT_TRUE(t->Join());
    EXPECT_EQ(runs.load(), 1) << "the second Start created nothing";
    EXPECT_FALSE(t->Join());
}

TEST(Thread, SuspendedThreadRunsOnlyAfterResume)
{
    std::unique_ptr<Thread> t(Thread::Create());
    std::atomic<int> runs{0};
    ASSERT_TRUE(t->Start(SetFlag, &runs, THREAD_CREATE_SUSPENDED));
    EXPECT_TRUE(t->IsSuspended());
    EXPECT_FALSE(t->Start(SetFlag, &runs, 0));
    EXPECT_TRUE(t->Resume());
    EXPECT_FALSE(t->IsSuspended());
    EXPECT_FALSE(t->Resume()) << "the gate opens once";
    EXPECT_TRUE(t->Join());
    EXPECT_EQ(runs.load(), 1);
}

TEST(Thread, JoiningANeverResumedThreadCancelsIt)
{
    std::unique_ptr<Thread> t(Thread::Create());
    std::atomic<int> runs{0};
    ASSERT_TRUE(t->Start(SetFlag, &runs, THREAD_CREATE_SUSPENDED));
    EXPECT_TRUE(t->Join());
    EXPECT_EQ(runs.load(), 0) << "the routine never runs";
    EXPECT_FALSE(t->IsSuspended());
    EXPECT_FALSE(t->Resume());
}

}  // namespace
