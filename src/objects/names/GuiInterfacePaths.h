// The interface file of each interface slot of the GUI manager: 0 base
// game, 1 main menu, 2 hidden-object game, 3 splash, 4 intro; slot 5 has
// no file and yields no interface.
//
// Constant data; any thread.
#pragma once

#include <string_view>

class GuiInterfacePaths {
public:
    static constexpr int kCount = 6;

    // The file of a slot; empty for slot 5, -1 and anything outside the
    // table (nothing is loaded then).
    static std::string_view GetPath(int slot);
};
