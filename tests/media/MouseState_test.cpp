// The shared play helpers over the real engine and a silent sound device:
// the mouse state's one-frame press, the countdown with reload, sounds
// started and stopped by name, and the loop whose volume follows a speed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/hge.h"
#include "media/CSoundSystem.h"
#include "media/MouseState.h"
#include "support/EngineFixture.h"
#include "support/SoundDataKit.h"

namespace {

TEST(TickTimerTest, CountsDownThenReloadsOnTheNextStep)
{
    float timer = 0.05f;
    EXPECT_TRUE(TickTimer(0.1f, timer, 2.0f)) << "the step that takes it below 0 still runs";
    EXPECT_FLOAT_EQ(timer, -0.05f);
    EXPECT_FALSE(TickTimer(0.1f, timer, 2.0f));
    EXPECT_FLOAT_EQ(timer, 2.0f);
    float zero = 0.0f;
    EXPECT_FALSE(TickTimer(0.1f, zero, 0.5f)) << "a timer at 0 runs out at once";
    EXPECT_FLOAT_EQ(zero, 0.5f);
}

TEST(MouseStateTest, PressAndReleaseLastOneFrameWhileHeldLasts)
{
    HGE* previous = g_pHGE;
    g_pHGE = test::SharedEngine();
    ASSERT_NE(g_pHGE, nullptr);
    test::InjectButton(1, true, false, 30, 40);
    test::InjectButton(1, false, false, 30, 40);
    struct Seen {
        bool held, pressed, released;
    };
    std::vector<Seen> seen;
    test::RunFrames(4, [&](int) {
        MouseState& mouse = GetMouseState();
        mouse.Update();
        seen.push_back({mouse.leftHeld, mouse.leftPressed, mouse.leftReleased});
    });
    ASSERT_EQ(seen.size(), 4u);
    int pressedFrames = 0, releasedFrames = 0;
    for (const Seen& s : seen) {
        pressedFrames += s.pressed;
        releasedFrames += s.released;
    }
    EXPECT_EQ(pressedFrames, 1);
    EXPECT_EQ(releasedFrames, 1);
    EXPECT_TRUE(seen[0].pressed);
    EXPECT_FALSE(seen[3].pressed || seen[3].released || seen[3].held);
    g_pHGE = previous;
}

class PlayHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        tree->WriteFile("sounds/long.ogg", test::OggTone(4000));
        tree->WriteText("data/scripts/system/sounds.xml",
                        "<Settings><Item><Name>hum</Name><Value>sounds/long.ogg</Value></Item></Settings>");
        CSoundSystem::ResetState();
        ASSERT_TRUE(CSoundSystem::Init());
    }
    void TearDown() override
    {
        CSoundSystem::ResetState();
        tree.reset();
    }

    std::unique_ptr<test::SoundDataTree> tree;
};

TEST_F(PlayHelpersTest, PlayAtVolumeKeepsOneLoopAndStopByNameEndsIt)
{
    EXPECT_EQ(PlaySoundAtVolume("", 50), nullptr);
    SoundChannelPtr first = PlaySoundAtVolume("hum", 40);
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsChannelPlaying(first));
    EXPECT_FLOAT_EQ(first->m_fPercent, 40.0f);
    SoundChannelPtr second = PlaySoundAtVolume("hum", 150);
    EXPECT_EQ(second.get(), first.get()) << "a playing loop is reused, not doubled";
    EXPECT_FLOAT_EQ(first->m_fPercent, 100.0f);
    PlaySoundAtVolume("hum", -1);
    EXPECT_FLOAT_EQ(first->m_fPercent, 100.0f) << "-1 leaves the volume";
    StopSoundByName("");
    EXPECT_TRUE(CSoundSystem::IsPlaying("hum"));
    StopSoundByName("hum");
    EXPECT_FALSE(CSoundSystem::IsPlaying("hum"));
}

TEST_F(PlayHelpersTest, SpeedSoundFollowsTheSpeedThenHoldsAndFades)
{
    SpeedSound sound("hum", 5.0f);
    sound.Play();
    ASSERT_TRUE(sound.GetChannel());
    EXPECT_FLOAT_EQ(sound.GetChannel()->m_fPercent, 100.0f);
    struct Step {
        float dt, speed, volume;
    } steps[] = {
        {0.02f, 2.5f, 50.0f},
        {0.02f, 20.0f, 100.0f},   // capped
        {0.0625f, 0.0f, 100.0f},  // a short stop holds the volume
        {0.25f, 0.0f, 50.0f},     // past 0.1 s: 200 a second
        {0.5f, 0.0f, 0.0f},
    };
    for (const Step& s : steps) {
        sound.Update(s.dt, s.speed);
        EXPECT_FLOAT_EQ(sound.GetChannel()->m_fPercent, s.volume) << s.dt << " " << s.speed;
    }
    EXPECT_TRUE(IsChannelPlaying(sound.GetChannel())) << "the loop plays on, silent";
    {
        SpeedSound copy = sound;
        EXPECT_FALSE(copy.GetChannel()) << "a copy takes the settings, not the loop";
        EXPECT_EQ(copy.GetName(), "hum");
    }
    EXPECT_TRUE(CSoundSystem::IsPlaying("hum"));
    sound.Stop();
    EXPECT_FALSE(CSoundSystem::IsPlaying("hum"));
}

}  // namespace
