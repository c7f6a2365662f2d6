// The localisation table: display texts by token, read from
// "Data/Scripts/System/Localization.xml".
//
// One process-wide table, loaded by start-up on the main thread and read by
// every subsystem. For now it keeps the first text of each token; random
// choice among several texts and the text macros will live here too.
#pragma once

#include <string>

class Localization {
public:
    // Replaces the table with the file's entries; a missing or broken file
    // leaves the table empty.
    static void Load(const std::string& path);
    // The text of a token; a missing token gives the token itself.
    static std::wstring GetText(const char* token);
};
