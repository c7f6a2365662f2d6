// The location and game-list records: member tables, the game's defaults
// (its field size from the logical screen size), parameter lookup, the two
// meanings of "Location", list item names, nested records and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "SchemaTableKit.h"
#include "xml/GameParams.h"
#include "xml/PuXmlBinding.h"
#include "xml/TGame.h"
#include "xml/TLocation.h"
#include "xml/TSubGameDesc.h"

using boundkit::Read;
using boundkit::ReadInto;
using boundkit::Text;
using boundkit::Write;
using schemakit::Kind;

namespace {

// Sets the logical screen size that new games take as their field size,
// and puts the old one back afterwards.
class ScreenSize {
public:
    ScreenSize(float w, float h)
        : m_w(g_gameParams.logical_screen_width), m_h(g_gameParams.logical_screen_height)
    {
        g_gameParams.logical_screen_width = w;
        g_gameParams.logical_screen_height = h;
    }
    ~ScreenSize()
    {
        g_gameParams.logical_screen_width = m_w;
        g_gameParams.logical_screen_height = m_h;
    }

private:
    float m_w, m_h;
};

}  // namespace

TEST(TLocation, SmallRecordTables)
{
    schemakit::CheckTable<TActivateObj>({
        {"type", Kind::Text},
        {"game_n", Kind::Int, "-1"},
        {"special_iter", Kind::Int, "-1"},
        {"skip_actions", Kind::Bool, "0"},
        {"process_iterate", Kind::Bool, "1"},
    });
    schemakit::CheckTable<TPromt>({
        {"token", Kind::Text},
        {"caption", Kind::Text},
        {"text", Kind::Text},
        {"position", Kind::Vector, "50,50"},
    });
    schemakit::CheckTable<TPlayerBlockDesc>({
        {"Name", Kind::Text},
        {"player_index", Kind::Int, "0"},
        {"global_map", Kind::Text},
        {"Promts", Kind::Text},
        {"comics", Kind::TextList},
        {"comics_end", Kind::TextList},
        {"splash_title", Kind::Text},
        {"splash_desc", Kind::Text},
        {"splash_time", Kind::Float, "0"},
        {"Default_SubLocation", Kind::Int, "0"},
        {"Default_Game", Kind::Int, "0"},
        {"start_game", Kind::Int, "0"},
    });
    schemakit::CheckTable<TSubLocation>({
        {"n", Kind::Int, "-1"},
        {"player_index", Kind::Int, "0"},
        {"enable_default", Kind::Bool, "1"},
        {"enable_dependes", Kind::NumList},
        {"enable_work_dependes", Kind::TextList},
        {"Games", Kind::Custom, "", "<x><n>4</n></x>", nullptr},
        {"game_data", Kind::Text},
    });
    schemakit::CheckTable<TLocation>({
        {"TechName", Kind::Text},
        {"Resources", Kind::Text},
        {"AlternativeGui", Kind::Text},
        {"LevelSpritesPath", Kind::Text},
        {"MusicArray", Kind::TextList},
        {"PauseMusicArray", Kind::NumList},
        {"Players_Desc_Blocks", Kind::Custom, "", "<x><Name>p1</Name></x>", nullptr},
        {"Subgame_Desc_Blocks", Kind::Custom, "", "<x><unique_name>frame</unique_name></x>", nullptr},
        {"Location", Kind::Custom, "", "<x><n>2</n></x>", nullptr},
        {"ExtraLocations", Kind::Text},
    });
    schemakit::CheckTable<TExtraLocation>({
        {"game", Kind::Int, "-1"},
        {"button", Kind::Text},
    });
    schemakit::CheckTable<TExtraLocations>({
        {"extra_locations", Kind::Custom, "", "<x><game>3</game><button>b</button></x>",
         "<extra_locations size=\"1\"><extra_location><button>b</button><game>3</game></extra_location>"
         "</extra_locations>"},
    });
}

