// The world object's base: the state switch and what leaving and entering a
// state do, linked objects, the messages, the accessors on the current
// state, and the loading of a description's sprites.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ResourceScriptKit.h"
#include "engine/core/hge.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "scene/WorldObjectKit.h"
#include "support/StageDouble.h"
#include "objects/GuiMessage.h"

using wokit::Log;
using wokit::ProbeGame;
using wokit::ProbeObject;

namespace {

// GUI message codes as interface files name them.
constexpr int kVisible = 13, kHide = 14, kEnable = 15, kDisable = 16, kSetLayer = 34, kPlayMovie = 36,
              kMove = 43, kNextState = 69, kSetObjectState = 70, kFinalState = 71, kPreviousState = 84,
              kImageBox = 88, kSwitchParticle = 89;

bool ChannelPaused(const SoundChannelPtr& channel)
{
    return channel && g_pHGE->Channel_IsPaused(channel->m_hChannel);
}

class WorldObjectStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stage.Ready());
        desc.name = "chest";
        desc.type = "box";
        desc.states.resize(3);
        // State 1 carries every entering effect.
        TStateHidingObjDesc& s1 = desc.states[1];
        s1.loop_sound = true;
        s1.sound_fx = "hum|buzz";
        s1.sound_fx_local.m_srSoundName = "tick";
        s1.sound_fx_local.loop = true;
        s1.position = hgeVector(10.0f, 20.0f);
        s1.angle = 0.5f;
        s1.layer = 3;
        s1.clip_position = hgeVector(1.0f, 2.0f);
        s1.clip_size = hgeVector(30.0f, 40.0f);
        s1.inventory_cast_move_time = 2.5f;
        s1.add_game_task = "garden";
        s1.delete_game_task = "cellar";
        s1.anchor = hgeVector(5.0f, 6.0f);
        desc.anchor = hgeVector();
        desc.states[2].mode = "Click";
        object = new ProbeObject(&game);
        ASSERT_TRUE(object->SetDescription(&desc));
    }

    wokit::Stage stage;
    ProbeGame game;
    THidingObjectDesc desc;
    intrusive_ptr<ProbeObject> object;
};

TEST_F(WorldObjectStates, EnteringAStateStartsItsSoundsAndPlacesTheObject)
{
    object->SetPosition(3.0f, 4.0f);
    object->SetStateTimer(5.0f);
    object->SetState(1);

    EXPECT_EQ(object->GetStateIndex(), 1);
    EXPECT_EQ(object->GetPrevStateIndex(), 0);
    EXPECT_EQ(object->GetPrevStateRecord(), &desc.states[0]);
    EXPECT_EQ(object->GetStateTimer(), 999999.0f);
    EXPECT_TRUE(CSoundSystem::IsPlaying("hum"));
    EXPECT_TRUE(CSoundSystem::IsPlaying("buzz"));
    EXPECT_TRUE(CSoundSystem::IsPlaying("tick")) << "the state's local sound";
    EXPECT_EQ(object->m_loopChannels.size(), 2u);
    EXPECT_EQ(object->GetPosition().x, 10.0f);
    EXPECT_EQ(object->GetPosition().y, 20.0f);
    EXPECT_EQ(object->GetRotation(), 0.5f);
    EXPECT_EQ(object->GetLayer(), 13) << "the game's root layer plus the state's";
    int x, y, w, h;
    object->GetClipRect(x, y, w, h);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 40);
    EXPECT_EQ(object->m_castMoveTime, 2.5f);
    EXPECT_EQ(object->GetAnchor().x, 5.0f) << "a description without anchor takes the state's";
    EXPECT_EQ(game.switchResets, 1);
    EXPECT_EQ(Log().moveLocationRefreshes, 1);
    ASSERT_EQ(Log().tasks.size(), 2u);
    EXPECT_EQ(Log().tasks[0], std::make_pair(std::string("cellar"), false));
    EXPECT_EQ(Log().tasks[1], std::make_pair(std::string("garden"), true));

    // Leaving the state: the local sound stops at once, the clip goes, the
    // loop sounds stay for the update to manage.
    object->SetState(2);
    EXPECT_FALSE(CSoundSystem::IsPlaying("tick"));
    object->GetClipRect(x, y, w, h);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(object->GetLayer(), 13) << "a state without layer leaves it";
    EXPECT_EQ(object->GetPosition().x, 10.0f);
}

