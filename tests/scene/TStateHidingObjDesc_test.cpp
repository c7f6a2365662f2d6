// Object state descriptions and the small records that only a state holds:
// member names and defaults, the glowing sprite's attribute-and-element
// members, the clip alias, actions with their kept parameters, undeclared
// names, list item names, tween queues, copies and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml/BoundRecordKit.h"
#include "xml/SchemaTableKit.h"
#include "xml/PuXmlBinding.h"
#include "scene/TStateHidingObjDesc.h"

using boundkit::Read;
using boundkit::ReadInto;
using boundkit::Write;
using schemakit::Kind;

namespace {

// A scene object description holds its states as a list.
struct StateList {
    std::vector<TStateHidingObjDesc> states;
};

}  // namespace

void DeclareXml(pugi::XmlDecl<StateList>& d)
{
    d.List("states", &StateList::states);
}

TEST(TStateHidingObjDesc, MemberTable)
{
    // Every declared name in table order with its default; records and
    // lists of records only have to change their member.
    schemakit::CheckTable<TStateHidingObjDesc>({
        {"sprite", Kind::Text},
        {"discord", Kind::Bool, "0"},
        {"distortion_vector", Kind::Vector, "0,0"},
        {"distortion_speed", Kind::Vector, "5,5"},
        {"discord_template", Kind::Int, "-1"},
        {"blazing_sprite", Kind::Custom, "", "<name>glow</name>", nullptr},
        {"blazing_watch", Kind::TextList},
        {"multi_cast", Kind::Custom, "", "<a/>", nullptr},
        {"over_sprite", Kind::Text},
        {"press_sprite", Kind::Text},
        {"combine_inventory_sprite", Kind::Text},
        {"combine_inventory_particle", Kind::Text},
        {"combine_inventory_idle_movie", Kind::Text},
        {"intersect_iterate", Kind::Bool, "0"},
        {"drag_sprite", Kind::Text},
        {"over_sprite_sound", Kind::Text},
        {"over_sprite_end_sound", Kind::Text},
        {"over_sprite_sound_loop", Kind::Text},
        {"over_sprite_change_speed", Kind::Float, "400"},
        {"click_sprite_sound", Kind::Text},
        {"sprite_second_state", Kind::Text},
        {"over_sprite_second_state", Kind::Text},
        {"swap_first_movie", Kind::Text},
        {"swap_second_movie", Kind::Text},
        {"no_sprite_mask", Kind::Bool, "0"},
        {"mask_sprite", Kind::Text},
        {"mask_pos", Kind::Vector, "0,0"},
        {"mask_sprite_second_state", Kind::Text},
        {"mask_second_state_pos", Kind::Vector, "0,0"},
        {"sprite_drag", Kind::Text},
        {"spritelight", Kind::Text},
        {"sprite_effect", Kind::Text},
        {"particle", Kind::Text},
        {"particle_start_update", Kind::Float, "0"},
        {"translate_particle", Kind::Text},
        {"translate_particle_offset", Kind::Vector, "0,0"},
        {"particle_pos", Kind::Vector, "0,0"},
        {"particle_fast_stop", Kind::Bool, "1"},
        {"particle_stop_speed", Kind::Float, "0"},
        {"particle_second_state", Kind::Text},
        {"particle_second_state_pos", Kind::Vector, "0,0"},
        {"particle_wait_min_limit", Kind::Float, "0"},
        {"particle_wait_max_limit", Kind::Float, "0"},
        {"particle_fire_min_limit", Kind::Float, "0"},
        {"particle_fire_max_limit", Kind::Float, "0"},
        {"particle_fx_sound", Kind::Text},
        {"particle_fx_sound_end", Kind::Text},
        {"show_hint", Kind::Int, "0"},
        {"particles_array", Kind::Custom, "", "<a/>", nullptr},
        {"movie", Kind::Text},
        {"mode", Kind::Text},
        {"mode_param", Kind::Text},
        {"mode_param2", Kind::Text},
        {"mode_param3", Kind::Text},
        {"mode_param4", Kind::Text},
        {"mode_param5", Kind::Text},
        {"mode_delta", Kind::Vector, "0,0"},
        {"jump_to_state", Kind::Int, "-1"},
        {"dialog_activate", Kind::Text},
        {"translate_bbt", Kind::Text},
        {"active_drag_auto_use", Kind::Bool, "0"},
        {"auto_play", Kind::Bool, "0"},
        {"set_enable", Kind::Int, "-1"},
        {"click_play", Kind::Bool, "0"},
        {"click_anim", Kind::Text},
        {"cross_anim", Kind::Custom, "", "<name>cross</name>", nullptr},
        {"no_hint", Kind::Bool, "0"},
        {"hint", Kind::Bool, "0"},
        {"hint_check_game", Kind::Int, "-1"},
        {"active_obj", Kind::Bool, "0"},
        {"iterate_obj", Kind::Bool, "0"},
        {"accept_obj", Kind::Bool, "0"},
        {"activated_objects", Kind::Custom, "", "<a/>", nullptr},
        {"iterated_objects", Kind::Custom, "", "<a/>", nullptr},
        {"accepted_objects", Kind::Custom, "", "<a/>", nullptr},
        {"kill_inventory", Kind::Custom, "", "<a/>", nullptr},
        {"inventory_cast_obj", Kind::Text},
        {"inventory_cast_move_time", Kind::Float, "-1"},
        {"inventory_cast_only_over", Kind::Bool, "0"},
        {"stop_trace_objects", Kind::TextList},
        {"false_inventory_click_dialog", Kind::Text},
        {"no_false_inventory_click_dialog", Kind::Bool, "0"},
        {"inventory_add_obj", Kind::Text},
        {"get_object", Kind::Text},
        {"global_desc_text_color", Kind::Text},
        {"fast_add_inventory", Kind::Bool, "0"},
        {"cursor", Kind::Text},
        {"arrow_hint_pos", Kind::Vector, "9999,9999"},
        {"arrow_hint_rot", Kind::Float, "0"},
        {"arrow_hint_particle_offset", Kind::Vector, "0,0"},
        {"sound_fx", Kind::Text},
        {"sound_fx_release_with_fade", Kind::Bool, "0"},
        {"sound_fx_pause_on_open_frame", Kind::Bool, "0"},
        {"sound_fx_pause_if_hide", Kind::Bool, "0"},
        {"sound_fx_volume_on_open_frame", Kind::Int, "100"},
        {"sound_fx_volume_without_frame", Kind::Int, "100"},
        {"sound_fx_local", Kind::Custom, "", "<name>bell</name>", nullptr},
        {"drag_particle_alt", Kind::Text},
        {"drag_particle_alt_pos", Kind::Vector, "0,0"},
        {"drag_obj_press_sound", Kind::Text},
        {"drag_obj_release_sound", Kind::Text},
        {"loop_sound", Kind::Bool, "0"},
        {"play_once", Kind::Bool, "0"},
        {"translate_movie", Kind::Text},
        {"show_button_movie", Kind::Int, "0"},
        {"fast_iterate", Kind::Bool, "0"},
        {"speed_iterate", Kind::Int, "300"},
        {"hide_cursor_object", Kind::Bool, "0"},
        {"linked_objects", Kind::Text},
        {"frame_linked_objects", Kind::Text},
        {"frame_linked_objects2", Kind::Text},
        {"match3_set_state", Kind::Text},
        {"match3_can_find_objects", Kind::Text},
        {"xo_auto_finding", Kind::Bool, "0"},
        {"match3_no_xo_auto_finding", Kind::Bool, "0"},
        {"xo_alternative_font_check_object", Kind::Text},
        {"xo_object_list_ctrl_name", Kind::Text},
        {"xo_dont_play_object_found_sound", Kind::Bool, "0"},
        {"translate_time", Kind::Float, "0"},
        {"hint_delta", Kind::Vector, "0,0"},
        {"hint_second_state_pos", Kind::Vector, "0,0"},
        {"combi_highlight_delta", Kind::Vector, "0,0"},
        {"pre_cash_anim", Kind::Bool, "0"},
        {"add_game_task", Kind::Text},
        {"delete_game_task", Kind::Text},
        {"review_url", Kind::Text},
        {"review_text", Kind::Text},
        {"achievement_get", Kind::Text},
        {"event", Kind::Text},
        {"event_parameters", Kind::Text},
        {"event_parameters_any", Kind::Bool, "0"},
        {"add_resource", Kind::Text},
        {"save_resource", Kind::Bool, "0"},
        {"set_player1_scene", Kind::Int, "-1"},
        {"set_player2_scene", Kind::Int, "-1"},
        {"iterate_gui_item", Kind::Text},
        {"iterate_gui_item_list", Kind::Custom, "", "<a/>", nullptr},
        {"iterate_gui_item_skin", Kind::Int, "-1"},
        {"extra_content_open", Kind::Text},
        {"swap_state_object", Kind::Custom, "", "<first><a>door</a></first>", nullptr},
        {"swap_fast_iterate", Kind::Bool, "0"},
        {"swap_sprite_pos_offset", Kind::Vector, "0,0"},
        {"swap_sprite_pos_offset_speed", Kind::Float, "300"},
        {"sound_swap_states", Kind::Text},
        {"second_sound_swap_states", Kind::Text},
        {"sound_swap_states_wrong", Kind::Text},
        {"set_visibility_object", Kind::Custom, "", "<second><a>door</a></second>", nullptr},
        {"sound_set_visibility_object", Kind::Text},
        {"specific_dlg", Kind::Custom, "", "<path_dlg>dlg</path_dlg>", nullptr},
        {"specific_dlg_list", Kind::Custom, "", "<a/>", nullptr},
        {"play_music", Kind::Text},
        {"music_loop", Kind::Bool, "1"},
        {"static_text", Kind::Custom, "", "<text>hello</text>", nullptr},
        {"static_text_list", Kind::Custom, "", "<a/>", nullptr},
        {"actions", Kind::Custom, "", "<a event=\"Click\"><type>StartGame</type></a>",
         "<actions size=\"1\"><actions event=\"Click\"><type>StartGame</type></actions></actions>"},
        {"additional_params", Kind::Custom, "", "<a/>", nullptr},
        {"sprite_inventory", Kind::Text},
        {"sprite_inventory_pos", Kind::Vector, "9999,9999"},
        {"sprite_inventory_text", Kind::Text},
        {"sprite_inventory_text_offset", Kind::Vector, "0,0"},
        {"drag", Kind::Text},
        {"movie_inventory", Kind::Text},
        {"movie_inventory_width", Kind::Float, "0"},
        {"position", Kind::Vector, "999999,999999"},
        {"angle", Kind::Float, "999999"},
        {"messages", Kind::Custom, "", "<a/>", nullptr},
        {"perform_msg_iteration", Kind::Bool, "0"},
        {"layer", Kind::Int, "0"},
        {"over_render_layer", Kind::Int, "-1"},
        {"anchor", Kind::Vector, "0,0"},
        {"fast_return_inv_object", Kind::Bool, "0"},
        {"set_game_blackout", Kind::Int, "256"},
        {"save_game", Kind::Bool, "0"},
        {"particle_on_mouse", Kind::Text},
        {"particle_go", Kind::Bool, "0"},
        {"particle_om_pos", Kind::Vector, "0,0"},
        {"particle_link_inventory_panel", Kind::Bool, "0"},
        {"tweens_transformations", Kind::Custom, "", "<a/>", nullptr},
        {"tweens_loop", Kind::Custom, "", "<a/>", nullptr},
        {"tweens_over", Kind::Custom, "", "<a/>", nullptr},
        {"tweens_click", Kind::Custom, "", "<a/>", nullptr},
        {"tweens_defined", Kind::Custom, "", "<a><name>t</name><type>u</type></a>", nullptr},
        {"reset_game_objects", Kind::TextList},
        {"no_pick_up_dlg", Kind::Bool, "0"},
        {"no_pick_pos", Kind::Vector, "9999,9999"},
        {"xo_main_object_test_locker", Kind::Text},
        {"hide_tool_bar", Kind::Int, "-1"},
        {"equals_movie_affines", Kind::Bool, "0"},
        {"color_id_reset", Kind::Text},
        {"fly_from_GetObj", Kind::Text},
        {"first_fly_pos", Kind::Vector, "0,0"},
        {"slow_iterate", Kind::Bool, "0"},
        {"auto_change_player", Kind::Int, "-1"},
        {"auto_mouse", Kind::Bool, "0"},
        {"kill_sounds", Kind::Text},
        {"iterate_effect", Kind::Text},
        {"echo_radius", Kind::Int, "-1"},
        {"intersect_through", Kind::Bool, "0"},
        {"trace_objs", Kind::Text},
        {"blocker_object", Kind::Bool, "0"},
        {"spec_dialogs", Kind::Custom, "", "<a/>", nullptr},
        {"overdraw", Kind::Bool, "0"},
        {"clip_position", Kind::Vector, "9999,9999"},
        {"clip_size", Kind::Vector, "9999,9999", nullptr, nullptr, "local_clip"},
    });
}