TEST(TLocation, SubGameTables)
{
    schemakit::CheckTable<TSubGameBlock>({
        {"unique_name", Kind::Text},
        {"back_spt", Kind::Text},
        {"back_spt_hard", Kind::Text},
        {"back_spt_before", Kind::Text},
        {"back_spt_after", Kind::Text},
        {"back_spt_mask", Kind::Text},
        {"back_spt_mask_before", Kind::Text},
        {"back_spt_mask_after", Kind::Text},
        {"back_over_spt", Kind::Text},
        {"back_over_mg_special_spt", Kind::Text},
        {"spt_back_minigame", Kind::Text},
        {"spt_back_hard_minigame", Kind::Text},
        {"blur_back_spt", Kind::Text},
        {"button_spt_active", Kind::Text},
        {"button_spt_over", Kind::Text},
        {"button_spt_press", Kind::Text},
        {"button_spt_disable", Kind::Text},
        {"button_spt_mask", Kind::Text},
        {"button_over_tween", Kind::Text},
        {"button_anchor", Kind::Vector, "9999,9999"},
        {"button_skip_spt_active", Kind::Text},
        {"button_skip_spt_over", Kind::Text},
        {"button_skip_spt_press", Kind::Text},
        {"button_skip_spt_disable", Kind::Text},
        {"window_pos", Kind::Vector, "0,0"},
        {"window_pos_before", Kind::Vector, "10000,10000"},
        {"window_pos_after", Kind::Vector, "10000,10000"},
        {"window_offset", Kind::Vector, "0,0"},
        {"button_delta", Kind::Vector, "9999,9999"},
        {"button_before_delta", Kind::Vector, "10000,10000"},
        {"button_after_delta", Kind::Vector, "10000,10000"},
        {"button_close_layer", Kind::Int, "-1"},
        {"button_skip_delta", Kind::Vector, "0,0"},
        {"expanding_sprite", Kind::Text},
        {"frame_width", Kind::Float, "0"},
        {"frame_height", Kind::Float, "0"},
        {"frame_before_width", Kind::Float, "10000"},
        {"frame_before_height", Kind::Float, "10000"},
        {"frame_after_width", Kind::Float, "10000"},
        {"frame_after_height", Kind::Float, "10000"},
        {"disable_frame", Kind::Bool, "0"},
        {"disable_frame_after", Kind::Bool, "0"},
        {"disable_frame_before", Kind::Bool, "0"},
        {"delta_expanding_sprite", Kind::Vector, "9999,9999"},
        {"expanding_sprite_layer", Kind::Int, "0"},
        {"particle_back", Kind::Text},
        {"particle_back_pos", Kind::Vector, "0,0"},
        {"tween_open", Kind::Text},
        {"tween_close", Kind::Text},
        {"time_open_move", Kind::Int, "-1"},
        {"scene_scale_effect_disabled", Kind::Bool, "0"},
        {"disable_activation_scale_effect", Kind::Bool, "0"},
    });
    const char* activate = "<x><type>door</type><game_n>2</game_n></x>";
    const char* activateOut =
        "<object><game_n>2</game_n><process_iterate>1</process_iterate><skip_actions>0</skip_actions>"
        "<special_iter>-1</special_iter><type>door</type></object>";
    schemakit::CheckTable<TSubGameDesc>({
        {"clk_object", Kind::Text},
        {"inventory_link", Kind::Bool, "0"},
        {"game", Kind::Int, "-1"},
        {"sublocation", Kind::Int, "-1"},
        {"state", Kind::Int, "0"},
        {"states", Kind::NumList},
        {"particle", Kind::Text},
        {"delta_pos", Kind::Vector, "0,0"},
        {"subgame_template_number", Kind::Int, "-1"},
        {"mini_window", Kind::Bool, "0"},
        {"sub_game_block", Kind::Custom, "", "<unique_name>frame</unique_name>", nullptr},
        {"activated_objects", Kind::Custom, "", activate,
         (std::string("<activated_objects size=\"1\">") + activateOut + "</activated_objects>").c_str()},
        {"iterate_objects", Kind::Custom, "", activate,
         (std::string("<iterate_objects size=\"1\">") + activateOut + "</iterate_objects>").c_str()},
        {"starting_origin_shift", Kind::Vector, "0,0"},
        {"only_cursor", Kind::Bool, "0"},
        {"instant_start", Kind::Bool, "0"},
        {"save", Kind::Bool, "1"},
    });
}

