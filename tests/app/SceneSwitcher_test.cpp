// The scene switcher: creating a scene drops the old scene's listeners and
// tells who listens which kind came; a switch that is not immediate waits
// half a second; a scene that cannot be created leaves none. The
// next-location scene asks for the game scene a second after it appears.
// With the debug flag, F12 gives the profile a hundred of every counted
// resource, F10 flips the debug drawing and U notes the extras cheat in the
// profile's log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CBaseScene.h"
#include "app/CNextLocationScene.h"
#include "app/SceneSwitcher.h"
#include "engine/core/CommandLine.h"
#include "engine/render/debug_draw.h"
#include "gamedata/Profile.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"
#include "xml/StaticText.h"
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

    // The menu needs its resource script.
    test::SoundDataTree tree;
    tree.WriteText("Data/Scripts/Scenes/AuthorizeScene.res", "; the menu's resources: none\n");
    EXPECT_NE(SceneSwitcher::SwitchTo(1, true), nullptr);
    EXPECT_EQ(SceneSwitcher::GetCurrentKind(), 1);
    // The menu's own arrival notice (event 31) is not what is looked at.
    g_switchCalls.clear();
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
    SceneSwitcher::ReleaseCurrentScene();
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

// Every kind announced by game event 27 (group 1, any sender), in order.
std::vector<std::string> g_switchAnnounced;

void RecordSceneCreated(void*, void*)
{
    g_switchAnnounced.push_back(CEventsManager::GetArgument(0).value_or("?"));
}

class SceneSwitcherFadeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CEventsManager::RemoveAll();
        g_switchAnnounced.clear();
        CEventsManager::AddListener(1, 27, CEventsManager::AnySender, nullptr, RecordSceneCreated, false);
    }
    void TearDown() override
    {
        SceneSwitcher::ReleaseCurrentScene();
        CEventsManager::RemoveAll();
    }
    // Updates of 0.1 s until the switcher has left its fade (at most 2 s);
    // the seconds that took.
    static float FadeSeconds()
    {
        float t = 0.0f;
        while (SceneSwitcher::GetState() == 2 && t < 2.0f) {
            SceneSwitcher::Update(0.1f);
            t += 0.1f;
        }
        return t;
    }
};

TEST_F(SceneSwitcherFadeTest, FadeHalfASecondThenSwitchInTheNextUpdateAndAnnounce)
{
    // The menu needs its resource script; the base game's stays missing.
    test::SoundDataTree tree;
    tree.WriteText("Data/Scripts/Scenes/AuthorizeScene.res", "; the menu's resources: none\n");
    ASSERT_NE(SceneSwitcher::SwitchTo(1, true), nullptr);
    EXPECT_EQ(g_switchAnnounced, (std::vector<std::string>{"1"}));
    CBaseScene* menu = SceneSwitcher::GetCurrentScene();

    EXPECT_EQ(SceneSwitcher::SwitchTo(4, false), nullptr) << "a fading switch hands back no scene";
    EXPECT_EQ(SceneSwitcher::GetState(), 2);
    SceneSwitcher::Update(0.3f);
    // Asking again during the fade starts it over with the new kind.
    SceneSwitcher::SwitchTo(2, false);
    EXPECT_EQ(SceneSwitcher::GetPendingKind(), 2);
    EXPECT_NEAR(FadeSeconds(), 0.5f, 0.05f);
    EXPECT_EQ(SceneSwitcher::GetCurrentScene(), menu) << "nothing switches during the fade";
    EXPECT_EQ(SceneSwitcher::GetCurrentKind(), 1);
    EXPECT_EQ(g_switchAnnounced.size(), 1u);

    // The next update switches; the base game's script is missing here, so
    // its creation fails: the old scene is gone all the same, no scene is
    // current and nothing is announced.
    EXPECT_EQ(SceneSwitcher::GetState(), 1);
    SceneSwitcher::Update(0.1f);
    EXPECT_EQ(SceneSwitcher::GetState(), 0);
    EXPECT_EQ(SceneSwitcher::GetCurrentScene(), nullptr);
    EXPECT_EQ(SceneSwitcher::GetCurrentKind(), 2);
    EXPECT_EQ(g_switchAnnounced.size(), 1u);
    EXPECT_EQ(SceneSwitcher::GetSceneRoot(), nullptr);
    EXPECT_EQ(SceneSwitcher::GetControlCenter(), nullptr);
    // The forwarders do nothing without a scene.
    SceneSwitcher::Update(0.1f);
    SceneSwitcher::RenderBack();
    SceneSwitcher::RenderMiddle();
    EXPECT_EQ(SceneSwitcher::SwitchTo(2, true), nullptr);
}