TEST(TStateHidingObjDesc, EmptyElementKeepsTheDefaults)
{
    const TStateHidingObjDesc s = Read<TStateHidingObjDesc>("<states/>");
    EXPECT_EQ(s.speed_iterate, 300);
    EXPECT_EQ(s.over_sprite_change_speed, 400.0f);
    EXPECT_EQ(s.sound_fx_volume_on_open_frame, 100);
    EXPECT_EQ(s.sound_fx_volume_without_frame, 100);
    EXPECT_EQ(s.set_game_blackout, 256);
    EXPECT_TRUE(s.music_loop);
    EXPECT_TRUE(s.particle_fast_stop);
    EXPECT_EQ(s.distortion_speed.x, 5.0f);
    EXPECT_EQ(s.distortion_speed.y, 5.0f);
    for (const hgeVector* v : {&s.arrow_hint_pos, &s.sprite_inventory_pos, &s.no_pick_pos, &s.clip_position,
                               &s.clip_size}) {
        EXPECT_EQ(v->x, 9999.0f);
        EXPECT_EQ(v->y, 9999.0f);
    }
    EXPECT_EQ(s.position.x, 999999.0f);
    EXPECT_EQ(s.position.y, 999999.0f);
    EXPECT_EQ(s.angle, 999999.0f);
    EXPECT_EQ(s.inventory_cast_move_time, -1.0f);
    for (int v : {s.discord_template, s.jump_to_state, s.set_enable, s.hint_check_game, s.auto_change_player,
                  s.set_player1_scene, s.set_player2_scene, s.iterate_gui_item_skin, s.over_render_layer,
                  s.echo_radius, s.hide_tool_bar})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(s.swap_sprite_pos_offset_speed, 300.0f);
    EXPECT_EQ(s.layer, 0);
    // Not bound, never touched by a read.
    EXPECT_EQ(s.m_hParticle, -1);
    EXPECT_EQ(s.m_hParticleSecondState, -1);
    EXPECT_EQ(s.m_nCursor, -1);
    // Nested records start at their own defaults.
    EXPECT_EQ(s.blazing_sprite.spawn_time, 1.3f);
    EXPECT_EQ(s.blazing_sprite.override_movie_time, 2147483648.0f);
    EXPECT_EQ(s.blazing_sprite.time_hold, 0.4f);
    EXPECT_EQ(s.blazing_sprite.fade_time, 1.3f);
    EXPECT_EQ(s.cross_anim.type, 0);
    // The action holder part starts empty and as an object holder.
    EXPECT_TRUE(s.actions.empty());
    EXPECT_EQ(s.GetHolderKind(), CActionHolder::HOLDER_OBJECT);
    EXPECT_TRUE(s.m_unregisteredStateParams.empty());
}