TEST(TGame, MemberTable)
{
    ScreenSize screen(1366, 768);
    const char* finish = "<image>box</image>";
    schemakit::CheckTable<TGame>({
        {"n", Kind::Int, "0"},
        {"id", Kind::Text},
        {"starting_default_game_n", Kind::Int, "-1"},
        {"return_to_game_n", Kind::Int, "-1"},
        {"easy_game", Kind::Int, "-1"},
        {"hard_game", Kind::Int, "-1"},
        {"next_game", Kind::Int, "0"},
        {"Location", Kind::Bool, "0"},
        {"no_active_continue", Kind::Bool, "0"},
        {"disable_lab", Kind::Bool, "0"},
        {"alone_game", Kind::Bool, "0"},
        {"unique_name", Kind::Text},
        {"sub_game", Kind::Bool, "0"},
        {"sub_game_translate", Kind::Int, "-1"},
        {"title_game", Kind::Text},
        {"declaration_game", Kind::Text},
        {"path", Kind::Text},
        {"path_inside", Kind::Text},
        {"path_top", Kind::Text},
        {"path_behavior", Kind::Text},
        {"hint_dialog", Kind::Text},
        {"back_width", Kind::Float, "1366"},
        {"back_height", Kind::Float, "768"},
        {"exit_to", Kind::Int, "-1"},
        {"mask_exit", Kind::Text},
        {"mask_exit_before", Kind::Text},
        {"mask_exit_after", Kind::Text},
        {"mask_exit_pos_before", Kind::Vector, "0,0"},
        {"mask_exit_pos_after", Kind::Vector, "0,0"},
        {"mask_exit_pos", Kind::Vector, "0,0"},
        {"mask_exit_fx", Kind::Text},
        {"mask_exit_fx_pos", Kind::Vector, "0,0"},
        {"Backgrounds", Kind::TextList},
        {"inventory_state", Kind::Int, "0"},
        {"SoundsBack", Kind::Custom, "", "<play_all>1</play_all>", nullptr},
        {"game_cursor", Kind::Text},
        {"minigame_cursor", Kind::Text},
        {"dialog_before", Kind::Text},
        {"dialog_before_end_effect", Kind::Text},
        {"comics", Kind::TextList},
        {"game_type", Kind::Int, "0"},
        {"game_params", Kind::TextList},
        {"game_behavior", Kind::TextList},
        {"window_offset", Kind::Vector, "0,0"},
        {"helper_game_number", Kind::Text},
        {"palette_on", Kind::Bool, "0"},
        {"inventory_start", Kind::TextList},
        {"game_capiton", Kind::Text},
        {"game_desc", Kind::Text},
        {"game_desc_local", Kind::Text},
        {"game_desc_local_inside", Kind::Text},
        {"game_desc_local_top", Kind::Text},
        {"game_name_desc_global", Kind::Text},
        {"subgames", Kind::Custom, "", "<x><clk_object>chest</clk_object></x>", nullptr},
        {"find_open_objects", Kind::Custom, "", "<x><find>key</find></x>", nullptr},
        {"hint_path_name", Kind::Text},
        {"hint_path_res", Kind::Text},
        {"hint_share", Kind::Bool, "0"},
        {"inventory_finish", Kind::Custom, "", finish, nullptr},
        {"add_inventory_after_game", Kind::Custom, "", finish, nullptr},
        {"kill_inventory", Kind::Custom, "", finish, nullptr},
        {"final_image", Kind::Text},
        {"pre_activated_objects", Kind::Custom, "", "<x><type>a</type></x>", nullptr},
        {"pre_iterated_objects", Kind::Custom, "", "<x><type>a</type></x>", nullptr},
        {"pre_accepted_objects", Kind::Custom, "", "<x><type>a</type></x>", nullptr},
        {"activated_objects", Kind::Custom, "", "<x><type>a</type></x>", nullptr},
        {"iterated_objects", Kind::Custom, "", "<x><type>a</type></x>", nullptr},
        {"accepted_objects", Kind::Custom, "", "<x><type>a</type></x>", nullptr},
        {"exit_pos", Kind::Vector, "0,0"},
        {"exit_pos_before", Kind::Vector, "10000,10000"},
        {"exit_pos_after", Kind::Vector, "10000,10000"},
        {"exit_pos_angle", Kind::Float, "0"},
        {"sound_win", Kind::Text},
        {"activation_scale_pos", Kind::Vector, "-1,-1"},
        {"disable_hint", Kind::Bool, "0"},
        {"disable_activation_scale_effect", Kind::Bool, "0"},
        {"release_via_blackblender", Kind::Bool, "0"},
        {"do_not_close_by_click", Kind::Bool, "0"},
        {"disable_alpha_change", Kind::Bool, "0"},
        {"free_play_game", Kind::Bool, "0"},
        {"text_mask_exit", Kind::Text},
        {"swap_player_game", Kind::Int, "-1"},
        {"interface_state", Kind::Int, "0"},
        {"scene_scale_effect_disabled", Kind::Bool, "0"},
        {"anim_translate_arrow", Kind::Text, "translate_arrow"},
        {"no_blackout", Kind::Bool, "0"},
        {"blackout", Kind::Int, "-1"},
        {"show_reset_info", Kind::Bool, "1"},
        {"show_info", Kind::Bool, "0"},
        {"show_reset_info_sound", Kind::Text},
        {"show_inventory", Kind::Bool, "1"},
        {"match3_n", Kind::Int, "-1"},
    });
}

