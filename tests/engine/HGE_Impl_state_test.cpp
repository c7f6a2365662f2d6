// The engine object: creation and release, the state table, paths, the
// shared folder search, resource scripts, the log and the ini stubs.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/AudioBackend.h"
#include "engine/core/HGE_Impl.h"
#include "engine/resources/hgeResourceManager.h"
#include "support/EngineFixture.h"
#include "HGE_ImplTestAccess.h"
#include "support/DiskFile.h"

namespace fs = std::filesystem;

namespace {

std::string ReadStateFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The engine's spelling of a disk path.
std::string EnginePath(std::string path)
{
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

bool DummyFrame() { return false; }
bool OtherFunc() { return true; }

// ------------------------------------------------------------ creation --

TEST(HGE_ImplCreate, RefusesOtherVersionsAndSharesOneObject)
{
    const bool existedBefore = HGE_Impl::Instance() != nullptr;

    EXPECT_EQ(HGE::Create(0x17F), nullptr);
    EXPECT_EQ(HGE::Create(0x181), nullptr);

    HGE* a = HGE::Create(0x180);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(HGE::Create(0x17F), nullptr);  // leaves the count alone
    HGE* b = HGE::Create(0x180);
    EXPECT_EQ(a, b);

    b->Release();
    EXPECT_EQ(HGE_Impl::Instance(), a) << "one Release of two must keep the engine";
    a->Release();
    if (!existedBefore) {
        EXPECT_EQ(HGE_Impl::Instance(), nullptr) << "the last Release destroys it";
    }
}

TEST(HGE_ImplCreate, StartsWithTheDocumentedStates)
{
    if (HGE_Impl::Instance())
        GTEST_SKIP() << "the shared engine of this process has changed its states";
    EngineRef hge;

    struct BoolCase { int state; bool value; };
    for (BoolCase c : {BoolCase{HGE_WINDOWED, false}, BoolCase{HGE_RENDER_FLAG2, false},
                       BoolCase{HGE_RENDER_FLAG3, true}, BoolCase{HGE_USESOUND, true},
                       BoolCase{HGE_DONTSUSPEND, false}, BoolCase{HGE_HIDEMOUSE, true},
                       BoolCase{HGE_SPARE_FLAG, true}, BoolCase{HGE_NOSOUND_DEVICE, false},
                       BoolCase{HGE_REPORT_ERRORS, false}, BoolCase{999, false}})
        EXPECT_EQ(hge->System_GetStateBool(c.state), c.value) << "bool state " << c.state;

    struct IntCase { int state; int value; };
    for (IntCase c : {IntCase{HGE_SCREENWIDTH, 800}, IntCase{HGE_SCREENHEIGHT, 600},
                      IntCase{HGE_SCREENBPP, 32}, IntCase{HGE_SAMPLERATE, 44100},
                      IntCase{HGE_FXVOLUME, 100}, IntCase{HGE_MUSVOLUME, 100},
                      IntCase{HGE_STREAMVOLUME, 100}, IntCase{HGE_FPS, 0},
                      IntCase{HGE_POWERSTATUS, -2}, IntCase{HGE_CURSOR, 32512},
                      IntCase{HGE_SPARE_WIDTH, 0}, IntCase{HGE_SPARE_HEIGHT, 0}, IntCase{12345, 0}})
        EXPECT_EQ(hge->System_GetStateInt(c.state), c.value) << "int state " << c.state;

    EXPECT_STREQ(hge->System_GetStateString(HGE_TITLE), "HGE");
    EXPECT_EQ(hge->System_GetStateString(HGE_ICON), nullptr);
    EXPECT_EQ(hge->System_GetStateString(HGE_INIFILE), nullptr);
    EXPECT_EQ(hge->System_GetStateString(HGE_LOGFILE), nullptr);
    EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWND), nullptr);
    EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWNDPARENT), nullptr);
    EXPECT_STREQ(hge->System_GetErrorMessage(), "");
}

// --------------------------------------------------------- state table --

