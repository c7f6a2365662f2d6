// The user data folder, the profile manager (start-up, lookup, selection,
// creation, renaming, erasing, the cheat profile) and the folder walker,
// on real files in a scratch user data folder.
#include <gtest/gtest.h>

#include <memory>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/RunServices.h"
#include "engine/core/CommandLine.h"
#include "app/SceneSwitcher.h"
#include "game/CGameControlCenter.h"
#include "xml/GameParams.h"
#include "gamedata/LocationSaveFile.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/StoredFile.h"
#include "gamedata/ProfileFolderKit.h"
#include "engine/core/StringUtils.h"
#include "platform/Platform.h"
#include "support/DiskFile.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

using test::FoldersIn;
using test::NamesIn;
using test::ReadWholeFile;
using test::WriteWholeFile;

std::string OptionsBytes(const std::string& name)
{
    std::string bytes(4, '\0');
    const uint32_t length = static_cast<uint32_t>(name.size());
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    }
    return bytes + name;
}

class GamePathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = test::ScratchDir(false);
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        g_gameParams = TGameParams();
        ResetAppFlags();
        ResetGamePathCache();
    }
    void TearDown() override
    {
        g_gameParams = TGameParams();
        ResetAppFlags();
        ResetGamePathCache();
    }
    std::string m_root;
};

TEST_F(GamePathTest, PublisherCompanyAndGameFoldersAreCreated)
{
    g_gameParams.publisher = "Pub";
    g_gameParams.company = "Co";
    g_gameParams.game_tech_name = L"Game";
    const std::string path = GetGamePath();
    EXPECT_EQ(path, m_root + "/Pub/Co/Game");
    EXPECT_TRUE(platform::FolderExists(path));

    // Computed once: later changes of the parameters do not move it.
    g_gameParams.company = "Other";
    EXPECT_EQ(GetGamePath(), path);
}

TEST_F(GamePathTest, EmptyPartsAreLeftOut)
{
    g_gameParams.company = "Co";
    EXPECT_EQ(GetGamePath(), m_root + "/Co");
}

// No game parameters read: the folder takes the program's name, so the lock
// and "Profiles" never land in the data home itself.
TEST_F(GamePathTest, WithoutAnyNamedFolderTheProgramNameStandsIn)
{
    const std::string program = fs::read_symlink("/proc/self/exe").filename().string();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(GetGamePath(), m_root + "/" + program);
    ProfileManager::LoadAll();
    EXPECT_EQ(NamesIn(m_root), std::set<std::string>{program});
    EXPECT_TRUE(platform::FolderExists(m_root + "/" + program + "/Profiles"));
    ProfileManager::Reset();
}

TEST_F(GamePathTest, LoadAllMakesTheProfilesFolder)
{
    g_gameParams.game_tech_name = L"Game";
    ProfileManager::LoadAll();
    EXPECT_TRUE(platform::FolderExists(m_root + "/Game/Profiles"));
}

TEST_F(GamePathTest, AdvancedLogNamesTheFolderButNoLoginOrSystemFolder)
{
    const std::string work = test::ScratchDir(true);
    g_appFlags.advancedLog = true;
    g_gameParams.game_tech_name = L"Game";
    const std::string path = GetGamePath();
    GetGamePath();  // cached: logs nothing more

    std::istringstream log(ReadWholeFile(work + "/debug_adv.log"));
    const std::regex shape(R"(^\d{1,2}:\d{1,2}:\d{1,2}\.\d{1,3} : , (.*) $)");
    std::vector<std::string> messages;
    for (std::string line; std::getline(log, line);) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
        messages.push_back(match[1]);
    }
    const std::vector<std::string> expected = {"Start GetGamePath Func", "Path Profile: " + path, "Profile Name: Game",
                                               "End GetGamePath Func"};
    EXPECT_EQ(messages, expected);
}

// The usual user data folder lies in the home folder, whose name is the
// login: the log writes it as "~".
TEST_F(GamePathTest, AdvancedLogWritesTheHomeFolderAsTilde)
{
    const std::string work = test::ScratchDir(true);
    const std::string home = test::ScratchDir(false) + "/alice";
    const char* savedHome = std::getenv("HOME");
    const std::string previousHome = savedHome ? savedHome : "";
    struct Case {
        std::string homeValue;  // $HOME as set
        std::string dataHome;   // $XDG_DATA_HOME
        std::string shown;      // the folder as the log shows it
    };
    const Case cases[] = {
        {home, home + "/.local/share", "~/.local/share/Game"},
        {home + "/", home + "/data", "~/data/Game"},
        // Only whole folder names: "alicexyz" is not below "alice".
        {home, home + "xyz/share", home + "xyz/share/Game"},
    };
    for (const Case& c : cases) {
        fs::remove(work + "/debug_adv.log");
        setenv("HOME", c.homeValue.c_str(), 1);
        setenv("XDG_DATA_HOME", c.dataHome.c_str(), 1);
        ResetGamePathCache();
        g_appFlags.advancedLog = true;
        g_gameParams.game_tech_name = L"Game";
        GetGamePath();
        const std::string log = test::ReadBytes(work + "/debug_adv.log");
        EXPECT_NE(log.find(" : , Path Profile: " + c.shown + " \n"), std::string::npos) << log;
        if (c.shown[0] == '~') {
            EXPECT_EQ(log.find("alice"), std::string::npos) << log;
        }
    }
    setenv("HOME", previousHome.c_str(), 1);
}

// ---------------------------------------------------------------- names --

