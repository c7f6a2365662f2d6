// Sound descriptions at run time: looping and periodic plays, the games
// that pause them, the player's voice symbol, the three ways to stop, and
// the movies' one-shot slot, over the real sound system.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/hge.h"
#include "engine/services/Service.h"
#include "media/CSoundSystem.h"
#include "media/MovieSoundSlot.h"
#include "media/services/AppFocus.h"
#include "media/services/NameRedefinitions.h"
#include "media/services/OpenGame.h"
#include "media/services/ProfileMediaState.h"
#include "support/SoundDataKit.h"
#include "xml/TSoundDesc.h"

namespace {

struct DescWorld {
    bool profile = true;
    std::wstring playerName = L"Tester";
    bool gameOpen = false;
    bool focus = true;
};
DescWorld g_descWorld;

// The world around the sounds, as DescWorld says it is.
class FakeDescWorld : public ProfileMediaState, public OpenGame, public AppFocus {
public:
    bool Volumes(SoundProfileVolumes* out) override
    {
        *out = {100, 80, 70, 60, 50, false};
        return g_descWorld.profile;
    }
    bool PlayerName(std::wstring* out) override
    {
        *out = g_descWorld.playerName;
        return g_descWorld.profile;
    }
    bool IsGameRunning() override { return g_descWorld.gameOpen; }
    bool HasFocus() override { return g_descWorld.focus; }
};

class SoundDescRuntime : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        tree->WriteFile("long.ogg", test::OggTone(4000));
        tree->WriteText("data/scripts/system/sounds.xml", R"(<Settings>
            <Item><Name>drip</Name><Value>long.ogg</Value></Item>
            <Item><Name>rain_env</Name><Value>long.ogg</Value></Item>
            <Item><Name>attic_drip</Name><Value>long.ogg</Value></Item>
            <Item><Name>voice_sym_b_voc</Name><Value>long.ogg</Value></Item>
            <Item><Name>voice_sym_n_voc</Name><Value>long.ogg</Value></Item></Settings>)");
        g_descWorld = DescWorld();
        CSoundSystem::ResetState();
        ASSERT_TRUE(CSoundSystem::Init());
    }
    void TearDown() override
    {
        CSoundSystem::ResetState();
        tree.reset();
    }

    // How often the sound was requested since the system started.
    static int Plays(const std::string& name)
    {
        int n = 0;
        for (const SoundDebugLabel& label : CSoundSystem::GetDebugLabels())
            n += label.text == name && label.play == 1 ? 1 : 0;
        return n;
    }
    static SoundChannelPtr Loop(const TSoundDesc& d) { return SoundChannelPtr(d.m_loopChannel.get()); }
    static SoundChannelPtr Shot(const TSoundDesc& d) { return SoundChannelPtr(d.m_shotChannel.get()); }

    std::unique_ptr<test::SoundDataTree> tree;
    FakeDescWorld world;
    ScopedBind<ProfileMediaState> bindProfile{world};
    ScopedBind<OpenGame> bindGame{world};
    ScopedBind<AppFocus> bindFocus{world};
};

TSoundDesc Desc(const char* name, bool loop, float pause = 0.0f, bool period = false)
{
    TSoundDesc d;
    d.m_srSoundName = name;
    d.loop = loop;
    d.period_min = d.period_max = pause;
    d.period = period;
    return d;
}

TEST_F(SoundDescRuntime, PeriodicSoundsPlayAfterEachPauseAndOnceWithoutPeriod)
{
    for (bool period : {true, false}) {
        SCOPED_TRACE(period ? "period" : "once");
        CSoundSystem::ResetState();
        ASSERT_TRUE(CSoundSystem::Init());
        TSoundDesc d = Desc("drip", false, 2.0f, period);
        d.Play();
        EXPECT_TRUE(d.m_bStarted);
        EXPECT_EQ(Plays("drip"), 0) << "armed only";
        d.Update(1.9f);
        EXPECT_EQ(Plays("drip"), 0);
        d.Update(0.2f);
        EXPECT_EQ(Plays("drip"), 1);
        EXPECT_TRUE(d.IsShotActive());
        d.Update(2.0f);
        d.Update(2.0f);
        EXPECT_EQ(Plays("drip"), period ? 3 : 1);
    }
}

TEST_F(SoundDescRuntime, LoopingSoundHasOneChannelAndUpdateNeverPlays)
{
    TSoundDesc d = Desc("rain_env", true);
    d.Play();
    d.Play();
    EXPECT_EQ(Plays("rain_env"), 1);
    ASSERT_TRUE(d.m_loopChannel);
    EXPECT_EQ(Loop(d)->m_fPercent, 70.0f);
    d.Update(10.0f);
    EXPECT_EQ(Plays("rain_env"), 1);
    EXPECT_FALSE(d.IsShotActive()) << "a looping sound is on its loop channel";

    TSoundDesc empty = Desc("", true);
    empty.Play();
    EXPECT_FALSE(empty.m_bStarted);
    EXPECT_FALSE(empty.m_loopChannel);
}

TEST_F(SoundDescRuntime, CopiesCountTheChannelAndDroppingDoesNotStopIt)
{
    SoundChannelPtr channel;
    {
        TSoundDesc d = Desc("rain_env", true);
        d.Play();
        channel = Loop(d);
        const int counted = channel->GetRefCount();
        TSoundDesc copy = d;
        EXPECT_EQ(channel->GetRefCount(), counted + 1);
        TSoundDesc moved = std::move(copy);
        EXPECT_EQ(channel->GetRefCount(), counted + 1);
        moved = d;
        EXPECT_EQ(channel->GetRefCount(), counted + 1);
    }
    EXPECT_EQ(channel->GetRefCount(), 2) << "ours and the system's";
    EXPECT_TRUE(IsChannelPlaying(channel));
}