TEST(HGE_ImplState, FunctionGettersAnswerOnlyTheirOwnStates)
{
    EngineRef hge;
    hge->System_SetStateFunc(HGE_FRAMEFUNC, DummyFrame);
    hge->System_SetStateFunc(HGE_GFXRESTOREFUNC, OtherFunc);
    hge->System_SetStateFunc(HGE_DEVICELOSTFUNC, OtherFunc);
    hge->System_SetStateFunc(HGE_EXITFUNC, OtherFunc);

    EXPECT_EQ(hge->System_GetStateFunc(HGE_FRAMEFUNC), &DummyFrame);
    EXPECT_EQ(hge->System_GetStateFunc(HGE_EXITFUNC), &OtherFunc);
    // Stored for the render system, not answered here.
    EXPECT_EQ(hge->System_GetStateFunc(HGE_GFXRESTOREFUNC), nullptr);
    EXPECT_EQ(hge->System_GetStateFunc(HGE_DEVICELOSTFUNC), nullptr);

    // The single-state setters and getters know only their own number.
    auto load = [](const char*, uint32_t*) -> void* { return nullptr; };
    auto freeFn = [](void*) {};
    auto enumFn = [](const char*, std::vector<std::string>*) { return 0; };
    hge->System_SetStateFuncLoad(HGE_LOADFUNC + 1, load);
    hge->System_SetStateFuncFree(HGE_FREEFUNC + 1, freeFn);
    hge->System_SetStateFuncEnum(HGE_ENUMFUNC + 1, enumFn);
    EXPECT_EQ(hge->System_GetStateFuncLoad(HGE_LOADFUNC), nullptr);
    EXPECT_EQ(hge->System_GetStateFuncFree(HGE_FREEFUNC), nullptr);
    EXPECT_EQ(hge->System_GetStateFuncEnum(HGE_ENUMFUNC), nullptr);

    hge->System_SetStateFuncLoad(HGE_LOADFUNC, load);
    hge->System_SetStateFuncFree(HGE_FREEFUNC, freeFn);
    hge->System_SetStateFuncEnum(HGE_ENUMFUNC, enumFn);
    EXPECT_EQ(hge->System_GetStateFuncLoad(HGE_LOADFUNC), static_cast<hgeLoadCallback>(load));
    EXPECT_EQ(hge->System_GetStateFuncLoad(HGE_LOADFUNC + 1), nullptr);
    EXPECT_EQ(hge->System_GetStateFuncFree(HGE_FREEFUNC), static_cast<hgeFreeCallback>(freeFn));
    EXPECT_EQ(hge->System_GetStateFuncFree(HGE_ENUMFUNC), nullptr);
    EXPECT_EQ(hge->System_GetStateFuncEnum(HGE_ENUMFUNC), static_cast<hgeEnumCallback>(enumFn));
    EXPECT_EQ(hge->System_GetStateFuncEnum(HGE_FRAMEFUNC), nullptr);

    for (int s : {HGE_FRAMEFUNC, HGE_GFXRESTOREFUNC, HGE_DEVICELOSTFUNC, HGE_EXITFUNC})
        hge->System_SetStateFunc(s, nullptr);
    hge->System_SetStateFuncLoad(HGE_LOADFUNC, nullptr);
    hge->System_SetStateFuncFree(HGE_FREEFUNC, nullptr);
    hge->System_SetStateFuncEnum(HGE_ENUMFUNC, nullptr);
}

struct IntervalCase {
    int fps;
    uint32_t interval;
};

void PrintTo(const IntervalCase& c, std::ostream* os)
{
    *os << "fps " << c.fps << " -> " << c.interval << " ms";
}

class HGE_ImplFrameInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(HGE_ImplFrameInterval, FollowsTheFrameRateState)
{
    const IntervalCase c = GetParam();
    EngineRef hge;
    const int before = hge->System_GetStateInt(HGE_FPS);
    hge->System_SetStateInt(HGE_FPS, c.fps);
    EXPECT_EQ(HGE_ImplTestAccess::FixedInterval(hge.get()), c.interval);
    EXPECT_EQ(hge->System_GetStateInt(HGE_FPS), c.fps) << "read back from the render system";
    hge->System_SetStateInt(HGE_FPS, before);
}

