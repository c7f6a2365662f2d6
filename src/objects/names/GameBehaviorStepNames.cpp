#include "objects/names/GameBehaviorStepNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<GameBehaviorStepNames::kCount> kGameBehaviorStepTable({
    "dialog_before",        // 0
    "global_map",           // 1
    "game",                 // 2
    "dialog_after_global",  // 3
});

static_assert(kGameBehaviorStepTable.Find("global_map") == GameBehaviorStepNames::kGlobalMap &&
              kGameBehaviorStepTable.Find("game") == GameBehaviorStepNames::kGame);

}  // namespace

int GameBehaviorStepNames::GetCode(std::string_view name)
{
    return kGameBehaviorStepTable.Find(name);
}

std::string_view GameBehaviorStepNames::GetName(int code)
{
    return kGameBehaviorStepTable.Name(code);
}

std::vector<int> GameBehaviorStepNames::BuildSteps(const std::vector<std::string>& texts, bool extraContentPlaying,
                                                   bool suppressMap)
{
    if (extraContentPlaying)
        return {kGame};
    std::vector<int> steps;
    bool gameSeen = false;
    for (const std::string& text : texts) {
        const int step = kGameBehaviorStepTable.Find(text);
        if (step < 0)
            continue;
        if (step == kGlobalMap && suppressMap && !gameSeen)
            continue;
        if (step == kGame)
            gameSeen = true;
        steps.push_back(step);
    }
    return steps;
}