TEST_F(WorldObjectStates, LoopSoundsAlreadyPlayingAreNotStartedTwiceAndPauseWhileHidden)
{
    SoundChannelPtr running = CSoundSystem::PlaySound("hum", true, "test");
    ASSERT_TRUE(running);
    desc.states[1].sound_fx_pause_if_hide = true;
    object->SetVisible(false);
    object->SetState(1, true);

    ASSERT_EQ(object->m_loopChannels.size(), 1u) << "hum plays already";
    EXPECT_EQ(object->m_loopChannels[0]->m_srSoundName, "buzz");
    EXPECT_TRUE(ChannelPaused(object->m_loopChannels[0]));
    EXPECT_TRUE(Log().tasks.empty()) << "the quiet switch leaves the map alone";
}

TEST_F(WorldObjectStates, LeavingAStateStopsOrFadesItsParticle)
{
    desc.states[0].particle_fast_stop = true;
    object->m_hStateParticle = ParticleSystems::Create("still", false);
    ASSERT_NE(object->m_hStateParticle, -1);
    const int fastHandle = object->m_hStateParticle;
    object->m_hSecondParticle = ParticleSystems::Create("still", false);
    object->SetState(1);
    EXPECT_EQ(object->m_hStateParticle, -1);
    EXPECT_EQ(object->m_hSecondParticle, -1);
    EXPECT_EQ(ParticleSystems::GetDescription(fastHandle), nullptr) << "destroyed";
    EXPECT_TRUE(object->m_fadingParticles.empty());

    // Without a fast stop the particle fades out where the old state had it.
    desc.states[1].particle_fast_stop = false;
    desc.states[1].particle_pos = hgeVector(7.0f, 8.0f);
    desc.states[1].particle_stop_speed = 40.0f;
    object->m_hStateParticle = ParticleSystems::Create("still", false);
    const int slowHandle = object->m_hStateParticle;
    object->SetState(2);
    EXPECT_EQ(object->m_hStateParticle, -1);
    ASSERT_EQ(object->m_fadingParticles.size(), 1u);
    const FadingParticle& fading = object->m_fadingParticles.front();
    EXPECT_EQ(fading.handle, slowHandle);
    EXPECT_EQ(fading.alpha, 255.0f);
    EXPECT_EQ(fading.x, 7.0f);
    EXPECT_EQ(fading.y, 8.0f);
    EXPECT_EQ(fading.fadeSpeed, 40.0f);
    EXPECT_NE(ParticleSystems::GetDescription(slowHandle), nullptr) << "still alive while fading";
}

TEST_F(WorldObjectStates, AnIndexPastTheEndIsStoredButRunsNoEffects)
{
    object->SetPosition(3.0f, 4.0f);
    const int layerBefore = object->GetLayer();
    object->SetState(1 + 2);  // the count
    EXPECT_EQ(object->GetStateIndex(), 3);
    EXPECT_EQ(object->GetCurrentState(), &desc.states[2]) << "readers clamp";
    EXPECT_EQ(object->GetStateValue(), ActionTypes::Click);

    desc.states[2] = desc.states[1];  // the last state now has effects
    object->SetState(5);
    EXPECT_EQ(object->GetCurrentState(), &desc.states[2]);
    EXPECT_FALSE(CSoundSystem::IsPlaying("hum"));
    EXPECT_FALSE(CSoundSystem::IsPlaying("tick"));
    EXPECT_EQ(object->GetPosition().x, 3.0f);
    EXPECT_EQ(object->GetLayer(), layerBefore);

    object->SetState(-1);
    EXPECT_EQ(object->GetCurrentState(), nullptr);
    EXPECT_EQ(object->GetStateValue(), -1);

    object->SetStateByText("");
    EXPECT_EQ(object->GetStateIndex(), -1) << "an empty text is no index";
    object->SetStateByText("2");
    EXPECT_EQ(object->GetStateIndex(), 2);
    object->PrevState();
    EXPECT_EQ(object->GetStateIndex(), 1);
    object->NextState(true);
    EXPECT_EQ(object->GetStateIndex(), 2);
}