TEST(TGame, DefaultsOfAnEmptyGame)
{
    {
        ScreenSize screen(1024, 768);
        TGame g = Read<TGame>("<Game/>");
        EXPECT_EQ(g.back_width, 1024.0f);
        EXPECT_EQ(g.back_height, 768.0f);
    }
    {
        // The size of the moment the record is built, not a fixed value.
        ScreenSize screen(1280, 720);
        TGame g;
        EXPECT_EQ(g.back_width, 1280.0f);
        EXPECT_EQ(g.back_height, 720.0f);
        ReadInto("<Game><back_width>800</back_width></Game>", g);
        EXPECT_EQ(g.back_width, 800.0f);
        EXPECT_EQ(g.back_height, 720.0f);
    }
    TGame g = Read<TGame>("<Game><n>3</n></Game>");
    EXPECT_EQ(g.anim_translate_arrow, "translate_arrow");
    EXPECT_EQ(Text(g.exit_pos_before), "10000,10000");
    EXPECT_EQ(Text(g.exit_pos_after), "10000,10000");
    EXPECT_EQ(Text(g.exit_pos), "0,0");
    EXPECT_EQ(Text(g.activation_scale_pos), "-1,-1");
    EXPECT_TRUE(g.show_reset_info);
    EXPECT_FALSE(g.show_info);
    EXPECT_TRUE(g.show_inventory);
    // Run-time members that are never read from the file.
    EXPECT_EQ(g.m_nReserved, -1);
    EXPECT_EQ(g.m_fValue, 1000.0f);
    EXPECT_TRUE(g.m_setNumbers.empty());
    EXPECT_EQ(g.m_pGame, nullptr);
}

TEST(TGame, GetParamTakesTheFirstMatchingEntry)
{
    struct Case {
        std::vector<std::string> params;
        const char* key;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{"speed:3", "speed:5"}, "speed", "3"},
        {{"speed", "speed:5"}, "speed", "5"},        // no colon: never matches
        {{"speed:3"}, "Speed", ""},                  // letter case counts
        {{"speedy:1", "speed:2"}, "speed", "2"},     // the whole key
        {{"door:open:wide"}, "door", "open"},        // a third piece is not part of the value
        {{"door::open"}, "door", "open"},            // a doubled colon counts as one
        {{":door:open"}, "door", "open"},
        {{"door:"}, "door", ""},
        {{"door:", "door:shut"}, "door", "shut"},    // an entry without a value is skipped
        {{}, "door", ""},
        {{"a:b"}, "", ""},
    };
    for (const Case& c : cases) {
        TGame g;
        g.game_params = c.params;
        EXPECT_EQ(g.GetParam(c.key), c.expected) << c.key << " in " << testing::PrintToString(c.params);
    }
    TGame g;
    g.game_params = {"a:b"};
    EXPECT_EQ(g.GetParam(nullptr), "");

    // Read from the file in list order.
    g = Read<TGame>("<Game><game_params size=\"9\"><action>speed:3</action><x>speed:5</x>"
                    "<y>mode:fast</y></game_params></Game>");
    EXPECT_EQ(g.GetParam("speed"), "3");
    EXPECT_EQ(g.GetParam("mode"), "fast");
}

