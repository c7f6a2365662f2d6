// The sound system over the real engine and a silent OpenAL device: the
// sound table, channels and their limits, reaping, the debug labels and the
// automatic test's log, volumes, group commands, fades, focus loss and
// return, and the back music.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/files/GameFiles.h"
#include "engine/services/Service.h"
#include "media/CSoundSystem.h"
#include "media/services/AppFocus.h"
#include "media/services/InterfaceLoading.h"
#include "media/services/LocationMusic.h"
#include "media/services/ProfileMediaState.h"
#include "platform/AudioBackend.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"

namespace {

namespace fs = std::filesystem;

// The player behind the sound system; `present` false means no profile.
struct FakeProfile {
    bool present = true;
    SoundProfileVolumes volumes;
    std::map<std::string, int> entries;  // progress resource entries
    std::vector<std::pair<std::string, float>> nextTracks;
};
FakeProfile g_player;
int g_fileLoads = 0;

void* CountingLoad(const char* path, uint32_t* size)
{
    if (std::string(path).find(".ogg") != std::string::npos)
        ++g_fileLoads;
    return VfsLoadFile(path, size);
}

// The fake player answers what the sound system asks of the profile and of
// the location's music.
class FakePlayerMedia : public ProfileMediaState, public LocationMusic {
public:
    bool Volumes(SoundProfileVolumes* out) override
    {
        if (!g_player.present)
            return false;
        *out = g_player.volumes;
        return true;
    }
    void RemoveProgressEntries(const std::string& prefix) override
    {
        for (auto it = g_player.entries.begin(); it != g_player.entries.end();)
            it = it->first.rfind(prefix, 0) == 0 ? g_player.entries.erase(it) : std::next(it);
    }
    void AddProgressEntry(const std::string& name) override { ++g_player.entries[name]; }
    bool TakeProgressEntry(const std::string& prefix, std::string* name) override
    {
        for (auto it = g_player.entries.begin(); it != g_player.entries.end(); ++it) {
            if (it->first.rfind(prefix, 0) == 0) {
                *name = it->first;
                g_player.entries.erase(it);
                return true;
            }
        }
        return false;
    }
    bool NextBackMusic(std::string* name, float* pause) override
    {
        if (g_player.nextTracks.empty())
            return false;
        *name = g_player.nextTracks.front().first;
        *pause = g_player.nextTracks.front().second;
        g_player.nextTracks.erase(g_player.nextTracks.begin());
        return true;
    }
};

const char kTable[] = R"(<Settings>
  <Item><Name>click</Name><Value>sounds/short.ogg</Value><explain>button</explain></Item>
  <Item><Name>hum</Name><Value>sounds/long.ogg</Value></Item>
  <Item><Name>wind_env</Name><Value>sounds/long.ogg</Value><Group>1</Group></Item>
  <Item><Name>line_voc</Name><Value>sounds/long.ogg</Value></Item>
  <Item><Name>menu_mus</Name><Value>sounds/long.ogg</Value></Item>
  <Item><Name>town_mus</Name><Value>sounds/long.ogg</Value></Item>
  <Item><Name>end_mus</Name><Value>sounds/short.ogg</Value></Item>
  <Item><Name>abc</Name><Value>sounds/long.ogg</Value><Group>3</Group></Item>
  <Item><Name>odd</Name><Value>sounds/long.ogg</Value><Group>x7</Group></Item>
  <Item><Name>twice</Name><Value>sounds/short.ogg</Value><Group>2</Group></Item>
  <Item><Name>twice</Name><Value>sounds/long.ogg</Value><explain>later</explain></Item>
  <Item><Name>broken</Name><Value>sounds/missing.ogg</Value><explain>lost file</explain></Item>
  <Item><Name>nameless</Name></Item>
</Settings>)";

class SoundSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        hge = tree->Engine();
        tree->WriteFile("sounds/long.ogg", test::OggTone(4000));
        tree->WriteFile("sounds/short.ogg", test::OggTone(60));
        tree->WriteText("data/scripts/system/sounds.xml", kTable);
        hge->System_SetStateFuncLoad(HGE_LOADFUNC, CountingLoad);
        g_fileLoads = 0;
        g_player = FakeProfile();
        g_player.volumes = {90, 80, 70, 60, 50, false};
        CSoundSystem::ResetState();
        ASSERT_TRUE(CSoundSystem::Init());
    }
    void TearDown() override
    {
        CSoundSystem::ResetState();
        g_gameParams = TGameParams();
        ResetAppFlags();
        tree.reset();
    }

    // One frame of `seconds` on both engine timers.
    void Frame(float seconds)
    {
        hge->Timer_SetDelta(seconds, 0);
        hge->Timer_SetDelta(seconds, 1);
        CSoundSystem::Update(seconds);
    }
    void Frames(int n, float seconds)
    {
        for (int i = 0; i < n; ++i)
            Frame(seconds);
    }
    // The volume the engine holds for the channel (it reads back one low
    // now and then, from the gain's rounding).
    int EngineVolume(const SoundChannelPtr& channel) { return hge->Channel_GetVolume(channel->m_hChannel); }
    // Waits (wall clock) until a one-shot has played out on the device.
    bool WaitUntilEnded(const SoundChannelPtr& channel)
    {
        for (int i = 0; i < 300 && (IsChannelPlaying(channel) || IsChannelPaused(channel)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !IsChannelPlaying(channel) && !IsChannelPaused(channel);
    }
    // The device plays on the wall clock, and a busy machine may start a
    // sound late: waits (up to 2 s) until the channel's position has passed
    // `mark` and answers the last position read.
    float WaitForPosition(const SoundChannelPtr& channel, float mark)
    {
        return test::WaitForChannelPosition(hge, channel->m_hChannel, mark);
    }
    // Waits (up to 2 s) until the position differs from `from`: a pause,
    // a seek or a resume reaches the device late (the back end's worker
    // may still hold it queued, and the mixer applies it at its next
    // update), and until then the position read is the old one.
    float WaitForPositionOff(const SoundChannelPtr& channel, float from)
    {
        float position = hge->Channel_GetPos(channel->m_hChannel);
        for (int i = 0; i < 400 && position == from; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            position = hge->Channel_GetPos(channel->m_hChannel);
        }
        return position;
    }
    // The position a paused channel holds once the pause has reached the
    // mixer; -1 when it never held within 2 s. Two reads that agree prove
    // nothing alone (the mixer moves positions in steps, and a busy machine
    // may not run it for a while): a channel of the helper's own, straight
    // on the engine, must move between them, so the mixer ran in between
    // and left this one where it was.
    float HeldPosition(const SoundChannelPtr& channel)
    {
        const HEFFECT tone = hge->Effect_Load("sounds/long.ogg", 0);
        const HCHANNEL witness = hge->Effect_PlayEx(tone, true, 100, 0);
        float held = -1.0f;
        for (int i = 0; witness && i < 200 && held < 0.0f; ++i) {
            const float before = hge->Channel_GetPos(channel->m_hChannel);
            const float witnessBefore = hge->Channel_GetPos(witness);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const float witnessAfter = hge->Channel_GetPos(witness);
            const float after = hge->Channel_GetPos(channel->m_hChannel);
            if (witnessBefore > 0.0f && witnessAfter != witnessBefore && after == before)
                held = after;
        }
        hge->Channel_Stop(witness);
        hge->Effect_Free(tone);
        return held;
    }
    static const SoundDebugLabel& LastLabel() { return CSoundSystem::GetDebugLabels().back(); }

    std::unique_ptr<test::SoundDataTree> tree;
    HGE* hge = nullptr;
    FakePlayerMedia player;
    ScopedBind<ProfileMediaState> bindProfile{player};
    ScopedBind<LocationMusic> bindMusic{player};
};

TEST_F(SoundSystem, TableGivesGroupsFilesAndExplanations)
{
    struct Case {
        const char* name;
        int group;
        const char* file;  // null: not in the table
    };
    const Case cases[] = {
        {"click", 1, "sounds/short.ogg"},
        {"wind_env", 2, "sounds/long.ogg"},  // the suffix beats "Group"
        {"line_voc", 3, "sounds/long.ogg"},
        {"menu_mus", 4, "sounds/long.ogg"},
        {"abc", 3, "sounds/long.ogg"},       // too short for a suffix
        {"odd", 0, "sounds/long.ogg"},       // a "Group" that is no number
        {"twice", 1, "sounds/long.ogg"},     // the later Item wins, without "Group"
        {"nameless", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSoundSystem::GetSoundGroup(c.name), c.group);
        EXPECT_EQ(CSoundSystem::HasSound(c.name), c.file != nullptr);
        const char* file = CSoundSystem::GetSoundFile(c.name);
        EXPECT_EQ(file ? std::string(file) : std::string("-"), c.file ? std::string(c.file) : std::string("-"));
    }
    SoundChannelPtr later = CSoundSystem::PlaySound("twice", false, "");
    ASSERT_TRUE(later);
    EXPECT_EQ(LastLabel().text, "twice(later)");
}

TEST_F(SoundSystem, MissingOrBrokenTableFailsAndLeavesEveryRequestUnlisted)
{
    CSoundSystem::ResetState();
    tree->WriteText("data/scripts/system/sounds.xml", "<Settings><Item>");
    EXPECT_FALSE(CSoundSystem::Init());
    EXPECT_FALSE(CSoundSystem::PlaySound("click", false, ""));
    EXPECT_EQ(LastLabel().prefix, L"No list--");
    EXPECT_FALSE(CSoundSystem::LoadSoundsXml(nullptr));
    EXPECT_FALSE(CSoundSystem::LoadSoundsXml("data/scripts/system/none.xml"));
}

TEST_F(SoundSystem, FailedRequestsAreLabelledAndLoggedInAutomaticTestMode)
{
    g_appFlags.autoTest = true;
    struct Case {
        const char* name;
        const char* label;
        const wchar_t* prefix;
        const char* text;
        uint32_t color;
    };
    const Case cases[] = {
        {"nowhere", "a.c_str()", L"No list--", "nowhere", 0xFFFF7000},
        {"broken", "b.c_str()", L"No file--", "broken(lost file)", 0xFFFF7000},
        {"", "m_sSound.c_str()", L"LsTag ", "m_sSound", 0xFF606060},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(CSoundSystem::PlaySound(c.name, false, c.label));
        EXPECT_EQ(LastLabel().prefix, c.prefix);
        EXPECT_EQ(LastLabel().text, c.text);
        EXPECT_EQ(LastLabel().color, c.color);
        EXPECT_EQ(LastLabel().play, 1);
    }
    // An empty name without a label leaves no trace at all.
    const size_t labels = CSoundSystem::GetDebugLabels().size();
    EXPECT_FALSE(CSoundSystem::PlaySound("", false, ""));
    EXPECT_EQ(CSoundSystem::GetDebugLabels().size(), labels);

    std::ifstream log("Logs/sounds.txt");
    std::stringstream text;
    text << log.rdbuf();
    // The empty name is only a label; the file is tried again next time.
    EXPECT_EQ(text.str(), "No list--nowhere \nNo file--broken(lost file) \n");
    EXPECT_FALSE(CSoundSystem::PlaySound("broken", false, ""));
    EXPECT_EQ(g_fileLoads, 2);
}

TEST_F(SoundSystem, NoLogOutsideTheAutomaticTest)
{
    EXPECT_FALSE(CSoundSystem::PlaySound("nowhere", false, "x"));
    EXPECT_FALSE(fs::exists("Logs/sounds.txt"));
}

TEST_F(SoundSystem, EightChannelsPerSoundAtMostAndHandlesDoNotStopSounds)
{
    std::vector<SoundChannelPtr> channels;
    for (int i = 0; i < 8; ++i) {
        SoundChannelPtr c = CSoundSystem::PlaySound("hum", true, "");
        ASSERT_TRUE(c) << i;
        channels.push_back(c);
    }
    const size_t labels = CSoundSystem::GetDebugLabels().size();
    EXPECT_FALSE(CSoundSystem::PlaySound("hum", true, ""));
    EXPECT_EQ(CSoundSystem::GetDebugLabels().size(), labels) << "the ninth is refused silently";
    EXPECT_EQ(g_fileLoads, 1) << "one effect for all eight";

    CSoundSystem::StopChannel(channels[3]);
    EXPECT_FALSE(IsChannelPlaying(channels[3]));
    EXPECT_EQ(LastLabel().play, 0);
    EXPECT_TRUE(CSoundSystem::PlaySound("hum", true, ""));

    // Dropping every handle leaves the sounds playing.
    const uint32_t first = channels[0]->m_hChannel;
    channels.clear();
    Frame(0.01f);
    EXPECT_TRUE(hge->Channel_IsPlaying(first));
    EXPECT_TRUE(CSoundSystem::IsPlaying("hum"));
}

TEST_F(SoundSystem, EndedOneShotIsReapedAndItsFileLoadedAgainNextTime)
{
    SoundChannelPtr click = CSoundSystem::PlaySound("click", false, "");
    ASSERT_TRUE(click);
    EXPECT_EQ(CSoundSystem::GetSoundNameOfChannel(click), "click");
    ASSERT_TRUE(WaitUntilEnded(click));
    Frame(0.01f);
    EXPECT_EQ(CSoundSystem::GetSoundNameOfChannel(click), "") << "forgotten by the registry";
    EXPECT_TRUE(CSoundSystem::PlaySound("click", false, ""));
    EXPECT_EQ(g_fileLoads, 2);

    // A looping channel of the same sound keeps the effect alive.
    SoundChannelPtr loop = CSoundSystem::PlaySound("click", true, "");
    ASSERT_TRUE(loop);
    Frame(0.01f);
    SoundChannelPtr third = CSoundSystem::PlaySound("click", false, "");
    EXPECT_EQ(g_fileLoads, 2);
}

TEST_F(SoundSystem, VolumesFollowGroupFactorAndCap)
{
    SoundChannelPtr effect = CSoundSystem::PlaySound("hum", true, "");
    SoundChannelPtr env = CSoundSystem::PlaySound("wind_env", true, "");
    SoundChannelPtr voice = CSoundSystem::PlaySound("line_voc", true, "");
    SoundChannelPtr other = CSoundSystem::PlaySound("odd", true, "");
    ASSERT_TRUE(effect && env && voice && other);
    EXPECT_EQ(effect->m_fPercent, 80.0f);
    EXPECT_EQ(env->m_fPercent, 70.0f);
    EXPECT_EQ(voice->m_fPercent, 60.0f);
    EXPECT_EQ(other->m_fPercent, 90.0f);
    EXPECT_NEAR(EngineVolume(effect), 80, 1);

    SetChannelVolumePercent(effect, 75);
    SetChannelVolumeFactor(effect, 50.0f);
    EXPECT_NEAR(EngineVolume(effect), 37, 1);
    SetChannelVolumePercent(effect, 150);
    EXPECT_EQ(effect->m_fPercent, 100.0f);

    CSoundSystem::ApplyVolumes(11, 22, 33, 44);
    EXPECT_EQ(effect->m_fPercent, 22.0f);
    EXPECT_EQ(env->m_fPercent, 33.0f);
    EXPECT_EQ(voice->m_fPercent, 44.0f);
    EXPECT_EQ(other->m_fPercent, 11.0f);
    EXPECT_NEAR(EngineVolume(env), 33, 1);

    // The table's caps scale what the engine plays.
    CSoundSystem::ResetState();
    tree->WriteText("data/scripts/system/sounds.xml",
                    "<Settings><volume_limit><effect>50</effect></volume_limit>"
                    "<Item><Name>hum</Name><Value>sounds/long.ogg</Value></Item></Settings>");
    ASSERT_TRUE(CSoundSystem::Init());
    SoundChannelPtr capped = CSoundSystem::PlaySound("hum", true, "");
    ASSERT_TRUE(capped);
    EXPECT_NEAR(Audio_GetChannelVolume(capped->m_hChannel), 40, 1) << "asked for 80, played at half";
}

TEST_F(SoundSystem, WithoutProfileTheGameDefaultsGiveTheVolume)
{
    g_player.present = false;
    g_gameParams.default_settings.sound_effects_volume = 35;
    EXPECT_EQ(CSoundSystem::GetGroupVolume(1), 35);
    SoundChannelPtr c = CSoundSystem::PlaySound("hum", true, "");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->m_fPercent, 35.0f);
    EXPECT_EQ(CSoundSystem::GetChannelGroupVolume(c), 0);
    // Without a profile a fade-out leaves the channel playing.
    CSoundSystem::FadeOutChannel(c);
    EXPECT_TRUE(CSoundSystem::IsPlaying("hum"));
}

