#include "objects/names/CursorSpriteNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<CursorSpriteNames::kCount> kCursorSpriteTable({
    "spt_cursor_default",         // 0
    "spt_cursor_custom",          // 1
    "spt_default_line",           // 2
    "spt_cursor_link",            // 3
    "spt_cursor_shot",            // 4
    "spt_cursor_transition",      // 5
    "spt_cursor_hand",            // 6
    "spt_cursor_lupa",            // 7
    "spt_cursor_hand-finger",     // 8
    "spt_cursor_lupa-shest",      // 9
    "spt_cursor_arrow-shest",     // 10
    "spt_cursor_01",              // 11
    "spt_cursor_02",              // 12
    "spt_cursor_03",              // 13
    "spt_cursor_arrow_question",  // 14
    "spt_cursor_05",              // 15
    "spt_cursor_06",              // 16
    "spt_cursor_07",              // 17
    "spt_cursor_08",              // 18
    "spt_cursor_09",              // 19
    "spt_cursor_10",              // 20
    "spt_cursor_11",              // 21
    "spt_cursor_12",              // 22
    "spt_cursor_13",              // 23
    "spt_cursor_14",              // 24
    "spt_cursor_15",              // 25
    "spt_cursor_16",              // 26
    "spt_cursor_17",              // 27
    "spt_cursor_18",              // 28
});

}  // namespace

int CursorSpriteNames::GetSlot(std::string_view name)
{
    return kCursorSpriteTable.Find(name);
}

std::string_view CursorSpriteNames::GetName(int slot)
{
    return kCursorSpriteTable.Name(slot);
}