INSTANTIATE_TEST_SUITE_P(Table, HGE_ImplFrameInterval,
                         ::testing::Values(IntervalCase{60, 16}, IntervalCase{30, 33}, IntervalCase{1000, 1},
                                           IntervalCase{0, 0}, IntervalCase{-1, 0}, IntervalCase{3000, 0}),
                         [](const ::testing::TestParamInfo<IntervalCase>& info) {
                             const int fps = info.param.fps;
                             return (fps < 0 ? "minus" + std::to_string(-fps) : std::to_string(fps)) + "fps";
                         });

TEST(HGE_ImplState, VolumesShareOneMasterGainAndTheLastOneWins)
{
    EngineRef hge;
    const bool ownBackEnd = Audio_Init(nullptr) == 0;  // else the shared engine's
    hge->System_SetStateInt(HGE_FXVOLUME, 50);
    EXPECT_FLOAT_EQ(Audio_GetMasterVolume(), 0.5f);
    hge->System_SetStateInt(HGE_MUSVOLUME, 80);
    EXPECT_FLOAT_EQ(Audio_GetMasterVolume(), 0.8f);
    EXPECT_EQ(hge->System_GetStateInt(HGE_FXVOLUME), 50);
    EXPECT_EQ(hge->System_GetStateInt(HGE_MUSVOLUME), 80);

    // The back end reads percents unsigned: a negative one must not become
    // an enormous gain. The state keeps what was set.
    hge->System_SetStateInt(HGE_STREAMVOLUME, -20);
    EXPECT_FLOAT_EQ(Audio_GetMasterVolume(), 0.0f);
    EXPECT_EQ(hge->System_GetStateInt(HGE_STREAMVOLUME), -20);
    hge->System_SetStateInt(HGE_STREAMVOLUME, 250);
    EXPECT_FLOAT_EQ(Audio_GetMasterVolume(), 1.0f);
    if (ownBackEnd)
        Audio_Shutdown();

    for (int s : {HGE_FXVOLUME, HGE_MUSVOLUME, HGE_STREAMVOLUME})
        hge->System_SetStateInt(s, 100);
}

TEST(HGE_ImplState, KeepsSettableIntsAndIgnoresTheRest)
{
    EngineRef hge;
    hge->System_SetStateInt(HGE_SPARE_WIDTH, 1234);
    hge->System_SetStateInt(HGE_SPARE_HEIGHT, 567);
    EXPECT_EQ(hge->System_GetStateInt(HGE_SPARE_WIDTH), 0);
    EXPECT_EQ(hge->System_GetStateInt(HGE_SPARE_HEIGHT), 0);

    const int power = hge->System_GetStateInt(HGE_POWERSTATUS);
    hge->System_SetStateInt(HGE_POWERSTATUS, 55);
    EXPECT_EQ(hge->System_GetStateInt(HGE_POWERSTATUS), power);

    const int bpp = hge->System_GetStateInt(HGE_SCREENBPP);
    hge->System_SetStateInt(HGE_SCREENBPP, 16);
    EXPECT_EQ(hge->System_GetStateInt(HGE_SCREENBPP), 16);
    hge->System_SetStateInt(HGE_SCREENBPP, bpp);

    const int cursor = hge->System_GetStateInt(HGE_CURSOR);
    hge->System_SetStateInt(HGE_CURSOR, 32515);
    EXPECT_EQ(hge->System_GetStateInt(HGE_CURSOR), 32515);
    hge->System_SetStateInt(HGE_CURSOR, cursor);
}