TEST_F(SoundSystem, StopByNameGroupAndList)
{
    SoundChannelPtr a = CSoundSystem::PlaySound("hum", true, "");
    SoundChannelPtr b = CSoundSystem::PlaySound("hum", true, "");
    SoundChannelPtr v = CSoundSystem::PlaySound("line_voc", true, "");
    SoundChannelPtr w = CSoundSystem::PlaySound("abc", true, "");
    CSoundSystem::StopChannelListNow(3);
    EXPECT_FALSE(IsChannelPlaying(v));
    EXPECT_FALSE(IsChannelPlaying(w));
    EXPECT_TRUE(IsChannelPlaying(a));

    CSoundSystem::StopChannelList("hum", true);
    EXPECT_FALSE(CSoundSystem::IsPlaying("hum")) << "fading channels no longer count for the name";
    EXPECT_TRUE(IsChannelPlaying(a));
    Frames(20, 0.1f);
    EXPECT_FALSE(IsChannelPlaying(a));
    EXPECT_FALSE(IsChannelPlaying(b));

    SoundChannelPtr c = CSoundSystem::PlaySound("hum", true, "");
    SoundChannelPtr d = CSoundSystem::PlaySound("menu_mus", true, "");
    CSoundSystem::StopChannels({c, d}, false);
    EXPECT_FALSE(IsChannelPlaying(c));
    EXPECT_FALSE(IsChannelPlaying(d));
}

