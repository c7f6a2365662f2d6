// Text conversions shared by the whole game (UTF-8 <-> wide text).
//
// Pure functions, any thread. The full helper set (formatting into rotating
// buffers, splitting parameter strings, point parsing) joins them here.
#pragma once

#include <string>

// UTF-8 to wide text; invalid bytes become U+FFFD.
std::wstring Utf8ToWide(const std::string& text);
// Wide text to UTF-8; values that are no code point become U+FFFD.
std::string WideToUtf8(const std::wstring& text);
