// The game parameters: the defaults of every key, each key reaching its own
// member, list item names, the store of unknown keys, a full round trip,
// loading "data/game_param.xml" through the bound loader, the auto-test
// options and the demo's complete parameter file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "../xml/BoundRecordKit.h"
#include "engine/files/vfs/CVfs.h"
#include "xml/GameParams.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"
#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"

namespace {

// A member as comparable text: values in their XML text form, points as
// "x,y", lists as their items joined by "|", records as their XML.
template <class M>
std::string AsText(const M& value);

template <class E>
std::string ListText(const std::vector<E>& list)
{
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            out += '|';
        out += AsText(list[i]);
    }
    return out;
}

template <class M>
std::string AsText(const M& value)
{
    if constexpr (pugi::detail::IsPrimitive<M>)
        return pugi::ConvertToString<M>(&value);
    else if constexpr (std::is_same_v<M, hgeVector>)
        return boundkit::Text(value);
    else if constexpr (pugi::detail::IsVector<M>)
        return ListText(value);
    else
        return boundkit::Write(value, "v");
}

TDefSettings Settings(int music)
{
    TDefSettings s;
    s.music_volume = music;
    return s;
}

TEdgeFieldMask EdgeMaskOn()
{
    TEdgeFieldMask m;
    m.use = true;
    return m;
}

CAnimation Animation(const char* name)
{
    CAnimation a;
    a.anim_name = name;
    return a;
}

CFrameHintExitPoint ExitPoint(int frameType)
{
    CFrameHintExitPoint p;
    p.frame_type = frameType;
    return p;
}

CMovieParam MovieParam(const char* type)
{
    CMovieParam p;
    p.type = type;
    return p;
}

// One key: its default as text, a snippet that sets it, the text it then
// holds, and the member.
struct Row {
    const char* key;
    std::string defaultText;
    std::string snippet;
    std::string expected;
    std::string (*get)(const TGameParams&);
};

