// Reading the game parameters from "data/game_param.xml".
#include <gtest/gtest.h>

#include <fstream>

#include "gamedata/GameParams.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"

namespace {

class GameParamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        ASSERT_TRUE(platform::CreateFolders("Data"));
        g_gameParams = TGameParams();
    }
    void TearDown() override { g_gameParams = TGameParams(); }
};

TEST_F(GameParamsTest, ReadsChildElementsFromTheDataFolder)
{
    // The file lives in "Data/", asked for as "data/".
    std::ofstream("Data/game_param.xml") << R"(<Game_Params>
  <default_window_width>1280</default_window_width>
  <publisher>Pub</publisher>
  <company>Co</company>
  <game_tech_name>Tech</game_tech_name>
  <auto_continue_game>1</auto_continue_game>
  <delete_profile>true</delete_profile>
  <advertisement_site>site.url</advertisement_site>
  <default_settings><custom_cursor>1</custom_cursor><music_volume>70</music_volume></default_settings>
  <edge_field_mask><use>1</use><left_spt>edge_l</left_spt><bottom_spt_on>edge_b2</bottom_spt_on></edge_field_mask>
  <misspelt_key>5</misspelt_key>
</Game_Params>)";
    EXPECT_TRUE(LoadGameParams("data/game_param.xml"));
    const TGameParams& p = g_gameParams;
    EXPECT_EQ(p.default_window_width, 1280);
    EXPECT_EQ(p.default_window_height, 0) << "an absent key keeps its default";
    EXPECT_EQ(p.publisher, "Pub");
    EXPECT_EQ(p.company, "Co");
    EXPECT_EQ(p.game_tech_name, "Tech");
    EXPECT_TRUE(p.auto_continue_game);
    EXPECT_TRUE(p.delete_profile);
    EXPECT_EQ(p.advertisement_site, "site.url");
    EXPECT_TRUE(p.default_settings.custom_cursor);
    EXPECT_EQ(p.default_settings.music_volume, 70);
    EXPECT_FALSE(p.default_settings.full_screen);
    EXPECT_TRUE(p.edge_field_mask.use);
    EXPECT_EQ(p.edge_field_mask.left_spt, "edge_l");
    EXPECT_EQ(p.edge_field_mask.bottom_spt_on, "edge_b2");
    EXPECT_EQ(p.edge_field_mask.sprites[0], nullptr);
}

TEST_F(GameParamsTest, CorruptFileShowsTheBoxAndKeepsDefaults)
{
    std::ofstream("Data/game_param.xml") << "<Game_Params><default_window_width>800</default_window_width";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadGameParams("data/game_param.xml"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error opening XML file: File data/game_param.xml corrupted.\nErrore: "), std::string::npos)
        << err;
    EXPECT_EQ(g_gameParams.default_window_width, 0);
}

TEST_F(GameParamsTest, MissingFileIsSilent)
{
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadGameParams("data/game_param.xml"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g_gameParams.default_window_width, 0);
}

}  // namespace
