// The particle systems over the real particle layer and library: the
// description file, the difficulty and option filter, systems that start
// stopped, share their looping sound, end by themselves when one-shot and
// draw where they are; templates that only a load's own emitters make;
// released groups.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/geometry/hgeVector.h"
#include "engine/particles/MagicParticles.h"
#include "engine/render/SceneZoom.h"
#include "engine/services/Service.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "media/services/AppFocus.h"
#include "media/services/ParticleForceField.h"
#include "media/services/ProfileMediaState.h"
#include "media/particles/MP_Manager.h"
#include "support/ParticleLayerKit.h"
#include "support/SoundDataKit.h"
#include "xml/TSoundDesc.h"

namespace {

// Particles born where the emitter is and staying there.
std::string Still(const std::string& name, const std::string& emitterAttrs, const char* colour = "ffffffff",
                  const char* life = "1000 1000")
{
    return "<emitter name=\"" + name + "\" " + emitterAttrs + "><particle rect=\"0 0 8 8\" rate=\"100\" life=\"" +
           life + "\" speed=\"0 0\" colour=\"" + colour + "\"/></emitter>";
}

struct FilterWorld {
    bool profile = false;
    ParticleProfileFilter filter;
    std::vector<int> forced;  // the mouse force's handles
    bool active = true;
};
FilterWorld g_filterWorld;

// The profile's effect options, the mouse force and the window, as
// FilterWorld says they are.
class FakeFilterWorld : public ProfileMediaState, public ParticleForceField, public AppFocus {
public:
    bool ParticleFilter(ParticleProfileFilter* out) override
    {
        *out = g_filterWorld.filter;
        return g_filterWorld.profile;
    }
    void AddForceHandle(int h) override { g_filterWorld.forced.push_back(h); }
    void RemoveForceHandle(int h) override { std::erase(g_filterWorld.forced, h); }
    bool HasFocus() override { return g_filterWorld.active; }
};

class ParticleSystemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        tree->WriteFile("long.ogg", test::OggTone(4000));
        tree->WriteText("data/scripts/system/sounds.xml", R"(<Settings>
            <Item><Name>hum</Name><Value>long.ogg</Value></Item>
            <Item><Name>pop</Name><Value>long.ogg</Value></Item></Settings>)");
        CSoundSystem::ResetState();
        ASSERT_TRUE(CSoundSystem::Init());

        tree->WriteText("Data/Particles/steady.ptc",
                        "<particle_effects>" + Still("steady", "duration=\"500\"") + "</particle_effects>");
        tree->WriteText("Data/Particles/burst.ptc",
                        "<particle_effects>" + Still("burst", "duration=\"100\" loop=\"0\"", "ffffffff", "200 200") +
                            "</particle_effects>");
        tree->WriteText("Data/Particles/nested.ptc",
                        "<particle_effects>" + Still("green", "", "ff00ff00") + "<folder name=\"f\">" +
                            Still("red", "", "ffff0000") + "</folder></particle_effects>");
        tree->WriteText("Data/Particles/empty.ptc", "");
        tree->WriteText("Data/Particles/none.ptc", "<particle_effects/>");
        tree->WriteText("data/scripts/system/particles.xml", R"(<magic_particles><array>
            <particle><name>steady</name><dir>Data/Particles/steady.ptc</dir><sound_fx>hum</sound_fx></particle>
            <particle><name>burst</name><dir>Data\Particles\burst.ptc</dir><loop>0</loop><sound_fx>pop</sound_fx></particle>
            <particle><name>nested</name><dir>Data/Particles/nested.ptc</dir></particle>
            <particle><name>empty</name><dir>Data/Particles/empty.ptc</dir></particle>
            <particle><name>none</name><dir>Data/Particles/none.ptc</dir></particle>
            <particle><name>missing</name><dir>Data/Particles/missing.ptc</dir></particle>
            <particle><name>001-snow</name><dir>Data/Particles/steady.ptc</dir></particle>
            <particle><name>lvl0</name><dir>Data/Particles/steady.ptc</dir><need_level>0</need_level></particle>
            <particle><name>lvl1</name><dir>Data/Particles/steady.ptc</dir><need_level>1</need_level></particle>
            <particle><name>lvl2</name><dir>Data/Particles/steady.ptc</dir></particle>
            <particle><name>areas</name><dir>Data/Particles/steady.ptc</dir><type>1</type><need_level>0</need_level></particle>
            <particle><name>hidden</name><dir>Data/Particles/steady.ptc</dir><type>2</type></particle>
            <particle><name>special</name><dir>Data/Particles/steady.ptc</dir><type>3</type></particle>
            <particle><name>no_dir</name></particle>
            <particle><name>bound</name><dir>x</dir><hide_on_active_hint>1</hide_on_active_hint>
              <param_control><status_check name="first"><param>a</param></status_check>
                <status_check name="second"><param>b</param><param>c</param></status_check></param_control></particle>
            <particle><name>lvl1</name><dir>Data/Particles/steady.ptc</dir><need_level>1</need_level><type>7</type></particle>
          </array></magic_particles>)");

