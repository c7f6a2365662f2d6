#include "objects/names/AchievementKindNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<AchievementKindNames::kCount> kAchievementKindTable({
    "end",  // 0
    "find",  // 1
    "attentiveness",  // 2
    "false_clicks",  // 3
    "finds_all",  // 4
    "speed",  // 5
});

}  // namespace

int AchievementKindNames::GetCode(std::string_view name)
{
    return kAchievementKindTable.Find(name);
}

std::string_view AchievementKindNames::GetName(int code)
{
    return kAchievementKindTable.Name(code);
}