TEST_F(SceneSwitcherFadeTest, NextLocationAsksForTheGameSceneAfterASecond)
{
    test::SoundDataTree tree;
    ASSERT_NE(tree.Engine(), nullptr);
    CBaseScene* scene = SceneSwitcher::SwitchTo(4, true);
    auto* next = dynamic_cast<CNextLocationScene*>(scene);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(g_switchAnnounced, (std::vector<std::string>{"4"}));
    EXPECT_EQ(next->GetStage(), nullptr) << "it builds no stage of its own";
    // The picture clears out of black.
    EXPECT_EQ(next->GetFade().GetState(), CBlackBlender::kClearing);

    float t = 0.0f;
    while (SceneSwitcher::GetState() == 0 && t < 3.0f) {
        SceneSwitcher::Update(0.1f);
        t += 0.1f;
    }
    EXPECT_NEAR(t, 1.0f, 0.05f);
    EXPECT_EQ(SceneSwitcher::GetPendingKind(), 3);
    EXPECT_NEAR(FadeSeconds(), 0.5f, 0.05f);
    SceneSwitcher::Update(0.1f);
    EXPECT_EQ(SceneSwitcher::GetCurrentKind(), 3);
    EXPECT_NE(SceneSwitcher::GetCurrentScene(), next);
}

}  // namespace

namespace {

constexpr int kSwTestF10 = 121;
constexpr int kSwTestF12 = 123;

// One key pressed and let go, the switcher updated in every frame.
void SwTestPress(int key)
{
    test::InjectKey(key, true);
    test::InjectKey(key, false);
    test::RunFrames(2, [](int) { SceneSwitcher::Update(0.0f); });
}

TEST(SceneSwitcherDebugKeysTest, F12GivesResourcesF10FlipsDebugDrawingAndULogsOnlyWithTheDebugFlag)
{
    test::SoundDataTree tree;
    if (!tree.Engine())
        GTEST_SKIP() << "no engine";
    const AppFlags savedFlags = g_appFlags;
    const std::vector<CBuyResource> savedCounts = g_gameParams.resource_count;
    const bool savedDrawing = g_debugOverlaySwitch;
    g_gameParams.resource_count = {{"gold", 0}, {"gem", 5}};
    Profile& profile = test::UseProfile(L"Tester");
    profile.GetProgress().m_mapResources["gem"].count = 3;

    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        g_appFlags.debug = debug;
        const bool drawing = g_debugOverlaySwitch;
        SwTestPress(kSwTestF12);
        SwTestPress(kSwTestF10);
        SwTestPress('U');
        const auto& resources = profile.GetProgress().m_mapResources;
        EXPECT_EQ(resources.count("gold") ? resources.at("gold").count : 0, debug ? 100 : 0);
        EXPECT_EQ(resources.at("gem").count, debug ? 103 : 3) << "added to what is held";
        EXPECT_EQ(g_debugOverlaySwitch, debug ? !drawing : drawing);
        EXPECT_EQ(profile.GetProgress().m_srProgressLog.find("CHEAT button HGEK_U used") != std::string::npos, debug);
    }

    test::ClearProfiles();
    g_debugOverlaySwitch = savedDrawing;
    g_gameParams.resource_count = savedCounts;
    g_appFlags = savedFlags;
}

}  // namespace
