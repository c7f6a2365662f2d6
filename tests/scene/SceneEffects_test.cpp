// The scene effects: reading the effects file, the flashlight's lit spot
// and dark surround on screen, its clip rectangle, the cursor hiding and
// when it steps aside, the fade-out on switch-off, and the active list
// with its game link.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SceneEffectsKit.h"
#include "engine/render/CursorSprites.h"
#include "scene/SceneEffects.h"

namespace {

using effectkit::State;

const char* const kEffects = R"(<?xml version="1.0"?>
<SceneEffects>
  <resources>fx.res</resources>
  <resources>ignored.res</resources>
  <scene_effect>
    <name>torch</name><type>FLASHLIGHT</type><render_layer>RENDER_AFTER_SCENE_OBJECTS</render_layer>
    <cursor_active>0</cursor_active>
    <params><spt_name>light</spt_name><quad_alpha>200</quad_alpha></params>
  </scene_effect>
  <scene_effect>
    <name>boxed</name><type>FLASHLIGHT</type><render_layer>RENDER_AFTER_SCENE_OBJECTS</render_layer>
    <clipping_points>10|20|300|200</clipping_points>
    <params><spt_name>light</spt_name><quad_alpha>255</quad_alpha></params>
  </scene_effect>
  <scene_effect>
    <name>open</name><type>FLASHLIGHT</type><render_layer>RENDER_AFTER_SCENE_OBJECTS</render_layer>
    <clipping_points>10|20|300</clipping_points>
    <params><spt_name>light</spt_name><quad_alpha>255</quad_alpha></params>
  </scene_effect>
  <scene_effect>
    <name>calm</name><type>FLASHLIGHT</type><render_layer>RENDER_AFTER_SCENE_OBJECTS</render_layer>
    <params><spt_name>light</spt_name><quad_alpha>255</quad_alpha>
      <ignore_gui_interface>1</ignore_gui_interface><link_to_game>1</link_to_game></params>
  </scene_effect>
  <scene_effect><name>layerless</name><type>FLASHLIGHT</type></scene_effect>
  <scene_effect>
    <name>rain</name><type>RAIN</type><render_layer>RENDER_AFTER_SCENE_OBJECTS</render_layer>
  </scene_effect>
</SceneEffects>
)";

bool Near(uint32_t rgb, uint32_t expected, int tolerance = 3)
{
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((rgb >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance)
            return false;
    }
    return true;
}

// Grey under black of alpha a.
uint32_t Darkened(int a)
{
    const uint32_t c = static_cast<uint32_t>(128 * (255 - a) / 255);
    return c << 16 | c << 8 | c;
}

class SceneEffectsTest : public effectkit::EffectBench {
protected:
    void SetUp() override
    {
        EffectBench::SetUp();
        if (HasFatalFailure())
            return;
        savedCursor = CursorSprites::GetSelected();
        Write("Data/Scripts/Game/SceneEffects.xml", kEffects);
        effects.Init();
        script = effects.GetResources();  // the bench gives it back
        engine->Gfx_Clear(effectkit::kGrey);
    }
    void TearDown() override
    {
        effects.Shutdown();
        CursorSprites::Select(savedCursor);
        EffectBench::TearDown();
    }

    // One frame: the manager's step, then the scene's tree drawn over grey.
    void Frame(float seconds = 0.016f)
    {
        effects.Update(seconds);
        test::FlushBatch();  // what the last frame drew lands before the clear
        engine->Gfx_Clear(effectkit::kGrey);
        root->RenderTree(DefaultState(), 1);
    }

    SceneEffectManager effects;
    int savedCursor = 0;
};

TEST_F(SceneEffectsTest, FileGivesFlashlightsAndSkipsIncompleteEntries)
{
    EXPECT_TRUE(effects.IsLoaded());
    ASSERT_NE(effects.GetResources(), nullptr);
    EXPECT_EQ(effects.GetEffectCount(), 4u);
    for (const char* name : {"layerless", "rain"})
        EXPECT_EQ(effects.Find(name), nullptr) << name;
    CSceneEffect* torch = effects.Find("torch");
    ASSERT_NE(torch, nullptr);
    EXPECT_EQ(torch->GetTypeNumber(), 1);
    EXPECT_EQ(torch->GetLayer(), 1500);
    EXPECT_TRUE(torch->IsCursorActive()) << "\"0\" counts as text";
    EXPECT_FALSE(effects.Find("calm")->IsCursorActive());
    EXPECT_TRUE(effects.Find("calm")->IgnoresGui());
    EXPECT_EQ(effects.Find("boxed")->GetClip(), (std::vector<int>{10, 20, 300, 200}));

    // Files that give nothing; a manager that failed loads again at the next Init.
    Write("broken.xml", "<SceneEffects><scene_effect>");
    Write("other.xml", "<Effects/>");
    SceneEffectManager other;
    for (const char* path : {"", "missing.xml", "broken.xml", "other.xml"})
        EXPECT_FALSE(other.Load(path)) << path;
    std::filesystem::rename(dir + "/Data", dir + "/Hidden");
    other.Init();
    EXPECT_FALSE(other.IsLoaded());
    EXPECT_EQ(other.GetEffectCount(), 0u);
    std::filesystem::rename(dir + "/Hidden", dir + "/Data");
    other.Init();
    EXPECT_TRUE(other.IsLoaded());
    EXPECT_EQ(other.GetEffectCount(), 4u);
    other.Shutdown();
    hgeResourceManager* otherScript = other.GetResources();
    engine->Resource_ReleaseScript(&otherScript);
}