TEST_F(WorldObjectStates, ADescriptionAnchorIsKept)
{
    desc.anchor = hgeVector(1.0f, 1.0f);
    object->SetAnchor(hgeVector(9.0f, 9.0f));
    object->SetState(1);
    EXPECT_EQ(object->GetAnchor().x, 9.0f);
    EXPECT_EQ(object->GetPosition().x, 11.0f) << "the state's position is relative to the description's anchor";
}

TEST_F(WorldObjectStates, LinkedObjectsFollowOnceEvenWhenLinkedBothWays)
{
    ProbeGame otherGame;
    intrusive_ptr<ProbeObject> other(new ProbeObject(&otherGame));
    ASSERT_TRUE(other->SetDescription(&desc));
    // Bound objects are linked again every frame: the list keeps one entry.
    object->AddLinkedObject(other.get());
    object->AddLinkedObject(other.get());
    object->AddLinkedObject(nullptr);
    other->AddLinkedObject(object.get());
    ASSERT_EQ(object->GetLinkedObjects().size(), 1u);

    object->SetState(2);
    EXPECT_EQ(other->GetStateIndex(), 2);
    EXPECT_EQ(game.switchResets, 1);
    EXPECT_EQ(otherGame.switchResets, 1) << "one switch reached the linked object";

    other->SetState(2);  // already there: nothing to pass on
    EXPECT_EQ(game.switchResets, 1);
    EXPECT_EQ(otherGame.switchResets, 2);
}

TEST_F(WorldObjectStates, AnEarthquakeStateShakesAndPassesOn)
{
    desc.states[1].mode = "Earthquake";
    desc.states[1].mode_param = "7";
    ASSERT_TRUE(object->SetDescription(&desc));  // looks the mode up again
    object->passOn = true;
    object->SetState(1);
    ASSERT_EQ(object->iterations.size(), 1u);
    EXPECT_EQ(object->iterations[0], std::make_pair(-1, false));
    EXPECT_EQ(Log().earthquakes, std::vector<std::string>{"7"});
    EXPECT_EQ(object->GetStateIndex(), 2) << "the earthquake state never stays current";

    // Stored past the end, an earthquake last state runs nothing.
    desc.states[2] = desc.states[1];
    ASSERT_TRUE(object->SetDescription(&desc));
    object->iterations.clear();
    object->SetState(4);
    EXPECT_TRUE(object->iterations.empty());
    EXPECT_EQ(Log().earthquakes.size(), 1u);
}

TEST_F(WorldObjectStates, SimpleMessagesAndTheirResults)
{
    struct Case {
        const char* what;
        GuiMessage message;
        bool result;
    };
    const Case cases[] = {
        {"hide", GuiMessage(kHide), true},
        {"visible", GuiMessage(kVisible, 1, 0), true},
        {"disable", GuiMessage(kDisable), true},
        {"enable", GuiMessage(kEnable), true},
        {"layer", GuiMessage(kSetLayer, 7, 0), true},
        {"movie without name", GuiMessage(kPlayMovie), false},
        {"movie without template", GuiMessage(kPlayMovie, 0, 0, 0.0f, 0.0f, "nothing", ""), true},
        {"unknown", GuiMessage(12345), false},
    };
    bool visible[] = {false, true};
    bool enabled[] = {false, true};
    int at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(object->OnMessage(c.message), c.result);
        if (at < 2) {
            EXPECT_EQ(object->IsVisible(), visible[at]);
        } else if (at < 4) {
            EXPECT_EQ(object->IsEnabled(), enabled[at - 2]);
        }
        ++at;
    }
    EXPECT_EQ(object->GetLayer(), 7);
    EXPECT_TRUE(object->m_messageMovies.empty()) << "no movie was made";
    EXPECT_TRUE(object->iterations.empty());
}