struct NameCase {
    std::wstring name;
    bool valid;
};

TEST(ProfileNames, ValidNamesTable)
{
    const NameCase cases[] = {
        {L"Bob", true},
        {L"Ann.extra", true},
        {L"Jos\u00e9 \u5c0f\u660e", true},
        {std::wstring(L"emoji ") + wchar_t(0xD83D) + wchar_t(0xDE00), true},
        {std::wstring(64, L'x'), true},
        {L"", false},
        {std::wstring(65, L'x'), false},
        {L".", false},
        {L"..", false},
        {L"a/b", false},
        {L"a\\b", false},
        {L"c:", false},
        {L"tab\there", false},
        {std::wstring(L"nul") + wchar_t(0) + L"x", false},
        {std::wstring(L"del") + wchar_t(0x7F), false},
        {L"Bob.", false},
        {L"Bob ", false},
        {std::wstring(L"half") + wchar_t(0xD83D), false},
        {std::wstring(L"low") + wchar_t(0xDE00) + L"x", false},
        {L"options.cfg", false},
        {L"Thumbs.db", false},
        {L".SVN", false},
        {L"Bob.corrupt", false},
        {L"Bob.Corrupt7", false},
        {L"Bob.corrupted", true},
        {L"Bob.renaming", false},
        {L"Bob.ReNaming", false},
        {L"rename.journal", false},
        {L"Bob.renamings", true},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(IsValidProfileName(c.name), c.valid) << WideToUtf8(c.name);
        EXPECT_EQ(GetProfileFolder(c.name).empty(), !c.valid) << WideToUtf8(c.name);
    }
}

TEST(ProfileNames, ExtensionsAndCompanionNames)
{
    EXPECT_TRUE(IsExtraProfileName(L"Ann.extra"));
    EXPECT_FALSE(IsExtraProfileName(L"Ann.Extra"));
    EXPECT_FALSE(IsExtraProfileName(L"extra"));
    EXPECT_EQ(StripLastExtension(L"Ann.extra"), L"Ann");
    EXPECT_EQ(StripLastExtension(L"a.b.c"), L"a.b");
    EXPECT_EQ(StripLastExtension(L"Ann"), L"");
}

// ------------------------------------------------------------- manager --

class ProfileManagerTest : public test::ProfileFolderFixture {};

TEST_F(ProfileManagerTest, FirstProfileIsFirstInUtf16Order)
{
    Make(L"anna");
    Make(L"Bob");
    fs::remove(m_profiles + "/options.cfg");
    Restart();
    // Upper-case B sorts below lower-case a.
    ASSERT_NE(ProfileManager::GetCurrentProfile(), nullptr);
    EXPECT_EQ(ProfileManager::currentName, L"Bob");
    EXPECT_EQ(ProfileManager::LoadOptions(), L"Bob");
    EXPECT_TRUE(ProfileManager::firstRun);
    EXPECT_FALSE(ProfileManager::defaultProfileOnFirstRun);
    EXPECT_FALSE(ProfileManager::defaultProfileAfterLoss);
    EXPECT_EQ(ProfileManager::CountMainProfiles(), 2);
}

TEST_F(ProfileManagerTest, OptionsFileChoosesTheCurrentProfileAtStart)
{
    Make(L"anna");
    Make(L"Bob");
    WriteWholeFile(m_profiles + "/options.cfg", OptionsBytes("anna"));
    Restart();
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->name, L"anna");
    EXPECT_FALSE(ProfileManager::firstRun);

    // A name that is no longer there: the first profile, written back.
    WriteWholeFile(m_profiles + "/options.cfg", OptionsBytes("Gone"));
    Restart();
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->name, L"Bob");
    EXPECT_EQ(ReadWholeFile(m_profiles + "/options.cfg"), OptionsBytes("Bob"));
}

TEST_F(ProfileManagerTest, FindIgnoresLetterCaseSelectDoesNot)
{
    Add(L"Alice");
    Add(L"Bob");
    EXPECT_EQ(ProfileManager::FindProfile(L"BOB"), &ProfileManager::profiles[L"Bob"]);
    EXPECT_EQ(ProfileManager::FindProfile(L"bob"), &ProfileManager::profiles[L"Bob"]);
    EXPECT_EQ(ProfileManager::FindProfile(L"Carl"), nullptr);

    ProfileManager::SelectProfile(L"Bob");
    EXPECT_EQ(ProfileManager::currentName, L"Bob");
    ProfileManager::SelectProfile(L"BOB");
    EXPECT_TRUE(ProfileManager::currentName.empty());
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->name, L"Alice");

    // Validation keeps a name that FindProfile knows, in any case.
    ProfileManager::currentName = L"bob";
    ProfileManager::ValidateCurrentName();
    EXPECT_EQ(ProfileManager::currentName, L"bob");
    ProfileManager::currentName = L"Carl";
    ProfileManager::ValidateCurrentName();
    EXPECT_TRUE(ProfileManager::currentName.empty());
}

TEST_F(ProfileManagerTest, SelectingDuringASceneStoresTheSceneKind)
{
    Make(L"Bob");
    ProfileManager::SelectProfile(L"Bob");
    EXPECT_EQ(ProfileManager::profiles[L"Bob"].main.m_mapProfileValues.count("current_scene"), 0u);

    SceneSwitcher::SwitchTo(3, true);
    ProfileManager::SelectProfile(L"Bob");
    SceneSwitcher::ReleaseCurrentScene();
    EXPECT_EQ(ProfileManager::profiles[L"Bob"].main.m_mapProfileValues["current_scene"], "3");
    EXPECT_TRUE(ProfileManager::ShouldResumeGameScene());
    // ... and saved it with the game state.
    Restart();
    EXPECT_TRUE(ProfileManager::ShouldResumeGameScene());
}