TEST(TLocation, LocationDocument)
{
    ScreenSize screen(1024, 768);
    TLocation loc = Read<TLocation>(
        "<Location>"
        "<TechName>harbour</TechName><ExtraLocations>extras</ExtraLocations>"
        "<MusicArray><m>sea</m><m>wind</m></MusicArray>"
        "<PauseMusicArray><p>1.5</p><p>2</p></PauseMusicArray>"
        "<Players_Desc_Blocks><block><Name>one</Name><player_index>1</player_index>"
        "<Promts>prompts.xml</Promts><comics><c>a.png</c></comics></block></Players_Desc_Blocks>"
        "<Subgame_Desc_Blocks><block><unique_name>frame</unique_name><button_close_layer>4</button_close_layer>"
        "</block></Subgame_Desc_Blocks>"
        "<Location><SubLocation><n>7</n><enable_default>0</enable_default>"
        "<enable_dependes><a>1</a><b>2</b></enable_dependes>"
        "<Games><Game><n>1</n><Location>1</Location>"
        "<subgames><subgame><clk_object>chest</clk_object><game>2</game><mini_window>1</mini_window>"
        "<states><s>3</s></states>"
        "<sub_game_block><back_spt>wood</back_spt></sub_game_block></subgame></subgames></Game>"
        "<Other><n>2</n><exit_pos_before x=\"5\" y=\"6\"/></Other></Games></SubLocation></Location>"
        "</Location>");
    EXPECT_EQ(loc.TechName, "harbour");
    EXPECT_EQ(loc.ExtraLocations, "extras");
    EXPECT_EQ(loc.MusicArray, (std::vector<std::string>{"sea", "wind"}));
    EXPECT_EQ(loc.PauseMusicArray, (std::vector<float>{1.5f, 2.0f}));
    ASSERT_EQ(loc.Players_Desc_Blocks.size(), 1u);
    const TPlayerBlockDesc& player = loc.Players_Desc_Blocks[0];
    EXPECT_EQ(player.player_index, 1);
    EXPECT_EQ(player.Promts, "prompts.xml");
    EXPECT_EQ(player.comics, (std::vector<std::string>{"a.png"}));
    EXPECT_TRUE(player.m_vPromts.empty());
    EXPECT_TRUE(player.m_roomDesc.Rooms.empty());
    ASSERT_EQ(loc.Subgame_Desc_Blocks.size(), 1u);
    EXPECT_EQ(loc.Subgame_Desc_Blocks[0].button_close_layer, 4);

    // "Location" of the document is the sub-location list; inside a game it
    // is the game's flag.
    ASSERT_EQ(loc.Location.size(), 1u);
    const TSubLocation& sub = loc.Location[0];
    EXPECT_EQ(sub.n, 7);
    EXPECT_FALSE(sub.enable_default);
    EXPECT_EQ(sub.enable_dependes, (std::vector<int>{1, 2}));
    ASSERT_EQ(sub.Games.size(), 2u);
    EXPECT_TRUE(sub.Games[0].Location);
    EXPECT_FALSE(sub.Games[1].Location);
    EXPECT_EQ(sub.Games[1].n, 2);
    EXPECT_EQ(Text(sub.Games[1].exit_pos_before), "5,6");
    EXPECT_EQ(sub.Games[1].back_width, 1024.0f);

    // A sub-game's block is a full block with its own defaults, whatever
    // the location's blocks say.
    ASSERT_EQ(sub.Games[0].subgames.size(), 1u);
    const TSubGameDesc& sg = sub.Games[0].subgames[0];
    EXPECT_EQ(sg.clk_object, "chest");
    EXPECT_EQ(sg.game, 2);
    EXPECT_EQ(sg.sublocation, -1);
    EXPECT_TRUE(sg.mini_window);
    EXPECT_TRUE(sg.save);
    EXPECT_EQ(sg.states, (std::vector<int>{3}));
    EXPECT_EQ(sg.sub_game_block.back_spt, "wood");
    EXPECT_EQ(sg.sub_game_block.button_close_layer, -1);
    EXPECT_EQ(Text(sg.sub_game_block.button_anchor), "9999,9999");
    EXPECT_EQ(Text(sg.sub_game_block.window_pos_before), "10000,10000");
    EXPECT_EQ(sg.sub_game_block.frame_after_height, 10000.0f);

    // Written back, items carry their type's names.
    std::string written = Write(loc, "Location");
    for (const char* item : {"<Games size=\"2\"><Game>", "</Game><Game>", "<Location size=\"1\"><SubLocation>",
                             "<Players_Desc_Blocks size=\"1\"><block>", "<Subgame_Desc_Blocks size=\"1\"><block>",
                             "<subgames size=\"1\"><subgame>", "<MusicArray size=\"2\"><action>sea</action>",
                             "<PauseMusicArray size=\"2\"><param>1.5</param>", "<states size=\"1\"><param>3</param>"})
        EXPECT_NE(written.find(item), std::string::npos) << item;
    EXPECT_EQ(written.find("<Other>"), std::string::npos);
    boundkit::ExpectRoundTrip(loc, "Location");
}

