// The game events: the names under which scene objects subscribe to an
// event, while the raisers (movies, scene objects, flights, the hint
// behaviour, dialogs, buttons, the game control center, the profile) name
// the code directly. The code is the position in the table (0 "BEGIN_MOVIE"
// ... 22 "OVER_OBJECT"); slot 23 holds no name, so subscriptions can be
// kept in an array of kCount slots.
//
// Constant data; any thread.
#pragma once

#include <string_view>

enum EGameEvent : int {
    GE_BEGIN_MOVIE = 0,
    GE_END_MOVIE = 1,
    GE_ITERATE_OBJECT = 2,
    GE_ITERATE_OBJECT_IN_STATES = 3,
    GE_OBJECT_FLY_END = 4,
    GE_OPEN_TUTORIAL_HINT = 5,
    GE_CLOSE_TUTORIAL_HINT = 6,
    GE_OPEN_FRAME = 7,
    GE_START_CLOSE_FRAME = 8,
    GE_CLOSE_FRAME = 9,
    GE_ENTER_CURRENT_SCENE = 10,
    GE_START_LEAVE_CURRENT_SCENE = 11,  // nothing raises it
    GE_LEAVE_CURRENT_SCENE = 12,
    GE_OPEN_DIALOG = 13,
    GE_CLOSE_DIALOG = 14,
    GE_CLICK_BUTTON = 15,
    GE_KILL_OBJECT = 16,
    GE_DRAG_OBJECT = 17,
    GE_ON_HIDDEN_FINISHED = 18,
    GE_RESOURCE_CHECK = 19,
    GE_KILL_INV_OBJ = 20,
    GE_TRANSLATE_TWEEN_END = 21,
    GE_OVER_OBJECT = 22,
};

class GameEventNames {
public:
    // Slots, the unnamed slot 23 included.
    static constexpr int kCount = 24;

    // The code of an event name (exact bytes, whole text), or -1. An empty
    // name gives -1 although slot 23 is empty: subscribing by an empty name
    // must make no subscription.
    static int GetCode(std::string_view name);
    // The name of a code; empty for 23 and outside the table.
    static std::string_view GetName(int code);
};