        g_filterWorld = FilterWorld();
        ParticleSystems::Init();
        // Made after the layer's own device, so the atlases are ours.
        device = std::make_unique<test::RecordingParticleDevice>();
    }
    void TearDown() override
    {
        ParticleSystems::Shutdown();
        device.reset();
        g_sceneZoom = SceneZoom();
        CSoundSystem::ResetState();
        tree.reset();
    }

    static int Plays(const std::string& name)
    {
        int n = 0;
        for (const SoundDebugLabel& label : CSoundSystem::GetDebugLabels())
            n += label.text == name && label.play == 1 ? 1 : 0;
        return n;
    }
    // Draws the system and answers the particles drawn.
    std::vector<test::DrawnParticle> Draw(int handle, bool zoomed = false)
    {
        device->Drawn().clear();
        ParticleSystems::Render(handle, -1, zoomed);
        return device->Drawn();
    }

    std::unique_ptr<test::SoundDataTree> tree;
    std::unique_ptr<test::RecordingParticleDevice> device;
    FakeFilterWorld world;
    ScopedBind<ProfileMediaState> bindProfile{world};
    ScopedBind<ParticleForceField> bindForce{world};
    ScopedBind<AppFocus> bindFocus{world};
};

TEST_F(ParticleSystemsTest, DescriptionsReadWithTheirDefaultsAndTheLastBindingWins)
{
    const ParticleDescription* steady = ParticleSystems::FindDescription("steady", false);
    ASSERT_NE(steady, nullptr);
    EXPECT_EQ(steady->file, "Data/Particles/steady.ptc");
    EXPECT_EQ(steady->loop, 1);
    EXPECT_EQ(steady->need_level, 2);
    EXPECT_EQ(steady->type, 0);
    EXPECT_FALSE(steady->hide_on_active_hint);
    EXPECT_EQ(steady->sound_fx, "hum");
    EXPECT_EQ(ParticleSystems::FindDescription("no_dir", false), nullptr);
    // A later entry of a name replaces the earlier one.
    EXPECT_EQ(ParticleSystems::FindDescription("lvl1", false)->type, 7);
    const ParticleDescription* bound = ParticleSystems::FindDescription("bound", false);
    ASSERT_NE(bound, nullptr);
    EXPECT_TRUE(bound->hide_on_active_hint);
    ASSERT_EQ(bound->bindings.size(), 1u);
    EXPECT_EQ(bound->bindings.at(0).control, "second");
    EXPECT_EQ(bound->bindings.at(0).params, (std::vector<std::string>{"b", "c"}));

    tree->WriteText("wrong.xml", "<particles><array/></particles>");
    EXPECT_FALSE(ParticleSystems::LoadDescriptions("wrong.xml"));
    EXPECT_EQ(ParticleSystems::FindDescription("steady", false), nullptr);
    EXPECT_FALSE(ParticleSystems::LoadDescriptions("absent.xml"));
    EXPECT_EQ(ParticleSystems::Create("steady", false), -1);
}

