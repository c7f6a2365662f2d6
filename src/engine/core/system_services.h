// Small system services of the engine: printing an XML document into a
// buffer, and the system version test.
//
// Anyone may call them; they keep no state and are safe on any thread.
#pragma once

namespace pugi {
class xml_document;
}

// Prints the whole document (one tab per level) into a new zero-terminated
// buffer. The caller owns *data and frees it with delete[]. *length gets the
// length without the terminator. Answers true.
bool GetXMLPugiData(const pugi::xml_document& doc, char** data, long* length);

// Whether the system is at least the 6.0 generation of the original target;
// every system we run on is.
bool IsWindows6OrLater();