// A save that exists but cannot be opened at start-up (no permission, no
// free file handle): the profile plays on from a fresh start, the failure
// is reported, and the player's save is never written over in this run.
TEST_F(ProfileManagerTest, SaveThatCannotBeOpenedIsReportedAndNeverWrittenOver)
{
    Make(L"Bob");
    ProfileManager::profiles[L"Bob"].main.m_mapProfileValues["gold"] = "42";
    ASSERT_TRUE(ProfileManager::profiles[L"Bob"].SaveOrLoadGameState(false));
    const std::string save = Folder("Bob") + "/Bob.save";
    const std::string saved = test::ReadBytes(save);
    ASSERT_FALSE(saved.empty());

    SetStoredFileFaultHook([save](StoredFileStep step, const std::string& path) {
        return step == StoredFileStep::Open && path == save;
    });
    Restart();
    SetStoredFileFaultHook({});  // the trouble passes

    ASSERT_TRUE(Has(L"Bob"));
    EXPECT_EQ(ProfileManager::profiles[L"Bob"].main.m_mapProfileValues.count("gold"), 0u);
    EXPECT_EQ(ProfileManager::failedLoads, (std::map<std::wstring, int>{{L"Bob.save", 1}}));
    EXPECT_EQ(FoldersIn(m_profiles), std::set<std::string>{"Bob"}) << "nothing moved aside";

    Profile& bob = ProfileManager::profiles[L"Bob"];
    bob.main.m_mapProfileValues["gold"] = "1";
    EXPECT_FALSE(bob.SaveOrLoadGameState(false));
    bob.SaveGameState();
    EXPECT_EQ(test::ReadBytes(save), saved);

    // The next run finds the player's progress.
    ClearKeptStoredFiles();
    Restart();
    ASSERT_TRUE(Has(L"Bob"));
    EXPECT_EQ(ProfileManager::profiles[L"Bob"].main.m_mapProfileValues["gold"], "42");
    EXPECT_TRUE(ProfileManager::failedLoads.empty());
}

TEST_F(ProfileManagerTest, DefaultNamesCountUpFromTwo)
{
    Make(L"Player");
    Make(L"Player2");
    ProfileManager::CreateDefaultNamedProfile();
    EXPECT_EQ(ProfileManager::currentName, L"Player3");
    EXPECT_TRUE(Has(L"Player3"));
    EXPECT_TRUE(fs::exists(Prf("Player3")));
    EXPECT_EQ(ProfileManager::LoadOptions(), L"Player3");
}

TEST_F(ProfileManagerTest, PairsAndCompanions)
{
    Add(L"Ann");
    Add(L"Ann.extra");
    Add(L"Bob");
    const std::wstring ann = L"Ann", annExtra = L"Ann.extra", bob = L"Bob";
    EXPECT_EQ(ProfileManager::GetPairedProfile(&annExtra), &ProfileManager::profiles[L"Ann"]);
    EXPECT_EQ(ProfileManager::GetPairedProfile(&ann), &ProfileManager::profiles[L"Ann.extra"]);
    EXPECT_EQ(ProfileManager::GetPairedProfile(&bob), nullptr);
    EXPECT_EQ(ProfileManager::GetPairedProfile(nullptr), nullptr);
    EXPECT_EQ(ProfileManager::CountMainProfiles(), 2);

    ProfileManager::currentName = L"Ann";
    EXPECT_EQ(ProfileManager::GetCurrentExtraProfile(), &ProfileManager::profiles[L"Ann.extra"]);
    ProfileManager::currentName = L"Ann.extra";
    EXPECT_EQ(ProfileManager::GetCurrentExtraProfile(), &ProfileManager::profiles[L"Ann.extra"]);
    ProfileManager::currentName = L"Bob";
    EXPECT_EQ(ProfileManager::GetCurrentExtraProfile(), nullptr);
    ProfileManager::Reset();
    EXPECT_EQ(ProfileManager::GetCurrentExtraProfile(), nullptr);
}

struct CheatCase {
    const wchar_t* name;
    bool cheaterEnabled;
    bool forced;
    bool before;
    bool after;
};

TEST_F(ProfileManagerTest, CheatProfileSwitchesTheCheatMode)
{
    const CheatCase cases[] = {
        {L"plumvortex", true, false, false, true},
        {L"PlumVortex", true, false, false, true},
        {L"plumvortex", false, false, false, false},
        {L"plumvortex2", true, false, false, false},
        {L"Bob", true, false, true, false},        // selecting another profile switches it off
        {L"Bob", true, true, true, true},          // forced on by the command line
        {L"plumvortex", true, true, false, false}, // forced: the name changes nothing
        {L"plumvortex.extra", true, false, false, false},
        {L"plumvortex.extra", true, false, true, true},  // companions are not checked
    };
    for (const CheatCase& c : cases) {
        Add(c.name);
        g_gameParams.tesk_cheater_enabled = c.cheaterEnabled;
        g_appFlags.debugForced = c.forced;
        g_appFlags.debug = c.before;
        ProfileManager::SelectProfile(c.name);
        EXPECT_EQ(ProfileManager::currentName, c.name);
        EXPECT_EQ(g_appFlags.debug, c.after) << WideToUtf8(c.name) << " forced " << c.forced;
    }
}

