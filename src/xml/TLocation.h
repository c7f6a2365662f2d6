// The location document ("main.xml" of a location's folder under
// "data/scripts/system/"): the location's players with their prompts, the
// mini-window frames its sub-games may use and its sub-locations, each with
// the games played in it (`TGame`, "xml/TGame.h"); and the extra-location
// list (element "ExtraLocations") that the game control center reads once.
//
// Plain value types with their defaults in their member initialisers; none
// keeps undeclared names (they are dropped when read). Reading and writing
// go through the binding layer ("xml/PuXmlBinding.h"). Any thread may bind
// them, one record per caller; the run-time members are main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/TGame.h"
#include "xml/TGlobalMapDesc.h"
#include "xml/TSubGameDesc.h"

// One prompt of a player; list items "promt".
struct TPromt {
    std::string token;
    std::string caption;
    std::string text;
    hgeVector position{50.0f, 50.0f};
};
void DeclareXml(pugi::XmlDecl<TPromt>& d);

// One player's block of a location; list items "block".
struct TPlayerBlockDesc {
    std::string Name;
    int player_index = 0;        // the blocks are looked up by this number
    std::string global_map;      // the player's room description file
    std::string Promts;          // the player's prompt file (element "Promts": a list of TPromt)
    std::vector<std::string> comics;
    std::vector<std::string> comics_end;
    std::string splash_title;
    std::string splash_desc;
    float splash_time = 0.0f;
    int Default_SubLocation = 0;
    int Default_Game = 0;
    int start_game = 0;

    // ---- filled after the location is read, never from its document
    TGlobalRoomDesc m_roomDesc;      // read from "global_map" (players 0 and 1)
    std::vector<TPromt> m_vPromts;   // read from "Promts"
};
void DeclareXml(pugi::XmlDecl<TPlayerBlockDesc>& d);

// One sub-location with its games; list items "SubLocation".
struct TSubLocation {
    int n = -1;                  // the sub-location's number
    int player_index = 0;        // the player it belongs to
    bool enable_default = true;  // enabled from the start
    std::vector<int> enable_dependes;                // items "param"
    std::vector<std::string> enable_work_dependes;   // items "action"
    std::vector<TGame> Games;                        // items "Game"
    std::string game_data;

    // ---- run time, not bound (main thread): two flags that go into the
    // save record of the sub-location's game state
    bool m_bFlagA = false;
    bool m_bFlagB = false;
    int m_nState = 0;  // 1: waits for the sub-locations it depends on
};
void DeclareXml(pugi::XmlDecl<TSubLocation>& d);

// A location document.
struct TLocation {
    std::string TechName;
    std::string Resources;
    std::string AlternativeGui;
    std::string LevelSpritesPath;
    std::vector<std::string> MusicArray;           // items "action"
    std::vector<float> PauseMusicArray;            // items "param"
    std::vector<TPlayerBlockDesc> Players_Desc_Blocks;
    std::vector<TSubGameBlock> Subgame_Desc_Blocks;
    std::vector<TSubLocation> Location;            // the sub-locations
    std::string ExtraLocations;

    // Right after a location's "main.xml" is read: every sub-location that
    // depends on others starts disabled and waiting (state 1).
    void ApplySubLocationDependencies();
};
void DeclareXml(pugi::XmlDecl<TLocation>& d);

// One extra location; list items "extra_location".
struct TExtraLocation {
    // Every entry is expected to carry its game; -1 (no game) when one
    // does not.
    int game = -1;
    std::string button;
};
void DeclareXml(pugi::XmlDecl<TExtraLocation>& d);

// The extra-location list (element "ExtraLocations").
struct TExtraLocations {
    std::vector<TExtraLocation> extra_locations;
};
void DeclareXml(pugi::XmlDecl<TExtraLocations>& d);