TEST_F(WorldObjectStates, MoveMessagePicksItsTarget)
{
    object->SetPosition(50.0f, 60.0f);
    EXPECT_TRUE(object->OnMessage(GuiMessage(kMove, 100, 200, 3.0f, 0.0f)));
    EXPECT_TRUE(object->IsMoving());
    EXPECT_EQ(object->GetMoveTarget().x, 100.0f);
    EXPECT_EQ(object->GetMoveTarget().y, 200.0f);
    EXPECT_EQ(object->m_moveSpeed, 3.0f);

    Log().guiControlKnown = true;
    Log().guiControlPosition = hgeVector(400.0f, 300.0f);
    EXPECT_TRUE(object->OnMessage(GuiMessage(kMove, 1, 1, -1.0f, 0.0f, "panel", "")));
    EXPECT_EQ(object->GetMoveTarget().x, 400.0f) << "a GUI control's place";
    EXPECT_EQ(object->m_moveSpeed, 3.0f) << "a speed of 0 or less keeps the old one";

    EXPECT_TRUE(object->OnMessage(GuiMessage(kMove, 1, 1, 0.0f, 0.0f, "nowhere", "")));
    EXPECT_EQ(object->GetMoveTarget().x, 50.0f) << "nothing of that name: the object's own place";
    EXPECT_EQ(object->GetMoveTarget().y, 60.0f);
}