TEST_F(SoundSystem, FadeOutFromEffectsVolumeTakesItsTimeThenStops)
{
    SoundChannelPtr c = CSoundSystem::PlaySound("hum", true, "");
    ASSERT_TRUE(c);
    CSoundSystem::FadeOutChannel(c);
    CSoundSystem::FadeOutChannel(c);  // a second request changes nothing
    EXPECT_FALSE(CSoundSystem::IsPlaying("hum"));
    // 80 percent at 50 per second of timer 1: 1.6 s.
    Frames(15, 0.1f);
    EXPECT_TRUE(IsChannelPlaying(c));
    EXPECT_NEAR(c->m_fPercent, 5.0f, 1.0f);
    Frames(2, 0.1f);
    EXPECT_FALSE(IsChannelPlaying(c));

    // A channel that already ended is stopped at once.
    SoundChannelPtr click = CSoundSystem::PlaySound("click", false, "");
    ASSERT_TRUE(WaitUntilEnded(click));
    CSoundSystem::FadeOutChannel(click);
    EXPECT_EQ(CSoundSystem::GetSoundNameOfChannel(click), "");
}

TEST_F(SoundSystem, FocusLossFadesAndPausesAndFocusReturnResumesWhereItStopped)
{
    bool focus = true;
    static bool* s_focus = nullptr;
    s_focus = &focus;
    struct : AppFocus {
        bool HasFocus() override { return *s_focus; }
    } window;
    ScopedBind<AppFocus> bindFocus{window};
    SoundChannelPtr hum = CSoundSystem::PlaySound("hum", true, "");
    SoundChannelPtr wind = CSoundSystem::PlaySound("wind_env", true, "");
    ASSERT_TRUE(hum && wind);
    SetChannelVolumePercent(hum, 40);  // half the effects volume
    EXPECT_GT(WaitForPosition(hum, 0.05f), 0.05f) << "playing";

    focus = false;
    CSoundSystem::Suspend();
    EXPECT_EQ(CSoundSystem::GetSystemState(), 3);
    // A sound asked for meanwhile joins the silence.
    SoundChannelPtr late = CSoundSystem::PlaySound("line_voc", true, "");
    ASSERT_TRUE(late);
    // 300 percent per second: 70 percent takes a quarter of a second.
    Frames(2, 0.1f);
    EXPECT_TRUE(IsChannelPlaying(wind));
    EXPECT_EQ(wind->m_fPercent, 10.0f);
    Frames(2, 0.1f);
    for (const SoundChannelPtr& c : {hum, wind, late}) {
        EXPECT_TRUE(IsChannelPaused(c));
        EXPECT_EQ(c->m_fPercent, 0.0f);
    }
    const float pausedAt = HeldPosition(hum);
    EXPECT_GT(pausedAt, 0.05f) << "held where it stopped";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(hge->Channel_GetPos(hum->m_hChannel), pausedAt) << "held while paused";

    // The player turns the effects down while away: the ratio holds.
    g_player.volumes.effects = 60;
    focus = true;
    CSoundSystem::ResumeAll(false);
    EXPECT_TRUE(IsChannelPlaying(hum));
    EXPECT_GE(hge->Channel_GetPos(hum->m_hChannel), pausedAt) << "not rewound";
    Frame(0.05f);
    EXPECT_EQ(hum->m_fPercent, 15.0f);
    Frames(5, 0.1f);
    EXPECT_EQ(hum->m_fPercent, 30.0f);
    EXPECT_EQ(wind->m_fPercent, 70.0f);
    EXPECT_EQ(late->m_fPercent, 60.0f);
    EXPECT_NEAR(EngineVolume(hum), 30, 1);
    Frame(0.1f);
    EXPECT_EQ(CSoundSystem::GetSystemState(), 0);
}

