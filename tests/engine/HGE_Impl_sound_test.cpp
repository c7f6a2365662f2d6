// The engine's sound and channel group over the back end: volume
// categories, mute, effect loading through the resource loader, and the
// no-sound fallback.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "HGE_ImplTestAccess.h"
#include "platform/AudioBackend.h"
#include "engine/core/HGE_Impl.h"
#include "platform/AudioManager.h"
#include "support/AudioTestKit.h"
#include "support/EngineFixture.h"

namespace {

int g_loads = 0;
int g_frees = 0;

// A three-second tone: long enough to still play while a test looks at it.
const std::vector<uint8_t>& SoundFile()
{
    static const std::vector<uint8_t> bytes =
        audiotest::EncodeOggVorbis(audiotest::MakeTone(1, 22050, 3 * 22050, {440}), 1, 22050);
    return bytes;
}

// Every name but "missing.ogg" yields the sound.
void* LoadSound(const char* path, uint32_t* size)
{
    ++g_loads;
    if (std::strcmp(path, "missing.ogg") == 0)
        return nullptr;
    const std::vector<uint8_t>& bytes = SoundFile();
    void* block = std::malloc(bytes.size());
    std::memcpy(block, bytes.data(), bytes.size());
    if (size)
        *size = static_cast<uint32_t>(bytes.size());
    return block;
}

void FreeSound(void* block)
{
    ++g_frees;
    std::free(block);
}

class HGE_ImplSound : public ::testing::Test {
protected:
    // With the shared engine of this process up, its sound is already
    // started and the tests use it; otherwise the fixture starts its own.
    void SetUp() override
    {
        g_loads = g_frees = 0;
        savedLoad = hge->System_GetStateFuncLoad(HGE_LOADFUNC);
        savedFree = hge->System_GetStateFuncFree(HGE_FREEFUNC);
        hge->System_SetStateFuncLoad(HGE_LOADFUNC, LoadSound);
        hge->System_SetStateFuncFree(HGE_FREEFUNC, FreeSound);
        ownSound = !SharedWindow();
        if (ownSound)
            HGE_ImplTestAccess::SoundInit(hge.get());
        ASSERT_FALSE(hge->System_GetStateBool(HGE_NOSOUND_DEVICE));
    }
    void TearDown() override
    {
        hge->Channel_StopAll();
        for (int c = 0; c < 5; ++c)
            hge->Sound_SetCategoryVolume(c, 100);
        hge->Sound_SetMuted(false);
        if (ownSound)
            HGE_ImplTestAccess::SoundDone(hge.get());
        hge->System_SetStateFuncLoad(HGE_LOADFUNC, savedLoad);
        hge->System_SetStateFuncFree(HGE_FREEFUNC, savedFree);
    }

    bool SharedWindow() const { return hge->System_GetStateHwnd(HGE_HWND) != nullptr; }

    HCHANNEL Play(int category, int volume)
    {
        HEFFECT eff = hge->Effect_Load("sound.ogg", category);
        EXPECT_NE(eff, 0u);
        return hge->Effect_PlayEx(eff, false, volume, 0);
    }

    EngineRef hge;
    bool ownSound = false;
    hgeLoadCallback savedLoad = nullptr;
    hgeFreeCallback savedFree = nullptr;
};

TEST_F(HGE_ImplSound, CategoryScalesTheChannelAndReadsBackUnscaled)
{
    hge->Sound_SetCategoryVolume(1, 50);
    HCHANNEL chn = Play(1, 100);
    ASSERT_NE(chn, 0u);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 50);

    hge->Channel_SetVolume(chn, 80);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 40);
    EXPECT_EQ(hge->Channel_GetVolume(chn), 80);

    // A new category volume counts from the next volume change.
    hge->Sound_SetCategoryVolume(1, 25);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 40);
    hge->Channel_SetVolume(chn, 80);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 20);
}

struct ClampCase {
    int categoryVolume;  // of category 2
    int volume;
    int backEnd;         // percent the back end receives
};

void PrintTo(const ClampCase& c, std::ostream* os)
{
    *os << "category at " << c.categoryVolume << ", volume " << c.volume;
}

class HGE_ImplSoundClamp : public HGE_ImplSound, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(HGE_ImplSoundClamp, VolumesAreClampedBeforeScaling)
{
    const ClampCase c = GetParam();
    hge->Sound_SetCategoryVolume(2, c.categoryVolume);
    HCHANNEL chn = Play(2, 100);
    ASSERT_NE(chn, 0u);
    hge->Channel_SetVolume(chn, c.volume);
    EXPECT_EQ(Audio_GetChannelVolume(chn), c.backEnd);
}