TEST_F(SoundDescRuntime, StopModes)
{
    struct Case {
        int mode;
        bool releaseWithFade;
        bool playsOn;        // the engine channel still plays right after
        bool nameIsPlaying;  // the system still counts it for its name
    };
    const Case cases[] = {
        {0, false, false, false},
        {1, false, true, false},   // fading
        {2, true, true, false},    // fading
        {2, false, true, true},    // left to play on
        {7, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " fade " << c.releaseWithFade);
        CSoundSystem::StopChannelList("rain_env", false);
        TSoundDesc d = Desc("rain_env", true);
        d.release_with_fade = c.releaseWithFade;
        d.Play();
        const SoundChannelPtr channel = Loop(d);
        d.m_fCountdown = 5.0f;
        d.Stop(c.mode);
        EXPECT_FALSE(d.m_loopChannel);
        EXPECT_EQ(d.m_fCountdown, 0.0f);
        EXPECT_EQ(IsChannelPlaying(channel), c.playsOn);
        EXPECT_EQ(CSoundSystem::IsPlaying("rain_env"), c.nameIsPlaying);
        if (c.mode == 0) {
            EXPECT_EQ(channel->m_fPercent, 0.0f);
        }
    }
    // Without a channel Stop does nothing, not even the countdown.
    TSoundDesc idle = Desc("drip", false);
    idle.m_fCountdown = 3.0f;
    idle.Stop(0);
    EXPECT_EQ(idle.m_fCountdown, 3.0f);
}

TEST_F(SoundDescRuntime, FramePausedFollowsTheOpenGameWhileFocused)
{
    TSoundDesc d = Desc("rain_env", true);
    d.frame_paused = true;
    g_descWorld.gameOpen = true;
    d.Play();
    EXPECT_FALSE(d.m_loopChannel) << "not started over an open game";

    g_descWorld.gameOpen = false;
    d.Play();
    const SoundChannelPtr channel = Loop(d);
    ASSERT_TRUE(channel);
    g_descWorld.gameOpen = true;
    d.Update(0.1f);
    EXPECT_TRUE(IsChannelPaused(channel));
    g_descWorld.gameOpen = false;
    g_descWorld.focus = false;
    d.Update(0.1f);
    EXPECT_TRUE(IsChannelPaused(channel)) << "nothing changes without the focus";
    g_descWorld.focus = true;
    d.Update(0.1f);
    EXPECT_TRUE(IsChannelPlaying(channel));

    d.Pause();
    EXPECT_TRUE(IsChannelPaused(channel));
    d.Resume();
    EXPECT_TRUE(IsChannelPlaying(channel));
}

TEST_F(SoundDescRuntime, PlayerSymbolVoice)
{
    struct Case {
        bool profile;
        const wchar_t* player;
        const char* played;  // null: nothing
    };
    const Case cases[] = {
        {true, L"77Bob", "voice_sym_b_voc"},
        {true, L"Zed", "voice_sym_n_voc"},  // no sound for z
        {true, L"123", "voice_sym_n_voc"},
        {true, L"", "voice_sym_n_voc"},
        {false, L"Bob", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.played ? c.played : "nothing"));
        g_descWorld.profile = c.profile;
        g_descWorld.playerName = c.player;
        TSoundDesc d = Desc("#player_symbol", false, 1.0f);
        d.Play();
        d.Update(1.5f);
        if (c.played) {
            ASSERT_TRUE(d.m_shotChannel);
            EXPECT_EQ(Shot(d)->m_srSoundName, c.played);
        } else {
            EXPECT_FALSE(d.m_shotChannel);
        }
        // Played or not, the countdown starts again and the one play is used.
        EXPECT_EQ(d.m_fCountdown, 1.0f);
        EXPECT_FALSE(d.m_bPending);
        d.StopShot(0);
    }
}

TEST_F(SoundDescRuntime, RedefinedNamesPlayInsteadAndStopShotKeepsTheCountdown)
{
    struct : NameRedefinitions {
        std::string SoundName(const std::string& name) override { return "attic_" + name; }
    } attic;
    ScopedBind<NameRedefinitions> bindNames{attic};
    TSoundDesc d = Desc("drip", false, 0.5f, true);
    d.Play();
    d.Update(0.6f);
    ASSERT_TRUE(d.m_shotChannel);
    EXPECT_EQ(Shot(d)->m_srSoundName, "attic_drip");
    const SoundChannelPtr shot = Shot(d);
    d.StopShot(0);
    EXPECT_FALSE(IsChannelPlaying(shot));
    EXPECT_EQ(d.m_fCountdown, 0.5f);
}

TEST_F(SoundDescRuntime, MovieSlotPlaysOnceUntilStopped)
{
    MovieSoundSlot slot;
    slot.name = "drip";
    slot.PlayOnce();
    const SoundChannelPtr first = slot.channel;
    slot.PlayOnce();
    EXPECT_EQ(slot.channel, first);
    EXPECT_EQ(Plays("drip"), 1);
    slot.Stop();
    EXPECT_FALSE(slot.channel);
    EXPECT_FALSE(IsChannelPlaying(first));
    slot.PlayOnce();
    EXPECT_EQ(Plays("drip"), 2);
}

}  // namespace
