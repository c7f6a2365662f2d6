#include "objects/names/ActionTypeNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<ActionTypeNames::kCount> kActionTypeTable({
    "ToInventory",                         // 0
    "Click",                               // 1
    "ActiveAny",                           // 2
    "ActiveDrag",                          // 3
    "DialogActive",                        // 4
    "GroupObj",                            // 5
    "AutoPlayGame",                        // 6
    "CombineObjOnCreate",                  // 7
    "NextLocationStart",                   // 8
    "SwapSpriteStates",                    // 9
    "SwapSpriteStatesAuto",                // 10
    "SetSpriteVisibility",                 // 11
    "WaitTime",                            // 12
    "WaitTimeWithHint",                    // 13
    "MoviePlay",                           // 14
    "ScrollToBackScreen",                  // 15
    "AviPlay",                             // 16
    "CreatePalette",                       // 17
    "ToBrush",                             // 18
    "CreateTiegel",                        // 19
    "DestroyTiegel",                       // 20
    "Earthquake",                          // 21
    "AddToNotepad",                        // 22
    "ExtraContentOpenWallpaper",           // 23
    "ExtraContentOpenConceptArt",          // 24
    "ExtraContentOpenFreeSearch",          // 25
    "ExtraContentOpenPuzzle",              // 26
    "ExtraContentOpenMosaicImageElement",  // 27
    "ExtraContentOpenObjectsElement",      // 28
    "ExtraContentOpenGameplay",            // 29
    "ExtraContentOpenCutscene",            // 30
    "",                                    // 31: unused, never found
    "ActionGUI",                           // 32
    "AddDossier",                          // 33
    "QuicklyCloseFrame",                   // 34
    "SetMainAlpha",                        // 35
    "UnlockGame",                          // 36
    "RateGame",                            // 37
    "FlyInventoryObject",                  // 38
    "AddMechanism",                        // 39
    "FlyToGUI",                            // 40
    "StartGame",                           // 41
    "FlyToObject",                         // 42
    "FlyToInventory",                      // 43
    "Action",                              // 44
    "Scaling",                             // 45
    "Warning",                             // 46
});

static_assert(kActionTypeTable.Find("Click") == 1 && kActionTypeTable.Find("Warning") == 46 && kActionTypeTable.Find("") == -1);
static_assert(kActionTypeTable.Name(ActionTypeNames::kUnusedCode).empty());

}  // namespace

int ActionTypeNames::GetCode(std::string_view name)
{
    return kActionTypeTable.Find(name);
}

std::string_view ActionTypeNames::GetName(int code)
{
    return kActionTypeTable.Name(code);
}
