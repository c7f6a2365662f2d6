// The kinds of a game's "achievements" items: each item begins with one of
// these names, and its position keys the game's map of achievements
// (0 end, 1 find, 2 attentiveness, 3 false_clicks, 4 finds_all, 5 speed).
// An item whose kind matches no name is ignored.
//
// Constant data; any thread.
#pragma once

#include <string_view>

class AchievementKindNames {
public:
    static constexpr int kCount = 6;

    // The position of a name (exact bytes, whole text: letter case counts),
    // or -1; an empty name gives -1.
    static int GetCode(std::string_view name);
    // The name at a position; empty outside the table.
    static std::string_view GetName(int code);
};
