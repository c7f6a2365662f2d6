// The room the start screen lays out until the first location exists: a
// hidden-object game whose world objects come from a scene layout through
// the world-object registry. Objects light up under the pointer, a click
// moves them on (with their sounds and particles), and found ones fly off
// to where the find list will stand. A nine-slice plaque lies on the floor.
//
// Opened and closed by the start screen; main thread.
#pragma once

#include "engine/geometry/hgeVector.h"

class CFindObject;

class StartRoom {
public:
    static constexpr const char* kLayout = "Data/Scripts/Scenes/start_room.xml";
    static constexpr const char* kObjectSprites = "Data/Scripts/Objects/objects.res";
    // Where found pictures fly while there is no find list (design screen).
    static constexpr float kFindListX = 960.0f;
    static constexpr float kFindListY = 48.0f;
    // The nine-slice plaque on the floor.
    static constexpr const char* kPlaqueTexture = "Data/Sprites/effects/frame.png";
    static constexpr float kPlaqueX = 40.0f;
    static constexpr float kPlaqueY = 650.0f;
    static constexpr float kPlaqueWidth = 300.0f;
    static constexpr float kPlaqueHeight = 90.0f;

    // Lays the room out under the root stage; false (and nothing shown)
    // when the layout cannot be read.
    static bool Open();
    // Takes the room's objects out of the registry and the stage.
    static void Close();
    // The registry's frame, the flights, and (when it takes clicks) the
    // click under the pointer.
    static void Update(float dt, bool takeClicks = true);
    // Draws the flights over the room.
    static void Render();

    static bool IsOpen();
    static CFindObject* GetGame();
    // A click at a design-screen point, as the left button gives it.
    static bool Click(const hgeVector& point);
};