INSTANTIATE_TEST_SUITE_P(Table, HGE_ImplSoundClamp,
                         ::testing::Values(ClampCase{100, 150, 100}, ClampCase{100, -5, 0},
                                           ClampCase{50, 150, 50}, ClampCase{100, 53, 52},
                                           // Category volumes are clamped when set.
                                           ClampCase{150, 80, 80}, ClampCase{-10, 80, 0},
                                           ClampCase{33, 33, 10}),
                         [](const ::testing::TestParamInfo<ClampCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(HGE_ImplSound, MinusOneLeavesTheVolumeAsItIs)
{
    HCHANNEL chn = Play(0, 70);
    ASSERT_EQ(Audio_GetChannelVolume(chn), 70);
    hge->Channel_SetVolume(chn, -1);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 70) << "-1 must never reach the back end as a gain";
    hge->Sound_SetMuted(true);
    hge->Channel_SetVolume(chn, -1);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 70);
}

TEST_F(HGE_ImplSound, SilencedCategoryReadsBackZero)
{
    hge->Sound_SetCategoryVolume(3, 0);
    HCHANNEL chn = Play(3, 90);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 0);
    EXPECT_EQ(hge->Channel_GetVolume(chn), 0);
}

TEST_F(HGE_ImplSound, CategoryOutsideTheFiveCountsAsFullVolume)
{
    hge->Sound_SetCategoryVolume(7, 10);   // ignored
    hge->Sound_SetCategoryVolume(-1, 10);  // ignored
    HEFFECT eff = hge->Effect_Load("sound.ogg", 7);
    EXPECT_EQ(hge->EffectCategory(eff), 7);
    HCHANNEL chn = hge->Effect_PlayEx(eff, true, 60, 0);
    EXPECT_EQ(hge->ChannelCategory(chn), 7);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 60);
    EXPECT_EQ(hge->Channel_GetVolume(chn), 60);

    // Category 0 (no category) was not touched by the ignored calls.
    HCHANNEL plain = Play(0, 60);
    EXPECT_EQ(Audio_GetChannelVolume(plain), 60);
}

TEST_F(HGE_ImplSound, MuteStartsChannelsSilentUntilTheirVolumeIsSetAgain)
{
    hge->Sound_SetMuted(true);
    HCHANNEL chn = Play(0, 100);
    ASSERT_NE(chn, 0u);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 0);
    EXPECT_TRUE(hge->Channel_IsPlaying(chn));

    hge->Sound_SetMuted(false);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 0);
    hge->Channel_SetVolume(chn, 100);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 100);
}

TEST_F(HGE_ImplSound, EffectLoadAlwaysGivesTheBlockBack)
{
    EXPECT_EQ(hge->Effect_Load("missing.ogg", 1), 0u);
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(g_frees, 0) << "nothing loaded, nothing to free";

    HEFFECT eff = hge->Effect_Load("a.ogg", 2);
    EXPECT_NE(eff, 0u);
    EXPECT_EQ(g_frees, 1);
    EXPECT_EQ(hge->EffectCategory(eff), 2);

    // Without a loader nothing can be read.
    hge->System_SetStateFuncLoad(HGE_LOADFUNC, nullptr);
    EXPECT_EQ(hge->Effect_Load("a.ogg", 2), 0u);
}

TEST_F(HGE_ImplSound, FreeAndStopForgetTheirCategories)
{
    HEFFECT eff = hge->Effect_Load("a.ogg", 4);
    HCHANNEL a = hge->Effect_PlayEx(eff, false, 100, 0);
    HCHANNEL b = hge->Effect_PlayEx(eff, false, 100, 0);
    ASSERT_NE(a, b);
    EXPECT_EQ(hge->ChannelCategory(a), 4);

    hge->Channel_Stop(a);
    EXPECT_EQ(hge->ChannelCategory(a), 0);
    EXPECT_FALSE(hge->Channel_IsPlaying(a));
    EXPECT_EQ(hge->ChannelCategory(b), 4);

    // Effect_Release leaves the category; Effect_Free removes it.
    HEFFECT kept = hge->Effect_Load("b.ogg", 3);
    hge->Effect_Release(kept);
    EXPECT_EQ(hge->EffectCategory(kept), 3);
    hge->Effect_Free(eff);
    EXPECT_EQ(hge->EffectCategory(eff), 0);
    EXPECT_FALSE(hge->Channel_IsPlaying(b)) << "the back end drops the effect's channels";
    EXPECT_EQ(hge->Effect_PlayEx(eff, false, 100, 0), 0u);

    HCHANNEL c = Play(2, 100);
    hge->Channel_StopAll();
    EXPECT_EQ(hge->ChannelCategory(c), 0);
    EXPECT_FALSE(hge->Channel_IsPlaying(c));
}

