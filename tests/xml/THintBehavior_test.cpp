// The hint, tutorial and inventory records of a game: member names,
// defaults, nested records, list item names and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "SchemaTableKit.h"
#include "xml/PuXmlBinding.h"
#include "xml/THintBehavior.h"

using boundkit::ExpectRoundTrip;
using boundkit::Read;
using boundkit::Write;
using schemakit::Kind;

TEST(TStepHint, MemberTable)
{
    schemakit::CheckTable<TStepHint>({
        {"name_step", Kind::Text},
        {"type_action", Kind::Text},
        {"close_type", Kind::Text},
        {"special_offline", Kind::Bool, "0"},
        {"movie_wait", Kind::Text},
        {"special", Kind::Bool, "0"},
        {"param1", Kind::Text},
        {"param2", Kind::Text},
        {"param3", Kind::Text},
        {"param4", Kind::Text},
        {"param5", Kind::Text},
        {"param6", Kind::Text},
        {"param7", Kind::Text},
        {"param13", Kind::Text},
        {"need_gui", Kind::Text},
        {"for_task", Kind::Bool, "0"},
        {"split_second", Kind::Bool, "0"},
        {"no_exit", Kind::Bool, "0"},
        {"open_toolbar", Kind::Bool, "0"},
        {"no_block", Kind::Bool, "0"},
        {"radius", Kind::Float, "0"},
        {"radius_in_pos", Kind::Vector, "0,0"},
        {"sleep_step", Kind::Float, "0"},
        {"activate_check_dialogs", Kind::Bool, "0"},
        {"parent_dialog_name", Kind::Text},
        {"upper_game_equal", Kind::Int, "-1"},
        {"no_upper_game", Kind::Bool, "0"},
        {"pos_inventory_object", Kind::Text},
        {"bind_to_gui", Kind::Text},
        {"hint_desc", Kind::Custom, "", "<text>tok</text>", nullptr},
        {"set_next_step", Kind::Vector, "0,0"},
        {"skip_if_have_resource", Kind::Text},
        {"skip_if_have_no_resource", Kind::Text},
        {"skip_if_not_special_tutorial", Kind::Bool, "0"},
        {"skip_if_have_no_HO_particles", Kind::Bool, "0"},
        {"hide_is_match3_play", Kind::Bool, "0"},
        {"wait_for_movie_end", Kind::Text},
        {"no_block_intersect_objects", Kind::Bool, "0"},
        {"pause_wait_timer", Kind::Bool, "0"},
    });
}

TEST(THintDesc, MemberTable)
{
    schemakit::CheckTable<THintDesc>({
        {"back_spt", Kind::Text},
        {"back_positions", Kind::Vector, "0,0"},
        {"check_positions", Kind::Vector, "0,0"},
        {"image_spt", Kind::Text},
        {"image_local_pos", Kind::Vector, "0,0"},
        {"text", Kind::Text},
        {"text_local_pos", Kind::Vector, "0,0"},
        {"text_width", Kind::Float, "0"},
        {"text_height", Kind::Float, "0"},
        {"text_align", Kind::Text},
        {"font", Kind::Text},
        {"text3", Kind::Text},
        {"text_local_pos3", Kind::Vector, "0,0"},
        {"text_width3", Kind::Float, "0"},
        {"text_height3", Kind::Float, "0"},
        {"text_align3", Kind::Text},
        {"font3", Kind::Text},
        {"ok_button", Kind::Bool, "0"},
        {"ok_button_pos", Kind::Vector, "0,0"},
        {"yes_button", Kind::Bool, "0"},
        {"yes_button_pos", Kind::Vector, "0,0"},
        {"no_button", Kind::Bool, "0"},
        {"no_button_pos", Kind::Vector, "0,0"},
        {"skip_button", Kind::Bool, "0"},
        {"skip_button_pos", Kind::Vector, "0,0"},
        {"show_special_button", Kind::Bool, "0"},
        {"show_special_button_pos", Kind::Vector, "0,0"},
        {"show_skip_hint_step_button", Kind::Bool, "0"},
        {"show_skip_hint_step_button_pos", Kind::Vector, "0,0"},
        {"array_spt", Kind::Text},
        {"array_pos", Kind::Vector, "0,0"},
        {"array_rotate", Kind::Float, "0"},
        {"range_arrow_modulations", Kind::Float, "10"},
        {"coeff_speed_arrow_modulations", Kind::Float, "0.1"},
        {"upper_gui", Kind::Bool, "0"},
        {"global", Kind::Bool, "0"},
        {"time_close", Kind::Float, "0"},
        {"hiding_policy", Kind::Int, "0"},
        {"allow_disabled", Kind::TextList},
        {"new_camera_pos", Kind::Bool, "0"},
        {"set_camera_pos", Kind::Vector, "0,0"},
        {"animations", Kind::Custom, "", "<a><anim_name>spark</anim_name></a>", nullptr},
    });
}

