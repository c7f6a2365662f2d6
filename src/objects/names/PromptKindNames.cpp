#include "objects/names/PromptKindNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<PromptKindNames::kCount> kTable({
    "time",  // 0
    "find",  // 1
    "count",  // 2
});

}  // namespace

int PromptKindNames::GetCode(std::string_view name)
{
    return kTable.Find(name);
}

std::string_view PromptKindNames::GetName(int code)
{
    return kTable.Name(code);
}