TEST_F(SoundSystem, PauseGroupHoldsVoicesUntilResumeAllWhichMayRewind)
{
    SoundChannelPtr voice = CSoundSystem::PlaySound("line_voc", true, "");
    SoundChannelPtr effect = CSoundSystem::PlaySound("hum", true, "");
    ASSERT_TRUE(voice && effect);
    EXPECT_GT(WaitForPosition(voice, 0.05f), 0.05f) << "playing";
    CSoundSystem::PauseGroup(3);
    Frames(10, 0.1f);
    EXPECT_TRUE(IsChannelPaused(voice));
    EXPECT_TRUE(IsChannelPlaying(effect));
    const float pausedAt = HeldPosition(voice);
    EXPECT_GT(pausedAt, 0.05f) << "held where it stopped";

    const auto resumed = std::chrono::steady_clock::now();
    CSoundSystem::ResumeAll(true);
    EXPECT_TRUE(IsChannelPlaying(voice));
    // Back at the start: no further in than the time played since.
    const float position = WaitForPositionOff(voice, pausedAt);
    const std::chrono::duration<float> since = std::chrono::steady_clock::now() - resumed;
    EXPECT_LT(position, 0.05f + since.count()) << "rewound";
}

TEST_F(SoundSystem, GroupCommandsDuckSilenceAndBringBack)
{
    CSoundSystem::SetSoundGroup("abc", 1);
    CSoundSystem::RegisterCutSceneSound("abc");
    SoundChannelPtr hum = CSoundSystem::PlaySound("hum", true, "");
    SoundChannelPtr cut = CSoundSystem::PlaySound("abc", true, "");
    ASSERT_TRUE(hum && cut);

    // Duck to 30: 80 falls at 60 per second and keeps playing.
    const float duck = 30.0f;
    CSoundSystem::SetEffectsGroupVolume(3, &duck, -1.0f);
    Frames(5, 0.1f);
    EXPECT_EQ(hum->m_fPercent, 50.0f);
    Frames(10, 0.1f);
    EXPECT_EQ(hum->m_fPercent, 30.0f);
    EXPECT_TRUE(IsChannelPlaying(hum));
    EXPECT_EQ(cut->m_fPercent, 80.0f) << "cut-scene sounds ignore the duck";
    // A new effect starts at the fade's level.
    SoundChannelPtr fresh = CSoundSystem::PlaySound("hum", true, "");
    EXPECT_EQ(fresh->m_fPercent, 30.0f);

    // Silence pauses.
    const float silent = 0.0f;
    CSoundSystem::SetEffectsGroupVolume(3, &silent, -1.0f);
    Frames(10, 0.1f);
    EXPECT_TRUE(IsChannelPaused(hum));
    EXPECT_TRUE(IsChannelPaused(fresh));

    // Command 1 resumes and glides from the state's volume to the profile's.
    CSoundSystem::SetEffectsGroupVolume(1, nullptr, -1.0f);
    Frame(0.5f);
    EXPECT_TRUE(IsChannelPlaying(hum));
    EXPECT_EQ(hum->m_fPercent, 30.0f);
    EXPECT_EQ(cut->m_fPercent, 30.0f) << "a glide sets the whole group";
    Frames(2, 0.5f);
    EXPECT_EQ(hum->m_fPercent, 80.0f);
    EXPECT_EQ(CSoundSystem::GetChannelState(1)->m_nCommand, 0);
    EXPECT_EQ(CSoundSystem::GetChannelState(3), nullptr);
}

