#include "objects/names/AchievementKindNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<AchievementKindNames::kCount> kTable({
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
    return kTable.Find(name);
}

std::string_view AchievementKindNames::GetName(int code)
{
    return kTable.Name(code);
}