TEST_F(ParticleSystemsTest, TheProfileDecidesWhichEffectsShow)
{
    struct Case {
        const char* name;
        int difficulty;
        bool ignoreLevel;
        bool areas, hidden, special;
        bool shown;
    };
    const Case cases[] = {
        {"lvl0", 1, false, true, true, true, false},   // need_level below the difficulty
        {"lvl1", 1, false, true, true, true, true},    // type 7: never filtered
        {"lvl2", 1, false, true, true, true, true},
        {"lvl2", 3, false, true, true, true, true},
        {"lvl0", 3, false, true, true, true, true},    // custom difficulty shows them all
        {"lvl0", 2, true, true, true, true, true},     // asked to ignore the level
        {"areas", 2, false, false, true, true, false},
        {"areas", 2, false, true, false, false, true}, // its level is not looked at
        {"hidden", 0, false, true, false, true, false},
        {"special", 0, false, true, true, false, false},
        {"special", 0, false, true, true, true, true},
    };
    g_filterWorld.profile = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at difficulty " + std::to_string(c.difficulty));
        g_filterWorld.filter = {c.difficulty, c.areas, c.hidden, c.special};
        int handle = ParticleSystems::Create(c.name, c.ignoreLevel);
        EXPECT_EQ(handle != -1, c.shown);
        if (!c.ignoreLevel) {
            EXPECT_EQ(ParticleSystems::IsShown(c.name), c.shown);
        }
        ParticleSystems::Destroy(handle);
    }
    g_filterWorld.filter = {1, true, true, true};
    EXPECT_EQ(ParticleSystems::GetNeedLevel("lvl0"), -1);
    EXPECT_EQ(ParticleSystems::GetNeedLevel("lvl2"), 2);
    g_filterWorld.profile = false;  // without a profile everything shows
    g_filterWorld.filter = {1, false, false, false};
    EXPECT_EQ(ParticleSystems::GetNeedLevel("lvl0"), 0);
    EXPECT_TRUE(ParticleSystems::IsShown("special"));
}

TEST_F(ParticleSystemsTest, SystemsStartStoppedAndShareTheirLoopingSound)
{
    int first = ParticleSystems::Create("steady", false);
    int second = ParticleSystems::Create("steady", false);
    ASSERT_NE(first, -1);
    ASSERT_NE(second, -1);
    EXPECT_NE(first, second);
    EXPECT_FALSE(ParticleSystems::IsAlive(first));
    ParticleSystems::Update(0.2f, first);
    EXPECT_TRUE(Draw(first).empty());   // stopped: no particles, nothing drawn
    EXPECT_EQ(Plays("hum"), 0);

    ParticleSystems::Start(first);
    ParticleSystems::Start(second);
    EXPECT_TRUE(ParticleSystems::IsAlive(first));
    EXPECT_EQ(Plays("hum"), 1);  // one channel for both
    ASSERT_TRUE(ParticleSystems::GetDescription(first)->sound);
    EXPECT_TRUE(CSoundSystem::IsPlaying("hum"));

    // Destroying either ends the sound for both.
    ParticleSystems::Destroy(second);
    EXPECT_EQ(second, -1);
    EXPECT_FALSE(CSoundSystem::IsPlaying("hum"));
    EXPECT_FALSE(ParticleSystems::GetDescription(first)->sound);
    ParticleSystems::Destroy(second);  // a second destroy does nothing
    EXPECT_TRUE(ParticleSystems::IsAlive(first));
    ParticleSystems::Destroy(first);
}

TEST_F(ParticleSystemsTest, AOneShotEffectEndsByItselfAndReplaysItsSoundOnlyWhenSilent)
{
    int handle = ParticleSystems::Create("burst", false);
    ASSERT_NE(handle, -1);
    ParticleSystems::Start(handle);
    EXPECT_EQ(Plays("pop"), 1);
    ParticleSystems::Start(handle);
    EXPECT_EQ(Plays("pop"), 1);  // still playing: not again
    for (int i = 0; i < 10 && ParticleSystems::IsAlive(handle); ++i)
        ParticleSystems::Update(0.1f, handle);
    EXPECT_FALSE(ParticleSystems::IsAlive(handle));
    EXPECT_NE(handle, -1);  // ended, not destroyed
    CSoundSystem::StopChannelList("pop", false);
    ParticleSystems::Start(handle);
    EXPECT_EQ(Plays("pop"), 2);
    EXPECT_TRUE(ParticleSystems::IsAlive(handle));
    ParticleSystems::Destroy(handle);
}