TEST(TLocation, PromptFileAndPromptItems)
{
    // A player's prompt file: its element "Promts" is a list of prompts.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<Promts><p><token>t1</token><position x=\"3\"/></p>"
                                "<q><caption>c</caption></q></Promts>"));
    TPlayerBlockDesc block;
    ASSERT_TRUE(pugi::fromXml(doc.child("Promts"), block.m_vPromts));
    ASSERT_EQ(block.m_vPromts.size(), 2u);
    EXPECT_EQ(block.m_vPromts[0].token, "t1");
    // A given position is a fresh point: what it leaves out is 0.
    EXPECT_EQ(Text(block.m_vPromts[0].position), "3,0");
    EXPECT_EQ(Text(block.m_vPromts[1].position), "50,50");  // no position: (50, 50)
    EXPECT_EQ(Write(block.m_vPromts[1], "promt"),
              "<promt><caption>c</caption><position x=\"50\" y=\"50\"><x>50</x><y>50</y></position>"
              "<text></text><token></token></promt>");
    std::string written = Write(block.m_vPromts, "Promts");
    EXPECT_EQ(written.rfind("<Promts size=\"2\"><promt>", 0), 0u) << written;
    EXPECT_NE(written.find("</promt><promt>"), std::string::npos) << written;

    // The prompts and the room description are not part of the block's XML.
    block.Name = "p";
    written = Write(block, "block");
    EXPECT_EQ(written.find("promt"), std::string::npos) << written;
    EXPECT_EQ(written.find("Rooms"), std::string::npos) << written;
}

TEST(TLocation, ExtraLocationWithoutGame)
{
    TExtraLocations list = Read<TExtraLocations>(
        "<ExtraLocations><extra_locations><e><button>b1</button></e><e><game>4</game></e>"
        "</extra_locations></ExtraLocations>");
    ASSERT_EQ(list.extra_locations.size(), 2u);
    EXPECT_EQ(list.extra_locations[0].game, -1);
    EXPECT_EQ(list.extra_locations[0].button, "b1");
    EXPECT_EQ(list.extra_locations[1].game, 4);
    boundkit::ExpectRoundTrip(list, "ExtraLocations");
}

