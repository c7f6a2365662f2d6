#include "objects/names/PromptKindNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<PromptKindNames::kCount> kPromptKindTable({
    "time",  // 0
    "find",  // 1
    "count",  // 2
});

}  // namespace

int PromptKindNames::GetCode(std::string_view name)
{
    return kPromptKindTable.Find(name);
}

std::string_view PromptKindNames::GetName(int code)
{
    return kPromptKindTable.Name(code);
}