TEST_F(ParticleSystemsTest, SystemsDrawWhereTheyAreZoomedOrAtAPoint)
{
    int handle = ParticleSystems::Create("steady", false);
    ParticleSystems::SetPosition(handle, hgeVector(100.0f, 50.0f));
    ParticleSystems::Start(handle);
    ParticleSystems::Update(0.1f, handle);
    const auto at = [](const std::vector<test::DrawnParticle>& drawn, float x, float y) {
        bool all = !drawn.empty();
        for (const test::DrawnParticle& p : drawn)
            all = all && std::fabs(p.x - x) < 0.01f && std::fabs(p.y - y) < 0.01f;
        return all;
    };
    EXPECT_TRUE(at(Draw(handle), 100.0f, 50.0f));
    g_sceneZoom.scale = 2.0f;
    g_sceneZoom.offsetX = 10.0f;
    EXPECT_TRUE(at(Draw(handle, true), 190.0f, 100.0f));
    hgeVector where(-1.0f, -1.0f);
    ParticleSystems::GetPosition(handle, where);
    EXPECT_FLOAT_EQ(where.x, 100.0f);
    EXPECT_FLOAT_EQ(where.y, 50.0f);
    device->Drawn().clear();
    ParticleSystems::RenderAtPoint(handle, 300.0f, 20.0f);
    EXPECT_TRUE(at(device->Drawn(), 300.0f, 20.0f));
    ParticleSystems::GetPosition(handle, where);
    EXPECT_FLOAT_EQ(where.x, 100.0f);
    // A handle without a system leaves the point alone.
    hgeVector untouched(7.0f, 8.0f);
    ParticleSystems::GetPosition(-1, untouched);
    EXPECT_FLOAT_EQ(untouched.x, 7.0f);
    ParticleSystems::Destroy(handle);
}

TEST_F(ParticleSystemsTest, TheTemplateIsTheFilesLastEmitterAndOnlyThisLoadsOwn)
{
    int nested = ParticleSystems::Create("nested", false);
    ASSERT_NE(nested, -1);
    ParticleSystems::Start(nested);
    ParticleSystems::Update(0.1f, nested);
    const auto drawn = Draw(nested);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].color, 0xffff0000u);  // the folder's, last in depth-first order

    // An empty image opens no file and a file without emitters adds none:
    // neither may hand out the emitter an earlier load added.
    for (const char* name : {"empty", "none", "missing"}) {
        SCOPED_TRACE(name);
        const int emitters = MP_Manager::GetInstance().GetEmitterCount();
        EXPECT_EQ(ParticleSystems::Create(name, false), -1);
        EXPECT_EQ(ParticleSystems::GetTemplate(name), -1);
        EXPECT_EQ(MP_Manager::GetInstance().GetEmitterCount(), emitters);
    }
    ParticleSystems::Destroy(nested);
}

TEST_F(ParticleSystemsTest, ReleasedSystemsRunOutAndAreDropped)
{
    int stopped = ParticleSystems::Create("steady", false);
    int running = ParticleSystems::Create("steady", false);
    ParticleSystems::Start(running);
    ParticleSystems::Update(0.1f, running);
    ParticleSystems::ReleaseToGroup(stopped, 3);
    ParticleSystems::ReleaseToGroup(running, 3);
    ParticleSystems::UpdateReleased(0.1f);
    // The stopped one went at once; the other is interrupted and lives on
    // until its last particle has died.
    EXPECT_EQ(ParticleSystems::GetReleased(3), std::vector<int>{running});
    EXPECT_EQ(MP_Manager::GetInstance().GetEmitter(stopped), nullptr);
    EXPECT_TRUE(Magic_IsInterrupt(running));
    for (int i = 0; i < 15; ++i)
        ParticleSystems::UpdateReleased(0.1f);
    EXPECT_TRUE(ParticleSystems::GetReleased(3).empty());
    EXPECT_EQ(MP_Manager::GetInstance().GetEmitter(running), nullptr);
}

