// The tutorial event types: the names that the hint behaviour file writes
// in every hint step's "type_action" and "close_type", turned into codes
// once when the file is bound. The code is the position in the table
// (0 "ET_ACTIVE_DLG" ... 46 "ET_OBJECT_IS_VISIBLE"); codes 10 "DRAG_COMBI_OBJ"
// and 11 "FIND_OBJ" carry no "ET_" prefix.
//
// Constant data; any thread.
#pragma once

#include <string_view>

class TutorialEventNames {
public:
    static constexpr int kCount = 47;

    // The code of a name (exact bytes, whole text), or -1; an empty name
    // gives -1.
    static int GetCode(std::string_view name);
    // The name of a code; empty outside 0 to 46.
    static std::string_view GetName(int code);
};