TEST_F(WorldObjectStates, StateMessagesIterateWithinTheStates)
{
    g_pSceneGame = &game;
    struct Case {
        const char* what;
        int from;
        GuiMessage message;
        bool iterates;
        int target;
        bool skip;
        bool gameActs;
    };
    const Case cases[] = {
        {"next", 0, GuiMessage(kNextState, 0, 0), true, -1, false, true},
        {"next, skipping actions", 1, GuiMessage(kNextState, 0, 5), true, -1, true, true},
        {"next on the last state", 2, GuiMessage(kNextState, 0, 0), false, 0, false, false},
        {"next past the end", 3, GuiMessage(kNextState, 0, 0), false, 0, false, false},
        {"by an offset", 0, GuiMessage(kNextState, 2, 0), true, 2, false, true},
        {"by an offset past the end", 0, GuiMessage(kNextState, 3, 0), false, 0, false, false},
        {"an offset landing on -1 is the next", 0, GuiMessage(kNextState, -1, 0), true, -1, false, true},
        {"to a state", 0, GuiMessage(kSetObjectState, 2, 0), true, 2, false, true},
        {"to a state, skipping", 0, GuiMessage(kSetObjectState, 1, 1), true, 1, true, false},
        {"to the last", 0, GuiMessage(kFinalState, 0, 0), true, 2, false, true},
        {"to the last, skipping", 0, GuiMessage(kFinalState, 0, 1), true, 2, true, false},
        {"back", 2, GuiMessage(kPreviousState, 2, 0), true, 0, false, true},
        {"back, skipping", 2, GuiMessage(kPreviousState, 1, 1), true, 1, true, true},
        {"back before the first", 1, GuiMessage(kPreviousState, 2, 0), false, 0, false, false},
        {"back from past the end", 5, GuiMessage(kPreviousState, 1, 0), false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        object->m_nCurrentState = c.from;
        object->iterations.clear();
        game.actions.clear();
        EXPECT_FALSE(object->OnMessage(c.message));
        if (c.iterates) {
            ASSERT_EQ(object->iterations.size(), 1u);
            EXPECT_EQ(object->iterations[0], std::make_pair(c.target, c.skip));
        } else {
            EXPECT_TRUE(object->iterations.empty());
        }
        EXPECT_EQ(game.actions.size(), c.gameActs ? 1u : 0u);
    }

    // Without a description the final state is the next one.
    intrusive_ptr<ProbeObject> bare(new ProbeObject(&game));
    bare->OnMessage(GuiMessage(kFinalState, 0, 0));
    ASSERT_EQ(bare->iterations.size(), 1u);
    EXPECT_EQ(bare->iterations[0].first, -1);
    bare->OnMessage(GuiMessage(kNextState, 0, 0));
    EXPECT_EQ(bare->iterations.size(), 1u) << "no states to step into";
}

TEST_F(WorldObjectStates, ImageBoxAndParticleSwitchMessages)
{
    EXPECT_FALSE(object->OnMessage(GuiMessage(kImageBox, 0, 4)));
    EXPECT_EQ(object->m_imageBoxIndex, 0) << "no scene game";
    g_pSceneGame = &game;
    EXPECT_FALSE(object->OnMessage(GuiMessage(kImageBox, 0, 4)));
    EXPECT_EQ(object->m_imageBoxIndex, 4);
    ASSERT_EQ(Log().imageBoxes.size(), 1u);
    EXPECT_EQ(Log().imageBoxes[0], std::make_pair(std::string("box_ctrl"), std::string("chest")));

    EXPECT_FALSE(object->OnMessage(GuiMessage(kSwitchParticle))) << "no particle: nothing";
    object->m_hStateParticle = ParticleSystems::Create("still", false);
    ParticleSystems::Start(object->m_hStateParticle);
    ASSERT_TRUE(ParticleSystems::IsAlive(object->m_hStateParticle));
    object->OnMessage(GuiMessage(kSwitchParticle, "now", ""));
    EXPECT_FALSE(ParticleSystems::IsAlive(object->m_hStateParticle));
    EXPECT_EQ(desc.states[0].m_particleOff, 1);
    object->OnMessage(GuiMessage(kSwitchParticle));
    EXPECT_TRUE(ParticleSystems::IsAlive(object->m_hStateParticle));
    EXPECT_EQ(desc.states[0].m_particleOff, 0);
}

TEST(WorldObjectBase, AccessorsClampAndAnswerNeutrallyWithoutDescription)
{
    ProbeGame game;
    intrusive_ptr<ProbeObject> bare(new ProbeObject(&game));
    EXPECT_FALSE(bare->SetDescription(nullptr));
    EXPECT_EQ(bare->GetCurrentState(), nullptr);
    EXPECT_EQ(bare->GetStateCount(), -1);
    EXPECT_EQ(bare->GetStateValue(), -1);
    EXPECT_EQ(bare->GetName(), "");
    EXPECT_EQ(bare->GetType(), "");
    EXPECT_EQ(bare->GetModeName(), "");
    std::string cursor = "kept";
    EXPECT_FALSE(bare->GetStateCursor(cursor));
    EXPECT_EQ(cursor, "kept");
    EXPECT_EQ(bare->GetDisplaySprite(), nullptr);
    EXPECT_EQ(bare->GetDisplaySpriteWidth(), 0.0f);
    EXPECT_FALSE(bare->IsTraceStopObject("x"));
    EXPECT_EQ(bare->FindSpecificDialog(""), nullptr);
    int x, y, w, h;
    bare->GetClipRect(x, y, w, h);
    EXPECT_EQ(x + y + w + h, -4);

    THidingObjectDesc desc;
    desc.name = "lamp";
    desc.states.resize(2);
    desc.states[0].mode = "Click";
    desc.states[1].mode = "click";  // names are exact
    desc.states[1].mode_param = "a";
    desc.states[1].mode_param5 = "e";
    desc.states[1].cursor = "hand";
    desc.states[1].stop_trace_objects = {"wall"};
    desc.states[1].m_unregisteredStateParams.SetElement("glow", "on");
    desc.states[1].specific_dlg.name_object = "lamp";
    desc.states[1].specific_dlg_list.resize(1);
    desc.states[1].specific_dlg_list[0].name_object = "door";
    desc.m_unregisteredObjectDescParams.SetElement("weight", "3");
    ASSERT_TRUE(bare->SetDescription(&desc));
    EXPECT_EQ(desc.states[0].m_actionType, ActionTypes::Click);
    EXPECT_EQ(desc.states[1].m_actionType, -1);
    EXPECT_EQ(CWorldObject::ActionTypeFromName("Scaling"), ActionTypes::Scaling);
    EXPECT_EQ(CWorldObject::ActionTypeFromName("Scaling "), -1);

    bare->m_nCurrentState = 9;  // past the end: the last state
    int count = 0;
    EXPECT_EQ(bare->GetCurrentState(&count), &desc.states[1]);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(bare->GetModeName(), "a");
    EXPECT_EQ(bare->GetModeValue4(), "e");
    EXPECT_TRUE(bare->GetStateCursor(cursor));
    EXPECT_EQ(cursor, "hand");
    EXPECT_TRUE(bare->IsTraceStopObject("wall"));
    EXPECT_EQ(bare->GetStateParam("glow"), "on");
    EXPECT_EQ(bare->GetObjectParam("weight"), "3");
    EXPECT_EQ(bare->FindSpecificDialog("door"), &desc.states[1].specific_dlg_list[0]);
    EXPECT_EQ(bare->FindSpecificDialog("lamp"), &desc.states[1].specific_dlg);
    EXPECT_EQ(bare->FindSpecificDialog("gate"), nullptr);

    // The displayed sprite: the state's sprite, its second one while the
    // first-sprite flag is clear, the drag sprite while dragged.
    hgeSprite main(nullptr, 0, 0, 10, 20), second(nullptr, 0, 0, 30, 40), drag(nullptr, 0, 0, 5, 5),
        own(nullptr, 0, 0, 2, 2);
    desc.m_pSprite = &own;
    desc.sprite = "own";
    EXPECT_EQ(bare->GetDisplaySprite(), &own) << "a state without sprite shows the description's";
    desc.states[1].m_pSprite = &main;
    desc.states[1].sprite = "main";
    desc.states[1].m_pSecondSprite = &second;
    desc.states[1].sprite_second_state = "second";
    desc.states[1].m_pDragSprite = &drag;
    std::string name;
    EXPECT_EQ(bare->GetDisplaySprite(&name), &main);
    EXPECT_EQ(name, "main");
    EXPECT_EQ(bare->GetDisplaySpriteHeight(), 20.0f);
    bare->SetFirstSprite(false);
    EXPECT_EQ(bare->GetDisplaySprite(&name), &second);
    EXPECT_EQ(name, "second");
    bare->SetDragged(true);
    EXPECT_EQ(bare->GetDisplaySprite(), &drag);
    EXPECT_EQ(bare->GetAltOrMainSprite(), &drag);
    EXPECT_EQ(bare->GetMaskOrMainSprite(), &main) << "no mask: the sprite";

    bare->m_nCurrentState = -1;
    EXPECT_EQ(bare->GetCurrentState(), nullptr);
    EXPECT_EQ(bare->GetStateSprite(), nullptr);

    // Teardown forgets the loaded sprites; a second release does nothing.
    bare->m_nCurrentState = 0;
    bare->Release();
    EXPECT_TRUE(bare->IsReleased());
    EXPECT_EQ(desc.states[1].m_pSprite, nullptr);
    EXPECT_EQ(desc.m_pSprite, nullptr);
    desc.states[1].m_pSprite = &main;
    bare->Release();
    EXPECT_EQ(desc.states[1].m_pSprite, &main);
    desc.states[1].m_pSprite = nullptr;
}

class WorldObjectSprites : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(started, nullptr);
        reskit::WritePng(env.dir() + "/img/pot.png", 8, 4, 0xFF00FF00);
        reskit::WritePng(env.dir() + "/img/pot-mask.png", 8, 4, 0xFF000000);
        reskit::WritePng(env.dir() + "/img/lid.png", 6, 6, 0xFF0000FF);
        reskit::WritePng(env.dir() + "/img/plain", 2, 2, 0xFF0000FF);
        reskit::WritePng(env.dir() + "/img/plain-mask.png", 2, 2, 0xFF000000);
        env.Write("Data/main.res", "Texture potTex { filename = \"img/pot.png\" }\n"
                                   "Sprite pot { texture = potTex rect = 0, 0, 8, 4 }\n"
                                   "Sprite ghost { rect = 0, 0, 4, 4 }\n");
        rm.ChangeScript("Data/main.res");
        previousEngine = g_pHGE;
        g_pHGE = env.hge();
        stage.resources = &rm;
    }
    void TearDown() override
    {
        g_pHGE = previousEngine;
    }

    test::BoundStage stage;
    HGE* previousEngine = nullptr;
    // A texture's opacity mask is made when its pixels go to the GPU, so
    // the click masks need the engine started with its device. It starts
    // before the scratch world takes the engine's file functions over.
    HGE_Impl* started = test::SharedEngine();
    reskit::ScriptEnv env;
    hgeResourceManager rm;
};

