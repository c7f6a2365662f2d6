// The field names of a global-map text: the map dialog looks for each name
// inside the text and takes what follows the next colon as that field's
// value (0 subloc, 1 game, 2 sub, 3 window, 4 finish_window, 5 min_emotion,
// 6 max_emotion).
//
// Constant data; any thread.
#pragma once

#include <string_view>

class GlobalMapKeyNames {
public:
    static constexpr int kCount = 7;

    // The position of a name (exact bytes, whole text: letter case counts),
    // or -1; an empty name gives -1.
    static int GetCode(std::string_view name);
    // The name at a position; empty outside the table.
    static std::string_view GetName(int code);
};
