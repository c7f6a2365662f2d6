// One place for the rest of the game to drive the hint button ("ButtonHint")
// and the two hint dialogs ("BBTDialog", "hint_obj_dialog").
//
// Main thread.
#pragma once

#include <string>

class CBaseGui;

// Shows the object hint text of that name; the dialog shown, or null.
CBaseGui* ShowObjectHint(const std::string& text);