TEST(TStepHint, RunTimeWordsAndNestedWindowDefaults)
{
    const TStepHint s = Read<TStepHint>(
        "<step><name_step>s1</name_step><param8>lost</param8><param13>7</param13>"
        "<hint_desc><text>tok</text></hint_desc></step>");
    EXPECT_EQ(s.name_step, "s1");
    EXPECT_EQ(s.param13, "7");
    EXPECT_EQ(s.m_nRunState, 0);
    EXPECT_EQ(s.m_nOpenKind, -1);
    EXPECT_EQ(s.m_nCloseKind, -1);
    EXPECT_EQ(s.upper_game_equal, -1);
    EXPECT_EQ(s.hint_desc.text, "tok");
    EXPECT_EQ(s.hint_desc.range_arrow_modulations, 10.0f);
    EXPECT_EQ(s.hint_desc.coeff_speed_arrow_modulations, 0.1f);
    // The undeclared param8 is dropped: nothing of it is written back.
    EXPECT_EQ(Write(s, "step").find("param8"), std::string::npos);
}

TEST(THintBehavior, BlocksAndCommonSteps)
{
    const THintBehavior h = Read<THintBehavior>(
        "<hint_behavior><Blocks size=\"2\">"
        "<Block><steps><step><name_step>a</name_step></step><step><name_step>b</name_step></step>"
        "<x><name_step>c</name_step></x></steps></Block>"
        "<Block><steps/></Block></Blocks>"
        "<CommonHintSteps><steps><step><type_action>ET_TIME</type_action></step></steps></CommonHintSteps>"
        "</hint_behavior>");
    ASSERT_EQ(h.Blocks.size(), 2u);
    ASSERT_EQ(h.Blocks[0].steps.size(), 3u);
    EXPECT_EQ(h.Blocks[0].steps[2].name_step, "c");
    EXPECT_TRUE(h.Blocks[1].steps.empty());
    ASSERT_EQ(h.CommonHintSteps.steps.size(), 1u);
    EXPECT_EQ(h.CommonHintSteps.steps[0].type_action, "ET_TIME");

    const std::string w = Write(h, "hint_behavior");
    EXPECT_EQ(w.rfind("<hint_behavior><Blocks size=\"2\"><Block><steps size=\"3\"><step>", 0), 0u) << w;
    EXPECT_NE(w.find("<Block><steps size=\"0\"/></Block></Blocks><CommonHintSteps><steps size=\"1\"><step>"),
              std::string::npos)
        << w;
}

