#include "xml/TGame.h"

#include "engine/services/Service.h"
#include "xml/GameParams.h"
#include "xml/PuXmlBinding.h"
#include "xml/services/BehaviorGames.h"

TGame::TGame()
    : back_width(g_gameParams.logical_screen_width), back_height(g_gameParams.logical_screen_height)
{
}

std::string TGame::GetParam(const char* key) const
{
    if (!key)
        return std::string();
    for (const std::string& entry : game_params) {
        // The first two non-empty pieces between colons: "a::b" is "a", "b".
        std::string pieces[2];
        int count = 0;
        size_t pos = 0;
        while (pos <= entry.size() && count < 2) {
            size_t end = entry.find(':', pos);
            if (end == std::string::npos)
                end = entry.size();
            if (end > pos)
                pieces[count++] = entry.substr(pos, end - pos);
            pos = end + 1;
        }
        if (count == 2 && pieces[0] == key)
            return pieces[1];
    }
    return std::string();
}

void DeclareXml(pugi::XmlDecl<TGame>& d)
{
    using G = TGame;
    d.Element("n", &G::n);
    d.Element("id", &G::id);
    d.Element("starting_default_game_n", &G::starting_default_game_n);
    d.Element("return_to_game_n", &G::return_to_game_n);
    d.Element("easy_game", &G::easy_game);
    d.Element("hard_game", &G::hard_game);
    d.Element("next_game", &G::next_game);
    d.Element("Location", &G::Location);
    d.Element("no_active_continue", &G::no_active_continue);
    d.Element("disable_lab", &G::disable_lab);
    d.Element("alone_game", &G::alone_game);
    d.Element("unique_name", &G::unique_name);
    d.Element("sub_game", &G::sub_game);
    d.Element("sub_game_translate", &G::sub_game_translate);
    d.Element("title_game", &G::title_game);
    d.Element("declaration_game", &G::declaration_game);
    d.Element("path", &G::path);
    d.Element("path_inside", &G::path_inside);
    d.Element("path_top", &G::path_top);
    d.Element("path_behavior", &G::path_behavior);
    d.Element("hint_dialog", &G::hint_dialog);
    d.Element("back_width", &G::back_width);
    d.Element("back_height", &G::back_height);
    d.Element("exit_to", &G::exit_to);
    d.Element("mask_exit", &G::mask_exit);
    d.Element("mask_exit_before", &G::mask_exit_before);
    d.Element("mask_exit_after", &G::mask_exit_after);
    d.Element("mask_exit_pos_before", &G::mask_exit_pos_before);
    d.Element("mask_exit_pos_after", &G::mask_exit_pos_after);
    d.Element("mask_exit_pos", &G::mask_exit_pos);
    d.Element("mask_exit_fx", &G::mask_exit_fx);
    d.Element("mask_exit_fx_pos", &G::mask_exit_fx_pos);
    d.List("Backgrounds", &G::Backgrounds);
    d.Element("inventory_state", &G::inventory_state);
    d.Element("SoundsBack", &G::SoundsBack);
    d.Element("game_cursor", &G::game_cursor);
    d.Element("minigame_cursor", &G::minigame_cursor);
    d.Element("dialog_before", &G::dialog_before);
    d.Element("dialog_before_end_effect", &G::dialog_before_end_effect);
    d.List("comics", &G::comics);
    d.Element("game_type", &G::game_type);
    d.List("game_params", &G::game_params);
    d.List("game_behavior", &G::game_behavior);
    d.Element("window_offset", &G::window_offset);
    d.Element("helper_game_number", &G::helper_game_number);
    d.Element("palette_on", &G::palette_on);
    d.List("inventory_start", &G::inventory_start);
    d.Element("game_capiton", &G::game_capiton);
    d.Element("game_desc", &G::game_desc);
    d.Element("game_desc_local", &G::game_desc_local);
    d.Element("game_desc_local_inside", &G::game_desc_local_inside);
    d.Element("game_desc_local_top", &G::game_desc_local_top);
    d.Element("game_name_desc_global", &G::game_name_desc_global);
    d.List("subgames", &G::subgames);
    d.List("find_open_objects", &G::find_open_objects);
    d.Element("hint_path_name", &G::hint_path_name);
    d.Element("hint_path_res", &G::hint_path_res);
    d.Element("hint_share", &G::hint_share);
    d.Element("inventory_finish", &G::inventory_finish);
    d.Element("add_inventory_after_game", &G::add_inventory_after_game);
    d.Element("kill_inventory", &G::kill_inventory);
    d.Element("final_image", &G::final_image);
    d.List("pre_activated_objects", &G::pre_activated_objects);
    d.List("pre_iterated_objects", &G::pre_iterated_objects);
    d.List("pre_accepted_objects", &G::pre_accepted_objects);
    d.List("activated_objects", &G::activated_objects);
    d.List("iterated_objects", &G::iterated_objects);
    d.List("accepted_objects", &G::accepted_objects);
    d.Element("exit_pos", &G::exit_pos);
    d.Element("exit_pos_before", &G::exit_pos_before);
    d.Element("exit_pos_after", &G::exit_pos_after);
    d.Element("exit_pos_angle", &G::exit_pos_angle);
    d.Element("sound_win", &G::sound_win);
    d.Element("activation_scale_pos", &G::activation_scale_pos);
    d.Element("disable_hint", &G::disable_hint);
    d.Element("disable_activation_scale_effect", &G::disable_activation_scale_effect);
    d.Element("release_via_blackblender", &G::release_via_blackblender);
    d.Element("do_not_close_by_click", &G::do_not_close_by_click);
    d.Element("disable_alpha_change", &G::disable_alpha_change);
    d.Element("free_play_game", &G::free_play_game);
    d.Element("text_mask_exit", &G::text_mask_exit);
    d.Element("swap_player_game", &G::swap_player_game);
    d.Element("interface_state", &G::interface_state);
    d.Element("scene_scale_effect_disabled", &G::scene_scale_effect_disabled);
    d.Element("anim_translate_arrow", &G::anim_translate_arrow);
    d.Element("no_blackout", &G::no_blackout);
    d.Element("blackout", &G::blackout);
    d.Element("show_reset_info", &G::show_reset_info);
    d.Element("show_info", &G::show_info);
    d.Element("show_reset_info_sound", &G::show_reset_info_sound);
    d.Element("show_inventory", &G::show_inventory);
    d.Element("match3_n", &G::match3_n);
    d.ItemName("Game");
}

bool TGame::CheckBehaviorSolved() const
{
    if (path_behavior.empty())
        return false;
    return Service<BehaviorGames>::Get().IsSolved(path_behavior);
}

std::string GetGamePathBehavior(const TGame& game)
{
    return game.path_behavior;
}
