// The template minigame description records: every member's name, type
// and default, undeclared names in the description's and the sprites' own
// stores, list item names, nested records and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "SchemaTableKit.h"
#include "xml/PuXmlBinding.h"
#include "xml/TWordsDesc.h"
#include "xml/bound_xml_loader.h"

using boundkit::Read;
using boundkit::ReadInto;
using boundkit::Write;
using schemakit::Kind;

TEST(TWordsDesc, MemberTable)
{
    schemakit::CheckTable<TWordsDesc>({
        {"Resource", Kind::Text},
        {"Puzzle", Kind::Custom, "", "<back_image>b</back_image>", nullptr},
        {"start_origin", Kind::Vector, "0,0"},
        {"back_fx", Kind::Text},
        {"back_fx_pos", Kind::Vector, "0,0"},
        {"back_fx_time_on", Kind::Float, "0"},
        {"back_fx_up", Kind::Text},
        {"back_fx_up_pos", Kind::Vector, "0,0"},
        {"back_fx_up_time_on", Kind::Float, "0"},
        {"border_spt", Kind::Text},
        {"border_local_position", Kind::Vector, "0,0"},
        {"dynamic_border_spt", Kind::Text},
        {"dynamic_border_local_position", Kind::Vector, "0,0"},
        {"Memory_Desc", Kind::Custom, "", "<item/>", nullptr},
        {"CheckButtonNeed", Kind::Bool, "0"},
        {"Sprites_Desc_States", Kind::Custom, "", "<item/>", nullptr},
        {"params", Kind::Custom, "", "<item/>", nullptr},
        {"points", Kind::VectorList},
        {"final_cells", Kind::VectorList},
        {"coeff_swap", Kind::Float, "0"},
        {"states_interpolation_speed", Kind::Float, "0"},
        {"user_particle1", Kind::Text},
        {"user_particle2", Kind::Text},
        {"user_particle_fx_delta", Kind::Vector, "0,0"},
        {"particle_effect", Kind::Text},
        {"particle_effect_time", Kind::Float, "0"},
        {"blink_mg_objects_particle", Kind::Bool, "0"},
        {"max_count", Kind::Int, "0"},
        {"mask_boiler", Kind::Text},
        {"fire_anim", Kind::Text},
        {"fire_position", Kind::Vector, "0,0"},
        {"steam_def_anim", Kind::Text},
        {"steam_right_anim", Kind::Text},
        {"steam_wrong_anim", Kind::Text},
        {"steam_position", Kind::Vector, "0,0"},
        {"steam_time", Kind::Float, "0"},
        {"wait_press_demo", Kind::Float, "0"},
        {"wait_demo_step", Kind::Float, "0"},
        {"mask_spt", Kind::Text},
        {"mask_position", Kind::Vector, "0,0"},
        {"pause_time", Kind::Float, "0"},
        {"words", Kind::Text},
        {"matrix_fill", Kind::Text},
        {"type_no_demo", Kind::Bool, "0"},
        {"iterations_matrix", Kind::Text},
        {"alpha_matrix", Kind::Text},
        {"special_counters_pos", Kind::Custom, "", "<item/>", nullptr},
        {"find_counters_interface_pos", Kind::Custom, "", "<item/>", nullptr},
        {"bonuses_desc_array", Kind::Custom, "", "<item/>", nullptr},
        {"bonus_matrix", Kind::Text},
        {"spec_obj_matrix", Kind::Text},
        {"special_objects_up", Kind::Custom, "", "<item/>", nullptr},
        {"bonus_special_array", Kind::Custom, "", "<item/>", nullptr},
        {"hint_anim", Kind::Text},
        {"divide_anim_arroy", Kind::Text},
        {"gun_anim", Kind::Text},
        {"trap_anim", Kind::Text},
        {"arroy_pos", Kind::Vector, "0,0"},
        {"gun_delta_pos", Kind::Vector, "0,0"},
        {"gun_delta_pos_kernel", Kind::Vector, "0,0"},
        {"gun_default_strings", Kind::Int, "0"},
        {"time_spawn_period", Kind::Float, "0"},
        {"time_gun_spawn", Kind::Float, "0"},
        {"arroy_rotation", Kind::Float, "0"},
        {"divide_min_lim", Kind::Float, "0"},
        {"divide_max_lim", Kind::Float, "0"},
        {"divide_life_Time", Kind::Float, "0"},
        {"accept_particle", Kind::Text},
        {"width", Kind::Int, "0"},
        {"height", Kind::Int, "0"},
        {"step", Kind::Float, "0"},
        {"width_segment", Kind::Int, "0"},
        {"height_segment", Kind::Int, "0"},
        {"random_objects", Kind::TextList},
        {"strings", Kind::TextList},
        {"min_time_limit", Kind::Float, "0"},
        {"max_time_limit", Kind::Float, "0"},
        {"prompt_time_min_limit", Kind::Float, "0"},
        {"prompt_time_max_limit", Kind::Float, "0"},
        {"prompt_life_time", Kind::Float, "3"},
        {"back_counter_spt", Kind::Text},
        {"wall_spt", Kind::Text},
        {"back_counter_check_spt1", Kind::Text},
        {"back_counter_check_spt2", Kind::Text},
        {"back_counter_check_spt3", Kind::Text},
        {"back_counter_check_spt4", Kind::Text},
        {"back_counter_check_spt5", Kind::Text},
        {"back_translate_1", Kind::Text},
        {"back_translate_2", Kind::Text},
        {"back_translate_3", Kind::Text},
        {"back_translate_4", Kind::Text},
        {"back_translate_5", Kind::Text},
        {"color_cast", Kind::Text},
        {"color_stat", Kind::Text},
        {"user_sound1", Kind::Text},
        {"user_sound2", Kind::Text},
        {"cursor", Kind::Text},
        {"hide_hint", Kind::Bool, "0"},
        {"hide_toolbar", Kind::Bool, "0"},
        {"sound_win", Kind::Text},
        {"sound_lose", Kind::Text},
        {"ints", Kind::NumList},
        {"debug_info", Kind::Bool, "0"},
        {"show_skip", Kind::Bool, "0"},
        {"play_sound_on_skip", Kind::Bool, "0"},
    });
}

