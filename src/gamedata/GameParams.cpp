// Reading "data/game_param.xml": every key is a child element of
// "Game_Params" whose text is the value.
#include "gamedata/GameParams.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "platform/Platform.h"

TGameParams g_gameParams;

namespace {

void ReadInt(const pugi::xml_node& node, const char* name, int* out)
{
    pugi::xml_node child = node.child(name);
    if (child) {
        *out = std::atoi(child.child_value());
    }
}

void ReadFloat(const pugi::xml_node& node, const char* name, float* out)
{
    pugi::xml_node child = node.child(name);
    if (child) {
        *out = static_cast<float>(std::atof(child.child_value()));
    }
}

void ReadBool(const pugi::xml_node& node, const char* name, bool* out)
{
    pugi::xml_node child = node.child(name);
    if (child) {
        std::string text = child.child_value();
        *out = text == "1" || text == "true" || text == "True" || text == "TRUE";
    }
}

void ReadString(const pugi::xml_node& node, const char* name, std::string* out)
{
    pugi::xml_node child = node.child(name);
    if (child) {
        *out = child.child_value();
    }
}

void ReadDefSettings(const pugi::xml_node& node, TDefSettings* s)
{
    ReadInt(node, "music_volume", &s->music_volume);
    ReadInt(node, "sound_volume", &s->sound_volume);
    ReadInt(node, "sound_effects_volume", &s->sound_effects_volume);
    ReadInt(node, "sound_envirinment_volume", &s->sound_envirinment_volume);
    ReadInt(node, "sound_voice_volume", &s->sound_voice_volume);
    ReadBool(node, "full_screen", &s->full_screen);
    ReadBool(node, "custom_cursor", &s->custom_cursor);
    ReadBool(node, "wide_screen", &s->wide_screen);
    ReadBool(node, "click_effect", &s->click_effect);
    ReadInt(node, "level_difficulty", &s->level_difficulty);
}

void ReadEdgeFieldMask(const pugi::xml_node& node, TEdgeFieldMask* m)
{
    ReadBool(node, "use", &m->use);
    ReadString(node, "left_spt", &m->left_spt);
    ReadString(node, "top_spt", &m->top_spt);
    ReadString(node, "right_spt", &m->right_spt);
    ReadString(node, "bottom_spt", &m->bottom_spt);
    ReadString(node, "left_spt_on", &m->left_spt_on);
    ReadString(node, "top_spt_on", &m->top_spt_on);
    ReadString(node, "right_spt_on", &m->right_spt_on);
    ReadString(node, "bottom_spt_on", &m->bottom_spt_on);
    ReadFloat(node, "camera_coeff", &m->camera_coeff);
    ReadBool(node, "use_right_button", &m->use_right_button);
}

}  // namespace

bool LoadGameParams(const std::string& path)
{
    std::string diskPath = platform::ResolvePath(path);
    if (!platform::FileExists(diskPath)) {
        return false;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(diskPath.c_str());
    if (!parsed) {
        std::string text = "File " + path + " corrupted.\nErrore: " + parsed.description();
        platform::ShowMessageBox("Error opening XML file", text);
        return false;
    }
    pugi::xml_node root = doc.child("Game_Params");
    if (!root) {
        return false;
    }

    TGameParams& p = g_gameParams;
    ReadInt(root, "default_window_width", &p.default_window_width);
    ReadInt(root, "default_window_height", &p.default_window_height);
    ReadString(root, "game_name", &p.game_name);
    ReadString(root, "company", &p.company);
    ReadString(root, "publisher", &p.publisher);
    ReadString(root, "game_tech_name", &p.game_tech_name);
    if (pugi::xml_node settings = root.child("default_settings")) {
        ReadDefSettings(settings, &p.default_settings);
    }
    ReadBool(root, "auto_continue_game", &p.auto_continue_game);
    ReadString(root, "advertisement_site", &p.advertisement_site);
    ReadBool(root, "delete_profile", &p.delete_profile);
    if (pugi::xml_node mask = root.child("edge_field_mask")) {
        ReadEdgeFieldMask(mask, &p.edge_field_mask);
    }
    return true;
}