TEST_F(ParticleSystemsTest, InactiveTimeStandsStillAndSnowIsPushedUntilDestroyed)
{
    int snow = ParticleSystems::Create("001-snow", false);
    ASSERT_NE(snow, -1);
    EXPECT_EQ(g_filterWorld.forced, std::vector<int>{snow});
    ParticleSystems::Start(snow);
    g_filterWorld.active = false;
    ParticleSystems::Update(0.5f, snow);
    EXPECT_EQ(Magic_GetParticlesCount(snow), 0);
    g_filterWorld.active = true;
    ParticleSystems::Update(0.5f, snow);
    EXPECT_GT(Magic_GetParticlesCount(snow), 0);
    ParticleSystems::Destroy(snow);
    EXPECT_TRUE(g_filterWorld.forced.empty());
}

// ---- particle descriptions at run time

TEST_F(ParticleSystemsTest, ADescriptionReadByHandTakesOnlyZeroAsFalse)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<fx><name>steady</name><position x="5"><x>1</x><y>2</y></position>
        <loop>false</loop><period_time_max_limit>2.5</period_time_max_limit>
        <sound><name>hum</name><loop>1</loop><override_block>0</override_block><period>1</period></sound></fx>)"));
    TMagicParticleDescStruct desc;
    EXPECT_FALSE(desc.skip_render_in_xo_and_mini);
    desc.ReadFromXml(doc.child("fx"));
    EXPECT_EQ(desc.name, "steady");
    EXPECT_FLOAT_EQ(desc.position.x, 5.0f);
    EXPECT_FLOAT_EQ(desc.position.y, 2.0f);
    EXPECT_TRUE(desc.loop);
    EXPECT_FLOAT_EQ(desc.period_time_max_limit, 2.5f);
    EXPECT_TRUE(desc.skip_render_in_xo_and_mini);
    EXPECT_FALSE(desc.auto_play_on_parent_ctrl_visible);
    EXPECT_EQ(desc.sound.m_srSoundName, "hum");
    EXPECT_TRUE(desc.sound.loop);
    EXPECT_FALSE(desc.sound.period);  // not read by hand
}

TEST_F(ParticleSystemsTest, ADescriptionRunsOneSystemAndRestartsItOnlyWhenItIsNotAlive)
{
    TMagicParticleDescStruct desc;
    desc.name = "burst";
    EXPECT_FALSE(desc.IsAlive());
    desc.Start();
    const int handle = desc.m_nHandle;
    ASSERT_NE(handle, -1);
    EXPECT_TRUE(desc.IsAlive());
    ParticleSystems::Update(0.05f, desc.m_nHandle);
    const int live = Magic_GetParticlesCount(handle);
    ASSERT_GT(live, 0);
    desc.Start();  // alive: left as it runs
    EXPECT_EQ(desc.m_nHandle, handle);
    EXPECT_EQ(Magic_GetParticlesCount(handle), live);
    EXPECT_EQ(MP_Manager::GetInstance().GetEmitterCount(), 2);  // template and one system

    desc.Stop();
    EXPECT_FALSE(desc.IsAlive());
    EXPECT_EQ(desc.m_nHandle, handle);
    EXPECT_EQ(Magic_GetParticlesCount(handle), 0);
    desc.Start();
    EXPECT_EQ(desc.m_nHandle, handle);
    EXPECT_TRUE(desc.IsAlive());

    desc.Release();
    EXPECT_EQ(desc.m_nHandle, -1);
    EXPECT_EQ(MP_Manager::GetInstance().GetEmitter(handle), nullptr);
}

TEST_F(ParticleSystemsTest, ADescriptionOfAnUnknownEffectStillPlaysItsSound)
{
    TMagicParticleDescStruct desc;
    desc.name = "no_such_effect";
    desc.sound.m_srSoundName = "hum";
    desc.sound.loop = true;
    desc.Start();
    EXPECT_EQ(desc.m_nHandle, -1);
    EXPECT_TRUE(CSoundSystem::IsPlaying("hum"));
    desc.Release();
    EXPECT_FALSE(CSoundSystem::IsPlaying("hum"));
}

}  // namespace
