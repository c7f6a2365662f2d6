// The frame callback's part in the event bus: removals queued during a
// frame are applied once, by the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "app/Application.h"
#include "app/FrameCallback.h"
#include "engine/core/hge.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"

namespace {

int g_calls = 0;

void Count(void*, void*)
{
    ++g_calls;
}

TEST(FrameCallbackTest, FrameAppliesQueuedRemovals)
{
    CEventsManager::RemoveAll();
    struct Listener : CEventObject {
    } listener, keeper;
    CEventsManager::AddListener(1, 5, CEventsManager::AnySender, &listener, Count, true);
    CEventsManager::AddListener(1, 5, CEventsManager::AnySender, &keeper, Count, true);
    CEventsManager::QueueRemovalAll(1, 5, &listener);
    EXPECT_EQ(CEventsManager::CountEntries(1, 5, CEventsManager::AnySender), 2);

    g_pHGE = HGE::Create(HGE_VERSION);
    ASSERT_NE(g_pHGE, nullptr);
    EXPECT_FALSE(OnFrame());
    g_pHGE->Release();
    g_pHGE = nullptr;

    EXPECT_EQ(CEventsManager::QueuedRemovalCount(), 0u);
    EXPECT_EQ(CEventsManager::CountEntries(1, 5, CEventsManager::AnySender), 1);
    CEventsManager::SendEvent(1, 5, CEventsManager::AnySender);
    EXPECT_EQ(g_calls, 1);
    CEventsManager::RemoveAll();
}

}  // namespace