#define ROW(key, def, snippet, expected) \
    Row { #key, def, snippet, expected, [](const TGameParams& p) { return AsText(p.key); } }

// Every key of the file, in declaration order, with the defaults the
// designers rely on.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        ROW(default_player_name, "", "<default_player_name>default_player_name!</default_player_name>", "default_player_name!"),
        ROW(delay_player_naming, "0", "<delay_player_naming>1</delay_player_naming>", "1"),
        ROW(random_list, "0", "<random_list>1</random_list>", "1"),
        ROW(disable_achievement_dlg_in_menu, "0", "<disable_achievement_dlg_in_menu>1</disable_achievement_dlg_in_menu>", "1"),
        ROW(max_list_profiles, "0", "<max_list_profiles>7</max_list_profiles>", "7"),
        ROW(default_window_width, "0", "<default_window_width>7</default_window_width>", "7"),
        ROW(default_window_height, "0", "<default_window_height>7</default_window_height>", "7"),
        ROW(loading_position, "0,0", "<loading_position><x>3</x><y>-4.5</y></loading_position>", "3,-4.5"),
        ROW(loading_cursor_in_center, "0", "<loading_cursor_in_center>1</loading_cursor_in_center>", "1"),
        ROW(loading_cursor_fixed_pos, "0", "<loading_cursor_fixed_pos>1</loading_cursor_fixed_pos>", "1"),
        ROW(minigames_threaded_load, "0", "<minigames_threaded_load>1</minigames_threaded_load>", "1"),
        ROW(no_end_dialog, "0", "<no_end_dialog>1</no_end_dialog>", "1"),
        ROW(delta_status, "0,0", "<delta_status><x>3</x><y>-4.5</y></delta_status>", "3,-4.5"),
        ROW(vertical_toolbar, "0", "<vertical_toolbar>1</vertical_toolbar>", "1"),
        ROW(play_logo, "0", "<play_logo>1</play_logo>", "1"),
        ROW(skip_logo_by_lbm, "0", "<skip_logo_by_lbm>1</skip_logo_by_lbm>", "1"),
        ROW(global_map, "1", "<global_map>0</global_map>", "0"),
        ROW(show_object_pickup_dialog, "0", "<show_object_pickup_dialog>1</show_object_pickup_dialog>", "1"),
        ROW(object_to_inventory_speed, "1.3", "<object_to_inventory_speed>2.5</object_to_inventory_speed>", "2.5"),
        ROW(authorize_menu_behavior, "0", "<authorize_menu_behavior>1</authorize_menu_behavior>", "1"),
        ROW(game_name, "", "<game_name>Zo\u00eb game_name</game_name>", "Zo\u00eb game_name"),
        ROW(company, "", "<company>company!</company>", "company!"),
        ROW(publisher, "", "<publisher>publisher!</publisher>", "publisher!"),
        ROW(game_tech_name, "", "<game_tech_name>Zo\u00eb game_tech_name</game_tech_name>", "Zo\u00eb game_tech_name"),
        ROW(black_alpha, "128", "<black_alpha>2.5</black_alpha>", "2.5"),
        ROW(black_alpha_frames, "128", "<black_alpha_frames>2.5</black_alpha_frames>", "2.5"),
        ROW(global_map_hint_anim, "", "<global_map_hint_anim>global_map_hint_anim!</global_map_hint_anim>", "global_map_hint_anim!"),
        ROW(global_map_hint_spt, "", "<global_map_hint_spt>global_map_hint_spt!</global_map_hint_spt>", "global_map_hint_spt!"),
        ROW(pos_anim_hint, "0,0", "<pos_anim_hint><x>3</x><y>-4.5</y></pos_anim_hint>", "3,-4.5"),
        ROW(pos_spt_hint, "0,0", "<pos_spt_hint><x>3</x><y>-4.5</y></pos_spt_hint>", "3,-4.5"),
        ROW(hint_exit_from_minigame_default_pos, "0,0", "<hint_exit_from_minigame_default_pos><x>3</x><y>-4.5</y></hint_exit_from_minigame_default_pos>", "3,-4.5"),
        ROW(default_settings, AsText(TDefSettings{}), "<default_settings><music_volume>70</music_volume></default_settings>", AsText(Settings(70))),
        ROW(movie_name, "", "<movie_name>movie_name!</movie_name>", "movie_name!"),
        ROW(movie_name_first, "", "<movie_name_first>movie_name_first!</movie_name_first>", "movie_name_first!"),
        ROW(gui_under_movie_first, "0", "<gui_under_movie_first>1</gui_under_movie_first>", "1"),
        ROW(music_movie_first_name, "", "<music_movie_first_name>music_movie_first_name!</music_movie_first_name>", "music_movie_first_name!"),
        ROW(music_movie_name, "", "<music_movie_name>music_movie_name!</music_movie_name>", "music_movie_name!"),
        ROW(mainmenu_backmusic_start_delay, "-1", "<mainmenu_backmusic_start_delay>2.5</mainmenu_backmusic_start_delay>", "2.5"),
        ROW(life_time_hint_arrow, "0", "<life_time_hint_arrow>2.5</life_time_hint_arrow>", "2.5"),
        ROW(coeff_int_alpha_hint_arrow, "0", "<coeff_int_alpha_hint_arrow>2.5</coeff_int_alpha_hint_arrow>", "2.5"),
        ROW(click_anim_alpha_change_factor, "300", "<click_anim_alpha_change_factor>2.5</click_anim_alpha_change_factor>", "2.5"),
        ROW(Cursors_Anims, "", "<Cursors_Anims><action>Cursors_Anims_a</action><action>b</action></Cursors_Anims>", "Cursors_Anims_a|b"),
        ROW(Cursors_Particles, "", "<Cursors_Particles><action>Cursors_Particles_a</action><action>b</action></Cursors_Particles>", "Cursors_Particles_a|b"),
        ROW(Cursors_Particles_delta, "", "<Cursors_Particles_delta><hge_vector x=\"1\" y=\"2\"/><hge_vector><x>5</x><y>6</y></hge_vector></Cursors_Particles_delta>", "1,2|5,6"),
        ROW(DragObjectTouchYOffset, "0", "<DragObjectTouchYOffset>7</DragObjectTouchYOffset>", "7"),
        ROW(wait_time_skip_line, "0", "<wait_time_skip_line>2.5</wait_time_skip_line>", "2.5"),
        ROW(procent_line_int, "0", "<procent_line_int>2.5</procent_line_int>", "2.5"),
        ROW(coeff_speed_dialog_open, "250", "<coeff_speed_dialog_open>2.5</coeff_speed_dialog_open>", "2.5"),
        ROW(list_particle_accept, "", "<list_particle_accept>list_particle_accept!</list_particle_accept>", "list_particle_accept!"),
        ROW(free_game_max_count_objs, "0", "<free_game_max_count_objs>7</free_game_max_count_objs>", "7"),
        ROW(hint_charge_time, "0", "<hint_charge_time>2.5</hint_charge_time>", "2.5"),
        ROW(first_hint_charge_time, "0", "<first_hint_charge_time>2.5</first_hint_charge_time>", "2.5"),
        ROW(hard_level_skip, "0", "<hard_level_skip>1</hard_level_skip>", "1"),
        ROW(hard_level_hint, "0", "<hard_level_hint>1</hard_level_hint>", "1"),
        ROW(delta_hint_anim, "0,0", "<delta_hint_anim><x>3</x><y>-4.5</y></delta_hint_anim>", "3,-4.5"),
        ROW(allow_hide_object_dialog_by_lbm, "0", "<allow_hide_object_dialog_by_lbm>1</allow_hide_object_dialog_by_lbm>", "1"),
        ROW(advertiser_type, "0", "<advertiser_type>7</advertiser_type>", "7"),
        ROW(first_inventory_kill, "0", "<first_inventory_kill>1</first_inventory_kill>", "1"),
        ROW(inventory_type, "0", "<inventory_type>7</inventory_type>", "7"),
        ROW(inventory_per_create, "", "<inventory_per_create><action>inventory_per_create_a</action><action>b</action></inventory_per_create>", "inventory_per_create_a|b"),
        ROW(inventory_elements_shift, "", "<inventory_elements_shift><hge_vector x=\"1\" y=\"2\"/><hge_vector><x>5</x><y>6</y></hge_vector></inventory_elements_shift>", "1,2|5,6"),
        ROW(inventory_elements_shift_revert_xo, "", "<inventory_elements_shift_revert_xo><hge_vector x=\"1\" y=\"2\"/><hge_vector><x>5</x><y>6</y></hge_vector></inventory_elements_shift_revert_xo>", "1,2|5,6"),
        ROW(inventory_xcount_elements_shift, "", "<inventory_xcount_elements_shift><hge_vector x=\"1\" y=\"2\"/><hge_vector><x>5</x><y>6</y></hge_vector></inventory_xcount_elements_shift>", "1,2|5,6"),
        ROW(match3_elements_objects_inventory, "", "<match3_elements_objects_inventory><action>match3_elements_objects_inventory_a</action><action>b</action></match3_elements_objects_inventory>", "match3_elements_objects_inventory_a|b"),
        ROW(scroll_int_coeff, "0", "<scroll_int_coeff>2.5</scroll_int_coeff>", "2.5"),
        ROW(trans_area_ignore_inventory, "0", "<trans_area_ignore_inventory>7</trans_area_ignore_inventory>", "7"),
        ROW(add_to_notebook_anim, "", "<add_to_notebook_anim>add_to_notebook_anim!</add_to_notebook_anim>", "add_to_notebook_anim!"),
        ROW(notebook_anim_pos, "0,0", "<notebook_anim_pos><x>3</x><y>-4.5</y></notebook_anim_pos>", "3,-4.5"),
        ROW(add_to_notebook_anim2, "", "<add_to_notebook_anim2>add_to_notebook_anim2!</add_to_notebook_anim2>", "add_to_notebook_anim2!"),
        ROW(notebook_anim2_pos, "0,0", "<notebook_anim2_pos><x>3</x><y>-4.5</y></notebook_anim2_pos>", "3,-4.5"),
        ROW(anim_notebook_open, "", "<anim_notebook_open>anim_notebook_open!</anim_notebook_open>", "anim_notebook_open!"),
        ROW(anim_notebook_open_pos, "0,0", "<anim_notebook_open_pos><x>3</x><y>-4.5</y></anim_notebook_open_pos>", "3,-4.5"),
        ROW(anim_notebook_close, "", "<anim_notebook_close>anim_notebook_close!</anim_notebook_close>", "anim_notebook_close!"),
        ROW(anim_notebook_close_pos, "0,0", "<anim_notebook_close_pos><x>3</x><y>-4.5</y></anim_notebook_close_pos>", "3,-4.5"),
        ROW(animation_notebook, "", "<animation_notebook><animation><anim_name>page</anim_name></animation></animation_notebook>", AsText(std::vector<CAnimation>{Animation("page")})),
        ROW(frame_hint_exit_points, "", "<frame_hint_exit_points><hint_exit_point><frame_type>3</frame_type></hint_exit_point></frame_hint_exit_points>", AsText(std::vector<CFrameHintExitPoint>{ExitPoint(3)})),
        ROW(add_to_loading_anim, "", "<add_to_loading_anim>add_to_loading_anim!</add_to_loading_anim>", "add_to_loading_anim!"),
        ROW(loading_anim_pos, "0,0", "<loading_anim_pos><x>3</x><y>-4.5</y></loading_anim_pos>", "3,-4.5"),
        ROW(movie_loading_start, "", "<movie_loading_start>movie_loading_start!</movie_loading_start>", "movie_loading_start!"),
        ROW(movie_loading_back, "", "<movie_loading_back>movie_loading_back!</movie_loading_back>", "movie_loading_back!"),
        ROW(movie_loading, "", "<movie_loading>movie_loading!</movie_loading>", "movie_loading!"),
        ROW(movie_cursor_loading, "", "<movie_cursor_loading>movie_cursor_loading!</movie_cursor_loading>", "movie_cursor_loading!"),
        ROW(movie_loading_finished, "", "<movie_loading_finished>movie_loading_finished!</movie_loading_finished>", "movie_loading_finished!"),
        ROW(wrong_cross_param, "", "<wrong_cross_param>wrong_cross_param!</wrong_cross_param>", "wrong_cross_param!"),
        ROW(click_effect, "", "<click_effect>click_effect!</click_effect>", "click_effect!"),
        ROW(loading_sequence, "", "<loading_sequence><param>3</param><param>-1</param></loading_sequence>", "3|-1"),
        ROW(void_click_fx, "", "<void_click_fx>void_click_fx!</void_click_fx>", "void_click_fx!"),
        ROW(particle_menu, "", "<particle_menu>particle_menu!</particle_menu>", "particle_menu!"),
        ROW(particle_menu_pos, "0,0", "<particle_menu_pos><x>3</x><y>-4.5</y></particle_menu_pos>", "3,-4.5"),
        ROW(particle_get_hint_active, "", "<particle_get_hint_active>particle_get_hint_active!</particle_get_hint_active>", "particle_get_hint_active!"),
        ROW(particle_get_hint_no_active, "", "<particle_get_hint_no_active>particle_get_hint_no_active!</particle_get_hint_no_active>", "particle_get_hint_no_active!"),
        ROW(particle_get_hint_pos, "0,0", "<particle_get_hint_pos><x>3</x><y>-4.5</y></particle_get_hint_pos>", "3,-4.5"),
        ROW(particle_get_hint_speed, "200", "<particle_get_hint_speed>2.5</particle_get_hint_speed>", "2.5"),
        ROW(particle_get_hint_turnoff_on_found_item, "0", "<particle_get_hint_turnoff_on_found_item>7</particle_get_hint_turnoff_on_found_item>", "7"),
        ROW(alpha_kill, "0", "<alpha_kill>1</alpha_kill>", "1"),
        ROW(skip_ctrl_match3, "0", "<skip_ctrl_match3>1</skip_ctrl_match3>", "1"),
        ROW(dialog_timeByText_coeff, "0.1", "<dialog_timeByText_coeff>2.5</dialog_timeByText_coeff>", "2.5"),
        ROW(hard_level_dialog, "0", "<hard_level_dialog>1</hard_level_dialog>", "1"),
        ROW(norm_level_skip_coeff, "1", "<norm_level_skip_coeff>2.5</norm_level_skip_coeff>", "2.5"),
        ROW(norm_level_hint_coeff, "1", "<norm_level_hint_coeff>2.5</norm_level_hint_coeff>", "2.5"),
        ROW(hard_level_skip_coeff, "1", "<hard_level_skip_coeff>2.5</hard_level_skip_coeff>", "2.5"),
        ROW(more_games_link, "", "<more_games_link>more_games_link!</more_games_link>", "more_games_link!"),
        ROW(edge_field_mask, AsText(TEdgeFieldMask{}), "<edge_field_mask><use>1</use></edge_field_mask>", AsText(EdgeMaskOn())),
        ROW(alpha_translate, "0", "<alpha_translate>1</alpha_translate>", "1"),
        ROW(drug_no_cursor, "0", "<drug_no_cursor>1</drug_no_cursor>", "1"),
        ROW(max_visible_elements_rever_xo, "0", "<max_visible_elements_rever_xo>7</max_visible_elements_rever_xo>", "7"),
        ROW(global_map_curent_anim, "", "<global_map_curent_anim>global_map_curent_anim!</global_map_curent_anim>", "global_map_curent_anim!"),
        ROW(global_map_curent_anim_pos, "0,0", "<global_map_curent_anim_pos><x>3</x><y>-4.5</y></global_map_curent_anim_pos>", "3,-4.5"),
        ROW(fallen_counters_coeff, "1", "<fallen_counters_coeff>2.5</fallen_counters_coeff>", "2.5"),
        ROW(fill_artefacts_coeff, "0", "<fill_artefacts_coeff>2.5</fill_artefacts_coeff>", "2.5"),
        ROW(null_artefacts_coeff, "0", "<null_artefacts_coeff>2.5</null_artefacts_coeff>", "2.5"),
        ROW(alpha_word, "128", "<alpha_word>2.5</alpha_word>", "2.5"),
        ROW(delete_profile, "0", "<delete_profile>1</delete_profile>", "1"),
        ROW(achiev_dlg_pos, "0,0", "<achiev_dlg_pos><x>3</x><y>-4.5</y></achiev_dlg_pos>", "3,-4.5"),
        ROW(achiev_dlg_y_offset, "10", "<achiev_dlg_y_offset>7</achiev_dlg_y_offset>", "7"),
        ROW(achiev_dlg_life_time, "4", "<achiev_dlg_life_time>2.5</achiev_dlg_life_time>", "2.5"),
        ROW(achiev_max_visible_on_screen, "2", "<achiev_max_visible_on_screen>7</achiev_max_visible_on_screen>", "7"),
        ROW(achiev_instant_check, "0", "<achiev_instant_check>1</achiev_instant_check>", "1"),
        ROW(hidden_object_fly, "0", "<hidden_object_fly>1</hidden_object_fly>", "1"),
        ROW(advertisement_site, "", "<advertisement_site>advertisement_site!</advertisement_site>", "advertisement_site!"),
        ROW(branding_folder, "", "<branding_folder>branding_folder!</branding_folder>", "branding_folder!"),
        ROW(banner_url, "", "<banner_url>https://example.com/b</banner_url>", "https://example.com/b"),
        ROW(particle_texture_new, "0", "<particle_texture_new>1</particle_texture_new>", "1"),
        ROW(animation_open_notepad, "", "<animation_open_notepad>animation_open_notepad!</animation_open_notepad>", "animation_open_notepad!"),
        ROW(animation_open_notepad_pos, "0,0", "<animation_open_notepad_pos><x>3</x><y>-4.5</y></animation_open_notepad_pos>", "3,-4.5"),
        ROW(animation_close_notepad, "", "<animation_close_notepad>animation_close_notepad!</animation_close_notepad>", "animation_close_notepad!"),
        ROW(animation_close_notepad_pos, "0,0", "<animation_close_notepad_pos><x>3</x><y>-4.5</y></animation_close_notepad_pos>", "3,-4.5"),
        ROW(smooth_increase_invobject, "0", "<smooth_increase_invobject>1</smooth_increase_invobject>", "1"),
        ROW(hint_arrow_particle, "", "<hint_arrow_particle>hint_arrow_particle!</hint_arrow_particle>", "hint_arrow_particle!"),
        ROW(hint_arrow_particle_delta, "0,0", "<hint_arrow_particle_delta><x>3</x><y>-4.5</y></hint_arrow_particle_delta>", "3,-4.5"),
        ROW(disable_frame_scale_from_point_effect, "0", "<disable_frame_scale_from_point_effect>1</disable_frame_scale_from_point_effect>", "1"),
        ROW(free_play_hiddens_like_normals, "0", "<free_play_hiddens_like_normals>1</free_play_hiddens_like_normals>", "1"),
        ROW(resource_count, "", "<resource_count><buy_resourse><name>gold</name><total_count>5</total_count></buy_resourse></resource_count>", AsText(std::vector<CBuyResource>{{"gold", 5}})),
        ROW(default_resources, "", "<default_resources><action>default_resources_a</action><action>b</action></default_resources>", "default_resources_a|b"),
        ROW(default_params, "", "<default_params><action>default_params_a</action><action>b</action></default_params>", "default_params_a|b"),
        ROW(old_resource_obtain, "0", "<old_resource_obtain>1</old_resource_obtain>", "1"),
        ROW(ios_tesk_ads_position, "0", "<ios_tesk_ads_position>7</ios_tesk_ads_position>", "7"),
        ROW(save_gui_objects, "", "<save_gui_objects><action>save_gui_objects_a</action><action>b</action></save_gui_objects>", "save_gui_objects_a|b"),
        ROW(extra_gui_params, "", "<extra_gui_params><action>extra_gui_params_a</action><action>b</action></extra_gui_params>", "extra_gui_params_a|b"),
        ROW(particle_hint_scene, "", "<particle_hint_scene>particle_hint_scene!</particle_hint_scene>", "particle_hint_scene!"),
        ROW(particle_hint_inventory, "", "<particle_hint_inventory>particle_hint_inventory!</particle_hint_inventory>", "particle_hint_inventory!"),
        ROW(particle_hint_scene_2nd_player, "", "<particle_hint_scene_2nd_player>particle_hint_scene_2nd_player!</particle_hint_scene_2nd_player>", "particle_hint_scene_2nd_player!"),
        ROW(particle_hint_inventory_2nd_player, "", "<particle_hint_inventory_2nd_player>particle_hint_inventory_2nd_player!</particle_hint_inventory_2nd_player>", "particle_hint_inventory_2nd_player!"),
        ROW(scene_scale_effect_enabled, "0", "<scene_scale_effect_enabled>1</scene_scale_effect_enabled>", "1"),
        ROW(gamma_correction_limit, "-1", "<gamma_correction_limit>7</gamma_correction_limit>", "7"),
        ROW(pause_between_sound, "30", "<pause_between_sound>2.5</pause_between_sound>", "2.5"),
        ROW(remove_findobject_list, "1", "<remove_findobject_list>0</remove_findobject_list>", "0"),
        ROW(veskar_movie_resource_text_font, "", "<veskar_movie_resource_text_font>veskar_movie_resource_text_font!</veskar_movie_resource_text_font>", "veskar_movie_resource_text_font!"),
        ROW(veskar_movie_resource_text_align, "", "<veskar_movie_resource_text_align>veskar_movie_resource_text_align!</veskar_movie_resource_text_align>", "veskar_movie_resource_text_align!"),
        ROW(veskar_movie_resource_text_size, "0,0", "<veskar_movie_resource_text_size><x>3</x><y>-4.5</y></veskar_movie_resource_text_size>", "3,-4.5"),
        ROW(veskar_movie_resource_text_pos_offset, "", "<veskar_movie_resource_text_pos_offset><hge_vector x=\"1\" y=\"2\"/><hge_vector><x>5</x><y>6</y></hge_vector></veskar_movie_resource_text_pos_offset>", "1,2|5,6"),
        ROW(save_points, "", "<save_points><action>save_points_a</action><action>b</action></save_points>", "save_points_a|b"),
        ROW(wrong_dlg_object, "", "<wrong_dlg_object>wrong_dlg_object!</wrong_dlg_object>", "wrong_dlg_object!"),
        ROW(param_movie, "", "<param_movie><param type=\"intro\"/></param_movie>", AsText(std::vector<CMovieParam>{MovieParam("intro")})),
        ROW(popup_path, "", "<popup_path>popup_path!</popup_path>", "popup_path!"),
        ROW(transition_param, "", "<transition_param>transition_param!</transition_param>", "transition_param!"),
        ROW(movie_settings_path, "", "<movie_settings_path>movie_settings_path!</movie_settings_path>", "movie_settings_path!"),
        ROW(next_location_popup_name, "", "<next_location_popup_name>next_location_popup_name!</next_location_popup_name>", "next_location_popup_name!"),
        ROW(textbox_wrap_strings_by_symbol, "0", "<textbox_wrap_strings_by_symbol>1</textbox_wrap_strings_by_symbol>", "1"),
        ROW(tesk_cheater_enabled, "0", "<tesk_cheater_enabled>1</tesk_cheater_enabled>", "1"),
        ROW(cheat_active, "", "<cheat_active>cheat_active!</cheat_active>", "cheat_active!"),
        ROW(cheat_menu_params, "", "<cheat_menu_params>cheat_menu_params!</cheat_menu_params>", "cheat_menu_params!"),
        ROW(start_via_bb, "0", "<start_via_bb>1</start_via_bb>", "1"),
        ROW(scene_max_scale, "1.5", "<scene_max_scale>2.5</scene_max_scale>", "2.5"),
        ROW(scene_speed_scale, "100", "<scene_speed_scale>2.5</scene_speed_scale>", "2.5"),
        ROW(alpha_loading_finish, "0", "<alpha_loading_finish>1</alpha_loading_finish>", "1"),
        ROW(alpha_loading_finish_once, "0", "<alpha_loading_finish_once>1</alpha_loading_finish_once>", "1"),
        ROW(HACK_old_autoiterate_after_game, "0", "<HACK_old_autoiterate_after_game>1</HACK_old_autoiterate_after_game>", "1"),
        ROW(HACK_second_hint_state, "0", "<HACK_second_hint_state>1</HACK_second_hint_state>", "1"),
        ROW(first_movie, "", "<first_movie>first_movie!</first_movie>", "first_movie!"),
        ROW(first_movie_gui_controller, "", "<first_movie_gui_controller>first_movie_gui_controller!</first_movie_gui_controller>", "first_movie_gui_controller!"),
        ROW(first_movie_max_time, "0", "<first_movie_max_time>2.5</first_movie_max_time>", "2.5"),
        ROW(blender_after_intro, "0", "<blender_after_intro>1</blender_after_intro>", "1"),
        ROW(is_creep_credits, "0", "<is_creep_credits>1</is_creep_credits>", "1"),
        ROW(camel_caps, "1", "<camel_caps>0</camel_caps>", "0"),
        ROW(disable_in_extra, "", "<disable_in_extra>disable_in_extra!</disable_in_extra>", "disable_in_extra!"),
        ROW(block_controls_after_play, "", "<block_controls_after_play>block_controls_after_play!</block_controls_after_play>", "block_controls_after_play!"),
        ROW(test_addToInventory2, "0", "<test_addToInventory2>1</test_addToInventory2>", "1"),
        ROW(match3_num_mg, "-1", "<match3_num_mg>7</match3_num_mg>", "7"),
        ROW(match3_num_frame, "-1", "<match3_num_frame>7</match3_num_frame>", "7"),
        ROW(mini_game_panel_desc, "0", "<mini_game_panel_desc>1</mini_game_panel_desc>", "1"),
        ROW(hide_gui_elements, "", "<hide_gui_elements><action>hide_gui_elements_a</action><action>b</action></hide_gui_elements>", "hide_gui_elements_a|b"),
        ROW(button_f_back, "1", "<button_f_back>0</button_f_back>", "0"),
        ROW(object_on_button_f_back, "0", "<object_on_button_f_back>1</object_on_button_f_back>", "1"),
        ROW(auto_continue_game, "0", "<auto_continue_game>1</auto_continue_game>", "1"),
        ROW(extra_gui_base_state, "0", "<extra_gui_base_state>7</extra_gui_base_state>", "7"),
        ROW(missclick_count_click, "5", "<missclick_count_click>7</missclick_count_click>", "7"),
        ROW(missclick_count_time, "1000", "<missclick_count_time>7</missclick_count_time>", "7"),
        ROW(missclick_layer, "10000", "<missclick_layer>7</missclick_layer>", "7"),
        ROW(MINIGAME_force_start_hard_difficulty, "0", "<MINIGAME_force_start_hard_difficulty>1</MINIGAME_force_start_hard_difficulty>", "1"),
    };
    return rows;
}