TEST(TLocation, RoundTripOfFilledRecords)
{
    ScreenSize screen(640, 480);
    TActivateObj act;
    act.type = "lamp";
    act.game_n = 5;
    act.special_iter = 2;
    act.skip_actions = true;
    act.process_iterate = false;

    TSubGameBlock block;
    block.unique_name = "frame";
    block.back_spt_mask_after = "mask";
    block.button_anchor = hgeVector(0.5f, 0.5f);
    block.window_pos_before = hgeVector(1, 2);
    block.button_close_layer = 9;
    block.frame_before_height = 300;
    block.disable_frame_before = true;
    block.delta_expanding_sprite = hgeVector(-3, 4);
    block.time_open_move = 250;
    block.disable_activation_scale_effect = true;

    TSubGameDesc sub;
    sub.clk_object = "chest";
    sub.inventory_link = true;
    sub.game = 12;
    sub.sublocation = 3;
    sub.state = 1;
    sub.states = {4, 5};
    sub.particle = "sparks";
    sub.delta_pos = hgeVector(7, 8);
    sub.subgame_template_number = 2;
    sub.mini_window = true;
    sub.sub_game_block = block;
    sub.activated_objects = {act};
    sub.iterate_objects = {act, TActivateObj{}};
    sub.starting_origin_shift = hgeVector(-1, -2);
    sub.only_cursor = true;
    sub.instant_start = true;
    sub.save = false;

    TGame game;
    game.n = 4;
    game.id = "g4";
    game.starting_default_game_n = 1;
    game.Location = true;
    game.back_width = 1920;
    game.mask_exit_pos = hgeVector(11, 12);
    game.Backgrounds = {"back1", "back2"};
    game.SoundsBack.play_all = true;
    game.SoundsBack.sounds.resize(1);
    game.SoundsBack.sounds[0].m_srSoundName = "waves";
    game.game_type = 3000;
    game.game_params = {"speed:3"};
    game.subgames = {sub};
    game.find_open_objects.resize(1);
    game.find_open_objects[0].find = "key";
    game.inventory_finish.list = {"coin"};
    game.kill_inventory.image = "x";
    game.pre_accepted_objects = {act};
    game.accepted_objects = {act};
    game.exit_pos_after = hgeVector(1, 1);
    game.exit_pos_angle = 0.5f;
    game.activation_scale_pos = hgeVector(100, 200);
    game.anim_translate_arrow = "arrow2";
    game.show_reset_info = false;
    game.show_info = true;
    game.show_inventory = false;
    game.match3_n = 8;

    TSubLocation sl;
    sl.n = 2;
    sl.player_index = 1;
    sl.enable_default = false;
    sl.enable_dependes = {1};
    sl.enable_work_dependes = {"w"};
    sl.Games = {game, TGame{}};
    sl.game_data = "data";

    TPlayerBlockDesc player;
    player.Name = "hero";
    player.player_index = 1;
    player.global_map = "map.xml";
    player.comics_end = {"end.png"};
    player.splash_time = 2.5f;
    player.Default_SubLocation = 3;
    player.Default_Game = 4;
    player.start_game = 5;

    TLocation loc;
    loc.TechName = "tower";
    loc.Resources = "tower.res";
    loc.AlternativeGui = "gui2";
    loc.LevelSpritesPath = "sprites";
    loc.MusicArray = {"m"};
    loc.PauseMusicArray = {0.25f};
    loc.Players_Desc_Blocks = {player};
    loc.Subgame_Desc_Blocks = {block};
    loc.Location = {sl};
    loc.ExtraLocations = "extra";
    boundkit::ExpectRoundTrip(loc, "Location");

    // The values survive, not only the text.
    TLocation back = Read<TLocation>(Write(loc, "Location"));
    ASSERT_EQ(back.Location.size(), 1u);
    ASSERT_EQ(back.Location[0].Games.size(), 2u);
    const TGame& g = back.Location[0].Games[0];
    EXPECT_EQ(g.back_width, 1920.0f);
    EXPECT_EQ(g.back_height, 480.0f);
    EXPECT_EQ(g.GetParam("speed"), "3");
    EXPECT_EQ(g.SoundsBack.sounds.at(0).m_srSoundName, "waves");
    ASSERT_EQ(g.subgames.size(), 1u);
    EXPECT_FALSE(g.subgames[0].save);
    EXPECT_EQ(g.subgames[0].sub_game_block.time_open_move, 250);
    EXPECT_EQ(g.subgames[0].iterate_objects.at(0).special_iter, 2);
    EXPECT_FALSE(g.subgames[0].iterate_objects.at(0).process_iterate);
    EXPECT_TRUE(g.subgames[0].iterate_objects.at(1).process_iterate);
    EXPECT_EQ(g.inventory_finish.list, (std::vector<std::string>{"coin"}));
    EXPECT_FALSE(g.show_inventory);
    EXPECT_EQ(back.Players_Desc_Blocks.at(0).start_game, 5);
}
