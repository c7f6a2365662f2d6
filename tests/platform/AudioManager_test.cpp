// The sound back end over OpenAL. Most tests run on a loopback device that
// mixes only when the test asks, so positions and mixed samples are exact;
// two run in a child process on a real driver set by the environment (the
// wave writer, and no driver at all).
#include <AL/al.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioManager.h"
#include "support/AudioTestKit.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kRate = 44100;
constexpr double kTone = 440.0;

std::atomic<float> g_now{0.0f};

float TestClock()
{
    return g_now.load();
}

// A mono 440 Hz tone at half scale, encoded once per length.
const std::vector<uint8_t>& Tone(float seconds)
{
    static std::map<float, std::vector<uint8_t>> cache;
    auto it = cache.find(seconds);
    if (it == cache.end()) {
        const int frames = static_cast<int>(std::lround(seconds * kRate));
        it = cache.emplace(seconds, audiotest::EncodeOggVorbis(audiotest::MakeTone(1, kRate, frames, {kTone}), 1, kRate))
                 .first;
    }
    return it->second;
}

uint32_t Load(const std::vector<uint8_t>& bytes)
{
    return Audio_LoadEffect(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

ALint SourceState(uint32_t channel)
{
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state;
}

// Keeps the worker busy until released, so that queued work stays queued.
class WorkerHold {
public:
    explicit WorkerHold(AudioManager* manager)
    {
        std::shared_future<void> open = m_gate.get_future().share();
        manager->Post([open] { open.wait(); });
    }
    ~WorkerHold() { Release(); }
    void Release()
    {
        if (!m_released)
            m_gate.set_value();
        m_released = true;
    }

private:
    std::promise<void> m_gate;
    bool m_released = false;
};

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = 0.0f;
        ASSERT_EQ(AudioManager::InitLoopback(TestClock, kRate), 0);
        m = AudioManager::Instance();
        ASSERT_NE(m, nullptr);
    }
    void TearDown() override { AudioManager::Shutdown(); }

    // Stereo frames of the mix.
    std::vector<int16_t> Render(double seconds)
    {
        const int frames = static_cast<int>(std::lround(seconds * kRate));
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        EXPECT_TRUE(m->RenderLoopback(out.data(), frames));
        return out;
    }
    static double LeftRms(const std::vector<int16_t>& mix) { return audiotest::Rms(mix.data(), mix.size() / 2, 2, 0); }
    // OpenAL dithers its 16-bit output, so silence is a bit of noise around
    // zero; a stopped or paused sound also fades out over a few samples.
    bool SilentAfterFade(double seconds)
    {
        Render(0.02);
        return LeftRms(Render(seconds)) < 1e-3;
    }

    // A channel whose start has reached OpenAL.
    uint32_t PlayNow(uint32_t effect)
    {
        const uint32_t channel = Audio_PlayEffect(effect);
        m->Flush();
        return channel;
    }

    AudioManager* m = nullptr;
};

TEST_F(AudioManagerTest, LoadAndPlayAnswerAtOnceAndTheStartFollowsTheDecode)
{
    WorkerHold hold(m);
    const uint32_t effect = Load(Tone(1.0f));
    ASSERT_NE(effect, 0u);
    const uint32_t channel = Audio_PlayEffect(effect);
    ASSERT_NE(channel, 0u);

    // Nothing has reached OpenAL yet; the logical state answers.
    EXPECT_EQ(SourceState(channel), AL_INITIAL);
    EXPECT_EQ(Audio_GetChannelState(channel), 2);
    EXPECT_EQ(Audio_GetChannelLength(channel), 0.0f) << "not decoded yet";
    Audio_PauseChannel(channel);
    EXPECT_EQ(Audio_GetChannelState(channel), 3);
    Audio_ResumeChannel(channel, false);
    EXPECT_EQ(Audio_GetChannelState(channel), 2);

    hold.Release();
    m->Flush();
    EXPECT_EQ(SourceState(channel), AL_PLAYING);
    EXPECT_EQ(Audio_GetChannelState(channel), 2);
    EXPECT_FLOAT_EQ(Audio_GetChannelLength(channel), 1.0f);
    const std::vector<int16_t> mix = Render(0.25);
    EXPECT_NEAR(Audio_GetChannelPos(channel), 0.25f, 0.002f);
    EXPECT_NEAR(audiotest::CountZeroCrossings(mix.data(), mix.size() / 2, 2, 0), 2 * kTone * 0.25, 4);
}