#undef ROW

std::vector<boundkit::MemberRow<TGameParams>> MemberRows()
{
    std::vector<boundkit::MemberRow<TGameParams>> out;
    for (const Row& r : Rows())
        out.push_back({r.snippet, r.expected, r.get});
    return out;
}

// The text written for a record, the element "Game_Params".
std::string WriteParams(const TGameParams& p)
{
    return boundkit::Write(p, "Game_Params");
}

class GameParamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        ASSERT_TRUE(platform::CreateFolders("Data"));
        g_pVfs = CVfs::Create();
        g_gameParams = TGameParams();
    }
    void TearDown() override
    {
        g_gameParams = TGameParams();
        g_pVfs.reset();
    }
    static void WriteFile(const char* path, const std::string& text) { std::ofstream(path) << text; }
};

TEST_F(GameParamsTest, EmptyElementGivesTheListedDefaults)
{
    WriteFile("Data/game_param.xml", "<Game_Params/>");
    ASSERT_TRUE(LoadGameParams("data/game_param.xml"));
    for (const Row& r : Rows())
        EXPECT_EQ(r.get(g_gameParams), r.defaultText) << r.key;
    EXPECT_TRUE(g_gameParams.m_unregistered.empty());
    EXPECT_EQ(g_gameParams.logical_screen_width, 0.0f);
    EXPECT_EQ(g_gameParams.logical_screen_height, 0.0f);
    EXPECT_TRUE(g_gameParams.cursor_anims.empty());
    EXPECT_TRUE(g_gameParams.cursor_particles.empty());
}