TEST(TSpriteStates, MemberTable)
{
    schemakit::CheckTable<TSpriteStates>({
        {"States", Kind::TextList},
        {"States_Over", Kind::TextList},
        {"States_Press", Kind::TextList},
        {"States_Finished", Kind::TextList},
        {"States_Error", Kind::TextList},
        {"id", Kind::Int, "0"},
        {"fx_time", Kind::Float, "0"},
        {"parent", Kind::Int, "2147483647"},
        {"mutex", Kind::Int, "0"},
        {"sequence", Kind::Int, "0"},
        {"brush", Kind::Int, "0"},
        {"paint", Kind::Int, "0"},
        {"cursor", Kind::Text},
        {"dialog", Kind::Text},
        {"error_dialog", Kind::Text},
        {"mask_spt", Kind::Text},
        {"mask2_spt", Kind::Text},
        {"position", Kind::Vector, "0,0"},
        {"need_position", Kind::Vector, "0,0"},
        {"need_position2", Kind::Vector, "0,0"},
        {"min_height", Kind::Float, "0"},
        {"max_height", Kind::Float, "0"},
        {"min_length", Kind::Float, "0"},
        {"first_state", Kind::Int, "0"},
        {"need_state", Kind::Int, "0"},
        {"need_states", Kind::Text},
        {"rotate", Kind::Float, "0"},
        {"velocity_angle", Kind::Float, "0"},
        {"accept_good_state", Kind::Bool, "0"},
        {"angles", Kind::Int, "1"},
        {"scale", Kind::Float, "1"},
        {"first_angle", Kind::Int, "0"},
        {"need_angle", Kind::Int, "0"},
        {"check_angle", Kind::Float, "0"},
        {"need_delta_first_angle", Kind::Int, "0"},
        {"icon_spt", Kind::Text},
        {"active_factor", Kind::Bool, "0"},
        {"icon_position", Kind::Vector, "0,0"},
        {"drop_spt", Kind::Text},
        {"particle_fx", Kind::Text},
        {"particle_fx_delta", Kind::Vector, "0,0"},
        {"particle_fx_highlight", Kind::Text},
        {"particle_fx_highlight_delta", Kind::Vector, "0,0"},
        {"press_sound", Kind::Text},
        {"move_sound", Kind::Text},
        {"user_sound1", Kind::Text},
        {"user_sound2", Kind::Text},
        {"user_sound3", Kind::Text},
        {"user_sound_rotate", Kind::Text},
        {"user_sound_place", Kind::Text},
        {"neighbors", Kind::Text},
        {"Animations", Kind::TextList},
        {"strings", Kind::TextList},
        {"Points", Kind::VectorList},
        {"movie", Kind::Text},
        {"movie2", Kind::Text},
        {"vector_int", Kind::NumList},
        {"rect", Kind::Custom, "", "<x1>1</x1><y2>4</y2>", "<rect><x1>1</x1><x2>0</x2><y1>0</y1><y2>4</y2></rect>"},
        {"speed", Kind::Float, "1"},
        {"timer", Kind::Float, "0"},
        {"visible", Kind::Bool, "1"},
        {"floats", Kind::NumList},
        {"render_up", Kind::Bool, "0"},
        {"touch_activate", Kind::Bool, "0"},
    });
}