TEST(HGE_ImplState, BoolStatesFollowTheirRules)
{
    EngineRef hge;
    if (hge->System_GetStateHwnd(HGE_HWND))
        GTEST_SKIP() << "needs an engine without a window";

    // Not settable, and the second render flag never changes.
    hge->System_SetStateBool(HGE_NOSOUND_DEVICE, true);
    EXPECT_FALSE(hge->System_GetStateBool(HGE_NOSOUND_DEVICE));
    hge->System_SetStateBool(HGE_RENDER_FLAG3, false);
    EXPECT_TRUE(hge->System_GetStateBool(HGE_RENDER_FLAG3));
    hge->System_SetStateBool(HGE_RENDER_FLAG2, true);
    EXPECT_TRUE(hge->System_GetStateBool(HGE_RENDER_FLAG2));
    hge->System_SetStateBool(HGE_RENDER_FLAG2, false);

    // Windowed goes through the render system, which exists from the start.
    hge->System_SetStateBool(HGE_WINDOWED, true);
    EXPECT_TRUE(hge->System_GetStateBool(HGE_WINDOWED));
    // A child window follows its host: the mode is then left alone.
    auto* host = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000));
    hge->System_SetStateHwnd(HGE_HWNDPARENT, host);
    EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWNDPARENT), host);
    hge->System_SetStateBool(HGE_WINDOWED, false);
    EXPECT_TRUE(hge->System_GetStateBool(HGE_WINDOWED));
    hge->System_SetStateHwnd(HGE_HWNDPARENT, nullptr);
    hge->System_SetStateBool(HGE_WINDOWED, false);
    EXPECT_FALSE(hge->System_GetStateBool(HGE_WINDOWED));

    // Without a window, turning sound off and on only moves the flag.
    hge->System_SetStateBool(HGE_USESOUND, false);
    EXPECT_FALSE(hge->System_GetStateBool(HGE_USESOUND));
    hge->System_SetStateBool(HGE_USESOUND, true);
    EXPECT_TRUE(hge->System_GetStateBool(HGE_USESOUND));
    EXPECT_EQ(Audio_Init(nullptr), 0) << "the back end must not have been started";
    Audio_Shutdown();

    hge->System_SetStateHwnd(HGE_HWND, host);  // the main window is not settable
    EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWND), nullptr);
}

TEST(HGE_ImplState, TitleKeepsAtMost255CharactersWithoutSplittingOne)
{
    EngineRef hge;
    const std::string before = hge->System_GetStateString(HGE_TITLE);

    const std::string longTitle(300, 'a');
    hge->System_SetStateString(HGE_TITLE, longTitle.c_str());
    EXPECT_EQ(std::string(hge->System_GetStateString(HGE_TITLE)), std::string(255, 'a'));

    // 254 ASCII characters and a two-byte one: the last one does not fit.
    const std::string utf8 = std::string(254, 'b') + "\xC3\xA9" + "tail";
    hge->System_SetStateString(HGE_TITLE, utf8.c_str());
    EXPECT_EQ(std::string(hge->System_GetStateString(HGE_TITLE)), std::string(254, 'b'));

    hge->System_SetStateString(HGE_TITLE, "Game");
    EXPECT_STREQ(hge->System_GetStateString(HGE_TITLE), "Game");

    // The wide title has no getter and does not touch the narrow one.
    hge->System_SetStateStringW(HGE_TITLE, L"Wide");
    EXPECT_STREQ(hge->System_GetStateString(HGE_TITLE), "Game");

    hge->System_SetStateString(HGE_TITLE, before.c_str());
}

TEST(HGE_ImplState, IconKeepsTheCallersPointerAndPathsAreMadeFull)
{
    EngineRef hge;
    static const char icon[] = "game.png";
    hge->System_SetStateString(HGE_ICON, icon);
    EXPECT_EQ(hge->System_GetStateString(HGE_ICON), icon);
    hge->System_SetStateString(HGE_ICON, nullptr);

    const std::string folder = hge->Resource_MakePath(nullptr);
    hge->System_SetStateString(HGE_INIFILE, "settings/game.ini");
    ASSERT_NE(hge->System_GetStateString(HGE_INIFILE), nullptr);
    EXPECT_EQ(std::string(hge->System_GetStateString(HGE_INIFILE)), folder + "settings\\game.ini");
    hge->System_SetStateString(HGE_INIFILE, nullptr);
    EXPECT_EQ(hge->System_GetStateString(HGE_INIFILE), nullptr);

    EXPECT_EQ(hge->System_GetStateString(99), nullptr);
}