TEST_F(ProfileManagerTest, ProfileStringsAndResumeUseTheActiveBlock)
{
    std::string value;
    EXPECT_FALSE(ProfileManager::GetProfileString("k", value));
    EXPECT_FALSE(ProfileManager::SetProfileString("k", "v"));
    EXPECT_FALSE(ProfileManager::ShouldResumeGameScene());

    Profile& profile = Add(L"Bob");
    EXPECT_FALSE(ProfileManager::GetProfileString("k", value));
    EXPECT_TRUE(ProfileManager::SetProfileString("k", "v"));
    EXPECT_TRUE(ProfileManager::GetProfileString("k", value));
    EXPECT_EQ(value, "v");
    EXPECT_EQ(profile.main.m_mapProfileValues["k"], "v");

    g_extraContentPlay = 1;
    EXPECT_FALSE(ProfileManager::GetProfileString("k", value));
    g_extraContentPlay = 0;

    struct Case {
        const char* scene;  // null: no key
        uint8_t finished;
        bool resume;
    };
    const Case cases[] = {
        {"3", 0, true}, {"3abc", 0, true}, {"2", 0, false}, {"", 0, false},
        {"-3", 0, false}, {"3", 1, false}, {nullptr, 0, false},
    };
    for (const Case& c : cases) {
        profile.main.m_mapProfileValues.erase("current_scene");
        if (c.scene) {
            profile.main.m_mapProfileValues["current_scene"] = c.scene;
        }
        profile.main.m_bGameFinished = c.finished;
        EXPECT_EQ(ProfileManager::ShouldResumeGameScene(), c.resume) << (c.scene ? c.scene : "(none)");
    }
}

TEST_F(ProfileManagerTest, CreateWritesTheProfileAndAddsStartingValues)
{
    g_gameParams.default_params = {" level : 2 ", "lonely", "a:b:c"};
    Make(L"Bob");
    const Profile& bob = ProfileManager::profiles[L"Bob"];
    EXPECT_EQ(bob.rankTitle, "Recruit");
    const std::map<std::string, std::string> expected = {{"level", "2"}, {"a", "b"}};
    EXPECT_EQ(bob.main.m_mapProfileValues, expected);

    Profile read;
    ASSERT_TRUE(read.Load(Prf("Bob")));
    EXPECT_EQ(read.name, L"Bob");
    EXPECT_EQ(read.rankTitle, "Recruit");

    // A profile without a save file starts fresh with the same values.
    Restart();
    ASSERT_TRUE(Has(L"Bob"));
    EXPECT_EQ(ProfileManager::profiles[L"Bob"].main.m_mapProfileValues, expected);
    EXPECT_TRUE(ProfileManager::failedLoads.empty());
}

TEST_F(ProfileManagerTest, CreateRefusesNamesThatCannotBeFolders)
{
    Make(L"Bob");
    const std::wstring bad[] = {L"", L"../Escape", L"a/b", L"..", L"x:", L"Trailing.", L"Bob.corrupt", L"bob"};
    for (const std::wstring& name : bad) {
        EXPECT_FALSE(ProfileManager::CreateProfile(&name, "Recruit")) << WideToUtf8(name);
        EXPECT_FALSE(Has(name) && name != L"Bob") << WideToUtf8(name);
    }
    EXPECT_FALSE(ProfileManager::CreateProfile(nullptr, "Recruit"));
    const std::wstring fine = L"Fine";
    EXPECT_FALSE(ProfileManager::CreateProfile(&fine, nullptr));
    EXPECT_EQ(ProfileManager::profiles.size(), 1u);
    EXPECT_EQ(NamesIn(m_profiles), (std::set<std::string>{"Bob"}));
    EXPECT_EQ(NamesIn(m_root + "/Game"), (std::set<std::string>{"Profiles"}));
    // "bob" would have landed in Bob's folder.
    Profile read;
    ASSERT_TRUE(read.Load(Prf("Bob")));
    EXPECT_EQ(read.name, L"Bob");
}

// ------------------------------------------------------------- start-up --

struct StartCase {
    bool optionsFile;
    bool delayNaming;
    bool afterLoss;
    bool onFirstRun;
};

TEST_F(ProfileManagerTest, NoProfileAtStartMakesTheDefaultProfile)
{
    const StartCase cases[] = {
        {true, false, true, false},
        {false, false, false, true},
        {true, true, false, false},
        {false, true, false, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "options " << c.optionsFile << " delay " << c.delayNaming);
        fs::remove_all(m_profiles);
        fs::create_directories(m_profiles);
        if (c.optionsFile) {
            WriteWholeFile(m_profiles + "/options.cfg", OptionsBytes("Ghost"));
        }
        g_gameParams.delay_player_naming = c.delayNaming;
        Restart();
        EXPECT_EQ(ProfileManager::defaultProfileAfterLoss, c.afterLoss);
        EXPECT_EQ(ProfileManager::defaultProfileOnFirstRun, c.onFirstRun);
        Profile* current = ProfileManager::GetCurrentProfile();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->name, L"Player");
        EXPECT_EQ(current->rankTitle, "Recruit");
        EXPECT_EQ(ProfileManager::LoadOptions(), L"Player");
        Profile read;
        ASSERT_TRUE(read.Load(Prf("Player")));
        EXPECT_EQ(read.settings.GetValue("can_rename_profile"), c.delayNaming ? "0" : "");
    }
}