TEST(TPuzzleDesc, MemberTablesOfThePuzzleAndTheItems)
{
    schemakit::CheckTable<TPuzzleDesc>({
        {"field_data", Kind::Custom, "", "<width>3</width>",
         "<field_data><height>0</height><length_between_segments>0</length_between_segments>"
         "<position x=\"0\" y=\"0\"><x>0</x><y>0</y></position><segments>0</segments><width>3</width></field_data>"},
        {"inactive_image", Kind::Text},
        {"active_image", Kind::Text},
        {"over_image", Kind::Text},
        {"back_image", Kind::Text},
        {"back_position", Kind::Vector, "0,0"},
        {"over_back_image", Kind::Text},
        {"over_back_position", Kind::Vector, "0,0"},
        {"check_button_pos", Kind::Vector, "0,0"},
        {"user_sound1", Kind::Text},
        {"user_sound2", Kind::Text},
    });
    schemakit::CheckTable<TMiniGameField>({
        {"width", Kind::Int, "0"},
        {"height", Kind::Int, "0"},
        {"segments", Kind::Int, "0"},
        {"position", Kind::Vector, "0,0"},
        {"length_between_segments", Kind::Float, "0"},
    });
    schemakit::CheckTable<TMemoryDesc>({
        {"name", Kind::Text},
        {"cnt", Kind::Int, "0"},
    });
    schemakit::CheckTable<TBonusDesc>({
        {"index", Kind::Int, "-1"},
        {"type", Kind::Int, "-1"},
        {"animation", Kind::Text},
        {"object_name", Kind::Text},
        {"param1", Kind::Text},
    });
    schemakit::CheckTable<TBonusesSpecArray>({
        {"type_bonus", Kind::Text},
        {"type_init", Kind::Text},
        {"percent", Kind::Float, "0"},
        {"max", Kind::Int, "0"},
        {"special_bonus_cell_fx", Kind::Text},
        {"special_bonus_cell_fx_delta", Kind::Vector, "0,0"},
        {"min_limit_start", Kind::Float, "0"},
        {"max_limit_start", Kind::Float, "0"},
        {"no_active_cell_spt", Kind::Text},
        {"no_active_cell_index", Kind::Int, "0"},
        {"no_active_collect", Kind::Bool, "0"},
    });
    schemakit::CheckTable<TCellCounterGui>({
        {"position", Kind::Vector, "0,0"},
        {"counter_type", Kind::Text},
        {"index", Kind::Int, "-1"},
    });
    schemakit::CheckTable<TSpecialCounter>({
        {"type_name", Kind::Text},
        {"x", Kind::Int, "-1"},
        {"y", Kind::Int, "-1"},
        {"random", Kind::Bool, "0"},
    });
    schemakit::CheckTable<TSpecialObjectUp>({
        {"name", Kind::Text},
        {"index", Kind::Int, "-1"},
    });
}

