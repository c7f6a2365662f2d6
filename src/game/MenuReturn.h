// How a replay started from the main menu comes back to it: the
// return-to-menu code (5 or 6 when the menu should reopen dialogs) and the
// names of the menu dialogs to show again on arrival.
//
// The game flow writes them when it leaves for the menu; the menu reads
// them once on arrival, shows the dialogs and clears both. Main thread.
#pragma once

#include <string>
#include <vector>

extern int MenuReturnCode;
extern std::vector<std::string> DialogsToReopen;
