// The software-cursor table: the named cursor sprites and the index of the
// one selected this frame.
//
// Main thread. For now it keeps only the selected index; the cursor sprites
// from the resource scripts and their drawing will live here.
#pragma once

class CursorSprites {
public:
    // Loads the cursor table; false when it cannot be loaded.
    static bool Load();
    // Selects a software cursor by index (-1: none).
    static void Select(int index);
    static int GetSelected();
    // Forgets the table (shutdown).
    static void Clear();
};