struct LateCase {
    float delay;     // from the play request to the start on the worker
    float expected;  // position at the start
};

void PrintTo(const LateCase& c, std::ostream* os)
{
    *os << "delay " << c.delay;
}

class AudioManagerLateStart : public AudioManagerTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(AudioManagerLateStart, StartSkipsTheWaitLessATenth)
{
    const LateCase c = GetParam();
    g_now = 10.0f;
    WorkerHold hold(m);
    const uint32_t channel = Audio_PlayEffect(Load(Tone(1.0f)));
    g_now = 10.0f + c.delay;
    hold.Release();
    m->Flush();
    EXPECT_EQ(SourceState(channel), AL_PLAYING);
    EXPECT_NEAR(Audio_GetChannelPos(channel), c.expected, 0.001f);

    // A restart queued behind other work catches up the same way.
    Audio_PauseChannel(channel);
    WorkerHold again(m);
    Audio_ResumeAll();  // always queued: the channel is busy from here
    g_now = 20.0f;
    Audio_ResumeChannel(channel, true);
    g_now = 20.0f + c.delay;
    again.Release();
    m->Flush();
    EXPECT_NEAR(Audio_GetChannelPos(channel), c.expected, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Table, AudioManagerLateStart,
                         ::testing::Values(LateCase{0.6f, 0.5f}, LateCase{0.35f, 0.25f}, LateCase{0.05f, 0.0f}),
                         [](const ::testing::TestParamInfo<LateCase>& info) {
                             return "ms" + std::to_string(std::lround(info.param.delay * 1000));
                         });

TEST_F(AudioManagerTest, QueuedResumeGoesOnFromThePausePoint)
{
    const uint32_t channel = PlayNow(Load(Tone(2.0f)));
    Render(0.5);
    Audio_PauseChannel(channel);
    const float paused = Audio_GetChannelPos(channel);
    WorkerHold hold(m);
    Audio_PauseAll();  // always queued: the channel is busy from here
    g_now = 5.0f;
    Audio_ResumeChannel(channel, false);
    g_now = 7.0f;  // a long wait must not move a resumed sound
    hold.Release();
    m->Flush();
    EXPECT_EQ(SourceState(channel), AL_PLAYING);
    EXPECT_NEAR(Audio_GetChannelPos(channel), paused, 0.0001f);
}

TEST_F(AudioManagerTest, EffectThatFailsToDecodeEndsItsChannels)
{
    const std::vector<uint8_t> garbage(16, 0);
    // Three channels decode fine but OpenAL plays only mono and stereo.
    const std::vector<uint8_t> threeChannels =
        audiotest::EncodeOggVorbis(audiotest::MakeTone(3, kRate, 4410, {440, 550, 660}), 3, kRate);
    for (const std::vector<uint8_t>* bytes : {&garbage, &threeChannels}) {
        WorkerHold hold(m);
        const uint32_t effect = Load(*bytes);
        ASSERT_NE(effect, 0u) << "loading never waits for the verdict";
        const uint32_t channel = Audio_PlayEffect(effect);
        ASSERT_NE(channel, 0u) << "the failure is not known yet";
        EXPECT_EQ(Audio_GetChannelState(channel), 2);
        hold.Release();
        m->Flush();
        EXPECT_EQ(Audio_GetChannelState(channel), 4);
        EXPECT_EQ(Audio_GetChannelLength(channel), 0.0f);
        EXPECT_EQ(Audio_PlayEffect(effect), 0u);
        EXPECT_NE(SourceState(channel), AL_PLAYING);
    }
}

enum class Pause { None, Channel, All };
enum class Resume { Channel, All };

struct ResumeCase {
    Pause pause;
    Resume resume;
};

void PrintTo(const ResumeCase& c, std::ostream* os)
{
    *os << "pause " << static_cast<int>(c.pause) << " resume " << static_cast<int>(c.resume);
}

std::string ResumeCaseName(const ::testing::TestParamInfo<ResumeCase>& info)
{
    const char* pause[] = {"Playing", "Paused", "PausedAll"};
    const char* resume[] = {"ResumeChannel", "ResumeAll"};
    return std::string(pause[static_cast<int>(info.param.pause)]) + resume[static_cast<int>(info.param.resume)];
}

class AudioManagerResume : public AudioManagerTest, public ::testing::WithParamInterface<ResumeCase> {};

// Resuming never re-binds the buffer: a paused channel goes on from where
// it stopped (re-binding is refused on a paused source, which used to stop
// it for good) and a playing one is left alone.
TEST_P(AudioManagerResume, ChannelGoesOnFromWhereItStands)
{
    const ResumeCase c = GetParam();
    const uint32_t channel = PlayNow(Load(Tone(2.0f)));
    Render(0.3);
    if (c.pause == Pause::Channel)
        Audio_PauseChannel(channel);
    if (c.pause == Pause::All)
        Audio_PauseAll();
    m->Flush();
    const float before = Audio_GetChannelPos(channel);
    EXPECT_NEAR(before, 0.3f, 0.002f);
    if (c.pause != Pause::None) {
        EXPECT_EQ(Audio_GetChannelState(channel), 3);
        EXPECT_TRUE(SilentAfterFade(0.2)) << "a paused channel is silent";
        EXPECT_FLOAT_EQ(Audio_GetChannelPos(channel), before);
    }

    if (c.resume == Resume::Channel)
        Audio_ResumeChannel(channel, false);
    else
        Audio_ResumeAll();
    m->Flush();
    EXPECT_EQ(Audio_GetChannelState(channel), 2);
    EXPECT_EQ(SourceState(channel), AL_PLAYING);
    EXPECT_NEAR(Audio_GetChannelPos(channel), before, 0.0001f);
    const std::vector<int16_t> mix = Render(0.1);
    EXPECT_GT(LeftRms(mix), 0.1);
    EXPECT_NEAR(Audio_GetChannelPos(channel), before + 0.1f, 0.002f);
}

INSTANTIATE_TEST_SUITE_P(Table, AudioManagerResume,
                         ::testing::Values(ResumeCase{Pause::Channel, Resume::Channel},
                                           ResumeCase{Pause::Channel, Resume::All},
                                           ResumeCase{Pause::All, Resume::Channel},
                                           ResumeCase{Pause::All, Resume::All},
                                           ResumeCase{Pause::None, Resume::Channel},
                                           ResumeCase{Pause::None, Resume::All}),
                         ResumeCaseName);

struct RestartCase {
    bool paused;
    bool queued;
};

void PrintTo(const RestartCase& c, std::ostream* os)
{
    *os << (c.paused ? "paused" : "playing") << (c.queued ? ", queued" : ", direct");
}

class AudioManagerRestart : public AudioManagerTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(AudioManagerRestart, PlaysAgainFromTheStart)
{
    const RestartCase c = GetParam();
    const uint32_t channel = PlayNow(Load(Tone(2.0f)));
    Render(0.3);
    if (c.paused)
        Audio_PauseChannel(channel);
    {
        WorkerHold hold(m);
        // Always queued and changing nothing here: the restart is queued behind.
        if (c.queued && c.paused)
            Audio_PauseAll();
        else if (c.queued)
            Audio_ResumeAll();
        Audio_ResumeChannel(channel, true);
    }
    m->Flush();
    EXPECT_EQ(Audio_GetChannelState(channel), 2);
    EXPECT_EQ(SourceState(channel), AL_PLAYING);
    EXPECT_LT(Audio_GetChannelPos(channel), 0.001f);
    Render(0.1);
    EXPECT_NEAR(Audio_GetChannelPos(channel), 0.1f, 0.002f);
}

INSTANTIATE_TEST_SUITE_P(Table, AudioManagerRestart,
                         ::testing::Values(RestartCase{false, false}, RestartCase{true, false}, RestartCase{false, true},
                                           RestartCase{true, true}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) {
                             return std::string(info.param.paused ? "Paused" : "Playing") +
                                    (info.param.queued ? "Queued" : "Direct");
                         });

TEST_F(AudioManagerTest, StopForgetsTheChannelAtOnce)
{
    const uint32_t effect = Load(Tone(1.0f));
    for (bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "with queued work" : "idle");
        WorkerHold hold(m);
        const uint32_t channel = Audio_PlayEffect(effect);
        if (!queued) {
            hold.Release();
            m->Flush();
        }
        Audio_SetChannelVolume(channel, 60);
        Audio_StopChannel(channel);
        EXPECT_EQ(m->SourceCount(), 0u);
        EXPECT_EQ(Audio_GetChannelState(channel), 4);
        EXPECT_EQ(Audio_GetChannelVolume(channel), 0);
        EXPECT_EQ(Audio_GetChannelLength(channel), 0.0f);
        Audio_ResumeChannel(channel, true);  // unknown: nothing happens
        EXPECT_EQ(Audio_GetChannelState(channel), 4);
        hold.Release();
        m->Flush();
        EXPECT_FALSE(alIsSource(channel)) << "the OpenAL source is deleted";
        EXPECT_TRUE(SilentAfterFade(0.05));
    }
}

