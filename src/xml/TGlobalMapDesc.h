// The bound records of the maps between scenes: a room of the global map
// with its sub-location entries and its transitions to other rooms, a
// player's list of rooms, the global objects and the images of their
// dialog, the level-chosen elements of the global map dialog, and the sign
// that marks a transition in a scene.
//
// Files: "Data/Maps/Global_Map_Locations.xml" (a `TGlobalMapDesc`), the
// player's room file named by a location's "global_map" (`TGlobalRoomDesc`),
// "global_object" elements of the global object files (`TGlobalObject`),
// "Global_Object" of "Data/Scripts/Global_Object/Global_Object.xml"
// (`TGlobalObjectStr`), "Data/Scripts/Game/GlobalMap.xml"
// (`TGlobalMapAdvanced`) and "Transition" of the transition settings file
// (`TransitionParam`).
//
// Plain value types with their defaults in their member initialisers; none
// keeps undeclared names (they are dropped when read). Reading and writing
// go through the binding layer ("xml/PuXmlBinding.h"). Any thread may bind
// them, one record per caller; the run-time members belong to the map
// dialogs on the main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/GenericRecords.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/StaticText.h"
#include "xml/TSoundDesc.h"

class hgeSprite;

// One transition between rooms; list items "tranisition" (the name the
// shipped map files use, spelling included).
struct TTransitionGlobalMap {
    std::string particle;        // particle effect shown at the transition
    int m_nParticleRun = 0;      // run time: kept by the map dialog
    hgeVector position;
    float click_radius = 0.0f;   // clickable radius around the position
    int dst_room = -1;           // the room it leads to
    int m_nRunValue = 0;         // run time: kept by the map dialog
    bool m_bRunFlag = true;      // run time: kept by the map dialog
    std::string sprite_select;   // sprite while selected
    hgeVector sprite_position;
};
void DeclareXml(pugi::XmlDecl<TTransitionGlobalMap>& d);

// One sub-location entry of a room; list items "sub".
struct TGlobalMapSub {
    int n = -1;                  // the entry's number
    std::string name;            // the level the entry stands for
    TStateGlobalSub state_general;
    TStateGlobalSub state_over;
    TStateGlobalSub state_inactive;
    TStateGlobalSub state_no_finished;
    std::string over_cursor_name;
    hgeVector position;          // where the entry's sprite is drawn
    hgeVector text_position;     // where its caption is drawn

    // ---- run time, not bound (main thread): set by the map when it opens
    // the entries and read by the map dialog, which keeps two more flags
    bool open = false;           // the player may enter the entry
    bool passed = false;         // the level was already reached
    bool m_bRunFlagA = true;
    bool m_bRunFlagB = false;

    TRECT rect;                  // clickable box
    std::string default_name_desc;
    std::string disable_text;
    std::string disable_caption;
    std::string finish_caption;
    std::string finish_text;
    TTransitionGlobalMap transition;
    int sub_location = -1;       // the sub-location whose progress opens the entry
    int start_game = -1;         // the game started inside that sub-location
    bool is_match3 = false;
};
void DeclareXml(pugi::XmlDecl<TGlobalMapSub>& d);

// One room of a map; list items "room".
struct TGlobalMapDesc {
    std::string back_sprite;
    std::string map_desc;
    hgeSprite* m_pBackSprite = nullptr;  // run time: the resolved background sprite (not owned)
    std::vector<TGlobalMapSub> location;            // items "sub"
    int room_id = -1;
    std::vector<TTransitionGlobalMap> transitions;  // items "tranisition"
};
void DeclareXml(pugi::XmlDecl<TGlobalMapDesc>& d);

// The rooms of a player's global map.
struct TGlobalRoomDesc {
    std::vector<TGlobalMapDesc> Rooms;  // items "room"
};
void DeclareXml(pugi::XmlDecl<TGlobalRoomDesc>& d);

// Reads a map of locations or a player's room file into the record: from
// the disk, else from the packs; a file that does not parse shows the
// corrupt-file box. The first top-level element is bound (in the element
// forms, the first one of that name, or the first one for a null name);
// true when it was found and bound. A null path gives false, and on false
// the record is as it was.
bool LoadGlobalMapDesc(TGlobalMapDesc& target, const char* path);
bool LoadGlobalRoomDesc(TGlobalRoomDesc& target, const char* path);
bool LoadGlobalMapDescElement(TGlobalMapDesc& target, const char* path, const char* element);
bool LoadGlobalRoomDescElement(TGlobalRoomDesc& target, const char* path, const char* element);

// One global object, gathered from its parts over several scenes.
struct TGlobalObject {
    std::string name;
    std::string name_desc;
    std::vector<std::string> parts;  // items "action"
    std::string sprite;
    std::string desc;
};
void DeclareXml(pugi::XmlDecl<TGlobalObject>& d);

// One image of the global object dialog; list items "image".
struct TImage {
    std::string part_name;   // the part the image shows
    std::string sprite;
    int draw_layer = 0;
    hgeVector pos;
    float start_time = 0.0f;
    float life_time = 0.0f;
    float coeff_int = 0.0f;
    TSoundDesc sound;
    bool off_button_skip = false;
};
void DeclareXml(pugi::XmlDecl<TImage>& d);

// The images of the global object dialog.
struct TGlobalObjectStr {
    std::vector<TImage> Images;  // items "image"
};
void DeclareXml(pugi::XmlDecl<TGlobalObjectStr>& d);

// One element of the global map dialog, shown for a range of levels; list
// items "element".
struct TElementGlobalMap {
    int min_level = 0;
    int max_level = 0;
    std::string back_spt;
    hgeVector pos{-1000.0f, -1000.0f};
    std::string text;
};
void DeclareXml(pugi::XmlDecl<TElementGlobalMap>& d);

// The global map dialog's elements, chosen by level.
struct TGlobalMapAdvanced {
    std::vector<TElementGlobalMap> BackGrounds;  // items "element", likewise below
    std::vector<TElementGlobalMap> Arrow_Pos;
    std::vector<TElementGlobalMap> Level_Text;
    std::vector<TElementGlobalMap> Movies;
};
void DeclareXml(pugi::XmlDecl<TGlobalMapAdvanced>& d);

// The sign that marks a transition in a scene: a plate and an arrow, each
// fading between two alphas when hovered.
struct TransitionSignParam {
    std::string sign_plate;
    hgeVector sign_plate_delta;
    int sign_plate_alpha = 128;
    int sign_plate_alpha_over = 255;
    std::string sign_arrow;
    hgeVector sign_arrow_anchor;
    hgeVector sign_arrow_delta;
    int sign_arrow_alpha = 128;
    int sign_arrow_alpha_over = 0;
    int change_time = 0;         // time of the alpha change
    std::string tween_show;      // tween preset of the sign's appearance
    float show_time = 0.0f;
};
void DeclareXml(pugi::XmlDecl<TransitionSignParam>& d);

// The transition settings (element "Transition").
struct TransitionParam {
    TransitionSignParam transition_sign;
};
void DeclareXml(pugi::XmlDecl<TransitionParam>& d);
