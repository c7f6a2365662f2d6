// The action types of an object state: the names that object descriptions
// write in every state's "mode", turned into codes when a description is
// bound to its scene object; the hidden-object scenes look single mode
// names up the same way and branch on the codes. The code is the position
// in the table (0 "ToInventory" ... 46 "Warning"). Code 31 has no name: no
// lookup gives it.
//
// Constant data; any thread.
#pragma once

#include <string_view>

class ActionTypeNames {
public:
    static constexpr int kCount = 47;
    // The code without a name.
    static constexpr int kUnusedCode = 31;

    // The code of a mode name (exact bytes, whole text: "click" and
    // "Click " are no names), or -1; an empty name gives -1.
    static int GetCode(std::string_view name);
    // The name of a code; empty for 31 and outside 0 to 46.
    static std::string_view GetName(int code);
};