TEST_F(AudioManagerTest, FreeEffectStopsItsChannelsAndOnlyThose)
{
    const uint32_t freed = Load(Tone(1.0f));
    const uint32_t kept = Load(Tone(1.0f));
    const uint32_t a1 = Audio_PlayEffect(freed);
    const uint32_t a2 = Audio_PlayEffect(freed);
    const uint32_t b = Audio_PlayEffect(kept);
    m->Flush();

    Audio_FreeEffect(freed);
    EXPECT_EQ(Audio_GetChannelState(a1), 4);
    EXPECT_EQ(Audio_GetChannelState(a2), 4);
    EXPECT_EQ(Audio_GetChannelVolume(a1), 0) << "the handles are unknown at once";
    EXPECT_EQ(Audio_GetChannelState(b), 2);
    EXPECT_EQ(Audio_PlayEffect(freed), 0u);
    EXPECT_EQ(m->SourceCount(), 1u);
    EXPECT_EQ(m->BufferCount(), 1u);
    m->Flush();
    EXPECT_FALSE(alIsSource(a1));
    EXPECT_FALSE(alIsSource(a2));
    EXPECT_FALSE(alIsBuffer(freed));
    EXPECT_TRUE(alIsBuffer(kept));

    // Freed while its decode and its channel's start are still queued.
    WorkerHold hold(m);
    const uint32_t early = Load(Tone(1.0f));
    const uint32_t channel = Audio_PlayEffect(early);
    Audio_FreeEffect(early);
    EXPECT_EQ(Audio_GetChannelState(channel), 4);
    hold.Release();
    m->Flush();
    EXPECT_FALSE(alIsBuffer(early));
    EXPECT_FALSE(alIsSource(channel));
}