TEST_F(WorldObjectSprites, LoadSpriteByNameTriesTheScriptThenTheFile)
{
    hgeSprite* sprite = nullptr;
    std::string resolved;
    EXPECT_TRUE(LoadSpriteByName("pot", &sprite, &resolved));
    ASSERT_NE(sprite, nullptr) << "texture loading is not available";
    EXPECT_EQ(sprite->GetWidth(), 8.0f);
    EXPECT_EQ(resolved, "img/pot.png");

    sprite = nullptr;
    EXPECT_FALSE(LoadSpriteByName("ghost", &sprite)) << "a sprite without texture is not loaded";
    EXPECT_EQ(sprite, nullptr);

    resolved.clear();
    EXPECT_TRUE(LoadSpriteByName("img/lid.png", &sprite, &resolved));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetWidth(), 6.0f);
    EXPECT_EQ(resolved, "img/lid.png");

    hgeSprite* untouched = nullptr;
    EXPECT_FALSE(LoadSpriteByName("img/missing.png", &untouched));
    EXPECT_FALSE(LoadSpriteByName("", &untouched));
    EXPECT_FALSE(LoadSpriteByName("pot", nullptr));
    EXPECT_EQ(untouched, nullptr);

    stage.resources = nullptr;
    EXPECT_FALSE(LoadSpriteByName("pot", &untouched)) << "no resource manager";
}