TEST_F(SceneEffectsTest, FlashlightLightsTheSpotAtTheMouseAndDarkensTheRest)
{
    State().x = 300.0f;
    State().y = 200.0f;
    effects.ActivateByName("torch");
    CSceneEffect* torch = effects.Find("torch");
    EXPECT_EQ(torch->GetParent(), root.get());
    Frame();
    EXPECT_EQ(Pixel(300, 200), 0xFFFFFFu);
    EXPECT_EQ(Pixel(283, 183), 0xFFFFFFu);
    EXPECT_EQ(Pixel(317, 217), 0xFFFFFFu);
    // Above, below, right, left and a corner: each dark once (alpha 200).
    for (auto [x, y] : {std::pair{300, 150}, {300, 250}, {350, 200}, {250, 200}, {250, 150}, {900, 700}, {5, 5}})
        EXPECT_TRUE(Near(Pixel(x, y), Darkened(200))) << x << "," << y << " " << std::hex << Pixel(x, y);

    State().x = 600.0f;
    State().y = 400.0f;
    Frame();
    EXPECT_EQ(Pixel(600, 400), 0xFFFFFFu);
    EXPECT_TRUE(Near(Pixel(300, 200), Darkened(200)));

    effects.DeactivateByName("torch");
    EXPECT_EQ(torch->GetParent(), nullptr);
    Frame();
    EXPECT_EQ(Pixel(300, 200), 0x808080u);
    EXPECT_TRUE(effects.GetActive().empty());
}