TEST_F(SoundSystem, PlaySoundFileNamesTheSoundAfterThePath)
{
    tree->WriteFile("Sounds/door_env.ogg", test::OggTone(4000));
    SoundChannelPtr c = CSoundSystem::PlaySoundFile("Sounds/door_env.ogg", true);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->m_srSoundName, "Sounds/door_env");
    EXPECT_EQ(CSoundSystem::GetSoundGroup("Sounds/door_env"), 2);
    EXPECT_EQ(c->m_fPercent, 70.0f);
}

TEST_F(SoundSystem, RequestsWhileAnInterfaceLoadsAreQueuedOnlyWhenAsked)
{
    struct : InterfaceLoading {
        bool IsLoadingInterface() override { return true; }
    } loading;
    ScopedBind<InterfaceLoading> bindLoading{loading};
    EXPECT_FALSE(CSoundSystem::PlaySound("hum", true, "", true));
    EXPECT_FALSE(CSoundSystem::PlaySound("click", false, "", false));
    ASSERT_EQ(CSoundSystem::GetQueuedSounds().size(), 1u);
    EXPECT_EQ(CSoundSystem::GetQueuedSounds()[0].name, "hum");
    EXPECT_TRUE(CSoundSystem::GetQueuedSounds()[0].loop);
    EXPECT_EQ(g_fileLoads, 0);
}

TEST_F(SoundSystem, DebugLabelsAgeOutAfterSevenSeconds)
{
    CSoundSystem::PlaySound("nowhere", false, "");
    Frames(6, 1.0f);
    CSoundSystem::PlaySound("elsewhere", false, "");
    Frame(1.5f);
    ASSERT_EQ(CSoundSystem::GetDebugLabels().size(), 1u);
    EXPECT_EQ(LastLabel().text, "elsewhere");
}

TEST_F(SoundSystem, CheckSoundModeWritesTheItemsThatDoNotLoad)
{
    CSoundSystem::ResetState();
    g_appFlags.soundCheck = true;
    ASSERT_TRUE(CSoundSystem::Init());
    std::ifstream in("sound_check.xml");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<Name>broken</Name>"), std::string::npos);
    EXPECT_EQ(text.str().find("<Name>click</Name>"), std::string::npos);
    EXPECT_NE(text.str().find("\n\t<Item>"), std::string::npos);
}