TEST_F(GameParamsTest, NestedRecordsStartAtZero)
{
    // "default_settings" with one key: the other nine stay 0 or false.
    TGameParams p = boundkit::Read<TGameParams>(
        "<Game_Params><default_settings><music_volume>55</music_volume></default_settings></Game_Params>");
    const TDefSettings& s = p.default_settings;
    EXPECT_EQ(s.music_volume, 55);
    EXPECT_EQ(s.sound_volume + s.sound_effects_volume + s.sound_envirinment_volume + s.sound_voice_volume +
                  s.level_difficulty,
              0);
    EXPECT_FALSE(s.full_screen || s.custom_cursor || s.wide_screen || s.click_effect);

    // "edge_field_mask" absent: edge scrolling is off, nothing resolved.
    const TEdgeFieldMask& m = p.edge_field_mask;
    EXPECT_FALSE(m.use);
    EXPECT_FALSE(m.use_right_button);
    EXPECT_EQ(m.camera_coeff, 0.0f);
    EXPECT_EQ(boundkit::Text(m.pos_left) + boundkit::Text(m.pos_bottom), "0,00,0");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.sprites[i], nullptr);
        EXPECT_EQ(m.sprites_on[i], nullptr);
    }
}

TEST_F(GameParamsTest, EveryKeyReachesItsOwnMember)
{
    boundkit::CheckMemberTable(MemberRows());
}