TEST(THintBehavior, RoundTripOfAFullScript)
{
    TStepHint s;
    s.name_step = "open_box";
    s.type_action = "ET_CLICK_OBJECT";
    s.close_type = "ET_OK";
    s.special_offline = s.special = s.for_task = s.split_second = s.no_exit = true;
    s.open_toolbar = s.no_block = s.activate_check_dialogs = s.no_upper_game = true;
    s.skip_if_not_special_tutorial = s.skip_if_have_no_HO_particles = s.hide_is_match3_play = true;
    s.no_block_intersect_objects = s.pause_wait_timer = true;
    s.movie_wait = "mv";
    s.param1 = "p1";
    s.param2 = "p2";
    s.param3 = "p3";
    s.param4 = "p4";
    s.param5 = "p5";
    s.param6 = "p6";
    s.param7 = "p7";
    s.param13 = "13";
    s.need_gui = "inventory";
    s.radius = 40.0f;
    s.radius_in_pos = hgeVector(100.0f, 200.0f);
    s.sleep_step = 1.5f;
    s.parent_dialog_name = "parent";
    s.upper_game_equal = 4;
    s.pos_inventory_object = "key";
    s.bind_to_gui = "btn_hint";
    s.set_next_step = hgeVector(1.0f, 2.0f);
    s.skip_if_have_resource = "r1";
    s.skip_if_have_no_resource = "r2";
    s.wait_for_movie_end = "intro";
    THintDesc& w = s.hint_desc;
    w.back_spt = "back";
    w.back_positions = hgeVector(1.0f, 1.0f);
    w.check_positions = hgeVector(2.0f, 2.0f);
    w.image_spt = "img";
    w.image_local_pos = hgeVector(3.0f, 3.0f);
    w.text = "tok";
    w.text_local_pos = hgeVector(4.0f, 4.0f);
    w.text_width = 300.0f;
    w.text_height = 100.0f;
    w.text_align = "left";
    w.font = "f1";
    w.text3 = "tok3";
    w.text_local_pos3 = hgeVector(5.0f, 5.0f);
    w.text_width3 = 30.0f;
    w.text_height3 = 10.0f;
    w.text_align3 = "right";
    w.font3 = "f3";
    w.ok_button = w.yes_button = w.no_button = w.skip_button = true;
    w.show_special_button = w.show_skip_hint_step_button = w.upper_gui = w.global = w.new_camera_pos = true;
    w.ok_button_pos = hgeVector(6.0f, 6.0f);
    w.yes_button_pos = hgeVector(7.0f, 7.0f);
    w.no_button_pos = hgeVector(8.0f, 8.0f);
    w.skip_button_pos = hgeVector(9.0f, 9.0f);
    w.show_special_button_pos = hgeVector(10.0f, 10.0f);
    w.show_skip_hint_step_button_pos = hgeVector(11.0f, 11.0f);
    w.array_spt = "arrow";
    w.array_pos = hgeVector(12.0f, 12.0f);
    w.array_rotate = 90.0f;
    w.range_arrow_modulations = 5.0f;
    w.coeff_speed_arrow_modulations = 0.5f;
    w.time_close = 3.0f;
    w.hiding_policy = 2;
    w.allow_disabled = {"menu", "map"};
    w.set_camera_pos = hgeVector(13.0f, 13.0f);
    CAnimation anim;
    anim.anim_name = "spark";
    anim.anim_pos = hgeVector(1.0f, 2.0f);
    w.animations = {anim};

    THintBehavior h;
    h.Blocks.resize(2);
    h.Blocks[0].steps = {s, TStepHint{}};
    h.CommonHintSteps.steps = {s};
    ExpectRoundTrip(h, "hint_behavior");

    const THintBehavior back = Read<THintBehavior>(Write(h, "hint_behavior"));
    ASSERT_EQ(back.Blocks.size(), 2u);
    ASSERT_EQ(back.Blocks[0].steps.size(), 2u);
    EXPECT_EQ(back.Blocks[0].steps[0].hint_desc.animations.at(0).anim_name, "spark");
    EXPECT_EQ(back.Blocks[0].steps[0].hint_desc.allow_disabled, w.allow_disabled);
    EXPECT_EQ(back.CommonHintSteps.steps.at(0).upper_game_equal, 4);
    EXPECT_EQ(Write(back.Blocks[0].steps[0], "step"), Write(s, "step"));
    EXPECT_NE(Write(s, "step"), Write(TStepHint{}, "step"));
}

TEST(TDialogHintObj, TablesAndNesting)
{
    schemakit::CheckTable<TDialogHintObj>({
        {"Resources", Kind::Text},
        {"Dialog", Kind::Custom, "", "<time_view>2</time_view>", nullptr},
    });
    schemakit::CheckTable<TDialogHintObjDesc>({
        {"Sprite_Back", Kind::Text},
        {"first_position", Kind::Vector, "0,0"},
        {"view_position", Kind::Vector, "0,0"},
        {"interpolate_coeff", Kind::Float, "0"},
        {"time_view", Kind::Float, "0"},
        {"text_position", Kind::Vector, "0,0"},
        {"width_text", Kind::Float, "0"},
        {"height_text", Kind::Float, "0"},
        {"list_text", Kind::TextList},
    });
    const TDialogHintObj d = Read<TDialogHintObj>(
        "<Desc><Resources>res.xml</Resources><Dialog><Sprite_Back>bk</Sprite_Back>"
        "<list_text><t>one</t><t>two</t></list_text></Dialog></Desc>");
    EXPECT_EQ(d.Resources, "res.xml");
    EXPECT_EQ(d.Dialog.Sprite_Back, "bk");
    EXPECT_EQ(d.Dialog.list_text, (std::vector<std::string>{"one", "two"}));
    ExpectRoundTrip(d, "Desc");
}