TEST_F(WorldObjectSprites, DescriptionSpritesDeriveMissingMaskNames)
{
    THidingObjectDesc desc;
    desc.sprite = "pot";
    desc.states.resize(4);
    desc.states[0].sprite = "pot";                 // the mask beside its file
    desc.states[1].sprite = "img/lid.png";         // no mask file: the name is dropped
    desc.states[2].sprite = "pot";
    desc.states[2].no_sprite_mask = true;
    desc.states[3].sprite = "img/plain";           // a file without extension
    hgeSprite kept(nullptr, 0, 0, 1, 1);
    desc.states[1].m_pOverSprite = &kept;
    desc.states[1].over_sprite = "pot";
    CWorldObject::LoadDescriptionSprites(&desc);

    ASSERT_NE(desc.m_pSprite, nullptr);
    ASSERT_NE(desc.states[0].m_pSprite, nullptr);
    EXPECT_EQ(desc.states[0].mask_sprite, "img/pot-mask.png");
    ASSERT_NE(desc.states[0].m_pMaskSprite, nullptr);
    ASSERT_NE(desc.states[0].m_pMask, nullptr) << "the click mask comes from the mask sprite";
    EXPECT_EQ(desc.states[0].m_pMask->width, 8.0f);
    EXPECT_EQ(desc.states[0].m_pMask->height, 4.0f);
    EXPECT_TRUE(TestMaskPoint(desc.states[0].m_pMask.get(), hgeVector(7.0f, 3.0f)));

    EXPECT_EQ(desc.states[1].mask_sprite, "") << "not tried again";
    EXPECT_EQ(desc.states[1].m_pMaskSprite, nullptr);
    EXPECT_EQ(desc.states[1].m_pOverSprite, &kept) << "filled slots stay";

    EXPECT_EQ(desc.states[2].m_pMaskSprite, nullptr);
    EXPECT_EQ(desc.states[2].mask_sprite, "");

    EXPECT_EQ(desc.states[3].mask_sprite, "img/plain-mask.png");
    EXPECT_NE(desc.states[3].m_pMaskSprite, nullptr);

    // A bound object shows what was loaded and centres on its mask.
    intrusive_ptr<CWorldObject> object(new CWorldObject(nullptr));
    ASSERT_TRUE(object->SetDescription(&desc));
    EXPECT_EQ(object->GetStateMaskSprite(), desc.states[0].m_pMaskSprite);
    EXPECT_EQ(object->GetSpriteName(), "pot");
    object->SetPosition(100.0f, 50.0f);
    hgeVector centre;
    object->GetSpriteCenter(centre, hgeVector(1.0f, 0.0f));
    EXPECT_FLOAT_EQ(centre.x, 105.0f);
    EXPECT_FLOAT_EQ(centre.y, 52.0f);
}

}  // namespace