TEST_F(GameParamsTest, DeclaresEveryKeyAsAChildElementAndNothingElse)
{
    auto& binding = pugi::GetMemberPuXmlBinding<TGameParams>();
    EXPECT_EQ(binding.ChildElementCount(), Rows().size());
    EXPECT_EQ(binding.AttributeCount(), 0u);
    EXPECT_TRUE(binding.HasStore());

    // A default record writes exactly the table's keys.
    pugi::xml_document doc;
    pugi::toXml(doc, "Game_Params", TGameParams());
    std::set<std::string> written;
    for (pugi::xml_node c : doc.child("Game_Params").children())
        written.insert(c.name());
    std::set<std::string> keys;
    for (const Row& r : Rows())
        keys.insert(r.key);
    EXPECT_EQ(written, keys);
    EXPECT_FALSE(doc.child("Game_Params").first_attribute());
}

TEST_F(GameParamsTest, NestedRecordMembers)
{
    boundkit::CheckMemberTable<TDefSettings>({
        {"<music_volume>1</music_volume>", "1", &TDefSettings::music_volume},
        {"<sound_volume>2</sound_volume>", "2", &TDefSettings::sound_volume},
        {"<sound_effects_volume>3</sound_effects_volume>", "3", &TDefSettings::sound_effects_volume},
        {"<sound_envirinment_volume>4</sound_envirinment_volume>", "4", &TDefSettings::sound_envirinment_volume},
        {"<sound_voice_volume>5</sound_voice_volume>", "5", &TDefSettings::sound_voice_volume},
        {"<full_screen>1</full_screen>", "1", &TDefSettings::full_screen},
        {"<custom_cursor>yes</custom_cursor>", "1", &TDefSettings::custom_cursor},
        {"<wide_screen>true</wide_screen>", "1", &TDefSettings::wide_screen},
        {"<click_effect>1</click_effect>", "1", &TDefSettings::click_effect},
        {"<level_difficulty>2</level_difficulty>", "2", &TDefSettings::level_difficulty},
    });

    boundkit::CheckMemberTable<TEdgeFieldMask>({
        {"<use>1</use>", "1", &TEdgeFieldMask::use},
        {"<pos_left x=\"1\" y=\"2\"/>", "1,2", &TEdgeFieldMask::pos_left},
        {"<pos_top><x>3</x><y>4</y></pos_top>", "3,4", &TEdgeFieldMask::pos_top},
        {"<pos_right x=\"5\" y=\"6\"/>", "5,6", &TEdgeFieldMask::pos_right},
        {"<pos_bottom x=\"7\" y=\"8\"/>", "7,8", &TEdgeFieldMask::pos_bottom},
        {"<left_spt>l</left_spt>", "l", &TEdgeFieldMask::left_spt},
        {"<top_spt>t</top_spt>", "t", &TEdgeFieldMask::top_spt},
        {"<right_spt>r</right_spt>", "r", &TEdgeFieldMask::right_spt},
        {"<bottom_spt>b</bottom_spt>", "b", &TEdgeFieldMask::bottom_spt},
        {"<left_spt_on>l2</left_spt_on>", "l2", &TEdgeFieldMask::left_spt_on},
        {"<top_spt_on>t2</top_spt_on>", "t2", &TEdgeFieldMask::top_spt_on},
        {"<right_spt_on>r2</right_spt_on>", "r2", &TEdgeFieldMask::right_spt_on},
        {"<bottom_spt_on>b2</bottom_spt_on>", "b2", &TEdgeFieldMask::bottom_spt_on},
        {"<camera_coeff>1.5</camera_coeff>", "1.5", &TEdgeFieldMask::camera_coeff},
        {"<use_right_button>1</use_right_button>", "1", &TEdgeFieldMask::use_right_button},
    });
}

