// Small system services of the engine: printing an XML document into a
// buffer, the system version test, and the game's message boxes.
//
// Anyone may call them, on any thread; they keep no state. A message box
// blocks the calling thread until it is closed.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace pugi {
class xml_document;
}

// Every message box of the game goes through here: the engine log gets
// "<title>: <text>" first (when the log is on), then the box is shown, or
// written to stderr when no display may be used.
void ShowMessage(const std::string& title, const std::string& text,
                 platform::MessageIcon icon = platform::MessageIcon::None);

// The box every reader of game data shows for a file that does not parse:
// "Error opening XML file" / "File <path> corrupted.\nErrore: <parser
// error>". Null texts count as empty.
void ReportCorruptFile(const char* path, const char* description);

// Prints the whole document (one tab per level) into a new zero-terminated
// buffer. The caller owns *data and frees it with delete[]. *length gets the
// length without the terminator. Answers true.
bool GetXMLPugiData(const pugi::xml_document& doc, char** data, long* length);

// Whether the system is at least the 6.0 generation of the original target;
// every system we run on is.
bool IsWindows6OrLater();
