// The steps of a game's "game_behavior" list, which the game control center
// plays in order when it plays a game: 0 "dialog_before", 1 "global_map",
// 2 "game", 3 "dialog_after_global". The step number is the position.
//
// Constant data and a pure function; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class GameBehaviorStepNames {
public:
    static constexpr int kCount = 4;
    static constexpr int kDialogBefore = 0;
    static constexpr int kGlobalMap = 1;
    static constexpr int kGame = 2;
    static constexpr int kDialogAfterGlobal = 3;

    // The step of a name (exact bytes, whole text), or -1; an empty name
    // gives -1.
    static int GetCode(std::string_view name);
    // The name of a step; empty outside 0 to 3.
    static std::string_view GetName(int code);

    // The steps of a "game_behavior" list, in list order. Texts that name no
    // step are dropped without a message. While extra content is played the
    // steps are the single step "game", whatever the list holds. With the
    // map suppressed, a "global_map" step before the list's first "game"
    // step is dropped; every one after it stays.
    static std::vector<int> BuildSteps(const std::vector<std::string>& texts, bool extraContentPlaying,
                                       bool suppressMap);
};
