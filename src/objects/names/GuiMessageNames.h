// The GUI message names: the table from the message names that interface
// and scene files write ("GBM_VISIBLE", "GM_STARTGAME" ...) to the codes
// that elements, world objects and the game control center switch on.
//
// The table is fixed: codes without a name (4, 10 to 12, 66 ...) can only
// be sent from code. Names match exactly, letter case included; an empty or
// unknown name is code 0, "GBM_EMPTY_MESSAGE", which nobody reacts to.
//
// Start-up fills the table on the main thread before any interface loads;
// afterwards lookups only read it, from any thread.
#pragma once

// The number of names in the table.
inline constexpr int kGuiMessageNameCount = 77;

// Fills the name-to-code table; does nothing when it is already filled.
void RegisterGuiMessageNames();
// The number of names the table holds now: 0 before it is filled, then
// kGuiMessageNameCount.
int RegisteredGuiMessageNameCount();
// The code of a GUI message name; fills the table on first use. 0 for a
// null, empty or unknown name.
int GuiMessageCodeFromName(const char* name);