TEST(TSpriteStates, SpritesWithoutMembersTakeTheirDefaults)
{
    TWordsDesc desc = Read<TWordsDesc>(
        "<TWordsDesc><Sprites_Desc_States size=\"3\">"
        "<Sprite><id>1</id></Sprite><Sprite/><Sprite><parent>1</parent><visible>0</visible></Sprite>"
        "</Sprites_Desc_States></TWordsDesc>");
    ASSERT_EQ(desc.Sprites_Desc_States.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TSpriteStates& s = desc.Sprites_Desc_States[i];
        EXPECT_EQ(s.parent, 2147483647);  // neither 0 nor -1: no parent
        EXPECT_EQ(s.angles, 1);
        EXPECT_EQ(s.scale, 1.0f);
        EXPECT_EQ(s.speed, 1.0f);
        EXPECT_TRUE(s.visible);
        EXPECT_TRUE(s.rect.bClean);
        // Run-time fields start where the games expect them.
        EXPECT_EQ(s.blend, 255.0f);
        EXPECT_EQ(s.secondAlpha, 255.0f);
        EXPECT_EQ(s.particle, -1);
        EXPECT_EQ(s.particleHighlight, -1);
        EXPECT_EQ(s.listIndex, -1);
        EXPECT_EQ(s.stateIndex, 0);
        EXPECT_EQ(s.parentLink, nullptr);
    }
    EXPECT_EQ(desc.Sprites_Desc_States[0].id, 1);
    EXPECT_EQ(desc.Sprites_Desc_States[2].parent, 1);
    EXPECT_FALSE(desc.Sprites_Desc_States[2].visible);

    // The rectangle stays clean (unset) after a read.
    TSpriteStates withRect = Read<TSpriteStates>("<Sprite><rect><x1>1</x1><x2>5</x2></rect></Sprite>");
    EXPECT_EQ(withRect.rect.x1, 1.0f);
    EXPECT_EQ(withRect.rect.x2, 5.0f);
    EXPECT_TRUE(withRect.rect.bClean);
}

TEST(TWordsDesc, EachRecordKeepsItsOwnUndeclaredNames)
{
    TWordsDesc desc = Read<TWordsDesc>(
        "<TWordsDesc mode=\"a\"><speed_factor>2</speed_factor>"
        "<Sprites_Desc_States>"
        "<Sprite kind=\"key\"><id>4</id><glyph>A</glyph></Sprite>"
        "<Sprite><glyph>B</glyph><hold>0.5</hold></Sprite>"
        "</Sprites_Desc_States>"
        "<Puzzle><stray>1</stray></Puzzle>"
        "<Memory_Desc><object_pair><name>cup</name><extra>1</extra></object_pair></Memory_Desc>"
        "<Words>case differs</Words></TWordsDesc>");
    EXPECT_EQ(desc.m_unregistered.getMemberAsSrString("speed_factor"), "2");
    EXPECT_EQ(desc.m_unregistered.m_attributes, (UnregisteredMembers::Map{{"mode", "a"}}));
    // "Words" is not "words": undeclared.
    EXPECT_EQ(desc.m_unregistered.getMemberAsSrString("Words"), "case differs");
    EXPECT_EQ(desc.words, "");
    EXPECT_EQ(desc.m_unregistered.m_elements.size(), 2u);  // nothing from the sprites or items

    ASSERT_EQ(desc.Sprites_Desc_States.size(), 2u);
    const TSpriteStates& a = desc.Sprites_Desc_States[0];
    const TSpriteStates& b = desc.Sprites_Desc_States[1];
    EXPECT_EQ(a.m_unregistered.m_elements, (UnregisteredMembers::Map{{"glyph", "A"}}));
    EXPECT_EQ(a.m_unregistered.m_attributes, (UnregisteredMembers::Map{{"kind", "key"}}));
    EXPECT_EQ(b.m_unregistered.m_elements, (UnregisteredMembers::Map{{"glyph", "B"}, {"hold", "0.5"}}));
    EXPECT_TRUE(b.m_unregistered.m_attributes.empty());

    // Written back after the declared members of their own records; the
    // records without a store drop theirs.
    std::string written = Write(desc, "TWordsDesc");
    EXPECT_EQ(written.rfind("<TWordsDesc mode=\"a\"><CheckButtonNeed>", 0), 0u) << written;
    EXPECT_NE(written.find("<Sprite kind=\"key\"><Animations size=\"0\"/>"), std::string::npos) << written;
    EXPECT_NE(written.find("<glyph>A</glyph></Sprite>"), std::string::npos) << written;
    EXPECT_NE(written.find("<words></words><Words>case differs</Words><speed_factor>2</speed_factor></TWordsDesc>"),
              std::string::npos)
        << written;
    EXPECT_EQ(written.find("stray"), std::string::npos);
    EXPECT_EQ(written.find("extra"), std::string::npos);
}