// --------------------------------------------------------------- paths --

struct PathCase {
    const char* name;
    bool relative;         // expected = program folder + expected text
    const char* expected;  // the rest, with backslashes
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << '"' << c.name << '"';
}

class HGE_ImplMakePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(HGE_ImplMakePath, FollowsTheNamingRules)
{
    const PathCase c = GetParam();
    EngineRef hge;
    const std::string folder = hge->Resource_MakePath(nullptr);
    const std::string expected = c.relative ? folder + c.expected : std::string(c.expected);
    EXPECT_EQ(std::string(hge->Resource_MakePath(c.name)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HGE_ImplMakePath,
    ::testing::Values(PathCase{"C:\\Games\\x.dat", false, "C:\\Games\\x.dat"},
                      PathCase{"d:/mixed\\slashes/x.dat", false, "d:\\mixed\\slashes\\x.dat"},
                      PathCase{"\\rooted\\x.dat", false, "\\rooted\\x.dat"},
                      PathCase{"/tmp/x.dat", false, "\\tmp\\x.dat"},
                      PathCase{"Data/Scripts/a.res", true, "Data\\Scripts\\a.res"},
                      PathCase{"Log.txt", true, "Log.txt"},
                      PathCase{"", true, ""}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return "case" + std::to_string(info.index); });

TEST(HGE_ImplPaths, ProgramFolderIsTheProgramsOwnWithAFinalBackslash)
{
    EngineRef hge;
    const std::string folder = hge->Resource_MakePath(nullptr);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_EQ(folder.find('/'), std::string::npos);
    EXPECT_EQ(platform::ResolvePath(folder), platform::GetProgramFolder());
}

// ----------------------------------------------------------- searching --

class HGE_ImplEnum : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = test::ScratchDir();
        for (const char* f : {"b.txt", "A.txt", "c.dat"})
            WriteAll(dir + "/" + f, "x");
        fs::create_directory(dir + "/Dir1");
        fs::create_directory(dir + "/dir2");
        fs::create_directory(dir + "/dir3.txt");
    }
    std::string Pattern(const char* p) const { return EnginePath(dir + "/" + p); }

    EngineRef hge;
    std::string dir;
};

TEST_F(HGE_ImplEnum, FilesPassOverFoldersAndEndWithNull)
{
    std::vector<std::string> names;
    for (const char* n = hge->Resource_EnumFiles(Pattern("*.txt").c_str()); n; n = hge->Resource_EnumFiles())
        names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "b.txt"}));
    EXPECT_EQ(hge->Resource_EnumFiles(), nullptr) << "an exhausted search stays closed";
    EXPECT_EQ(hge->Resource_EnumFiles(Pattern("none*").c_str()), nullptr);
}

TEST_F(HGE_ImplEnum, FoldersPassOverFiles)
{
    std::vector<std::string> names;
    for (const char* n = hge->Resource_EnumFolders(Pattern("*").c_str()); n; n = hge->Resource_EnumFolders())
        names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"Dir1", "dir2", "dir3.txt"}));
}

TEST_F(HGE_ImplEnum, StartingEitherSearchEndsTheOther)
{
    ASSERT_STREQ(hge->Resource_EnumFiles(Pattern("*.txt").c_str()), "A.txt");
    // A folder search over everything replaces the file search...
    ASSERT_STREQ(hge->Resource_EnumFolders(Pattern("*").c_str()), "Dir1");
    // ...so the next file comes from the folder search's listing, after Dir1.
    EXPECT_EQ(hge->Resource_EnumFiles(), nullptr);
    EXPECT_EQ(hge->Resource_EnumFolders(), nullptr);
}

// ----------------------------------------------------------- resources --