TEST(TTutorialDesc, PagesKeepTheirDefaults)
{
    schemakit::CheckTable<TTutorial>({
        {"game_type", Kind::Int, "-1"},
        {"inventory_obj", Kind::Text},
        {"text_caption", Kind::Text},
        {"text_description", Kind::Text},
        {"sprite_back", Kind::Text},
        {"anim_name", Kind::Text},
    });
    const TTutorialDesc t = Read<TTutorialDesc>(
        "<Tutorial_Desc><Array><tutorial><game_type>3</game_type></tutorial>"
        "<page><inventory_obj>key</inventory_obj></page></Array></Tutorial_Desc>");
    ASSERT_EQ(t.Array.size(), 2u);
    EXPECT_EQ(t.Array[0].game_type, 3);
    EXPECT_EQ(t.Array[1].game_type, -1);  // a page without "game_type"
    EXPECT_EQ(t.Array[1].inventory_obj, "key");
    const std::string w = Write(t, "Tutorial_Desc");
    EXPECT_EQ(w.rfind("<Tutorial_Desc><Array size=\"2\"><tutorial><anim_name></anim_name>", 0), 0u) << w;
    ExpectRoundTrip(t, "Tutorial_Desc");
}

TEST(TBlockFindOpen, GameInventoryRecords)
{
    schemakit::CheckTable<TBlockFindOpen>({
        {"find", Kind::Text},
        {"open", Kind::Text},
        {"empty_click_text", Kind::Text},
        {"find_click_text", Kind::Text},
        {"open_click_text", Kind::Text},
        {"particle", Kind::Text},
        {"dlg_pos", Kind::Vector, "0,0"},
    });
    schemakit::CheckTable<TInventoryFinish>({
        {"image", Kind::Text},
        {"delta_obj", Kind::Vector, "0,0"},
        {"list", Kind::TextList},
        {"desc_text", Kind::Text},
    });
}

// A game's list of find-and-open blocks, declared as the game declares it.
namespace {
struct FindOpenHolder {
    std::vector<TBlockFindOpen> find_open_objects;
};
}  // namespace

void DeclareXml(pugi::XmlDecl<FindOpenHolder>& d)
{
    d.List("find_open_objects", &FindOpenHolder::find_open_objects);
}

TEST(TBlockFindOpen, ItemsAreWrittenAsBlocks)
{
    FindOpenHolder h;
    h.find_open_objects.resize(1);
    h.find_open_objects[0].find = "key";
    const std::string w = Write(h);
    EXPECT_NE(w.find("<find_open_objects size=\"1\"><block>"), std::string::npos) << w;
    ExpectRoundTrip(h);
}

TEST(InvSettings, TweenPresetsAndParameterGroups)
{
    schemakit::CheckTable<InvSettings>({
        {"tweens", Kind::Custom, "", "<p><name>fly</name></p>", nullptr},
        {"multi_params", Kind::Custom, "", "<p><name>drop</name></p>", nullptr},
    });
    const InvSettings s = Read<InvSettings>(
        "<inv_params><tweens><tween_queue><name>fly</name><queue_array><queue><transform><type>alpha</type>"
        "</transform></queue></queue_array></tween_queue></tweens>"
        "<multi_params><param><name>drop</name><speed>5</speed></param></multi_params></inv_params>");
    ASSERT_EQ(s.tweens.size(), 1u);
    EXPECT_EQ(s.tweens[0].name, "fly");
    ASSERT_EQ(s.tweens[0].queue_array.size(), 1u);
    EXPECT_EQ(s.tweens[0].queue_array[0].at(0).type, "alpha");
    ASSERT_EQ(s.multi_params.size(), 1u);
    EXPECT_EQ(s.multi_params[0].m_Name, "drop");
    EXPECT_EQ(s.multi_params[0].FindIntParam("speed", 0), 5);

    const std::string w = Write(s, "inv_params");
    EXPECT_NE(w.find("<multi_params size=\"1\"><param>"), std::string::npos) << w;
    EXPECT_NE(w.find("<tweens size=\"1\"><tween_queue"), std::string::npos) << w;
    ExpectRoundTrip(s, "inv_params");
}