TEST_F(ProfileManagerTest, ScanRegistersTheLastProfileFileOfEachValidFolder)
{
    WriteWholeFile(Folder("Bob") + "/a.prf", "x");
    WriteWholeFile(Folder("Bob") + "/b.prf", "x");
    WriteWholeFile(Folder("Bob") + "/b.prf.tmp", "partial");  // an unfinished write
    WriteWholeFile(Folder("Empty") + "/notes.txt", "x");
    WriteWholeFile(Folder("Old.corrupt") + "/Old.prf", "x");
    WriteWholeFile(Folder("Trailing ") + "/Trailing .prf", "x");
    WriteWholeFile(Folder("Deep") + "/inner/Deep.prf", "x");
    WriteWholeFile(m_profiles + "/loose.prf", "x");
    WriteWholeFile(m_root + "/outside/Linked.prf", "x");
    fs::create_directory_symlink(m_root + "/outside", Folder("Linked"));

    CleanFolder(m_profiles, nullptr, 4);
    const std::map<std::wstring, std::string> expected = {{L"Bob", Folder("Bob") + "/b.prf"}};
    EXPECT_EQ(ProfileManager::prfPaths, expected);
}

TEST_F(ProfileManagerTest, ProfileStoredUnderTheNameInsideItsFile)
{
    Make(L"Bob");
    fs::rename(Folder("Bob"), Folder("Anne"));
    Restart();
    EXPECT_TRUE(Has(L"Bob"));
    EXPECT_FALSE(Has(L"Anne"));
}

// A profile file whose body no longer matches its checksum.
void Corrupt(const std::string& path)
{
    std::string bytes = ReadWholeFile(path);
    ASSERT_GT(bytes.size(), 14u);
    bytes[13] ^= 0x5A;
    WriteWholeFile(path, bytes);
}

TEST_F(ProfileManagerTest, CorruptProfileIsMovedAsideAndNeverOverwritten)
{
    Make(L"Player");
    ProfileManager::SelectProfile(L"Player");  // writes the options file: not a first run
    Corrupt(Prf("Player"));
    const std::string damaged = ReadWholeFile(Prf("Player"));

    Restart();
    EXPECT_EQ(ProfileManager::failedLoads, (std::map<std::wstring, int>{{L"Player.prf", 3}}));
    EXPECT_TRUE(ProfileManager::defaultProfileAfterLoss);
    EXPECT_EQ(ReadWholeFile(Folder("Player.corrupt") + "/Player.prf"), damaged);
    // The new default profile got a folder of its own.
    Profile fresh;
    ASSERT_TRUE(fresh.Load(Prf("Player")));
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->name, L"Player");

    // Again: the first moved-aside folder is kept, the next one is numbered.
    Corrupt(Prf("Player"));
    Restart();
    EXPECT_EQ(ReadWholeFile(Folder("Player.corrupt") + "/Player.prf"), damaged);
    EXPECT_TRUE(fs::exists(Folder("Player.corrupt2") + "/Player.prf"));
    EXPECT_TRUE(fs::exists(Prf("Player")));
}

TEST_F(ProfileManagerTest, ACorruptProfileThatCannotBeMovedIsNotOverwrittenEither)
{
    Make(L"Player");
    ProfileManager::SelectProfile(L"Player");
    Corrupt(Prf("Player"));
    const std::string damaged = ReadWholeFile(Prf("Player"));

    // Moving the folder aside fails (say, it is in use).
    SetStoredFileFaultHook([](StoredFileStep step, const std::string& path) {
        return step == StoredFileStep::Replace && path.find(".corrupt") != std::string::npos;
    });
    Restart();
    SetStoredFileFaultHook(nullptr);

    EXPECT_EQ(ReadWholeFile(Prf("Player")), damaged);
    ASSERT_NE(ProfileManager::GetCurrentProfile(), nullptr);
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->name, L"Player2");
    EXPECT_TRUE(fs::exists(Prf("Player2")));
}

TEST_F(ProfileManagerTest, FailedLoadKeepsItsPairOut)
{
    Make(L"Ann");
    Make(L"Ann.extra");
    Make(L"Bob");
    Make(L"Bob.extra");
    Make(L"Carl");
    Corrupt(Prf("Ann"));        // main fails: its companion stays out
    Corrupt(Prf("Bob.extra"));  // companion fails: its main is dropped
    Restart();

    EXPECT_EQ(ProfileManager::failedLoads,
              (std::map<std::wstring, int>{{L"Ann.prf", 3}, {L"Bob.extra.prf", 3}}));
    std::set<std::wstring> loaded;
    for (const auto& [name, profile] : ProfileManager::profiles) {
        loaded.insert(name);
    }
    EXPECT_EQ(loaded, (std::set<std::wstring>{L"Carl"}));
    EXPECT_EQ(FoldersIn(m_profiles),
              (std::set<std::string>{"Ann.corrupt", "Ann.extra", "Bob", "Bob.extra.corrupt", "Carl"}));
    EXPECT_FALSE(ProfileManager::defaultProfileAfterLoss);
}

// ------------------------------------------------------- erase / rename --

TEST_F(ProfileManagerTest, EraseRemovesTheFolderButNotTheCompanion)
{
    Make(L"Ann");
    Make(L"Ann.extra");
    WriteWholeFile(Folder("Ann") + "/screen", "picture");
    ProfileManager::EraseProfile(L"Ann");
    EXPECT_FALSE(Has(L"Ann"));
    EXPECT_TRUE(Has(L"Ann.extra"));
    EXPECT_FALSE(fs::exists(Folder("Ann")));
    EXPECT_TRUE(fs::exists(Prf("Ann.extra")));
    ProfileManager::EraseProfile(L"Nobody");
    EXPECT_EQ(ProfileManager::profiles.size(), 1u);
}