TEST_F(SoundSystem, TheDemoTablePlaysEverySoundAndItsMenuMusicLoops)
{
    CSoundSystem::ResetState();
    fs::remove_all(fs::path(tree->Root()) / "data");
    fs::copy(fs::path(QUORVANE_SOURCE_DIR) / "demo" / "Data", fs::path(tree->Root()) / "Data",
             fs::copy_options::recursive);
    // The data tree spells its folders "Data/Scripts/System"; the game asks
    // for "data/scripts/system".
    ASSERT_TRUE(CSoundSystem::Init());
    for (const char* name : {"click", "object_found", "wind_env", "menu_mus"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CSoundSystem::PlaySound(name, false, ""));
        EXPECT_EQ(LastLabel().prefix, L"");
    }
    EXPECT_EQ(CSoundSystem::GetSoundGroup("wind_env"), 2);
    ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, false));
    SoundChannelPtr music = CSoundSystem::GetMusicChannelState();
    // The length is known once the back end has decoded the file.
    float length = 0.0f;
    for (int i = 0; i < 200 && length <= 0.0f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        length = hge->Channel_GetLength(music->m_hChannel);
    }
    EXPECT_NEAR(length, 8.0f, 0.1f);
    hge->Channel_SetPos(music->m_hChannel, length - 0.05f);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Frame(0.1f);
    EXPECT_TRUE(IsChannelPlaying(music)) << "went round instead of ending";
    EXPECT_LT(hge->Channel_GetPos(music->m_hChannel), 1.0f);
}

// ---------------------------------------------------------- back music --

TEST_F(SoundSystem, SwitchingTracksFadesTheOldOneAndRaisesTheNew)
{
    ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, false));
    SoundChannelPtr menu = CSoundSystem::GetMusicChannelState();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->m_fPercent, 0.0f) << "a new track starts silent";
    Frame(0.5f);
    EXPECT_EQ(menu->m_fPercent, 30.0f);
    Frame(0.5f);
    EXPECT_EQ(menu->m_fPercent, 50.0f);
    EXPECT_EQ(CSoundSystem::GetCurrentMusicName(), "menu_mus");

    // The same track again: no restart, true.
    EXPECT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, false));
    EXPECT_EQ(CSoundSystem::GetMusicChannelState(), menu);

    ASSERT_TRUE(CSoundSystem::PlayMusic("town_mus", 5.0f, true, false, false));
    SoundChannelPtr town = CSoundSystem::GetMusicChannelState();
    EXPECT_NE(town, menu);
    Frame(0.1f);
    EXPECT_FALSE(IsChannelPlaying(menu)) << "the old track stops on the first update";
    EXPECT_TRUE(IsChannelPlaying(town));

    // The lock protects the playing track; force switches anyway.
    EXPECT_FALSE(CSoundSystem::PlayMusic("menu_mus", 5.0f, true, false, false));
    EXPECT_FALSE(CSoundSystem::PlayMusic("", 0.0f, true, true, false));
    EXPECT_FALSE(CSoundSystem::PlayMusic("nowhere", 0.0f, true, true, false));
    EXPECT_TRUE(CSoundSystem::PlayMusic("menu_mus", 5.0f, true, true, false));
}

TEST_F(SoundSystem, AnEndedTrackIsFollowedByTheNextAfterTheLock)
{
    g_player.nextTracks = {{"town_mus", 3.0f}};
    ASSERT_TRUE(CSoundSystem::PlayMusic("end_mus", 2.0f, false, false, false));
    SoundChannelPtr ending = CSoundSystem::GetMusicChannelState();
    ASSERT_TRUE(WaitUntilEnded(ending));
    CSoundSystem::BlockAutoMusic();
    Frames(3, 1.0f);
    EXPECT_EQ(CSoundSystem::GetMusicChannelState(), ending) << "blocked";
    CSoundSystem::UnblockAutoMusic();
    Frame(0.1f);
    SoundChannelPtr next = CSoundSystem::GetMusicChannelState();
    ASSERT_NE(next, ending);
    EXPECT_EQ(next->m_srSoundName, "town_mus");
    EXPECT_EQ(CSoundSystem::GetCurrentMusicName(), "town_mus");
    EXPECT_LE(next->m_fPercent, 6.0f) << "starts silent and rises";
}

TEST_F(SoundSystem, TheLockDelaysTheNextTrack)
{
    g_player.nextTracks = {{"town_mus", 0.0f}};
    ASSERT_TRUE(CSoundSystem::PlayMusic("end_mus", 2.0f, false, false, false));
    SoundChannelPtr ending = CSoundSystem::GetMusicChannelState();
    ASSERT_TRUE(WaitUntilEnded(ending));
    Frame(1.5f);
    EXPECT_EQ(CSoundSystem::GetMusicChannelState(), ending);
    Frame(1.0f);
    EXPECT_NE(CSoundSystem::GetMusicChannelState(), ending);
}

