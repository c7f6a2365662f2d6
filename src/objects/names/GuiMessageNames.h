// The GUI message names: the table from message names to codes used by
// interface files.
//
// Main thread. For now every name answers 0; the table will live here.
#pragma once

// The code of a GUI message name; fills the table on first use.
int GuiMessageCodeFromName(const char* name);
