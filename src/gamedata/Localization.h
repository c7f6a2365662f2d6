// The localisation table: every text the player reads, looked up by a short
// narrow token ("GameTitle") and read from
// "Data/Scripts/System/Localization.xml". A token may carry several texts;
// each lookup then picks one at random through the engine's generator.
// Before a text is handed out, the profile macros ("__PROFILE_NAME__",
// "__MUS__", "__SOUND__", "__ENV__", "__VOC__", "__GAMMA__") are replaced
// by the current profile's name and settings, then the token's own macros
// set by game code (counters such as "RES_COUNT").
//
// One process-wide table: start-up loads it, the debug keys reload it, every
// subsystem reads it. Tokens are keyed by their hash (HashToken), so two
// tokens with the same hash are one entry. The token macros survive reloads.
// Main thread only; no lock.
#pragma once

#include <string>

class Localization {
public:
    // Replaces the text map with the file's entries, read through the
    // virtual file system. A missing or malformed file leaves the map empty
    // (every token then reads as itself); nothing is reported. Entries
    // without a token or a first text are skipped; a later entry with the
    // same token replaces an earlier one; empty later texts are left out.
    static void Load(const std::string& path);
    // The display text of a token with every macro applied; a missing token
    // gives the token itself (no macro replaced); null gives an empty text.
    static std::wstring GetText(const char* token);

    // Sets (or replaces) the value that stands for `macro` in the texts of
    // that token.
    static void SetTokenMacro(const std::string& token, const std::wstring& macro, const std::wstring& value);
    // Forgets one macro of a token; nothing when it is not set.
    static void RemoveTokenMacro(const std::string& token, const std::wstring& macro);
    // Replaces in `text` every macro of the token by its value, macro by
    // macro in ascending order of the macro names.
    static void ApplyTokenMacros(const std::string& token, std::wstring& text);

    // Empties the text map and forgets every token macro (tests).
    static void Reset();
};

// The text with the current profile's macros replaced: "__PROFILE_NAME__"
// by the player's name (a companion profile "Anna.extra" reads "Anna"),
// "__MUS__", "__SOUND__" (the effects volume), "__ENV__", "__VOC__" and
// "__GAMMA__" by those settings as whole numbers. Without a current profile
// the text comes back unchanged.
std::wstring ExpandTextMacros(const std::wstring& text);

// The text with its first "^" replaced by the letter of the current
// voice-over set: the first non-digit character of the player's name in
// upper case, or "N" without a profile or such a character. With
// `checkSound`, the letter is used only when a sound "voice_sym_<letter>_voc"
// (lower case) is declared, else "N".
std::wstring InsertVoiceSymbol(const std::wstring& text, bool checkSound);