TEST_F(SoundSystem, ImportantTrackIsRecordedInTheProgressAndRestoredWhereItWas)
{
    g_gameParams.pause_between_sound = 4.0f;
    ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, true));
    SoundChannelPtr important = CSoundSystem::GetImportantBackMusic();
    ASSERT_TRUE(important);
    EXPECT_FALSE(CSoundSystem::PlayMusic("town_mus", 0.0f, true, false, false)) << "the important track holds";
    g_player.entries["CurrentImportantBackMusic->old-->1.00"] = 1;
    hge->Channel_SetPos(important->m_hChannel, 2.5f);
    // The seek reaches the decoder thread a moment later (longer on a busy
    // machine); wait for it rather than for a fixed time.
    for (int i = 0; i < 200 && hge->Channel_GetPos(important->m_hChannel) < 2.5f; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    CSoundSystem::PlayImportantBackMusic();
    ASSERT_EQ(g_player.entries.size(), 1u);
    const std::string entry = g_player.entries.begin()->first;
    EXPECT_EQ(entry.rfind("CurrentImportantBackMusic->menu_mus-->2.", 0), 0u) << entry;
    EXPECT_EQ(entry.size(), std::string("CurrentImportantBackMusic->menu_mus-->2.50").size());

    // A scene change later: another track plays, the record brings it back.
    CSoundSystem::ResetState();
    ASSERT_TRUE(CSoundSystem::Init());
    g_player.entries = {{"CurrentImportantBackMusic->menu_mus-->2.50", 1}};
    ASSERT_TRUE(CSoundSystem::PlayMusic("town_mus", 9.0f, true, false, false));
    CSoundSystem::RestoreImportantBackMusic();
    SoundChannelPtr restored = CSoundSystem::GetMusicChannelState();
    EXPECT_EQ(restored->m_srSoundName, "menu_mus");
    EXPECT_EQ(CSoundSystem::GetImportantBackMusic(), restored);
    // The position reaches the device once the sound has been decoded.
    for (int i = 0; i < 100 && hge->Channel_GetPos(restored->m_hChannel) < 2.4f; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NEAR(hge->Channel_GetPos(restored->m_hChannel), 2.5f, 0.3f);
    EXPECT_TRUE(g_player.entries.empty());

    // A record without "-->" is dropped and ignored.
    g_player.entries = {{"CurrentImportantBackMusic->garbled", 1}};
    CSoundSystem::RestoreImportantBackMusic();
    EXPECT_TRUE(g_player.entries.empty());
    EXPECT_EQ(CSoundSystem::GetMusicChannelState(), restored);
}

TEST_F(SoundSystem, SetBackMusicSwapsPausedTracksWithoutRestarting)
{
    SoundChannelPtr first = CSoundSystem::PlaySound("menu_mus", true, "");
    SoundChannelPtr second = CSoundSystem::PlaySound("town_mus", true, "");
    PauseChannel(second);
    CSoundSystem::SetBackMusic(first);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    CSoundSystem::SetBackMusic(second);
    EXPECT_TRUE(IsChannelPaused(first));
    EXPECT_TRUE(IsChannelPlaying(second));
    EXPECT_EQ(CSoundSystem::GetMusicChannelState(), second);
    const float at = hge->Channel_GetPos(first->m_hChannel);
    CSoundSystem::SetBackMusic(first);
    EXPECT_GE(hge->Channel_GetPos(first->m_hChannel), at);
    EXPECT_TRUE(IsChannelPaused(second));
}

TEST_F(SoundSystem, MusicCommandsReleaseAndStop)
{
    ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, true));
    SoundChannelPtr music = CSoundSystem::GetMusicChannelState();
    Frames(2, 0.5f);
    CSoundSystem::SetMusicGroupVolume(6, nullptr, -1.0f);
    Frame(0.1f);
    EXPECT_FALSE(CSoundSystem::GetMusicChannelState());
    EXPECT_FALSE(CSoundSystem::GetImportantBackMusic());
    EXPECT_EQ(CSoundSystem::GetCurrentMusicName(), "");
    EXPECT_TRUE(IsChannelPlaying(music)) << "released tracks fade first";
    Frames(10, 0.1f);
    EXPECT_FALSE(IsChannelPlaying(music));

    ASSERT_TRUE(CSoundSystem::PlayMusic("town_mus", 0.0f, true, false, false));
    SoundChannelPtr town = CSoundSystem::GetMusicChannelState();
    CSoundSystem::SetMusicGroupVolume(5, nullptr, -1.0f);
    Frame(0.1f);
    EXPECT_FALSE(IsChannelPlaying(town));
    EXPECT_EQ(CSoundSystem::GetMusicChannelState(), town) << "a stopped track stays referenced";
}

}  // namespace
