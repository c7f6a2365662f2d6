// The sprite names of the 29 software-cursor slots, each a sprite of the
// main resource script. Slot 14 is "spt_cursor_arrow_question": no numbered
// name ends in 04.
//
// Constant data; any thread.
#pragma once

#include <string_view>

class CursorSpriteNames {
public:
    static constexpr int kCount = 29;

    // The slot of a sprite name (exact bytes, whole text), or -1; an empty
    // name gives -1.
    static int GetSlot(std::string_view name);
    // The sprite name of a slot; empty outside 0 to 28.
    static std::string_view GetName(int slot);
};
