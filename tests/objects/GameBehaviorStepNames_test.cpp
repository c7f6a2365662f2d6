// The game-flow name tables and the step list of a game's "game_behavior".
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "objects/names/AchievementKindNames.h"
#include "objects/names/GameBehaviorStepNames.h"
#include "objects/names/GlobalMapKeyNames.h"
#include "objects/names/PromptKindNames.h"

namespace {

TEST(GameBehaviorStepNames, StepListFollowsTheFlags)
{
    using S = GameBehaviorStepNames;
    struct Case {
        std::vector<std::string> texts;
        bool extra;
        bool suppress;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {{"global_map", "game", "global_map"}, false, true, {S::kGame, S::kGlobalMap}},
        {{"global_map", "game", "global_map"}, false, false, {S::kGlobalMap, S::kGame, S::kGlobalMap}},
        {{"dialog_before", "global_map", "global_map", "game", "dialog_after_global"}, false, true,
         {S::kDialogBefore, S::kGame, S::kDialogAfterGlobal}},
        // Unknown texts (letter case counts) are dropped silently.
        {{"Game", "dialog_before", "", "game ", "game"}, false, false, {S::kDialogBefore, S::kGame}},
        // Without any "game" step every map step is before it.
        {{"global_map", "dialog_before"}, false, true, {S::kDialogBefore}},
        // Extra content plays the game alone, whatever the list holds.
        {{}, true, false, {S::kGame}},
        {{"dialog_before", "global_map", "game", "game"}, true, true, {S::kGame}},
        {{}, false, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S::BuildSteps(c.texts, c.extra, c.suppress), c.steps)
            << c.texts.size() << " texts, extra " << c.extra << ", suppress " << c.suppress;
}

TEST(GameFlowNames, KindNamesArePositionsAndMatchExactly)
{
    struct Case {
        int (*lookup)(std::string_view);
        const char* name;
        int code;
    };
    const Case cases[] = {
        {GameBehaviorStepNames::GetCode, "dialog_before", 0},
        {GameBehaviorStepNames::GetCode, "global_map", 1},
        {GameBehaviorStepNames::GetCode, "game", 2},
        {GameBehaviorStepNames::GetCode, "dialog_after_global", 3},
        {PromptKindNames::GetCode, "time", 0},
        {PromptKindNames::GetCode, "find", 1},
        {PromptKindNames::GetCode, "count", 2},
        {PromptKindNames::GetCode, "Time", -1},
        {AchievementKindNames::GetCode, "end", 0},
        {AchievementKindNames::GetCode, "find", 1},
        {AchievementKindNames::GetCode, "attentiveness", 2},
        {AchievementKindNames::GetCode, "false_clicks", 3},
        {AchievementKindNames::GetCode, "finds_all", 4},
        {AchievementKindNames::GetCode, "speed", 5},
        {AchievementKindNames::GetCode, "SPEED", -1},
        {AchievementKindNames::GetCode, "speed:10", -1},
        {GlobalMapKeyNames::GetCode, "subloc", 0},
        {GlobalMapKeyNames::GetCode, "game", 1},
        {GlobalMapKeyNames::GetCode, "sub", 2},
        {GlobalMapKeyNames::GetCode, "window", 3},
        {GlobalMapKeyNames::GetCode, "finish_window", 4},
        {GlobalMapKeyNames::GetCode, "min_emotion", 5},
        {GlobalMapKeyNames::GetCode, "max_emotion", 6},
        {GlobalMapKeyNames::GetCode, "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookup(c.name), c.code) << '"' << c.name << '"';
    EXPECT_EQ(PromptKindNames::kCount, 3);
    EXPECT_EQ(AchievementKindNames::kCount, 6);
    EXPECT_EQ(GlobalMapKeyNames::kCount, 7);
    EXPECT_EQ(GlobalMapKeyNames::GetName(6), "max_emotion");
    EXPECT_EQ(GlobalMapKeyNames::GetName(7), "");
}

}  // namespace