TEST(TWordsDesc, ListsWriteTheirItemNames)
{
    TWordsDesc desc;
    desc.Memory_Desc.emplace_back();
    desc.Sprites_Desc_States.emplace_back();
    desc.params.emplace_back();
    desc.special_counters_pos.emplace_back();
    desc.find_counters_interface_pos.emplace_back();
    desc.bonuses_desc_array.emplace_back();
    desc.special_objects_up.emplace_back();
    desc.bonus_special_array.emplace_back();
    pugi::xml_document doc;
    pugi::toXml(doc.append_child("TWordsDesc"), desc);
    const struct {
        const char* list;
        const char* item;
    } rows[] = {
        {"Memory_Desc", "object_pair"},
        {"Sprites_Desc_States", "Sprite"},
        {"params", "param"},
        {"special_counters_pos", "special_counter"},
        {"find_counters_interface_pos", "counter"},
        {"bonuses_desc_array", "promt"},
        {"special_objects_up", "object"},
        {"bonus_special_array", "object"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.list);
        pugi::xml_node list = doc.first_child().child(row.list);
        EXPECT_STREQ(list.attribute("size").value(), "1");
        EXPECT_STREQ(list.first_child().name(), row.item);
        EXPECT_FALSE(list.first_child().next_sibling());
    }
}

TEST(TWordsDesc, ItemDefaultsAndNestedPuzzle)
{
    TWordsDesc desc = Read<TWordsDesc>(
        "<TWordsDesc>"
        "<special_counters_pos><special_counter><type_name>gem</type_name></special_counter></special_counters_pos>"
        "<bonuses_desc_array><promt><animation>spin</animation></promt></bonuses_desc_array>"
        "<find_counters_interface_pos><counter/></find_counters_interface_pos>"
        "<special_objects_up><object><name>star</name></object></special_objects_up>"
        "<Memory_Desc><object_pair><name>cup</name></object_pair></Memory_Desc>"
        "<Puzzle><field_data><width>4</width><position x=\"10\" y=\"20\"/></field_data>"
        "<back_image>back</back_image></Puzzle>"
        "</TWordsDesc>");
    ASSERT_EQ(desc.special_counters_pos.size(), 1u);
    EXPECT_EQ(desc.special_counters_pos[0].x, -1);
    EXPECT_EQ(desc.special_counters_pos[0].y, -1);
    EXPECT_FALSE(desc.special_counters_pos[0].random);
    ASSERT_EQ(desc.bonuses_desc_array.size(), 1u);
    EXPECT_EQ(desc.bonuses_desc_array[0].index, -1);
    EXPECT_EQ(desc.bonuses_desc_array[0].type, -1);
    ASSERT_EQ(desc.find_counters_interface_pos.size(), 1u);
    EXPECT_EQ(desc.find_counters_interface_pos[0].index, -1);
    ASSERT_EQ(desc.special_objects_up.size(), 1u);
    EXPECT_EQ(desc.special_objects_up[0].index, -1);
    ASSERT_EQ(desc.Memory_Desc.size(), 1u);
    EXPECT_EQ(desc.Memory_Desc[0].cnt, 0);  // no "cnt": counts 0
    EXPECT_EQ(desc.Puzzle.field_data.width, 4);
    EXPECT_EQ(desc.Puzzle.field_data.height, 0);
    EXPECT_EQ(desc.Puzzle.field_data.position.y, 20.0f);
    EXPECT_EQ(desc.Puzzle.back_image, "back");
    // The start origin left out is (0, 0), the game's own origin.
    EXPECT_EQ(desc.start_origin.x, 0.0f);
    EXPECT_EQ(desc.start_origin.y, 0.0f);
    EXPECT_EQ(desc.prompt_life_time, 3.0f);
    EXPECT_EQ(desc.particleEffect, -1);
    EXPECT_EQ(desc.userParticle1, -1);
    EXPECT_EQ(desc.userParticle2, -1);

    // An empty "Puzzle" element resets the nested description.
    ReadInto("<TWordsDesc><Puzzle/></TWordsDesc>", desc);
    EXPECT_EQ(desc.Puzzle.field_data.width, 0);
    EXPECT_EQ(desc.Puzzle.back_image, "");
    EXPECT_EQ(desc.Memory_Desc.size(), 1u);  // the rest stays
}

