// The sound back end's handle and volume rules, as the engine relies on them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/AudioBackend.h"
#include "support/AudioTestKit.h"
#include "support/EngineFixture.h"

namespace {

// A real (one-second) sound: a play must find its decode successful.
const std::vector<uint8_t>& Sound()
{
    static const std::vector<uint8_t> bytes =
        audiotest::EncodeOggVorbis(audiotest::MakeTone(1, 22050, 22050, {440}), 1, 22050);
    return bytes;
}

uint32_t LoadBackendSound()
{
    return Audio_LoadEffect(Sound().data(), static_cast<uint32_t>(Sound().size()));
}

// The back end is one per process: the shared engine gives it up first, and
// the next test that needs the engine starts it again.
class AudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::SuspendSharedEngine();
        ASSERT_EQ(Audio_Init(nullptr), 0);
    }
    void TearDown() override { Audio_Shutdown(); }
};

TEST_F(AudioBackendTest, SecondInitIsRefusedAndShutdownAllowsAFreshStart)
{
    EXPECT_EQ(Audio_Init(nullptr), 1);
    const char data[4] = {};
    uint32_t eff = Audio_LoadEffect(data, sizeof data);
    ASSERT_NE(eff, 0u);
    Audio_Shutdown();
    EXPECT_EQ(Audio_PlayEffect(eff), 0u) << "nothing works without a back end";
    EXPECT_EQ(Audio_GetChannelState(1), 4);
    EXPECT_EQ(Audio_Init(nullptr), 0);
}

TEST_F(AudioBackendTest, VolumesReadBackTruncatedFromTheStoredGain)
{
    uint32_t chn = Audio_PlayEffect(LoadBackendSound());
    ASSERT_NE(chn, 0u);
    EXPECT_EQ(Audio_GetChannelVolume(chn), 100) << "a channel starts at full gain";
    for (auto [set, read] : {std::pair{53u, 52}, std::pair{59u, 58}, std::pair{50u, 50}, std::pair{0u, 0}}) {
        Audio_SetChannelVolume(chn, set);
        EXPECT_EQ(Audio_GetChannelVolume(chn), read) << set;
    }
}

TEST_F(AudioBackendTest, HandlesAreDistinctAndZeroNamesNothing)
{
    uint32_t a = LoadBackendSound();
    uint32_t b = LoadBackendSound();
    EXPECT_NE(a, b);
    uint32_t c1 = Audio_PlayEffect(a);
    uint32_t c2 = Audio_PlayEffect(a);
    EXPECT_NE(c1, c2);
    EXPECT_EQ(Audio_GetChannelState(c1), 2);
    EXPECT_EQ(Audio_PlayEffect(0), 0u);
    EXPECT_EQ(Audio_GetChannelState(0), 4);
    EXPECT_EQ(Audio_GetChannelVolume(0), 0);

    Audio_StopAll();
    EXPECT_EQ(Audio_GetChannelState(c1), 4);
    EXPECT_EQ(Audio_GetChannelState(c2), 4);
}

}  // namespace
