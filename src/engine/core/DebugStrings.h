// Small text helpers of the debug and QA tools that the rest of the game
// shares (the profile lookup folds names the way the cheat check does).
//
// Pure functions; any thread.
#pragma once

#include <string>

// A copy with each UTF-16 unit passed through the C library's tolower in
// the "C" locale: only A to Z change, every other unit stays as it is.
std::wstring ToLowerCopyW(const std::wstring& text);
