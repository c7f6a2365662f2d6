// The translation table: words by title from
// "Data/Scripts/System/Translate.xml" (root "Translates", each "Word" with
// a "title" and a "value").
//
// One global table, loaded by start-up; main thread.
#pragma once

#include <string>

class Translations {
public:
    // Loads the standard file; false when it cannot be read.
    static bool Load();
    // Adds the words of a file; false when it cannot be read or has no
    // "Translates" element.
    static bool LoadFile(const std::string& path);
    // True once a file with the root "Translates" was read.
    static bool IsLoaded();
    // True when the table holds words.
    static bool HasEntries();
    // The value of a title as wide text; empty when absent.
    static std::wstring Get(const std::string& title);
    // The value of a title in the system code page; empty when absent.
    static std::string GetNarrow(const std::string& title);
    // Empties the table (tests).
    static void Clear();
};
