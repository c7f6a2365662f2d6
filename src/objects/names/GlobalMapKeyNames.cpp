#include "objects/names/GlobalMapKeyNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<GlobalMapKeyNames::kCount> kGlobalMapKeyTable({
    "subloc",  // 0
    "game",  // 1
    "sub",  // 2
    "window",  // 3
    "finish_window",  // 4
    "min_emotion",  // 5
    "max_emotion",  // 6
});

}  // namespace

int GlobalMapKeyNames::GetCode(std::string_view name)
{
    return kGlobalMapKeyTable.Find(name);
}

std::string_view GlobalMapKeyNames::GetName(int code)
{
    return kGlobalMapKeyTable.Name(code);
}
