// Text helpers shared by the whole game: UTF-8 <-> wide text, splitting
// parameter strings, reading points.
//
// Pure functions, any thread. Formatting into rotating buffers joins them
// here.
#pragma once

#include <string>
#include <vector>

struct hgeVector;

// UTF-8 to wide text; invalid bytes become U+FFFD.
std::wstring Utf8ToWide(const std::string& text);
// Wide text to UTF-8; values that are no code point become U+FFFD.
std::string WideToUtf8(const std::wstring& text);

// Splits a text at any of the delimiter characters, after removing all
// white space when asked. Empty items stay, so item positions hold ("a||b"
// gives "a", "", "b"); an empty text gives no items.
std::vector<std::string> SplitParamString(const std::string& text, const std::string& delimiters,
                                          bool removeWhiteSpace);
// "A" delimiter "B" gives (base.x + atof(A), base.y + atof(B)); fewer than
// two parts give the base point.
hgeVector ParsePointString(const std::string& text, const std::string& delimiter, const hgeVector& base);
