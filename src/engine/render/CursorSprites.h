// The software-cursor table: the main font "fnt_main" and the 29 cursor
// sprites of the main resource script, bound by their fixed names, and the
// index of the cursor selected this frame (the program-wide current cursor
// that the render callback turns into a hardware cursor each frame).
//
// Start-up loads the table once from the main resource manager, which owns
// every sprite and the font; shutdown clears it before that manager goes.
// Any code may select a cursor by index (or by name through FindIndex).
// Main thread only.
#pragma once

#include <string_view>

class hgeFont;
class hgeResourceManager;
class hgeSprite;

class CursorSprites {
public:
    // Number of cursor sprites; indexes run 0 to kCount - 1.
    static constexpr int kCount = 29;

    // Makes the manager the table's source and creates the font and every
    // cursor sprite it has (missing ones stay null, unreported). False, and
    // nothing else done, without a manager.
    static bool Load(hgeResourceManager* manager);
    // The index of a cursor sprite name (exact bytes), or -1 (also for an
    // empty name and before Load).
    static int FindIndex(std::string_view name);
    // Makes a cursor current: -1 for none; 0 stands for 1. Indexes outside
    // -1 to 28 are ignored.
    static void Select(int index);
    static int GetSelected();
    // The sprite of the selected cursor, or null.
    static hgeSprite* GetCurrentSprite();
    // The sprite bound at an index (null when missing or out of range) and
    // its name (empty before Load or out of range).
    static hgeSprite* GetSprite(int index);
    static std::string_view GetName(int index);
    // The main font "fnt_main", or null.
    static hgeFont* GetFont();
    // The manager given to Load (null before Load and after Clear).
    static hgeResourceManager* GetResourceManager();
    // The walking direction (radians) of the transition cursor, stored by
    // the code that selects it.
    static void SetTransitionAngle(float radians);
    static float GetTransitionAngle();
    // Forgets the font and the sprites (shutdown); the names stay.
    static void Clear();
};