TEST(TWordsDesc, FilledDescriptionRoundTrips)
{
    TWordsDesc desc;
    desc.Resource = "keypad";
    desc.Puzzle.field_data = {3, 4, 12, hgeVector(100, 50), 2.5f};
    desc.Puzzle.over_back_image = "frame";
    desc.Puzzle.check_button_pos = hgeVector(7, 8);
    desc.start_origin = hgeVector(-10, 20.5f);
    desc.Memory_Desc = {{"cup", 2}, {"key", 0}};
    desc.CheckButtonNeed = true;
    TSpriteStates sprite;
    sprite.States = {"k0", "k1"};
    sprite.States_Error = {"err"};
    sprite.id = 5;
    sprite.parent = 2;
    sprite.position = hgeVector(1, 2);
    sprite.rect = hgeRect(1, 2, 3, 4);
    sprite.Points = {hgeVector(3, 4)};
    sprite.vector_int = {1, -1};
    sprite.floats = {0.5f};
    sprite.visible = false;
    sprite.speed = 2;
    sprite.m_unregistered.SetElement("glyph", "A");
    desc.Sprites_Desc_States = {sprite, TSpriteStates{}};
    TParam group;
    group.m_Name = "Code";
    group.m_Value = "1234";
    desc.params = {group};
    desc.points = {hgeVector(1, 1)};
    desc.words = "ABCD";
    desc.special_counters_pos = {{"gem", 1, 2, true}};
    desc.find_counters_interface_pos = {{hgeVector(5, 6), "moves", 0}};
    desc.bonuses_desc_array = {{3, 1, "spin", "coin", "x"}};
    desc.special_objects_up = {{"star", 2}};
    TBonusesSpecArray bonus;
    bonus.type_bonus = "bomb";
    bonus.percent = 12.5f;
    bonus.no_active_collect = true;
    desc.bonus_special_array = {bonus};
    desc.random_objects = {"a", "b"};
    desc.ints = {9, 8};
    desc.prompt_life_time = 1.25f;
    desc.show_skip = true;
    desc.m_unregistered.SetElement("speed_factor", "2");
    boundkit::ExpectRoundTrip(desc, "TWordsDesc");

    TWordsDesc back = Read<TWordsDesc>(Write(desc, "TWordsDesc"));
    ASSERT_EQ(back.Sprites_Desc_States.size(), 2u);
    EXPECT_EQ(back.Sprites_Desc_States[0].States, sprite.States);
    EXPECT_EQ(back.Sprites_Desc_States[0].m_unregistered, sprite.m_unregistered);
    EXPECT_EQ(back.Sprites_Desc_States[0].parent, 2);
    EXPECT_EQ(back.Sprites_Desc_States[1].parent, 2147483647);
    EXPECT_EQ(back.Puzzle.field_data.segments, 12);
    EXPECT_EQ(back.m_unregistered, desc.m_unregistered);
    EXPECT_EQ(back.prompt_life_time, 1.25f);
}

TEST(TWordsDesc, LoadsFromItsRootElements)
{
    TWordsDesc desc;
    desc.Resource = "kept";
    EXPECT_FALSE(LoadBoundString(desc, "<Puzzle><back_image>b</back_image></Puzzle>", "TWordsDesc"));
    EXPECT_FALSE(LoadBoundString(desc, "<TWordsDesc><Resource>x</Resource>", "TWordsDesc"));
    EXPECT_EQ(desc.Resource, "kept");
    EXPECT_TRUE(LoadBoundString(desc, "<TWordsDesc><Resource>set</Resource></TWordsDesc>", "TWordsDesc"));
    EXPECT_EQ(desc.Resource, "set");

    TPuzzleDesc puzzle;
    EXPECT_TRUE(LoadBoundString(puzzle, "<Puzzle><over_back_image>frame</over_back_image></Puzzle>", "Puzzle"));
    EXPECT_EQ(puzzle.over_back_image, "frame");
}