struct LoadLog {
    std::map<std::string, int> loads;
    int frees = 0;
};
LoadLog g_loadLog;

void* LoadFromDisk(const char* path, uint32_t* size)
{
    ++g_loadLog.loads[path];
    return test::ReadDiskFile(path, size);
}

void FreeBlock(void* block)
{
    ++g_loadLog.frees;
    std::free(block);
}

TEST(HGE_ImplResources, LoadAndFreeGoThroughTheInstalledFunctions)
{
    EngineRef hge;
    g_loadLog = {};
    uint32_t size = 77;
    EXPECT_EQ(hge->Resource_Load("anything", &size), nullptr) << "no loader installed";

    const std::string file = test::ScratchDir() + "/data.bin";
    WriteAll(file, "hello");
    hge->System_SetStateFuncLoad(HGE_LOADFUNC, LoadFromDisk);
    void* block = hge->Resource_Load(file.c_str(), &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(size, 5u);
    EXPECT_STREQ(static_cast<const char*>(block), "hello");

    // Without a free function the block goes back to the C heap.
    hge->Resource_Free(block);
    EXPECT_EQ(g_loadLog.frees, 0);

    hge->System_SetStateFuncFree(HGE_FREEFUNC, FreeBlock);
    hge->Resource_Free(hge->Resource_Load(file.c_str(), &size));
    EXPECT_EQ(g_loadLog.frees, 1);

    EXPECT_FALSE(hge->Resource_AttachPack(file.c_str(), nullptr));
    hge->Resource_RemovePack(file.c_str());
    hge->Resource_RemoveAllPacks();

    hge->System_SetStateFuncLoad(HGE_LOADFUNC, nullptr);
    hge->System_SetStateFuncFree(HGE_FREEFUNC, nullptr);
}

TEST(HGE_ImplResources, ScriptsAreSharedByNameAndCounted)
{
    const bool existedBefore = HGE_Impl::Instance() != nullptr;
    g_loadLog = {};
    const std::string dir = test::ScratchDir();
    const std::string script = dir + "/game.res";
    WriteAll(script, "Texture t { filename = a.png }\n");

    HGE* hge = HGE::Create(HGE_VERSION);
    hge->System_SetStateFuncLoad(HGE_LOADFUNC, LoadFromDisk);
    hge->System_SetStateFuncFree(HGE_FREEFUNC, FreeBlock);

    EXPECT_EQ(hge->Resource_LoadScript(""), nullptr);
    EXPECT_EQ(hge->Resource_LoadScript(nullptr), nullptr);

    hgeResourceManager* first = hge->Resource_LoadScript(script.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetUseCount(), 1);
    EXPECT_EQ(g_loadLog.loads[script], 1) << "the manager reads its script";
    EXPECT_EQ(g_loadLog.frees, 1) << "and gives the block back";

    hgeResourceManager* second = hge->Resource_LoadScript(script.c_str());
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->GetUseCount(), 2);
    EXPECT_EQ(g_loadLog.loads[script], 1) << "a shared script is not read again";

    // Names compare byte for byte.
    std::string upper = dir + "/GAME.res";
    hgeResourceManager* other = hge->Resource_LoadScript(upper.c_str());
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);

    hge->Resource_ReleaseScript(&second);
    EXPECT_EQ(second, nullptr) << "the caller's variable is cleared";
    EXPECT_EQ(first->GetUseCount(), 1) << "the other holder keeps it";

    hge->Resource_ReleaseScript(nullptr);
    hgeResourceManager* none = nullptr;
    hge->Resource_ReleaseScript(&none);

    // Each manager holds its own engine reference: the engine outlives the
    // test's reference while a script is loaded.
    hge->Release();
    ASSERT_NE(HGE_Impl::Instance(), nullptr);
    hge = HGE::Create(HGE_VERSION);

    hge->Resource_ReleaseScript(&first);
    hge->Resource_ReleaseScript(&other);
    EXPECT_EQ(first, nullptr);

    // Released for good: loading it again reads the script again.
    hgeResourceManager* again = hge->Resource_LoadScript(script.c_str());
    EXPECT_EQ(g_loadLog.loads[script], 2);
    hge->Resource_ReleaseScript(&again);

    hge->System_SetStateFuncLoad(HGE_LOADFUNC, nullptr);
    hge->System_SetStateFuncFree(HGE_FREEFUNC, nullptr);
    hge->Release();
    if (!existedBefore) {
        EXPECT_EQ(HGE_Impl::Instance(), nullptr) << "every reference was given back";
    }
}

