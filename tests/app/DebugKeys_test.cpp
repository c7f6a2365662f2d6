// The debug keys and the debug switches of the frame-rate overlay, driven by
// keys injected into the engine and run through whole frames: the game-type
// list, the save slots, and the lock that makes held keys act once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/DebugKeys.h"
#include "app/FpsOverlay.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"

namespace {

constexpr int kDkTestShift = 16;
constexpr int kDkTestAlt = 18;
constexpr int kDkTestF8 = 119;

std::string DkTestRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The run's keys, with the control center and the scene switch recorded
// instead of done.
class RecordingDebugKeys : public DebugKeys {
public:
    int saves = 0;
    std::vector<std::wstring> messages;
    std::vector<int> scenes;

protected:
    bool HasControlCenter() override { return true; }
    void SaveProgress() override { ++saves; }
    void ShowMessage(const std::wstring& text) override { messages.push_back(text); }
    void ReloadFileSystem() override {}
    void SwitchScene(int kind) override { scenes.push_back(kind); }
};

class DebugKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_tree.Engine())
            GTEST_SKIP() << "no engine";
        m_savedFlags = g_appFlags;
        g_appFlags.debug = true;
        g_appHasFocus = true;
        ResetDebugSwitches();
    }
    void TearDown() override
    {
        for (int key : m_held)
            test::InjectKey(key, false);
        RunKeyFrames(static_cast<int>(m_held.size()) + 1);
        g_appFlags = m_savedFlags;
        ResetDebugSwitches();
        test::ClearProfiles();
        // The profile paths cached the user folder of these tests.
        ResetGamePathCache();
    }

    void Press(int key)
    {
        test::InjectKey(key, true);
        m_held.push_back(key);
    }
    void Release(int key)
    {
        test::InjectKey(key, false);
        std::erase(m_held, key);
    }
    // Frames as the frame callback runs them: the debug keys, then the
    // overlay with its lock.
    void RunKeyFrames(int n)
    {
        test::RunFrames(n, [this](int) {
            m_keys.Process();
            UpdateFpsOverlay();
        });
    }

    test::SoundDataTree m_tree;
    AppFlags m_savedFlags;
    RecordingDebugKeys m_keys;
    std::vector<int> m_held;
};

TEST_F(DebugKeysTest, HeldF8TogglesOncePerPress)
{
    Press(kDkTestF8);
    RunKeyFrames(60);  // about a second of frames
    EXPECT_TRUE(g_debugSwitches.f8Toggle);
    Release(kDkTestF8);
    RunKeyFrames(2);
    EXPECT_TRUE(g_debugSwitches.f8Toggle);
    Press(kDkTestF8);
    RunKeyFrames(5);
    EXPECT_FALSE(g_debugSwitches.f8Toggle);
}

TEST_F(DebugKeysTest, AltFTogglesTheFrameRateOncePerPress)
{
    Press(kDkTestAlt);
    Press('F');
    RunKeyFrames(10);
    EXPECT_TRUE(g_debugSwitches.fpsVisible);
    Release('F');
    RunKeyFrames(2);
    Press('F');
    RunKeyFrames(3);
    EXPECT_FALSE(g_debugSwitches.fpsVisible);
}

TEST_F(DebugKeysTest, MaskKeysAndTheirNames)
{
    Press('2');
    Press('6');
    RunKeyFrames(3);
    EXPECT_EQ(g_debugSwitches.objectMask, 4096);
    EXPECT_STREQ(DebugMaskName(g_debugSwitches.objectMask), "movie_pos");
    EXPECT_STREQ(DebugMaskName(65536), "");
}

TEST_F(DebugKeysTest, NothingWithoutTheDebugFlagOrTheFocus)
{
    for (bool debug : {false, true}) {
        g_appFlags.debug = debug;
        g_appHasFocus = !debug;
        Press(kDkTestF8);
        RunKeyFrames(3);
        Release(kDkTestF8);
        RunKeyFrames(2);
        EXPECT_FALSE(g_debugSwitches.f8Toggle) << debug;
    }
}

TEST_F(DebugKeysTest, EWithGWritesTheGameTypesAscending)
{
    m_tree.WriteText("data/scripts/system/se/main.xml",
                     "<main><locations><location><games>"
                     "<game><game_type>12</game_type></game><game><game_type>3</game_type></game>"
                     "</games></location></locations></main>");
    m_tree.WriteText("data/scripts/system/ce/main.xml",
                     "<main><locations><location><games>"
                     "<game><game_type>7</game_type></game><game><game_type>3</game_type></game>"
                     "</games></location></locations></main>");
    Press('E');
    Press('G');
    Release('G');
    RunKeyFrames(4);
    EXPECT_EQ(DkTestRead("UNQ_GL.xml"),
              "<?xml version=\"1.0\"?>\n<list_of_games>\n\t<game>3</game>\n\t<game>7</game>\n"
              "\t<game>12</game>\n</list_of_games>\n");
}

TEST_F(DebugKeysTest, ShiftSThenDigitCopiesTheSaveBesideTheProfileFolders)
{
    test::UseProfile(L"Tester");
    const std::string folder = GetProfilesFolder() + "/Tester";
    ASSERT_TRUE(platform::CreateFolders(folder));
    const std::string save(std::string("save\0bytes\xff", 11));
    std::ofstream(folder + "/Tester.save", std::ios::binary) << save;

    Press(kDkTestShift);
    Press('S');
    Press('3');
    RunKeyFrames(4);

    const std::string slot = GetProfilesFolder() + "/Tester.save_slot_3";
    EXPECT_EQ(DebugSaveSlotPath(L"Tester", 3), slot);
    EXPECT_EQ(DkTestRead(slot), save);
    EXPECT_EQ(m_keys.saves, 1);
    ASSERT_EQ(m_keys.messages.size(), 1u);
    EXPECT_NE(m_keys.messages[0].find(L"Tester.save_slot_3 succesfully saved"), std::wstring::npos);
}

TEST_F(DebugKeysTest, ShiftLWithoutSlotKeepsTheProfile)
{
    test::UseProfile(L"Tester");
    const std::string folder = GetProfilesFolder() + "/Tester";
    ASSERT_TRUE(platform::CreateFolders(folder));
    std::ofstream(folder + "/Tester.save", std::ios::binary) << "current";

    Press(kDkTestShift);
    Press('L');
    Press('5');
    RunKeyFrames(4);

    EXPECT_NE(ProfileManager::FindProfile(L"Tester"), nullptr);
    EXPECT_EQ(DkTestRead(folder + "/Tester.save"), "current");
}

TEST_F(DebugKeysTest, ShiftLWithSlotRestoresItOverTheSave)
{
    test::UseProfile(L"Tester");
    const std::string folder = GetProfilesFolder() + "/Tester";
    ASSERT_TRUE(platform::CreateFolders(folder));
    std::ofstream(folder + "/Tester.save", std::ios::binary) << "current";
    std::ofstream(GetProfilesFolder() + "/Tester.save_slot_4", std::ios::binary) << "kept";

    Press(kDkTestShift);
    Press('L');
    Press('4');
    RunKeyFrames(4);

    EXPECT_EQ(DkTestRead(folder + "/Tester.save"), "kept");
    EXPECT_NE(ProfileManager::GetCurrentProfile(), nullptr);
    EXPECT_EQ(m_keys.scenes, std::vector<int>{4});
}

}  // namespace