TEST_F(GameParamsTest, ListsWriteTheirItemNames)
{
    // Each list read from items of any name, then written under its own
    // item name with the count.
    struct Case {
        const char* snippet;
        const char* written;
    };
    const Case cases[] = {
        {"<default_resources><x>gold</x></default_resources>",
         "<default_resources size=\"1\"><action>gold</action></default_resources>"},
        {"<loading_sequence><i>4</i><i>2</i></loading_sequence>",
         "<loading_sequence size=\"2\"><param>4</param><param>2</param></loading_sequence>"},
        {"<Cursors_Particles_delta><p x=\"1\" y=\"2\"/></Cursors_Particles_delta>",
         "<Cursors_Particles_delta size=\"1\"><hge_vector x=\"1\" y=\"2\"><x>1</x><y>2</y></hge_vector>"
         "</Cursors_Particles_delta>"},
        {"<resource_count><r><name>gold</name></r></resource_count>", "<resource_count size=\"1\"><buy_resourse>"},
        {"<frame_hint_exit_points><p/></frame_hint_exit_points>",
         "<frame_hint_exit_points size=\"1\"><hint_exit_point>"},
        {"<animation_notebook><a/></animation_notebook>", "<animation_notebook size=\"1\"><animation>"},
        {"<param_movie><m type=\"t\"/></param_movie>", "<param_movie size=\"1\"><param type=\"t\">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.snippet);
        TGameParams p = boundkit::Read<TGameParams>(std::string("<Game_Params>") + c.snippet + "</Game_Params>");
        EXPECT_NE(WriteParams(p).find(c.written), std::string::npos) << WriteParams(p);
    }
}

TEST_F(GameParamsTest, UnknownKeysAreKeptAndWrittenBackLast)
{
    TGameParams p = boundkit::Read<TGameParams>(
        "<Game_Params><black_alfa>7</black_alfa><achiev_dlg_y_offset>abc</achiev_dlg_y_offset>"
        "<scene_max_scale>2</scene_max_scale></Game_Params>");
    // The misspelt key is kept; the member meant keeps its default.
    EXPECT_EQ(p.m_unregistered.getMemberAsSrString("black_alfa"), "7");
    EXPECT_EQ(p.black_alpha, 128.0f);
    // A value that does not convert reads as what the converter gives; the
    // keys after it still load.
    EXPECT_EQ(p.achiev_dlg_y_offset, 0);
    EXPECT_EQ(p.scene_max_scale, 2.0f);

    pugi::xml_document doc;
    pugi::toXml(doc, "Game_Params", p);
    pugi::xml_node last = doc.child("Game_Params").last_child();
    EXPECT_STREQ(last.name(), "black_alfa");
    EXPECT_STREQ(last.child_value(), "7");
}

TEST_F(GameParamsTest, RecordWithEveryKeySetSurvivesARoundTrip)
{
    std::string xml = "<Game_Params>";
    for (const Row& r : Rows())
        xml += r.snippet;
    xml += "<retired_key>old</retired_key></Game_Params>";
    const TGameParams p = boundkit::Read<TGameParams>(xml);
    for (const Row& r : Rows())
        EXPECT_EQ(r.get(p), r.expected) << r.key;
    boundkit::ExpectRoundTrip(p, "Game_Params");

    TGameParams back;
    boundkit::ReadInto(WriteParams(p), back);
    for (const Row& r : Rows())
        EXPECT_EQ(r.get(back), r.expected) << r.key;
    EXPECT_EQ(back.m_unregistered, p.m_unregistered);
}

TEST_F(GameParamsTest, ReadsChildElementsFromTheDataFolder)
{
    // The file lives in "Data/", asked for as "data/".
    WriteFile("Data/game_param.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Game_Params>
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
</Game_Params>)");
    EXPECT_TRUE(LoadGameParams("data/game_param.xml"));
    const TGameParams& p = g_gameParams;
    EXPECT_EQ(p.default_window_width, 1280);
    EXPECT_EQ(p.default_window_height, 0) << "an absent key keeps its default";
    EXPECT_EQ(p.publisher, "Pub");
    EXPECT_EQ(p.company, "Co");
    EXPECT_EQ(p.game_tech_name, L"Tech");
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
    EXPECT_EQ(p.m_unregistered.getMemberAsSrString("misspelt_key"), "5");
    EXPECT_EQ(p.global_map, true) << "absent keys keep their defaults";
}

TEST_F(GameParamsTest, CorruptFileShowsTheBoxAndKeepsDefaults)
{
    WriteFile("Data/game_param.xml", "<Game_Params><default_window_width>800</default_window_width");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadGameParams("data/game_param.xml"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error opening XML file: File data/game_param.xml corrupted.\nErrore: "), std::string::npos)
        << err;
    EXPECT_EQ(g_gameParams.default_window_width, 0);
}

TEST_F(GameParamsTest, MissingFileOrRootIsSilentAndKeepsDefaults)
{
    struct Case {
        const char* content;  // null: no file
        const char* what;
    };
    const Case cases[] = {
        {nullptr, "no file"},
        {"<game_params><black_alpha>1</black_alpha></game_params>", "root in lower case"},
        {"<Root><Game_Params><black_alpha>1</black_alpha></Game_Params></Root>", "root not at the top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::DeleteFile("Data/game_param.xml");
        if (c.content)
            WriteFile("Data/game_param.xml", c.content);
        g_gameParams = TGameParams();
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadGameParams("data/game_param.xml"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(g_gameParams.black_alpha, 128.0f);
    }
}

TEST_F(GameParamsTest, AutotestOptionsDefaultsAndFile)
{
    // No file: the defaults of the auto-test module's state.
    AutotestOptions options;
    EXPECT_FALSE(LoadAutotestOptions(options));
    EXPECT_EQ(options.speed_coeff_dt, 20.0f);
    EXPECT_EQ(options.time_decide, 0.1f);
    EXPECT_TRUE(options.control_points.empty());
    EXPECT_FALSE(options.start_auto_play_when_game_open || options.create_new_player_each_start ||
                 options.lock_cursor || options.cheats_on || options.auto_add_res);
    EXPECT_EQ(pugi::GetMemberPuXmlBinding<AutotestOptions>().ChildElementCount(), 8u);
    EXPECT_FALSE(pugi::GetMemberPuXmlBinding<AutotestOptions>().HasStore());

    WriteFile("Data/autotest.xml", R"(<autotest>
  <control_points><point><object>door</object><state>2</state><stop>1</stop></point><point/></control_points>
  <start_auto_play_when_game_open>1</start_auto_play_when_game_open>
  <create_new_player_each_start>1</create_new_player_each_start>
  <speed_coeff_dt>5</speed_coeff_dt>
  <time_decide>0.5</time_decide>
  <lock_cursor>1</lock_cursor>
  <cheats_on>1</cheats_on>
  <auto_add_res>1</auto_add_res>
</autotest>)");
    ASSERT_TRUE(LoadAutotestOptions(options));
    ASSERT_EQ(options.control_points.size(), 2u);
    EXPECT_EQ(options.control_points[0].object, "door");
    EXPECT_EQ(options.control_points[0].state, 2);
    EXPECT_TRUE(options.control_points[0].stop);
    EXPECT_EQ(options.control_points[1].object, "");
    EXPECT_TRUE(options.start_auto_play_when_game_open && options.create_new_player_each_start &&
                options.lock_cursor && options.cheats_on && options.auto_add_res);
    EXPECT_EQ(options.speed_coeff_dt, 5.0f);
    EXPECT_EQ(options.time_decide, 0.5f);
    boundkit::ExpectRoundTrip(options, "autotest");
    EXPECT_NE(boundkit::Write(options, "autotest").find("<control_points size=\"2\"><point>"), std::string::npos);
}

TEST_F(GameParamsTest, DemoFileSetsEveryKey)
{
    const std::string path = std::string(QUORVANE_SOURCE_DIR) + "/demo/Data/game_param.xml";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str())) << path;
    pugi::xml_node root = doc.child("Game_Params");
    ASSERT_TRUE(root);
    for (const Row& r : Rows())
        EXPECT_TRUE(root.child(r.key)) << "the demo file lacks " << r.key;

    TGameParams p;
    ASSERT_TRUE(pugi::fromXml(root, p));
    EXPECT_TRUE(p.m_unregistered.empty()) << "the demo file has keys the game does not know";
    EXPECT_EQ(p.default_window_width, 1024);
    EXPECT_EQ(p.default_window_height, 768);
    EXPECT_FALSE(p.publisher.empty());
    EXPECT_FALSE(p.game_tech_name.empty());
    // Keys that would act on the machine or end a profile stay off in a demo.
    EXPECT_FALSE(p.delete_profile);
    EXPECT_TRUE(p.advertisement_site.empty());
}

}  // namespace
