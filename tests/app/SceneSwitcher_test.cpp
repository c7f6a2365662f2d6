// The scene switcher's part in the event bus: creating a scene drops the
// old scene's listeners.
#include <gtest/gtest.h>

#include <vector>

#include "app/SceneSwitcher.h"
#include "gamedata/StaticTextBox.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"

namespace {

std::vector<int> g_switchCalls;

struct Listener : CEventObject {
    explicit Listener(int n) : n(n) {}
    int n;
};

void Record(void*, void* context)
{
    g_switchCalls.push_back(EventObjectCast<Listener>(context)->n);
}

TEST(SceneSwitcherTest, CreatingASceneClearsSceneListeners)
{
    CEventsManager::RemoveAll();
    Listener scene(1), manager(2);
    CEventsManager::AddListener(0, 1, CEventsManager::AnySender, &scene, Record, true);
    CEventsManager::AddListener(1, 31, CEventsManager::AnySender, &scene, Record, true);
    CEventsManager::AddListener(1, 31, CEventsManager::AnySender, &manager, Record, false);
    CEventsManager::QueueRemoval(1, 31, CEventsManager::AnySender, &manager, Record);

    EXPECT_TRUE(SceneSwitcher::SwitchTo(1, true));
    EXPECT_EQ(SceneSwitcher::GetCurrentKind(), 1);
    CEventsManager::FlushRemovals();
    CEventsManager::SendEvent(0, 1, CEventsManager::AnySender);
    CEventsManager::SendEvent(1, 31, CEventsManager::AnySender);
    EXPECT_EQ(g_switchCalls, (std::vector<int>{2})) << "only the permanent listener is left; its removal was forgotten";

    // A kind that creates no scene leaves the listeners alone.
    CEventsManager::AddListener(1, 31, CEventsManager::AnySender, &scene, Record, true);
    SceneSwitcher::SwitchTo(0, true);
    g_switchCalls.clear();
    CEventsManager::SendEvent(1, 31, CEventsManager::AnySender);
    EXPECT_EQ(g_switchCalls, (std::vector<int>{2, 1}));
    CEventsManager::RemoveAll();
}

TEST(SceneSwitcherTest, CreatingASceneLetsGoOfTheEditedText)
{
    StaticTextBox box;
    SetEditedTextBox(&box);
    SceneSwitcher::SwitchTo(0, true);
    EXPECT_EQ(GetEditedTextBox(), &box) << "no scene was made";
    SceneSwitcher::SwitchTo(2, true);
    EXPECT_EQ(GetEditedTextBox(), nullptr);
    SceneSwitcher::SwitchTo(0, true);
}

}  // namespace