TEST_F(AudioManagerTest, StopAllEmptiesTheListAtOnce)
{
    const uint32_t effect = Load(Tone(1.0f));
    std::vector<uint32_t> channels;
    {
        WorkerHold hold(m);
        for (int i = 0; i < 3; ++i)
            channels.push_back(Audio_PlayEffect(effect));
        Audio_StopAll();
        EXPECT_EQ(m->SourceCount(), 0u);
        for (uint32_t channel : channels)
            EXPECT_EQ(Audio_GetChannelState(channel), 4);
    }
    m->Flush();
    for (uint32_t channel : channels)
        EXPECT_FALSE(alIsSource(channel));
    EXPECT_TRUE(SilentAfterFade(0.05));
}

struct VolumeCase {
    uint32_t percent;
    int readBack;
};

void PrintTo(const VolumeCase& c, std::ostream* os)
{
    *os << c.percent << " %";
}

class AudioManagerVolume : public AudioManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

// The percent is kept as a single-precision fraction and read back
// truncated; more than 100 % is held at full gain.
TEST_P(AudioManagerVolume, ReadsBackTruncatedAndReachesOpenAL)
{
    const VolumeCase c = GetParam();
    const float gain = c.percent > 100 ? 1.0f : static_cast<float>(c.percent) / 100.0f;
    for (bool queued : {false, true}) {
        const uint32_t channel = PlayNow(Load(Tone(1.0f)));
        EXPECT_EQ(Audio_GetChannelVolume(channel), 100) << "a channel starts at full gain";
        WorkerHold hold(m);
        if (queued)
            Audio_PauseAll();  // always queued: the channel is busy from here
        Audio_SetChannelVolume(channel, c.percent);
        EXPECT_EQ(Audio_GetChannelVolume(channel), c.readBack);
        hold.Release();
        m->Flush();
        ALfloat applied = -1.0f;
        alGetSourcef(channel, AL_GAIN, &applied);
        EXPECT_FLOAT_EQ(applied, gain) << (queued ? "queued" : "direct");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AudioManagerVolume,
                         ::testing::Values(VolumeCase{53, 52}, VolumeCase{59, 58}, VolumeCase{50, 50},
                                           VolumeCase{0, 0}, VolumeCase{100, 100}, VolumeCase{150, 100},
                                           VolumeCase{0xFFFFFFFFu, 100}),
                         [](const ::testing::TestParamInfo<VolumeCase>& info) {
                             return "percent" + std::to_string(info.param.percent);
                         });

TEST_F(AudioManagerTest, MasterVolumeIsTheListenerGainWithinZeroToOne)
{
    for (auto [percent, gain] : {std::pair{50u, 0.5f}, std::pair{250u, 1.0f}, std::pair{0u, 0.0f},
                                 std::pair{0xFFFFFFFFu, 1.0f}}) {
        Audio_SetMasterVolume(percent);
        EXPECT_FLOAT_EQ(Audio_GetMasterVolume(), gain) << percent;
    }
}

TEST_F(AudioManagerTest, TheMixFollowsGainAndLoop)
{
    const uint32_t channel = PlayNow(Load(Tone(0.2f)));
    Audio_SetChannelLoop(channel, true);
    const double full = LeftRms(Render(0.3));
    EXPECT_GT(full, 0.1);
    EXPECT_EQ(Audio_GetChannelState(channel), 2) << "a looping channel goes round";

    Audio_SetChannelVolume(channel, 50);
    Render(0.05);  // OpenAL eases into a new gain
    EXPECT_NEAR(LeftRms(Render(0.2)) / full, 0.5, 0.03);

    Audio_SetChannelVolume(channel, 0);
    EXPECT_TRUE(SilentAfterFade(0.1));

    Audio_SetChannelVolume(channel, 100);
    Audio_SetChannelLoop(channel, false);
    Render(0.25);
    EXPECT_EQ(Audio_GetChannelState(channel), 4) << "without the loop it ends";
}

// A channel that ends by itself gives its OpenAL source back at the next
// play or resume-all; until then it answers "stopped". Without that, every
// finished sound would keep its source and the game would fall silent once
// OpenAL ran out of them.
TEST_F(AudioManagerTest, EndedChannelsGiveTheirSourcesBack)
{
    const uint32_t shortSound = Load(Tone(0.05f));
    const uint32_t looping = PlayNow(Load(Tone(0.05f)));
    Audio_SetChannelLoop(looping, true);
    const uint32_t ended = PlayNow(shortSound);
    Audio_SetChannelVolume(ended, 70);
    Render(0.1);
    EXPECT_EQ(Audio_GetChannelState(ended), 4);
    EXPECT_EQ(Audio_GetChannelVolume(ended), 70) << "still known until the next play";
    EXPECT_EQ(m->SourceCount(), 2u);

    Audio_ResumeAll();
    m->Flush();
    EXPECT_EQ(m->SourceCount(), 1u) << "only the looping channel is left";
    EXPECT_EQ(Audio_GetChannelVolume(ended), 0) << "reclaimed handles are unknown";
    EXPECT_EQ(Audio_GetChannelState(ended), 4);
    EXPECT_FALSE(alIsSource(ended));
    EXPECT_EQ(Audio_GetChannelState(looping), 2);

    // Far more plays than OpenAL has sources.
    for (int i = 0; i < 300; ++i) {
        const uint32_t channel = PlayNow(shortSound);
        ASSERT_NE(channel, 0u) << "play " << i;
        Render(0.06);
        ASSERT_EQ(Audio_GetChannelState(channel), 4);
    }
    EXPECT_LE(m->SourceCount(), 2u);
    EXPECT_EQ(Audio_GetChannelState(looping), 2);
}

TEST_F(AudioManagerTest, ResumeAllDoesNotReplayEndedSounds)
{
    const uint32_t channel = PlayNow(Load(Tone(0.05f)));
    Render(0.1);
    ASSERT_EQ(SourceState(channel), AL_STOPPED);
    {
        // While the pause is queued the ended channel is busy and stays listed.
        WorkerHold hold(m);
        Audio_PauseAll();
        Audio_ResumeAll();
        EXPECT_EQ(m->SourceCount(), 1u);
    }
    m->Flush();
    EXPECT_TRUE(SilentAfterFade(0.1));
    EXPECT_EQ(Audio_GetChannelState(channel), 4);
}

TEST_F(AudioManagerTest, ZeroNamesNothing)
{
    const uint32_t channel = PlayNow(Load(Tone(1.0f)));
    EXPECT_EQ(Audio_PlayEffect(0), 0u);
    EXPECT_EQ(Audio_GetChannelState(0), 4);
    EXPECT_EQ(Audio_GetChannelVolume(0), 0);
    EXPECT_EQ(Audio_GetChannelPos(0), 0.0f);
    EXPECT_EQ(Audio_GetChannelLength(0), 0.0f);
    Audio_PauseChannel(0);
    Audio_ResumeChannel(0, true);
    Audio_SetChannelVolume(0, 10);
    Audio_SetChannelLoop(0, true);
    Audio_SetChannelPos(0, 1.0f);
    Audio_StopChannel(0);
    Audio_FreeEffect(0);
    EXPECT_EQ(m->SourceCount(), 1u);
    EXPECT_EQ(Audio_GetChannelState(channel), 2);
    EXPECT_EQ(Audio_GetChannelVolume(channel), 100);
}

TEST_F(AudioManagerTest, SecondInitIsRefusedAndShutdownMakesEverythingANoOp)
{
    EXPECT_EQ(Audio_Init(nullptr), 1);
    EXPECT_EQ(AudioManager::InitLoopback(TestClock, kRate), 1);
    EXPECT_EQ(AudioManager::Instance(), m) << "the second start changed nothing";

    const uint32_t effect = Load(Tone(1.0f));
    const uint32_t channel = PlayNow(effect);
    Audio_Shutdown();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(Load(Tone(1.0f)), 0u);
    EXPECT_EQ(Audio_PlayEffect(effect), 0u);
    EXPECT_EQ(Audio_GetChannelState(channel), 4);
    EXPECT_EQ(Audio_GetChannelVolume(channel), 0);
    EXPECT_EQ(Audio_GetChannelPos(channel), 0.0f);
    EXPECT_EQ(Audio_GetChannelLength(channel), 0.0f);
    EXPECT_EQ(Audio_GetMasterVolume(), 0.0f);
    Audio_PauseAll();
    Audio_ResumeAll();
    Audio_StopAll();
    Audio_SetMasterVolume(50);
    Audio_PauseChannel(channel);
    Audio_ResumeChannel(channel, false);
    Audio_SetChannelVolume(channel, 50);
    Audio_SetChannelLoop(channel, true);
    Audio_SetChannelPos(channel, 0.5f);
    Audio_StopChannel(channel);
    Audio_FreeEffect(effect);
    Audio_Shutdown();

    // A fresh start works, on the default device as on a loopback one.
    ASSERT_EQ(Audio_Init(nullptr), 0);
    EXPECT_NE(Load(Tone(1.0f)), 0u);
    Audio_Shutdown();
    ASSERT_EQ(AudioManager::InitLoopback(TestClock, kRate), 0);
    m = AudioManager::Instance();
    EXPECT_NE(PlayNow(Load(Tone(1.0f))), 0u);
}

// ------------------------------------------------ real drivers, in a child --

bool InChild()
{
    const char* flag = std::getenv("QUORVANE_AUDIO_CHILD");
    return flag && *flag == '1';
}

std::string CurrentTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

TEST(AudioManagerDevice, WaveDriverCapturesTheMix)
{
    if (!InChild()) {
        const std::string dir = test::ScratchDir();
        const std::string conf = dir + "/alsoft.conf";
        const std::string wav = dir + "/mix.wav";
        std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = stereo\nfrequency = 44100\n"
                               "sample-type = int16\n[wave]\nfile = "
                            << wav << "\n";
        // The child names the wave driver itself: test programs default
        // ALSOFT_DRIVERS to the silent driver.
        ASSERT_EQ(audiotest::RunSelfInChild(CurrentTestName(),
                                            {{"ALSOFT_CONF", conf}, {"ALSOFT_DRIVERS", "wave"}, {"QUORVANE_AUDIO_CHILD", "1"}},
                                            {}),
                  0);
        audiotest::WavData mix;
        ASSERT_TRUE(audiotest::ReadWav(wav, &mix));
        ASSERT_EQ(mix.channels, 2);
        ASSERT_EQ(mix.rate, kRate);
        // The stretch between the first and the last audible sample is the
        // half-second tone.
        size_t first = mix.Frames(), last = 0;
        std::vector<int16_t> left;
        for (size_t i = 0; i < mix.Frames(); ++i) {
            const float v = mix.samples[i * 2];
            left.push_back(static_cast<int16_t>(std::lround(v * 32767.0f)));
            if (std::fabs(v) > 0.01f) {
                first = std::min(first, i);
                last = i;
            }
        }
        ASSERT_LT(first, last) << "the mix is silent";
        const double seconds = static_cast<double>(last - first + 1) / kRate;
        EXPECT_NEAR(seconds, 0.5, 0.05);
        EXPECT_NEAR(audiotest::CountZeroCrossings(left.data() + first, last - first + 1, 1, 0), 2 * kTone * 0.5, 10);
        return;
    }
    ASSERT_EQ(Audio_Init(nullptr), 0);
    const uint32_t channel = Audio_PlayEffect(Load(Tone(0.5f)));
    ASSERT_NE(channel, 0u);
    // The wave writer runs in real time: wait for the sound to end.
    for (int i = 0; i < 1000 && Audio_GetChannelState(channel) != 4; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Audio_GetChannelState(channel), 4);
    Audio_Shutdown();  // closes the device, which completes the file
}

TEST(AudioManagerDevice, WithoutADriverInitFailsAndNothingWorks)
{
    if (!InChild()) {
        EXPECT_EQ(audiotest::RunSelfInChild(CurrentTestName(),
                                            {{"ALSOFT_DRIVERS", "no-such-driver"}, {"QUORVANE_AUDIO_CHILD", "1"}}, {}),
                  0);
        return;
    }
    EXPECT_EQ(Audio_Init(nullptr), 1);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(Load(Tone(0.1f)), 0u);
    EXPECT_EQ(Audio_GetChannelState(1), 4);
}

}  // namespace
