// The common parameters of an interface file's "ctrl": the children every
// element understands whatever its class (name, position, sprites, sounds,
// actions...). The loader hands each child of a "ctrl" to Read, in document
// order, so a later child overrides what an earlier one set; a child that no
// step reads is left to the element's class.
//
// Read is a sequence of named steps. Each step reads a node whose name is
// one of its own parameters and answers true; for any other name it
// changes nothing and answers false. The nested file ("ext_path") is not
// among them: it needs the GUI manager, which reads it itself.
//
// Main thread (a step may start particles, sounds and movies).
#pragma once

class CBaseGui;

namespace pugi {
class xml_node;
}

namespace GuiCommonParams {

// "name", "id", "type", "unique_name", "tutorial_ignore",
// "timer_update_id", "game_type".
bool ReadIdentity(const pugi::xml_node& node, CBaseGui& element);
// "pos", "size", "width", "height", "delta_second", "anchor",
// "anchor_coef", "render_clip_pos", "render_clip_size",
// "mouse_move_parallax_factor", "rotation", "angle", "layer",
// "textarea_rect".
bool ReadPlacement(const pugi::xml_node& node, CBaseGui& element);
// "coeff_int_second", "coeff_int_second_in", "coeff_int_second_out": the
// speeds of the glide to the second position and back.
bool ReadGlide(const pugi::xml_node& node, CBaseGui& element);
// "enable", "res_enable", "res_visible", "visible".
bool ReadAvailability(const pugi::xml_node& node, CBaseGui& element);
// "font", "style", "text", "sprites", "sprite_maska", "mask_sprite",
// "tooltip", "tooltip_position", "cursor", "cursor_angle".
bool ReadLook(const pugi::xml_node& node, CBaseGui& element);
// "sounds", "particles", "particles_under", "movies".
bool ReadMedia(const pugi::xml_node& node, CBaseGui& element);
// "actions", "messages", "additional_params".
bool ReadBehaviour(const pugi::xml_node& node, CBaseGui& element);

// The steps above in turn: true when one of them read the node.
bool Read(const pugi::xml_node& node, CBaseGui& element);

// The text area of "textarea_rect": "x", "y", "w", "h", else the four
// "padding-..." attributes; nothing unless all four of one kind are there.
void ReadContentArea(const pugi::xml_node& node, CBaseGui& element);

}  // namespace GuiCommonParams