TEST_F(SceneEffectsTest, FourClippingPointsKeepTheDarknessInsideTheirRectangle)
{
    State().x = 200.0f;
    State().y = 100.0f;
    effects.ActivateByName("boxed");
    Frame();
    struct Case {
        int x, y;
        uint32_t rgb;
    };
    // Inside x 10..310, y 20..220: dark, the spot lit; outside untouched.
    const Case boxed[] = {{15, 100, 0x000000u},  {305, 100, 0x000000u}, {100, 25, 0x000000u},
                          {100, 215, 0x000000u}, {200, 100, 0xFFFFFFu}, {5, 100, 0x808080u},
                          {315, 100, 0x808080u}, {100, 15, 0x808080u},  {100, 225, 0x808080u}};
    for (const Case& c : boxed)
        EXPECT_EQ(Pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;

    // Three values are no rectangle.
    effects.DeactivateByName("boxed");
    effects.ActivateByName("open");
    Frame();
    for (auto [x, y] : {std::pair{5, 100}, {315, 100}, {100, 225}})
        EXPECT_EQ(Pixel(x, y), 0x000000u) << x << "," << y;
}

TEST_F(SceneEffectsTest, CursorIsHiddenUnlessTheGuiTheArrowOrADialogComesFirst)
{
    struct Case {
        const char* effect;
        int cursorKind;
        bool overGui;
        bool blocking;
        bool hidden;
        bool drawn;
    };
    const Case cases[] = {
        {"torch", 0, false, false, true, true},
        {"torch", 5, false, false, false, false},  // the transition arrow
        {"torch", 0, false, true, false, true},    // a blocking dialog: left alone, still drawn
        {"torch", 0, true, false, false, false},   // over a GUI control
        {"calm", 0, false, false, false, true},    // no cursor_active
        {"calm", 0, true, false, false, true},     // ignores the GUI
    };
    State().x = 400.0f;
    State().y = 300.0f;
    for (const Case& c : cases) {
        CursorSprites::Select(3);
        effects.ActivateByName(c.effect);
        State().cursorKind = c.cursorKind;
        State().overGui = c.overGui;
        State().blocking = c.blocking;
        State().cursorHidden = 0;
        Frame();
        const std::string label = std::string(c.effect) + " case " + std::to_string(&c - cases);
        EXPECT_EQ(State().cursorHidden, c.hidden ? 1 : 0) << label;
        EXPECT_EQ(CursorSprites::GetSelected(), c.hidden ? -1 : 3) << label;
        EXPECT_EQ(Pixel(400, 300), c.drawn ? 0xFFFFFFu : 0x808080u) << label;
        State() = effectkit::Pointer{400.0f, 300.0f, 0, false, false, 0, root.get()};
        effects.DeactivateByName(c.effect);
        effects.Update(0.016f);
    }
}

TEST_F(SceneEffectsTest, DisableSpeedFadesTheLightOutBeforeItLeaves)
{
    scenekit::TimerDeltas deltas(engine, 0.125f);
    State().x = 300.0f;
    State().y = 200.0f;
    effects.ActivateByName("torch");
    Frame(0.125f);
    auto* torch = static_cast<CSceneEffectFlashlight*>(effects.Find("torch"));

    // Switched off with a speed of 200 hundredths a second: off the screen
    // at once, still on the active list, still tracking and hiding.
    effects.HandleActivateMessage("torch", "disable_speed:200", 0, nullptr);
    EXPECT_EQ(torch->GetState(), 3);
    EXPECT_EQ(torch->GetParent(), nullptr);
    State().x = 320.0f;
    State().cursorHidden = 0;
    Frame(0.125f);
    Frame(0.125f);
    EXPECT_FLOAT_EQ(torch->GetLightFactor(), 0.5f);
    EXPECT_EQ(torch->GetMouse().x, 320.0f);
    EXPECT_EQ(State().cursorHidden, 2);
    EXPECT_EQ(Pixel(320, 200), 0x808080u);

    // Drawn by hand at half light: quads of alpha 100, the spot at 127.
    torch->Render(DefaultState());
    EXPECT_TRUE(Near(Pixel(250, 200), Darkened(100))) << std::hex << Pixel(250, 200);
    EXPECT_TRUE(Near(Pixel(320, 200), 0xBFBFBFu)) << std::hex << Pixel(320, 200);

    int frames = 2;
    while (torch->GetState() != 4 && frames < 20) {
        Frame(0.125f);
        ++frames;
    }
    EXPECT_EQ(torch->GetState(), 4);
    EXPECT_LE(frames * 0.125f, 0.75f) << "about half a second";
    EXPECT_EQ(effects.GetActive().size(), 1u);
    Frame(0.125f);
    EXPECT_TRUE(effects.GetActive().empty());

    // Switched on again later: full light, no fade remembered.
    effects.ActivateByName("torch");
    EXPECT_EQ(torch->GetState(), 2);
    EXPECT_FLOAT_EQ(torch->GetLightFactor(), 1.0f);
    effects.DeactivateByName("torch");
    EXPECT_EQ(torch->GetState(), 4);
}

TEST_F(SceneEffectsTest, ActiveListKeepsEachEffectOnceAndFollowsItsGame)
{
    effects.ActivateByName("torch");
    effects.ActivateByName("torch");
    effects.ActivateByName("unknown");
    EXPECT_EQ(effects.GetActive().size(), 1u);
    EXPECT_EQ(root->GetChildCount(), 1u);

    // A linked effect goes when its game releases itself.
    SceneGame game;
    effects.HandleActivateMessage("calm", "", 1, &game);
    CSceneEffect* calm = effects.Find("calm");
    EXPECT_EQ(calm->GetGame(), &game);
    EXPECT_EQ(effects.GetActive().size(), 2u);
    game.NotifyDelegatesReleased();
    EXPECT_EQ(calm->GetGame(), nullptr);
    EXPECT_EQ(calm->GetState(), 4);
    effects.Update(0.016f);
    ASSERT_EQ(effects.GetActive().size(), 1u);
    EXPECT_EQ(effects.GetActive()[0], effects.Find("torch"));

    // A finished hidden-object game sets the rest aside.
    effects.SuspendAll();
    EXPECT_TRUE(effects.GetActive().empty());
    EXPECT_EQ(effects.GetSuspended().size(), 1u);
    EXPECT_EQ(root->GetChildCount(), 0u);

    effects.ActivateByName("boxed");
    effects.Shutdown();
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_EQ(effects.Find("torch"), nullptr);
}

}  // namespace

namespace {

// The demo's effects file: its flashlight finds its spot picture and
// darkens the scene around the mouse.
TEST_F(SceneEffectsTest, DemoFlashlightLoadsItsSpot)
{
    std::filesystem::current_path(QUORVANE_SOURCE_DIR "/demo");
    SceneEffectManager demo;
    demo.Init();
    ASSERT_TRUE(demo.IsLoaded());
    hgeResourceManager* demoScript = demo.GetResources();
    ASSERT_NE(demoScript, nullptr);
    State().x = 512.0f;
    State().y = 384.0f;
    demo.ActivateByName("flashlight");
    auto* light = static_cast<CSceneEffectFlashlight*>(demo.Find("flashlight"));
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->GetSprite(), nullptr);
    EXPECT_EQ(light->GetSprite()->GetWidth(), 256.0f);
    demo.Update(0.016f);
    EXPECT_EQ(State().cursorHidden, 1);
    test::FlushBatch();
    engine->Gfx_Clear(effectkit::kGrey);
    root->RenderTree(DefaultState(), 1);
    EXPECT_EQ(Pixel(512, 384), 0x808080u) << "clear in the middle";
    EXPECT_TRUE(Near(Pixel(100, 100), Darkened(220)));
    demo.Shutdown();
    engine->Resource_ReleaseScript(&demoScript);
}

}  // namespace