TEST_F(ProfileManagerTest, DeletionNeverFollowsLinks)
{
    WriteWholeFile(m_root + "/outside/keep.txt", "keep");
    WriteWholeFile(m_root + "/outside/sub/deep.txt", "deep");
    Make(L"Ann");
    fs::create_directory_symlink(m_root + "/outside", Folder("Ann") + "/linked folder");
    fs::create_symlink(m_root + "/outside/keep.txt", Folder("Ann") + "/linked file");
    ProfileManager::EraseProfile(L"Ann");
    EXPECT_FALSE(fs::exists(fs::symlink_status(Folder("Ann"))));
    EXPECT_EQ(ReadWholeFile(m_root + "/outside/keep.txt"), "keep");
    EXPECT_EQ(ReadWholeFile(m_root + "/outside/sub/deep.txt"), "deep");

    // A profile folder that is itself a link: the link goes, the target stays.
    fs::create_directory_symlink(m_root + "/outside", Folder("Eve"));
    ProfileManager::DeleteFolder(GetProfileFolder(L"Eve"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Folder("Eve"))));
    EXPECT_EQ(ReadWholeFile(m_root + "/outside/keep.txt"), "keep");
    EXPECT_EQ(ReadWholeFile(m_root + "/outside/sub/deep.txt"), "deep");
}

TEST_F(ProfileManagerTest, CleanFolderKeepsThumbsAndSkipsOverlongPaths)
{
    const std::string folder = m_root + "/clean";
    WriteWholeFile(folder + "/Thumbs.db", "t");
    WriteWholeFile(folder + "/a.txt", "a");
    WriteWholeFile(folder + "/sub/b.txt", "b");
    CleanFolder(folder, nullptr, 2);
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"Thumbs.db"}));

    fs::remove(folder + "/Thumbs.db");
    WriteWholeFile(folder + "/a.txt", "a");
    CleanFolder(folder + "/", nullptr, 2);
    EXPECT_FALSE(fs::exists(folder));

    // The search pattern (path, "/*") must fit 260 units with its zero.
    std::string longFolder = m_root + "/";
    longFolder += std::string(258 - longFolder.size(), 'L');
    WriteWholeFile(longFolder + "/file", "f");
    CleanFolder(longFolder, nullptr, 2);
    EXPECT_TRUE(fs::exists(longFolder + "/file"));
    longFolder.pop_back();
    WriteWholeFile(longFolder + "/file", "f");
    CleanFolder(longFolder, nullptr, 2);
    EXPECT_FALSE(fs::exists(longFolder));

    CleanFolder("", nullptr, 2);  // never the top of the disk
}

// Names on disk match without regard to letter case: the folder and every
// file in it must take the new spelling, or a file written under the new
// name lands on the old one.
TEST_F(ProfileManagerTest, RenameCaseOnlyRenamesTheFolderAndEveryFileInIt)
{
    Make(L"Alice");
    Make(L"Alice.extra");
    Profile& alice = ProfileManager::profiles[L"Alice"];
    alice.main.m_srLocation = "harbour";
    ASSERT_TRUE(alice.SaveOrLoadGameState(false));
    WriteWholeFile(Folder("Alice") + "/screen", "picture");
    WriteWholeFile(Folder("Alice") + "/Alice.actions", "actions");

    ASSERT_TRUE(ProfileManager::RenameProfile(L"Alice", L"ALICE"));
    EXPECT_TRUE(Has(L"ALICE"));
    EXPECT_TRUE(Has(L"ALICE.extra"));
    EXPECT_FALSE(Has(L"Alice"));
    EXPECT_FALSE(Has(L"Alice.extra"));
    // Nothing of the old spelling is left, nor any staging folder or journal.
    EXPECT_EQ(NamesIn(m_profiles), (std::set<std::string>{"ALICE", "ALICE.extra"}));
    EXPECT_EQ(NamesIn(Folder("ALICE")),
              (std::set<std::string>{"ALICE.prf", "ALICE.save", "ALICE.actions", "screen"}));
    EXPECT_EQ(NamesIn(Folder("ALICE.extra")), (std::set<std::string>{"ALICE.extra.prf"}));
    EXPECT_EQ(ReadWholeFile(Folder("ALICE") + "/screen"), "picture");
    EXPECT_EQ(ReadWholeFile(Folder("ALICE") + "/ALICE.actions"), "actions");

    Restart();
    EXPECT_EQ(ProfileManager::profiles.size(), 2u);
    ASSERT_TRUE(Has(L"ALICE"));
    EXPECT_TRUE(Has(L"ALICE.extra"));
    EXPECT_EQ(ProfileManager::profiles[L"ALICE"].main.m_srLocation, "harbour");

    // And back: the old spelling returns whole.
    ASSERT_TRUE(ProfileManager::RenameProfile(L"ALICE", L"Alice"));
    EXPECT_EQ(NamesIn(m_profiles), (std::set<std::string>{"Alice", "Alice.extra", "options.cfg"}));
    EXPECT_EQ(NamesIn(Folder("Alice")),
              (std::set<std::string>{"Alice.prf", "Alice.save", "Alice.actions", "screen"}));
}