// ----------------------------------------------------------------- log --

TEST(HGE_ImplLog, WritesNothingUntilAPathIsSetAndStartsEmpty)
{
    EngineRef hge;
    const std::string before = hge->System_GetStateString(HGE_LOGFILE) ? hge->System_GetStateString(HGE_LOGFILE) : "";
    hge->System_SetStateString(HGE_LOGFILE, nullptr);

    const std::string dir = test::ScratchDir();
    const std::string log = dir + "/Log.txt";
    hge->System_Log("before %d", 1);
    EXPECT_FALSE(fs::exists(log));
    EXPECT_TRUE(fs::is_empty(dir)) << "nothing is written anywhere without a log path";

    WriteAll(log, "old run\n");
    hge->System_SetStateString(HGE_LOGFILE, EnginePath(log).c_str());
    ASSERT_NE(hge->System_GetStateString(HGE_LOGFILE), nullptr);
    EXPECT_EQ(ReadStateFile(log), "") << "setting the path empties the file";

    hge->System_Log("line %d of %s", 1, "two");
    hge->System_Log("ends in a newline\n");
    hge->System_Log("%s", "last");
    EXPECT_EQ(ReadStateFile(log), "line 1 of two\nends in a newline\n\nlast\n");

    // A log that cannot be made leaves logging off.
    hge->System_SetStateString(HGE_LOGFILE, EnginePath(dir + "/missing/folder/Log.txt").c_str());
    EXPECT_EQ(hge->System_GetStateString(HGE_LOGFILE), nullptr);

    if (!before.empty()) {
        hge->System_SetStateString(HGE_LOGFILE, before.c_str());
    }
}

TEST(HGE_ImplLog, LongLinesAreWrittenWhole)
{
    EngineRef hge;
    if (hge->System_GetStateString(HGE_LOGFILE))
        GTEST_SKIP() << "the shared engine's log is in use";
    const std::string log = test::ScratchDir() + "/Log.txt";
    hge->System_SetStateString(HGE_LOGFILE, log.c_str());
    const std::string big(5000, 'z');
    hge->System_Log("%s", big.c_str());
    EXPECT_EQ(ReadStateFile(log), big + "\n");
    hge->System_SetStateString(HGE_LOGFILE, nullptr);
}

// ---------------------------------------------------------- small ones --

TEST(HGE_ImplIni, AnswersTheDefaults)
{
    EngineRef hge;
    hge->Ini_SetInt("Section", "Name", 3);
    EXPECT_EQ(hge->Ini_GetInt("Section", "Name", 7), 7);
    hge->Ini_SetFloat("Section", "F", 1.0f);
    EXPECT_FLOAT_EQ(hge->Ini_GetFloat("Section", "F", 2.5f), 2.5f);
    hge->Ini_SetString("Section", "S", "set");
    const char def[] = "default text";
    const char* s = hge->Ini_GetString("Section", "S", def);
    EXPECT_STREQ(s, def);
    EXPECT_NE(s, def) << "a copy in the engine's buffer";
    EXPECT_STREQ(hge->Ini_GetString("Section", "S", nullptr), "");
}

TEST(HGE_ImplSystem, LaunchOpensOnlyWebAddresses)
{
    EngineRef hge;
    EXPECT_FALSE(hge->System_Launch(nullptr));
    EXPECT_FALSE(hge->System_Launch("file:///etc/passwd"));
    EXPECT_FALSE(hge->System_Launch("; rm -rf ~"));
}

}  // namespace