TEST_F(HGE_ImplSound, ChannelStatesFollowPauseResumeAndStop)
{
    HCHANNEL chn = Play(0, 100);
    EXPECT_TRUE(hge->Channel_IsPlaying(chn));
    EXPECT_FALSE(hge->Channel_IsPaused(chn));
    hge->Channel_Pause(chn);
    EXPECT_TRUE(hge->Channel_IsPaused(chn));
    hge->Channel_Resume(chn);
    EXPECT_TRUE(hge->Channel_IsPlaying(chn));
    hge->Channel_PauseAll();
    EXPECT_TRUE(hge->Channel_IsPaused(chn));
    hge->Channel_ResumeAll();
    EXPECT_TRUE(hge->Channel_IsPlaying(chn));

    // Paused, so that the position stands still while it is read; the
    // position is asked of OpenAL at once, so queued work must have run.
    hge->Channel_Pause(chn);
    hge->Channel_SetPos(chn, 1.5f);
    AudioManager::Instance()->Flush();
    EXPECT_NEAR(hge->Channel_GetPos(chn), 1.5f, 0.001f);
    hge->Channel_Restart(chn);
    EXPECT_TRUE(hge->Channel_IsPlaying(chn));
    AudioManager::Instance()->Flush();
    EXPECT_LT(hge->Channel_GetPos(chn), 1.0f) << "back at the start";
    EXPECT_TRUE(hge->Channel_IsPlaying(chn));

    hge->Channel_Stop(chn);
    EXPECT_FALSE(hge->Channel_IsPlaying(chn));
    EXPECT_FALSE(hge->Channel_IsPaused(chn));
    EXPECT_FALSE(hge->Channel_IsSliding(chn));
}

TEST_F(HGE_ImplSound, ReservedSlotsAnswerTheirFixedResults)
{
    // The resource entries for sounds, music and streams load through these
    // and so never get a handle.
    EXPECT_EQ(hge->Sound_Reserved1("a.ogg", 0), 0u);
    EXPECT_EQ(hge->Sound_Reserved5("a.ogg", 0), 0u);
    EXPECT_EQ(hge->Sound_Reserved17("a.ogg", 0), 0u);
    EXPECT_EQ(g_loads, 0) << "no file is read";
    EXPECT_EQ(hge->Sound_Reserved3(1), 0u);
    EXPECT_EQ(hge->Sound_Reserved4(1, 1, 2, 3, 4), 0u);
    EXPECT_EQ(hge->Sound_Reserved7(1, 1, 2, 3, 4), 0u);
    EXPECT_EQ(hge->Sound_Reserved9(1), -1);
    EXPECT_EQ(hge->Sound_Reserved10(1), -1);
    EXPECT_FALSE(hge->Sound_Reserved12(1, 1, 2));
    EXPECT_EQ(hge->Sound_Reserved14(1, 1), -1);
    EXPECT_EQ(hge->Sound_Reserved16(1, 1), -1);
    EXPECT_EQ(hge->Sound_Reserved19(1, 1, 2), 0u);
}

TEST_F(HGE_ImplSound, StartSetsTheMasterVolumeFromTheThreeStatesInOrder)
{
    if (!ownSound)
        GTEST_SKIP() << "restarts the sound, which the shared engine owns";
    HGE_ImplTestAccess::SoundDone(hge.get());
    hge->System_SetStateInt(HGE_FXVOLUME, 30);
    hge->System_SetStateInt(HGE_MUSVOLUME, 60);
    hge->System_SetStateInt(HGE_STREAMVOLUME, 90);
    hge->Sound_SetMuted(true);
    HGE_ImplTestAccess::SoundInit(hge.get());
    EXPECT_FLOAT_EQ(Audio_GetMasterVolume(), 0.9f);

    // The start clears the mute flag.
    HCHANNEL chn = Play(0, 100);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 100);

    for (int s : {HGE_FXVOLUME, HGE_MUSVOLUME, HGE_STREAMVOLUME})
        hge->System_SetStateInt(s, 100);
}