TEST_F(ProfileManagerTest, RenameMovesFilesAndTheCompanion)
{
    g_gameParams.tesk_cheater_enabled = true;
    Make(L"Old");
    Make(L"Old.extra");
    WriteWholeFile(Folder("Old") + "/screen", "picture");
    WriteWholeFile(Folder("Old") + "/data.record", "record");
    WriteWholeFile(Folder("Old") + "/Old.actions", "actions");
    ASSERT_TRUE(ProfileManager::RenameProfile(L"Old", L"PlumVortex"));
    EXPECT_TRUE(g_appFlags.debug);

    EXPECT_EQ(FoldersIn(m_profiles), (std::set<std::string>{"PlumVortex", "PlumVortex.extra"}));
    EXPECT_EQ(ReadWholeFile(Folder("PlumVortex") + "/screen"), "picture");
    EXPECT_EQ(ReadWholeFile(Folder("PlumVortex") + "/data.record"), "record");
    EXPECT_EQ(ReadWholeFile(Folder("PlumVortex") + "/PlumVortex.actions"), "actions");
    Restart();
    EXPECT_TRUE(Has(L"PlumVortex"));
    EXPECT_TRUE(Has(L"PlumVortex.extra"));
    EXPECT_EQ(ProfileManager::profiles.size(), 2u);
}

TEST_F(ProfileManagerTest, RenameRefusalsChangeNothing)
{
    Make(L"Ann");
    Make(L"Ann.extra");
    Make(L"Bob");
    WriteWholeFile(Folder("Stray") + "/keep.txt", "someone's");
    struct Case {
        std::wstring from;
        std::wstring to;
    };
    const Case cases[] = {
        {L"Ann", L"Bob"},                     // taken
        {L"Ann", L"bob"},                     // would share Bob's folder
        {L"Nobody", L"Carl"},                 // no such profile
        {L"Ann", L"../Carl"},                 // not a folder name
        {L"Ann", L"Carl."},
        {L"Ann", L"stray"},                   // a folder of that name is there
        {L"Ann", std::wstring(60, L'n')},     // the companion's name would be too long
    };
    const std::set<std::string> before = NamesIn(m_profiles);
    for (const Case& c : cases) {
        EXPECT_FALSE(ProfileManager::RenameProfile(c.from, c.to)) << WideToUtf8(c.to);
        EXPECT_TRUE(Has(L"Ann") && Has(L"Ann.extra") && Has(L"Bob"));
        EXPECT_EQ(ProfileManager::profiles.size(), 3u);
        EXPECT_EQ(NamesIn(m_profiles), before);
    }
    EXPECT_EQ(ReadWholeFile(Folder("Stray") + "/keep.txt"), "someone's");
}

struct RenameFault {
    StoredFileStep step;
    const char* pathPart;
    int occurrence = 1;  // the step fails the n-th time it meets the path
};

TEST_F(ProfileManagerTest, RenameThatFailsKeepsTheOldProfile)
{
    const RenameFault faults[] = {
        {StoredFileStep::Open, "/New.prf"},
        {StoredFileStep::Write, "/New.prf"},
        {StoredFileStep::Replace, "/New.prf"},
        {StoredFileStep::Replace, "/screen"},
        {StoredFileStep::Replace, "/data.record"},
        {StoredFileStep::Open, "/New.actions"},
        {StoredFileStep::Open, "/New.save"},
        {StoredFileStep::Replace, "/New.extra.prf"},
        {StoredFileStep::Open, "/rename.journal"},
        // The journal's "moving", after both new profiles stand complete.
        {StoredFileStep::Replace, "/rename.journal", 2},
    };
    for (const RenameFault& fault : faults) {
        SCOPED_TRACE(fault.pathPart);
        ProfileManager::Reset();
        fs::remove_all(m_profiles);
        Make(L"Old");
        Make(L"Old.extra");
        WriteWholeFile(Folder("Old") + "/screen", "picture");
        WriteWholeFile(Folder("Old") + "/data.record", "record");
        WriteWholeFile(Folder("Old") + "/Old.actions", "actions");
        WriteWholeFile(Folder("Old") + "/Old.save", "save");
        ProfileManager::SelectProfile(L"Old");
        const std::string prf = ReadWholeFile(Prf("Old"));

        int met = 0;
        SetStoredFileFaultHook([&](StoredFileStep step, const std::string& path) {
            return step == fault.step && path.find(fault.pathPart) != std::string::npos &&
                   ++met == fault.occurrence;
        });
        EXPECT_FALSE(ProfileManager::RenameProfile(L"Old", L"New"));
        SetStoredFileFaultHook({});

        EXPECT_TRUE(Has(L"Old"));
        EXPECT_TRUE(Has(L"Old.extra"));
        EXPECT_FALSE(Has(L"New"));
        EXPECT_EQ(ProfileManager::currentName, L"Old");
        EXPECT_EQ(met, fault.occurrence);
        // No new folder, no staging folder, no journal.
        EXPECT_EQ(NamesIn(m_profiles), (std::set<std::string>{"Old", "Old.extra", "options.cfg"}));
        EXPECT_EQ(ReadWholeFile(Prf("Old")), prf);
        EXPECT_EQ(ReadWholeFile(Folder("Old") + "/Old.save"), "save");
        EXPECT_EQ(ReadWholeFile(Folder("Old") + "/data.record"), "record");
        Profile read;
        EXPECT_TRUE(read.Load(Prf("Old")));
        EXPECT_EQ(read.name, L"Old");
    }
}