TEST(TStateHidingObjDesc, ClipSizeAndLocalClipAreOneMember)
{
    struct Case {
        const char* xml;
        float x, y;
    };
    const Case cases[] = {
        {"<s><local_clip x=\"3\" y=\"4\"/></s>", 3, 4},
        {"<s><clip_size x=\"5\" y=\"6\"/></s>", 5, 6},
        {"<s><clip_size x=\"1\" y=\"2\"/><local_clip x=\"3\" y=\"4\"/></s>", 3, 4},
        {"<s><local_clip x=\"3\" y=\"4\"/><clip_size x=\"1\" y=\"2\"/></s>", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const TStateHidingObjDesc s = Read<TStateHidingObjDesc>(c.xml);
        EXPECT_EQ(s.clip_size.x, c.x);
        EXPECT_EQ(s.clip_size.y, c.y);
        pugi::xml_document doc;
        pugi::xml_node out = pugi::toXml(doc, "s", s);
        // Written under both names with the same value.
        for (const char* name : {"clip_size", "local_clip"}) {
            pugi::xml_node v = out.child(name);
            EXPECT_EQ(v.attribute("x").as_float(), c.x) << name;
            EXPECT_EQ(v.attribute("y").as_float(), c.y) << name;
            EXPECT_EQ(v.child("x").text().as_float(), c.x) << name;
            EXPECT_EQ(v.child("y").text().as_float(), c.y) << name;
        }
    }
}

TEST(BlazingSprite, AttributesAndElements)
{
    schemakit::CheckTable<BlazingSprite>({
        {"name", Kind::Text},
        {"spawn_time", Kind::Float, "1.3"},
        {"override_movie_time", Kind::Float, "2.14748e+09"},
        {"time_hold", Kind::Float, "0.4"},
        {"fade_time", Kind::Float, "1.3"},
        {"all_levels", Kind::Bool, "0"},
        {"shift_pos", Kind::Vector, "0,0"},
        {"render_up", Kind::Bool, "0"},
    });

    // Attributes alone set their members and leave the rest at the defaults.
    BlazingSprite b = Read<BlazingSprite>("<blazing_sprite name=\"glow\" fade_time=\"2.5\"/>");
    EXPECT_EQ(b.name, "glow");
    EXPECT_EQ(b.fade_time, 2.5f);
    EXPECT_EQ(b.spawn_time, 1.3f);
    EXPECT_EQ(b.time_hold, 0.4f);
    EXPECT_EQ(b.override_movie_time, 2147483648.0f);
    EXPECT_FALSE(b.all_levels);

    // Attributes are read first, so a child element of the same name wins
    // wherever it stands.
    b = Read<BlazingSprite>("<b fade_time=\"2.5\" all_levels=\"1\"><fade_time>0.75</fade_time>"
                            "<all_levels>0</all_levels></b>");
    EXPECT_EQ(b.fade_time, 0.75f);
    EXPECT_FALSE(b.all_levels);

    // The six shared names are written both ways, the others as elements.
    pugi::xml_document doc;
    pugi::xml_node out = pugi::toXml(doc, "b", b);
    for (const char* name : {"name", "spawn_time", "override_movie_time", "time_hold", "fade_time", "all_levels"}) {
        EXPECT_TRUE(out.attribute(name)) << name;
        EXPECT_TRUE(out.child(name)) << name;
    }
    EXPECT_STREQ(out.attribute("fade_time").value(), "0.75");
    EXPECT_FALSE(out.attribute("shift_pos"));
    EXPECT_FALSE(out.attribute("render_up"));

    // Inside a state and inside a multi-cast option.
    const TStateHidingObjDesc s =
        Read<TStateHidingObjDesc>("<s><blazing_sprite name=\"a\" spawn_time=\"0.5\"><shift_pos x=\"1\" y=\"2\"/>"
                                  "</blazing_sprite><multi_cast><option><blazing_sprite name=\"b\"/>"
                                  "<left_to_cast><x>key</x></left_to_cast><bbt>tok</bbt></option></multi_cast></s>");
    EXPECT_EQ(s.blazing_sprite.name, "a");
    EXPECT_EQ(s.blazing_sprite.spawn_time, 0.5f);
    EXPECT_EQ(s.blazing_sprite.shift_pos.y, 2.0f);
    ASSERT_EQ(s.multi_cast.size(), 1u);
    EXPECT_EQ(s.multi_cast[0].blazing_sprite.name, "b");
    EXPECT_EQ(s.multi_cast[0].blazing_sprite.fade_time, 1.3f);
    EXPECT_EQ(s.multi_cast[0].left_to_cast, std::vector<std::string>{"key"});
    EXPECT_EQ(s.multi_cast[0].bbt, "tok");
}

TEST(TStateHidingObjDesc, SmallRecordTables)
{
    schemakit::CheckTable<MultiCastObj>({
        {"blazing_sprite", Kind::Custom, "", "<name>glow</name>", nullptr},
        {"left_to_cast", Kind::TextList},
        {"bbt", Kind::Text},
    });
    schemakit::CheckTable<TObjectParticles>({
        {"particle", Kind::Text},
        {"particle_pos", Kind::Vector, "0,0"},
        {"particle_wait_min_limit", Kind::Float, "0"},
        {"particle_wait_max_limit", Kind::Float, "0"},
        {"particle_fire_min_limit", Kind::Float, "0"},
        {"particle_fire_max_limit", Kind::Float, "0"},
    });
    schemakit::CheckTable<specDlg>({
        {"dialog", Kind::Text},
        {"movie", Kind::Text},
        {"param", Kind::Text},
    });

    // A cross animation: "type" an attribute, "name" an element.
    TCrossAnim c = Read<TCrossAnim>("<cross_anim type=\"3\"><name>fade</name><type>9</type></cross_anim>");
    EXPECT_EQ(c.type, 3);
    EXPECT_EQ(c.name, "fade");
    EXPECT_EQ(Write(c, "cross_anim"), "<cross_anim type=\"3\"><name>fade</name></cross_anim>");
    EXPECT_EQ(Write(TCrossAnim{}, "cross_anim"), "<cross_anim type=\"0\"><name></name></cross_anim>");

    // An interface item: attributes only; child elements are not members.
    TIterateGuiItemCast i = Read<TIterateGuiItemCast>(
        "<item ctrl_cast=\"panel\" object=\"key\" cast_movie=\"m\" set_visible_after_movie=\"1\" n=\"4\">"
        "<n>7</n></item>");
    EXPECT_EQ(i.ctrl_cast, "panel");
    EXPECT_EQ(i.object, "key");
    EXPECT_EQ(i.cast_movie, "m");
    EXPECT_EQ(i.set_visible_after_movie, "1");
    EXPECT_EQ(i.n, 4);
    EXPECT_EQ(Write(TIterateGuiItemCast{}, "item"),
              "<item cast_movie=\"\" ctrl_cast=\"\" n=\"-1\" object=\"\" set_visible_after_movie=\"\"/>");
}

TEST(TStateHidingObjDesc, ListItemNamesOnWriting)
{
    struct Case {
        const char* list;
        const char* item;
    };
    const Case cases[] = {
        {"blazing_watch", "action"},         {"multi_cast", "option"},
        {"particles_array", "particle"},     {"activated_objects", "object"},
        {"iterated_objects", "object"},      {"accepted_objects", "object"},
        {"kill_inventory", "object"},        {"stop_trace_objects", "action"},
        {"iterate_gui_item_list", "item"},   {"specific_dlg_list", "specific_dlg"},
        {"static_text_list", "static_text"}, {"actions", "actions"},
        {"additional_params", "options"},    {"messages", "message"},
        {"tweens_transformations", "queue"}, {"tweens_loop", "queue"},
        {"tweens_over", "queue"},            {"tweens_click", "queue"},
        {"reset_game_objects", "action"},    {"spec_dialogs", "dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Items are taken whatever their names; two of them here.
        const std::string xml = std::string("<s><") + c.list + " size=\"9\"><i>x</i><j>y</j></" + c.list + "></s>";
        const TStateHidingObjDesc s = Read<TStateHidingObjDesc>(xml);
        pugi::xml_document doc;
        pugi::xml_node list = pugi::toXml(doc, "s", s).child(c.list);
        EXPECT_STREQ(list.attribute("size").value(), "2");
        int items = 0;
        for (pugi::xml_node item = list.first_child(); item; item = item.next_sibling(), ++items)
            EXPECT_STREQ(item.name(), c.item);
        EXPECT_EQ(items, 2);
    }

    // A list of states writes "states" items, each state with its own store.
    StateList l;
    ReadInto("<o><states><a><speed>3</speed></a><b><speed>4</speed><mode>Click</mode></b></states></o>", l);
    ASSERT_EQ(l.states.size(), 2u);
    EXPECT_EQ(l.states[0].m_unregisteredStateParams.GetMemberAsInt("speed", 0), 3);
    EXPECT_EQ(l.states[1].m_unregisteredStateParams.GetMemberAsInt("speed", 0), 4);
    EXPECT_EQ(l.states[1].mode, "Click");
    pugi::xml_document doc;
    pugi::xml_node list = pugi::toXml(doc, "o", l).child("states");
    EXPECT_STREQ(list.first_child().name(), "states");
    EXPECT_STREQ(list.last_child().child("speed").text().get(), "4");
}

TEST(TStateHidingObjDesc, ActionsKeepTheirParameters)
{
    const TStateHidingObjDesc s = Read<TStateHidingObjDesc>(
        "<s><actions><action event=\"Click\"><type>StartGame</type><game_n>5</game_n></action>"
        "<action event=\"OnSkinChanged\" skin_id=\"2\"><type>PlayMovie</type><movie_name>m</movie_name>"
        "</action></actions></s>");
    ASSERT_EQ(s.actions.size(), 2u);
    EXPECT_EQ(s.actions[0].event, "Click");
    EXPECT_EQ(s.actions[0].type, "StartGame");
    EXPECT_EQ(s.actions[0].params.GetMemberAsInt("game_n", -1), 5);
    EXPECT_EQ(s.actions[1].params.GetAttributeAsInt("skin_id"), 2);
    EXPECT_STREQ(s.actions[1].params.GetMemberAsCStr("movie_name"), "m");
    // The parameters belong to the actions, not to the state.
    EXPECT_TRUE(s.m_unregisteredStateParams.empty());
    std::string ignored;
    EXPECT_TRUE(s.GetActionParam("StartGame", "game_n", ignored));
    EXPECT_EQ(ignored, "5");

    pugi::xml_document doc;
    pugi::xml_node out = pugi::toXml(doc, "s", s);
    EXPECT_EQ(schemakit::Raw(out.child("actions")),
              "<actions size=\"2\"><actions event=\"Click\"><type>StartGame</type><game_n>5</game_n></actions>"
              "<actions event=\"OnSkinChanged\" skin_id=\"2\"><type>PlayMovie</type><movie_name>m</movie_name>"
              "</actions></actions>");
}

TEST(TStateHidingObjDesc, UndeclaredNamesGoToTheStateStore)
{
    const TStateHidingObjDesc s =
        Read<TStateHidingObjDesc>("<s tag=\"a\"><speed>12</speed><Sprite>upper</Sprite><sprite>door</sprite>"
                                  "<mode_param6>3</mode_param6></s>");
    EXPECT_EQ(s.m_unregisteredStateParams.GetMemberAsInt("speed", 0), 12);
    EXPECT_EQ(s.m_unregisteredStateParams.GetMemberAsInt("mode_param6", 0), 3);
    // Names differ by letter case: "Sprite" is not the member "sprite".
    EXPECT_EQ(s.m_unregisteredStateParams.getMemberAsSrString("Sprite"), "upper");
    EXPECT_EQ(s.sprite, "door");
    EXPECT_EQ(s.m_unregisteredStateParams.m_attributes.at("tag"), "a");

    // Written back after the declared members.
    pugi::xml_document doc;
    pugi::xml_node out = pugi::toXml(doc, "s", s);
    EXPECT_STREQ(out.attribute("tag").value(), "a");
    EXPECT_STREQ(out.last_child().name(), "speed");
    EXPECT_STREQ(out.child("Sprite").text().get(), "upper");
}

TEST(TStateHidingObjDesc, TweenQueuesAndDefinitions)
{
    const TStateHidingObjDesc s = Read<TStateHidingObjDesc>(
        "<s><tweens_click><queue><transform><type>alpha</type><duration>200</duration></transform>"
        "<transform><type>scale</type></transform></queue><queue/></tweens_click>"
        "<tweens_defined><tweens_defined><name>a</name><type>x</type></tweens_defined>"
        "<item><name>b</name></item></tweens_defined></s>");
    ASSERT_EQ(s.tweens_click.size(), 2u);
    ASSERT_EQ(s.tweens_click[0].size(), 2u);
    EXPECT_EQ(s.tweens_click[0][0].type, "alpha");
    EXPECT_EQ(s.tweens_click[0][0].duration, 200.0f);
    EXPECT_EQ(s.tweens_click[0][1].type, "scale");
    EXPECT_TRUE(s.tweens_click[1].empty());
    ASSERT_EQ(s.tweens_defined.size(), 2u);
    EXPECT_EQ(s.tweens_defined[0].name, "a");
    EXPECT_EQ(s.tweens_defined[1].name, "b");

    pugi::xml_document doc;
    pugi::xml_node out = pugi::toXml(doc, "s", s);
    pugi::xml_node click = out.child("tweens_click");
    EXPECT_STREQ(click.attribute("size").value(), "2");
    EXPECT_STREQ(click.first_child().name(), "queue");
    EXPECT_STREQ(click.first_child().attribute("size").value(), "2");
    EXPECT_STREQ(click.first_child().first_child().name(), "transform");
    // The definitions list has no count and names its items like itself.
    pugi::xml_node defined = out.child("tweens_defined");
    EXPECT_FALSE(defined.attribute("size"));
    int items = 0;
    for (pugi::xml_node item = defined.first_child(); item; item = item.next_sibling(), ++items)
        EXPECT_STREQ(item.name(), "tweens_defined");
    EXPECT_EQ(items, 2);
    // And reads back.
    TStateHidingObjDesc back;
    pugi::fromXml(out, back);
    ASSERT_EQ(back.tweens_defined.size(), 2u);
    EXPECT_EQ(back.tweens_defined[1].name, "b");
}

namespace {

// A state with every kind of member away from its default.
TStateHidingObjDesc FilledState()
{
    TStateHidingObjDesc s;
    ReadInto(
        "<s extra=\"1\"><sprite>door</sprite><discord>1</discord><distortion_speed x=\"2\" y=\"3\"/>"
        "<discord_template>4</discord_template>"
        "<blazing_sprite name=\"glow\" spawn_time=\"0.5\"><render_up>1</render_up></blazing_sprite>"
        "<blazing_watch><a>w1</a><a>w2</a></blazing_watch>"
        "<multi_cast><option><bbt>t</bbt><left_to_cast><a>k</a></left_to_cast></option></multi_cast>"
        "<over_sprite_change_speed>250.5</over_sprite_change_speed><particle>fire</particle>"
        "<particle_fast_stop>0</particle_fast_stop>"
        "<particles_array><particle><particle>smoke</particle><particle_pos x=\"1\" y=\"1\"/></particle>"
        "</particles_array><mode>Click</mode><mode_param5>p5</mode_param5><mode_delta x=\"-1\" y=\"2\"/>"
        "<jump_to_state>2</jump_to_state><cross_anim type=\"2\"><name>c</name></cross_anim>"
        "<activated_objects><object><type>lamp</type><game_n>3</game_n></object></activated_objects>"
        "<kill_inventory><object><type>key</type></object></kill_inventory>"
        "<inventory_cast_move_time>0.25</inventory_cast_move_time><cursor>hand</cursor>"
        "<arrow_hint_pos x=\"10\" y=\"20\"/><sound_fx_volume_without_frame>50</sound_fx_volume_without_frame>"
        "<sound_fx_local><name>bell</name><loop>1</loop></sound_fx_local><speed_iterate>120</speed_iterate>"
        "<iterate_gui_item_list><item ctrl_cast=\"c\" n=\"2\"/></iterate_gui_item_list>"
        "<swap_state_object><first><a>x</a></first><second><a>y</a></second></swap_state_object>"
        "<specific_dlg><path_dlg>d</path_dlg></specific_dlg>"
        "<specific_dlg_list><specific_dlg><movie>m</movie></specific_dlg></specific_dlg_list>"
        "<music_loop>0</music_loop><static_text><text>hi</text></static_text>"
        "<static_text_list><static_text><font>f</font></static_text></static_text_list>"
        "<actions><a event=\"Press\"><type>IterateState</type><name>lamp</name></a></actions>"
        "<additional_params><options><parameter>p</parameter><value>v</value></options></additional_params>"
        "<position x=\"100\" y=\"200\"/><angle>45</angle>"
        "<messages><message name=\"panel\"><msg>show</msg><int1>3</int1></message></messages>"
        "<layer>7</layer><set_game_blackout>128</set_game_blackout>"
        "<tweens_loop><queue><transform><type>rotation</type></transform></queue></tweens_loop>"
        "<tweens_defined><tweens_defined><name>n</name></tweens_defined></tweens_defined>"
        "<reset_game_objects><a>r</a></reset_game_objects>"
        "<spec_dialogs><dialog><dialog>dd</dialog><param>pp</param></dialog></spec_dialogs>"
        "<clip_position x=\"1\" y=\"2\"/><local_clip x=\"30\" y=\"40\"/><unknown>u</unknown></s>",
        s);
    return s;
}

}  // namespace

TEST(TStateHidingObjDesc, RoundTripOfAFilledState)
{
    const TStateHidingObjDesc s = FilledState();
    // The filling took.
    EXPECT_EQ(s.multi_cast.size(), 1u);
    EXPECT_EQ(s.activated_objects.size(), 1u);
    EXPECT_EQ(s.actions.size(), 1u);
    EXPECT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.clip_size.x, 30.0f);
    EXPECT_FALSE(s.music_loop);
    boundkit::ExpectRoundTrip(s, "states");

    // As an item of a list of states as well.
    StateList l;
    l.states = {s, TStateHidingObjDesc{}};
    boundkit::ExpectRoundTrip(l, "o");
}

TEST(TStateHidingObjDesc, CopiesAreDeep)
{
    TStateHidingObjDesc s = FilledState();
    s.m_hParticle = 7;
    s.m_nCursor = 3;
    TStateHidingObjDesc copy = s;
    EXPECT_EQ(Write(copy), Write(s));
    EXPECT_EQ(copy.m_hParticle, 7);
    EXPECT_EQ(copy.m_nCursor, 3);
    EXPECT_EQ(copy.m_hParticleSecondState, -1);

    // Changing the copy's actions and store leaves the source alone.
    copy.actions[0].params.SetMemberString("name", "other");
    copy.actions.push_back(TAction{});
    copy.m_unregisteredStateParams.SetMemberString("unknown", "changed");
    ASSERT_EQ(s.actions.size(), 1u);
    EXPECT_STREQ(s.actions[0].params.GetMemberAsCStr("name"), "lamp");
    EXPECT_STREQ(s.m_unregisteredStateParams.GetMemberAsCStr("unknown"), "u");

    // Moved, the record keeps everything.
    const std::string before = Write(s);
    TStateHidingObjDesc moved = std::move(s);
    EXPECT_EQ(Write(moved), before);
    EXPECT_EQ(moved.m_hParticle, 7);
}
