// Start-up helpers: the launch sequence's error handling, link files,
// folder deletion, the file-system callbacks and the user folder guard.
#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/core/CommandLine.h"
#include "app/FrameCallback.h"
#include "app/LogicalScreen.h"
#include "app/RenderCallback.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "platform/Platform.h"
#include "scene/CGammaCorrection.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"
#include "app/RunServices.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "media/CSoundSystem.h"

namespace {

// ------------------------------------------------------ launch sequence --

struct Recorder {
    std::string calls;
    LaunchSteps Steps(int initResult, char thrower, bool runs = true)
    {
        LaunchSteps steps;
        steps.init = [this, initResult, thrower] {
            calls += 'i';
            if (thrower == 'i') throw std::runtime_error("init broke");
            return initResult;
        };
        steps.run = [this, thrower, runs] {
            calls += 'r';
            if (thrower == 'r') throw std::runtime_error("run broke");
            return runs;
        };
        steps.shutdown = [this, thrower] {
            calls += 's';
            if (thrower == 's') throw std::runtime_error("shutdown broke");
        };
        return steps;
    }
};

struct SequenceCase {
    const char* name;
    int initResult;
    char thrower;  // step that throws, or 0
    bool runs;     // the main loop was entered
    const char* calls;
    int result;
    const char* box;  // text of the "Error!" box, or "" for none
};

void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class LaunchSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(LaunchSequence, RunsStepsAndReportsFailure)
{
    const SequenceCase& c = GetParam();
    Recorder recorder;
    ::testing::internal::CaptureStderr();
    const int result = RunLaunchSequence(recorder.Steps(c.initResult, c.thrower, c.runs));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(recorder.calls, c.calls);
    EXPECT_EQ(result, c.result);
    if (*c.box) {
        EXPECT_NE(err.find(std::string("Error!: ") + c.box), std::string::npos) << err;
    } else {
        EXPECT_EQ(err.find("Error!"), std::string::npos) << err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchSequence,
    ::testing::Values(SequenceCase{"Normal", 0, 0, true, "irs", 0, ""},
                      // Another instance: nothing runs, no box.
                      SequenceCase{"InitRefuses", -1, 0, true, "i", -1, ""},
                      // No window or no first scene: shut down, and say so.
                      SequenceCase{"RunCannotStart", 0, 0, false, "irs", -1, ""},
                      // A failed start is not a success, and what init or
                      // run took is still given back.
                      SequenceCase{"InitThrows", 0, 'i', true, "is", -1, "init broke"},
                      SequenceCase{"RunThrows", 0, 'r', true, "irs", -1, "run broke"},
                      // A failing shutdown is not started again.
                      SequenceCase{"ShutdownThrows", 0, 's', true, "irs", -1, "shutdown broke"}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST(LaunchSequenceTest, SecondExceptionInShutdownIsSwallowed)
{
    LaunchSteps steps;
    int shutdowns = 0;
    steps.init = [] { return 0; };
    steps.run = []() -> bool { throw std::runtime_error("first"); };
    steps.shutdown = [&shutdowns] {
        ++shutdowns;
        throw std::runtime_error("second");
    };
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunLaunchSequence(steps), -1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shutdowns, 1);
    EXPECT_NE(err.find("first"), std::string::npos);
    EXPECT_EQ(err.find("second"), std::string::npos);
}

// The "Error!" box of an escaped exception reaches the engine log as well
// as stderr, with no icon.
TEST(LaunchSequenceTest, ErrorBoxIsLogged)
{
    // An engine object of its own (not the shared, started one): the later
    // start-up tests release the engine as a real shutdown does.
    HGE* engine = HGE::Create(HGE_VERSION);
    ASSERT_NE(engine, nullptr);
    HGE* const previous = g_pHGE;
    g_pHGE = engine;
    const std::string log = test::ScratchDir() + "/error.log";
    engine->System_SetStateString(HGE_LOGFILE, log.c_str());
    LaunchSteps steps;
    steps.init = []() -> int { throw std::runtime_error("stof argument out of range"); };
    ::testing::internal::CaptureStderr();
    const int result = RunLaunchSequence(steps);
    const std::string err = ::testing::internal::GetCapturedStderr();
    engine->System_SetStateString(HGE_LOGFILE, nullptr);
    engine->Release();
    g_pHGE = previous;

    EXPECT_EQ(result, -1);
    EXPECT_EQ(err, "Error!: stof argument out of range\n");
    std::ifstream in(log, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "Error!: stof argument out of range\n");
    EXPECT_EQ(platform::LastMessageBoxIcon(), platform::MessageIcon::None);
}

// ----------------------------------------------------------- link files --

struct LinkCase {
    const char* name;
    std::string content;
    bool some;
    std::string text;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkText : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkText, DropsTheLastByte)
{
    const LinkCase& c = GetParam();
    const std::optional<std::string> text = ExtractLinkText(c.content);
    ASSERT_EQ(text.has_value(), c.some);
    if (c.some) {
        EXPECT_EQ(*text, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkText,
                         ::testing::Values(LinkCase{"LineEnd", "abc\n", true, "abc"},
                                           LinkCase{"NoLineEnd", "abc", true, "ab"},
                                           LinkCase{"Empty", "", false, ""},
                                           LinkCase{"OneByte", "\n", true, ""},
                                           LinkCase{"Url", "https://example.org/\n", true, "https://example.org/"}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// Only web addresses are handed to the desktop; these must never be.
TEST(OpenLinkFileTest, RefusesEverythingButWebAddresses)
{
    const std::string folder = test::ScratchDir(false);
    const std::vector<std::string> contents = {
        "",                       // empty file
        "\n",                     // empty text
        "file:///etc/passwd\n",   // local file
        "/usr/bin/xterm\n",       // program
        "javascript:alert(1)\n",  // script
        "ftp://example.org/\n",   // other scheme
        "https://",               // the last byte goes: "https:/"
    };
    int i = 0;
    for (const std::string& content : contents) {
        const std::string path = folder + "/link" + std::to_string(i++) + ".url";
        std::ofstream(path, std::ios::binary) << content;
        EXPECT_FALSE(OpenLinkFile(path)) << content;
    }
    EXPECT_FALSE(OpenLinkFile(""));
    EXPECT_FALSE(OpenLinkFile(folder + "/missing.url"));
}

// ----------------------------------------------------------- deletion --

TEST(DeleteFolderTreeTest, RemovesEverythingButNeverFollowsLinks)
{
    const std::string root = test::ScratchDir(false);
    const std::string tree = root + "/UserData";
    const std::string outside = root + "/Outside";
    ASSERT_TRUE(platform::CreateFolders(tree + "/Profiles/Anna"));
    ASSERT_TRUE(platform::CreateFolders(outside));
    std::ofstream(tree + "/Profiles/options.cfg") << "Anna";
    std::ofstream(tree + "/Profiles/Anna/profile.dat") << "data";
    std::ofstream(outside + "/precious.txt") << "keep me";
    // A read-only file goes too.
    ASSERT_EQ(chmod((tree + "/Profiles/Anna/profile.dat").c_str(), 0444), 0);
    // A link to a folder outside: the link goes, the folder stays.
    ASSERT_EQ(symlink(outside.c_str(), (tree + "/Profiles/link").c_str()), 0);

    DeleteFolderTree(tree);

    EXPECT_FALSE(platform::FolderExists(tree));
    EXPECT_TRUE(platform::FileExists(outside + "/precious.txt"));
}

TEST(DeleteFolderTreeTest, EmptyPathDoesNothing)
{
    const std::string folder = test::ScratchDir(true);
    std::ofstream("file.txt") << "x";
    DeleteFolderTree("");
    EXPECT_TRUE(platform::FileExists("file.txt"));
}

struct OwnFolderCase {
    const char* name;
    std::string folder;
    bool own;
};

void PrintTo(const OwnFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class UserFolderGuard : public ::testing::TestWithParam<OwnFolderCase> {};

TEST_P(UserFolderGuard, OnlyBelowTheRoot)
{
    EXPECT_EQ(IsOwnUserFolder(GetParam().folder, "/home/u/.local/share"), GetParam().own);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserFolderGuard,
    ::testing::Values(OwnFolderCase{"GameFolder", "/home/u/.local/share/Pub/Co/Game", true},
                      OwnFolderCase{"OneLevel", "/home/u/.local/share/Game", true},
                      OwnFolderCase{"TheRootItself", "/home/u/.local/share", false},
                      OwnFolderCase{"RootWithSlash", "/home/u/.local/share/", false},
                      OwnFolderCase{"Elsewhere", "/home/u/Documents", false},
                      OwnFolderCase{"SharedPrefix", "/home/u/.local/shared", false},
                      OwnFolderCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<OwnFolderCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------ file callbacks --

class FileCallbacks : public ::testing::Test {
protected:
    void SetUp() override { test::ScratchDir(true); }
    void TearDown() override { g_pVfs.reset(); }
};

TEST_F(FileCallbacks, WithoutFileSystem)
{
    g_pVfs.reset();
    std::vector<std::string> files;
    EXPECT_EQ(EnumFolderFiles("", &files), -1);
    uint32_t size = 7;
    EXPECT_EQ(VfsLoadFile("anything.txt", &size), nullptr);
}

TEST_F(FileCallbacks, LoadFileIsZeroTerminated)
{
    ASSERT_TRUE(platform::CreateFolders("Data"));
    std::ofstream("Data/five.txt", std::ios::binary) << "12345";
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    uint32_t size = 0;
    void* buffer = VfsLoadFile("data\\FIVE.txt", &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::string(static_cast<const char*>(buffer)), "12345");
    EXPECT_EQ(static_cast<const char*>(buffer)[5], '\0');
    VfsFreeFile(buffer);
    EXPECT_EQ(VfsLoadFile("Data/missing.txt", &size), nullptr);
    EXPECT_EQ(VfsLoadFile("Data", &size), nullptr);  // a folder is no file
}

TEST_F(FileCallbacks, EnumeratesRecursivelyIgnoringCase)
{
    ASSERT_TRUE(platform::CreateFolders("data/sprites/ui"));
    ASSERT_TRUE(platform::CreateFolders("data/sprites/.svn"));
    std::ofstream("top.txt") << "t";
    std::ofstream("data/sprites/a.png") << "a";
    std::ofstream("data/sprites/ui/b.png") << "b";
    std::ofstream("data/sprites/.svn/entries") << "s";
    g_pVfs = CVfs::Create();
    std::vector<std::string> files;
    EXPECT_EQ(EnumFolderFiles("Data/Sprites", &files), -1) << "no hierarchy before Init";
    g_pVfs->Init();

    EXPECT_EQ(EnumFolderFiles("Data//Sprites", &files), 0);
    EXPECT_EQ(files, (std::vector<std::string>{"data/sprites/a.png", "data/sprites/ui/b.png"}));

    files.clear();
    EXPECT_EQ(EnumFolderFiles("", &files), 0);
    EXPECT_EQ(files.front(), "/top.txt");
    EXPECT_EQ(files.size(), 3u);

    files.clear();
    EXPECT_EQ(EnumFolderFiles("nowhere", &files), 0);
    EXPECT_TRUE(files.empty());
}

TEST_F(FileCallbacks, FileExistsIsForFilesOnly)
{
    ASSERT_TRUE(platform::CreateFolders("Data"));
    std::ofstream("Data/file.txt") << "x";
    EXPECT_TRUE(FileExists("data\\file.txt"));
    EXPECT_FALSE(FileExists("Data"));
    EXPECT_FALSE(FileExists("Data/none.txt"));
    EXPECT_FALSE(FileExists(nullptr));
}

}  // namespace

// ------------------------------------------------------------ start-up --

namespace init_test {

// Init without run: the state table, the callbacks and the lock; then
// shutdown gives the lock back.
TEST(InitApplicationTest, FillsTheStateTableAndHoldsTheLock)
{
    const std::string work = test::ScratchDir(true);
    const std::string userData = test::ScratchDir(false);
    setenv("XDG_DATA_HOME", userData.c_str(), 1);
    // An earlier test may have left the user folder of its own scratch
    // folder cached.
    ResetGamePathCache();
    ASSERT_TRUE(platform::CreateFolders("Data/Scripts/System"));
    // No window size given: the screen is 1024 x 768.
    std::ofstream("Data/game_param.xml") << "<Game_Params><publisher>P</publisher>"
                                            "<game_tech_name>G</game_tech_name></Game_Params>";

    std::string line = "cheats_on";
    char* args[] = {line.data(), nullptr};
    ASSERT_EQ(InitApplication(0, args), 0);
    ASSERT_NE(g_pHGE, nullptr);

    EXPECT_EQ(g_pHGE->System_GetStateInt(HGE_SCREENWIDTH), 1024);
    EXPECT_EQ(g_pHGE->System_GetStateInt(HGE_SCREENHEIGHT), 768);
    EXPECT_TRUE(g_pHGE->System_GetStateBool(HGE_WINDOWED));
    EXPECT_TRUE(g_pHGE->System_GetStateBool(HGE_DONTSUSPEND));
    EXPECT_TRUE(g_pHGE->System_GetStateBool(HGE_USESOUND));
    EXPECT_FALSE(g_pHGE->System_GetStateBool(HGE_SPARE_FLAG));
    EXPECT_TRUE(g_pHGE->System_GetStateBool(HGE_REPORT_ERRORS)) << "cheats_on sets the debug flag";
    EXPECT_EQ(g_pHGE->System_GetStateFunc(HGE_FRAMEFUNC), &OnFrame);
    EXPECT_EQ(g_pHGE->System_GetStateFunc(HGE_RENDERFUNC), &OnRender);
    EXPECT_EQ(g_pHGE->System_GetStateFunc(HGE_FOCUSLOSTFUNC), &OnFocusLost);
    EXPECT_EQ(g_pHGE->System_GetStateFunc(HGE_FOCUSGAINFUNC), &OnFocusGain);
    EXPECT_EQ(g_pHGE->System_GetStateFuncLoad(HGE_LOADFUNC), &VfsLoadFile);
    EXPECT_EQ(g_pHGE->System_GetStateFuncFree(HGE_FREEFUNC), &VfsFreeFile);
    EXPECT_EQ(g_pHGE->System_GetStateFuncEnum(HGE_ENUMFUNC), &EnumFolderFiles);
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_EQ(GetScreenHeight(), 768);

    const std::string lock = userData + "/P/G/lock";
    EXPECT_TRUE(platform::FileExists(lock));
    CGammaCorrection::GetInstance();

    ASSERT_NE(g_mainResources, nullptr);
    ShutdownApplication();
    EXPECT_EQ(CGammaCorrection::FindInstance(), nullptr);
    EXPECT_EQ(g_pHGE, nullptr);
    // The main script goes with the run though the loop never ran: left in
    // the engine object's cache, the next start-up would get it back.
    EXPECT_EQ(g_mainResources, nullptr);
    EXPECT_EQ(g_pVfs, nullptr);
    EXPECT_FALSE(platform::FileExists(lock));
}

}  // namespace init_test

// ------------------------------------------------------ focus callbacks --

namespace focus_test {

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppFlags();
        g_pHGE = HGE::Create(HGE_VERSION);
        g_pHGE->Timer_Resume(0);
        g_appHasFocus = true;
    }
    void TearDown() override
    {
        g_pHGE->Timer_Resume(0);
        g_pHGE->Release();
        g_pHGE = nullptr;
        g_appHasFocus = true;
        ResetAppFlags();
    }
};

TEST_F(FocusTest, LosingAndRegainingPausesTheGameTimer)
{
    EXPECT_TRUE(OnFocusLost());
    EXPECT_FALSE(g_appHasFocus);
    EXPECT_TRUE(g_pHGE->Timer_IsPaused(0));
    EXPECT_FALSE(g_pHGE->Timer_IsPaused(1)) << "the real-time timer runs on";

    EXPECT_TRUE(OnFocusGain());
    EXPECT_TRUE(g_appHasFocus);
    EXPECT_FALSE(g_pHGE->Timer_IsPaused(0));
}

TEST_F(FocusTest, AutomaticTestIgnoresFocus)
{
    g_appFlags.autoTest = true;
    EXPECT_TRUE(OnFocusLost());
    EXPECT_TRUE(g_appHasFocus);
    EXPECT_FALSE(g_pHGE->Timer_IsPaused(0));
}

// The real sound system behind the focus callbacks and the frame callback:
// losing the focus fades every sound out and pauses it, regaining it picks
// each one up where it stopped.
class FocusSoundTest : public ::testing::Test {
protected:
    std::unique_ptr<RunServices> m_runServices;
    void SetUp() override
    {
        ResetAppFlags();
        m_runServices = std::make_unique<RunServices>();
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        // The shared engine keeps the deltas of the last frame an earlier
        // test ran; here no time has passed yet.
        tree->Engine()->Timer_SetDelta(0.0f, 0);
        tree->Engine()->Timer_SetDelta(0.0f, 1);
        tree->WriteFile("hum.ogg", test::OggTone(4000));
        tree->WriteText("data/scripts/system/sounds.xml",
                        "<Settings><Item><Name>hum</Name><Value>hum.ogg</Value></Item></Settings>");
        test::UseProfile(L"Player").settings.sound_effects_volume = 80;
        CSoundSystem::ResetState();
        ASSERT_TRUE(CSoundSystem::Init());
        g_appHasFocus = true;
    }
    void TearDown() override
    {
        CSoundSystem::ResetState();
        test::ClearProfiles();
        if (g_pHGE)
            g_pHGE->Timer_Resume(0);
        tree.reset();
        g_appHasFocus = true;
        ResetAppFlags();
    }
    // One frame through the game's frame callback, 0.1 s on timer 1 (the
    // fades' timer, which runs on without the focus).
    void Frame()
    {
        g_pHGE->Timer_SetDelta(0.1f, 1);
        OnFrame();
    }

    std::unique_ptr<test::SoundDataTree> tree;
};

TEST_F(FocusSoundTest, FocusLossSilencesAndPausesAndFocusReturnResumesWhereItStopped)
{
    SoundChannelPtr hum = CSoundSystem::PlaySound("hum", true, "");
    ASSERT_TRUE(hum);
    // Played a little way in before the focus goes.
    ASSERT_GT(test::WaitForChannelPosition(g_pHGE, hum->m_hChannel, 0.06f), 0.06f);

    EXPECT_TRUE(OnFocusLost());
    EXPECT_EQ(CSoundSystem::GetSystemState(), 3);
    Frame();
    EXPECT_EQ(hum->m_fPercent, 50.0f);
    EXPECT_TRUE(IsChannelPlaying(hum));
    Frame();
    Frame();
    EXPECT_TRUE(IsChannelPaused(hum));
    const float pausedAt = g_pHGE->Channel_GetPos(hum->m_hChannel);
    EXPECT_GT(pausedAt, 0.05f);

    EXPECT_TRUE(OnFocusGain());
    EXPECT_TRUE(IsChannelPlaying(hum));
    EXPECT_GE(g_pHGE->Channel_GetPos(hum->m_hChannel), pausedAt) << "resumed, not rewound";
    Frame();
    EXPECT_EQ(hum->m_fPercent, 30.0f);
    Frame();
    Frame();
    EXPECT_EQ(hum->m_fPercent, 80.0f);
}

}  // namespace focus_test