// Once the new profiles stand complete, a step that fails (the old folder
// cannot be removed) no longer undoes the rename: the player plays on under
// the new name, and the next start finishes the move. What was saved in
// the meantime wins over the copy.
TEST_F(ProfileManagerTest, RenameThatCannotFinishIsFinishedAtTheNextStart)
{
    Make(L"Old");
    Make(L"Old.extra");
    WriteWholeFile(Folder("Old") + "/screen", "picture");
    WriteWholeFile(Folder("Old") + "/Old.actions", "actions");
    SetStoredFileFaultHook([](StoredFileStep step, const std::string& path) {
        return step == StoredFileStep::Remove && path.find("/Old/") != std::string::npos;
    });
    ASSERT_TRUE(ProfileManager::RenameProfile(L"Old", L"New"));
    SetStoredFileFaultHook({});
    EXPECT_TRUE(Has(L"New") && Has(L"New.extra"));
    EXPECT_FALSE(Has(L"Old") || Has(L"Old.extra"));
    EXPECT_TRUE(fs::exists(m_profiles + "/rename.journal"));

    Profile& renamed = ProfileManager::profiles[L"New"];
    renamed.rankTitle = "Captain";
    ASSERT_TRUE(renamed.Save());

    Restart();
    EXPECT_EQ(ProfileManager::profiles.size(), 2u);
    ASSERT_TRUE(Has(L"New"));
    EXPECT_TRUE(Has(L"New.extra"));
    EXPECT_EQ(ProfileManager::profiles[L"New"].rankTitle, "Captain");
    EXPECT_EQ(FoldersIn(m_profiles), (std::set<std::string>{"New", "New.extra"}));
    EXPECT_FALSE(fs::exists(m_profiles + "/rename.journal"));
    EXPECT_EQ(NamesIn(Folder("New")), (std::set<std::string>{"New.prf", "New.actions", "screen"}));
    EXPECT_EQ(ReadWholeFile(Folder("New") + "/screen"), "picture");
}

TEST_F(ProfileManagerTest, RenameCarriesTheGameState)
{
    Make(L"Old");
    Profile& old = ProfileManager::profiles[L"Old"];
    old.main.m_srLocation = "harbour";
    ASSERT_TRUE(old.SaveOrLoadGameState(false));
    old.main.m_srLocation = "changed in memory only";
    ASSERT_TRUE(ProfileManager::RenameProfile(L"Old", L"New"));
    // The state was read from the old save, which went over under the new name.
    EXPECT_EQ(ProfileManager::profiles[L"New"].main.m_srLocation, "harbour");
    EXPECT_FALSE(fs::exists(Folder("Old")));
    Restart();
    ASSERT_TRUE(Has(L"New"));
    EXPECT_EQ(ProfileManager::profiles[L"New"].main.m_srLocation, "harbour");
}

// -------------------------------------------------------- extra content --

TEST_F(ProfileManagerTest, ExtraContentProfileIsRebuiltFromItsRecord)
{
    Make(L"Ann");
    Make(L"Ann.extra");
    Profile* ann = &ProfileManager::profiles[L"Ann"];
    ann->main.m_mapAchievements = {{"first", 1}};
    ann->main.m_vecExtraContent = {"<group/>"};
    ann->settings.music_volume = 17;
    {
        Profile& companion = ProfileManager::profiles[L"Ann.extra"];
        companion.main.m_srLocation = "bonus room";
        companion.main.m_setResourceObjects = {"lamp"};
        companion.main.m_mapResources["kept"].flag = 1;
        companion.main.m_mapResources["kept"].count = 4;
        companion.main.m_mapResources["dropped"].count = 9;
    }

    // Nothing without a record.
    ProfileManager::PrepareExtraContentProfile(ann);
    EXPECT_EQ(ProfileManager::profiles[L"Ann.extra"].main.m_srLocation, "bonus room");

    ProfileProgress record;
    record.m_nGame = 7;
    record.m_srLocation = "record location";
    ASSERT_TRUE(SaveLoadTSaveLocation(Folder("Ann.extra") + "/data.record", record, false));

    ProfileManager::PrepareExtraContentProfile(ann);
    ASSERT_TRUE(Has(L"Ann.extra"));
    const Profile& rebuilt = ProfileManager::profiles[L"Ann.extra"];
    EXPECT_EQ(rebuilt.rankTitle, "Recruit");
    EXPECT_EQ(rebuilt.main.m_nGame, 7);
    EXPECT_EQ(rebuilt.main.m_srLocation, "bonus room");
    EXPECT_EQ(rebuilt.main.m_mapAchievements, ann->main.m_mapAchievements);
    EXPECT_EQ(rebuilt.main.m_vecExtraContent, ann->main.m_vecExtraContent);
    EXPECT_EQ(rebuilt.main.m_setResourceObjects, (std::set<std::string>{"lamp"}));
    EXPECT_EQ(rebuilt.main.m_mapResources.count("kept"), 1u);
    EXPECT_EQ(rebuilt.main.m_mapResources.at("kept").count, 4);
    EXPECT_EQ(rebuilt.main.m_mapResources.count("dropped"), 0u);
    EXPECT_EQ(rebuilt.settings.music_volume, 17);
    // The record is written back and the companion saved.
    EXPECT_TRUE(fs::exists(Folder("Ann.extra") + "/data.record"));
    EXPECT_TRUE(fs::exists(Folder("Ann.extra") + "/Ann.extra.save"));
}

}  // namespace