TEST_F(HGE_ImplSound, UseSoundOffSkipsTheStart)
{
    if (!ownSound)
        GTEST_SKIP() << "restarts the sound, which the shared engine owns";
    HGE_ImplTestAccess::SoundDone(hge.get());
    hge->System_SetStateBool(HGE_USESOUND, false);
    HGE_ImplTestAccess::SoundInit(hge.get());
    EXPECT_EQ(Audio_Init(nullptr), 0) << "the start must not have opened the back end";
    Audio_Shutdown();
    hge->System_SetStateBool(HGE_USESOUND, true);
}

TEST_F(HGE_ImplSound, WithoutADeviceEffectsAreDummiesAndNothingPlays)
{
    if (!ownSound)
        GTEST_SKIP() << "restarts the sound, which the shared engine owns";
    // The back end refuses a second start, as it does when no device opens.
    HGE_ImplTestAccess::SoundDone(hge.get());
    ASSERT_EQ(Audio_Init(nullptr), 0);
    const std::string log = test::ScratchDir() + "/Log.txt";
    hge->System_SetStateString(HGE_LOGFILE, log.c_str());

    HGE_ImplTestAccess::SoundInit(hge.get());
    EXPECT_TRUE(hge->System_GetStateBool(HGE_NOSOUND_DEVICE));
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Sound Lib Init failed, using no sound\n");

    EXPECT_EQ(hge->Effect_Load("a.ogg", 1), 1u);
    EXPECT_EQ(g_loads, 0) << "no file is touched without sound";
    EXPECT_EQ(hge->Effect_PlayEx(1, false, 100, 0), 0u);

    hge->System_SetStateString(HGE_LOGFILE, nullptr);
    HGE_ImplTestAccess::SoundDone(hge.get());
    // A later start with a free back end works again.
    HGE_ImplTestAccess::SoundInit(hge.get());
    EXPECT_FALSE(hge->System_GetStateBool(HGE_NOSOUND_DEVICE));
}

// With no usable sound driver the back end cannot start: the engine logs
// it and runs silent. OpenAL reads its driver list once per process, so the
// test runs itself again in a child whose driver list names nothing real.
TEST(HGE_ImplSoundDevice, NoDriverLogsAndRunsSilent)
{
    const char* child = std::getenv("QUORVANE_AUDIO_CHILD");
    if (!child || std::string(child) != "1") {
        EXPECT_EQ(audiotest::RunSelfInChild("HGE_ImplSoundDevice.NoDriverLogsAndRunsSilent",
                                            {{"ALSOFT_DRIVERS", "no-such-driver"}, {"QUORVANE_AUDIO_CHILD", "1"}}, {}),
                  0);
        return;
    }
    EngineRef hge;
    ASSERT_EQ(hge->System_GetStateHwnd(HGE_HWND), nullptr) << "the child starts no shared engine";
    hgeLoadCallback savedLoad = hge->System_GetStateFuncLoad(HGE_LOADFUNC);
    hgeFreeCallback savedFree = hge->System_GetStateFuncFree(HGE_FREEFUNC);
    hge->System_SetStateFuncLoad(HGE_LOADFUNC, LoadSound);
    hge->System_SetStateFuncFree(HGE_FREEFUNC, FreeSound);
    g_loads = 0;
    const std::string log = test::ScratchDir() + "/Log.txt";
    hge->System_SetStateString(HGE_LOGFILE, log.c_str());

    HGE_ImplTestAccess::SoundInit(hge.get());
    EXPECT_TRUE(hge->System_GetStateBool(HGE_NOSOUND_DEVICE));
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Sound Lib Init failed, using no sound\n");

    EXPECT_EQ(hge->Effect_Load("a.ogg", 1), 1u);
    EXPECT_EQ(g_loads, 0) << "no file is touched without sound";
    EXPECT_EQ(hge->Effect_PlayEx(1, false, 100, 0), 0u);
    EXPECT_FALSE(hge->Channel_IsPlaying(1));

    HGE_ImplTestAccess::SoundDone(hge.get());
    hge->System_SetStateString(HGE_LOGFILE, nullptr);
    hge->System_SetStateFuncLoad(HGE_LOADFUNC, savedLoad);
    hge->System_SetStateFuncFree(HGE_FREEFUNC, savedFree);
}

}  // namespace
