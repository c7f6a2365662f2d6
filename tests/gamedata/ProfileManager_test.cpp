// The user data folder and its creation at start-up.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gamedata/GameParams.h"
#include "gamedata/ProfileManager.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"

namespace {

class GamePathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = test::ScratchDir(false);
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        g_gameParams = TGameParams();
        ResetGamePathCache();
    }
    void TearDown() override
    {
        g_gameParams = TGameParams();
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

TEST_F(GamePathTest, LoadAllMakesTheProfilesFolder)
{
    g_gameParams.game_tech_name = L"Game";
    ProfileManager::LoadAll();
    EXPECT_TRUE(platform::FolderExists(m_root + "/Game/Profiles"));
    EXPECT_EQ(ProfileManager::GetCurrentProfile(), nullptr);
}

}  // namespace
