// Path and token helpers shared by the object-definition checker, the
// scene-object description store, the bitmap fonts and the main menu's
// profile handling: the folder of an object's definition file, the folder
// part of a path, and splitting a text into tokens at separator characters.
//
// Wide text is std::wstring of UTF-16 units (see engine/core/StringUtils.h).
// Pure functions, no state; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The folder, relative to the objects folder, in which the definition file
// of an object must lie: each run of ASCII digits that comes before the
// next ASCII letter, joined by '/', leading zeros kept ("01_02_lamp" gives
// "01/02", "12ab34" gives "12"). Empty when the name holds no digit or no
// letter, or starts with a letter ("lamp_01"). Bytes of 128 and above are
// neither digits nor letters.
std::string GetObjectFolder(const std::string& objectName);

// The folder part of a path with every '\' turned into '/': everything
// before the last slash ("a\b\c.xml" gives "a/b", "a/b/" gives "a/b"),
// empty when there is no slash or only a leading one.
std::string GetParentFolder(const std::string& path);

// Appends the tokens of `text` to `tokens` (not cleared first). Any one of
// the separator characters ends a token. A separator at the start or right
// after another adds no token; the rest after the last separator is always
// added, even when empty, so an empty text gives one empty token and a text
// ending in a separator gives an empty last token. An empty separator set
// gives the whole text.
template <class CharT>
void TokenizeInto(std::vector<std::basic_string<CharT>>& tokens, std::basic_string_view<CharT> text,
                  std::basic_string_view<CharT> separators)
{
    size_t pos = 0;
    for (;;) {
        const size_t sep = separators.empty() || pos >= text.size() ? std::basic_string_view<CharT>::npos
                                                                    : text.find_first_of(separators, pos);
        if (sep == std::basic_string_view<CharT>::npos) {
            tokens.emplace_back(pos < text.size() ? text.substr(pos) : std::basic_string_view<CharT>());
            return;
        }
        if (sep > pos)
            tokens.emplace_back(text.substr(pos, sep - pos));
        pos = sep + 1;
    }
}

// TokenizeInto for wide text.
void TokenizeWideString(std::vector<std::wstring>& tokens, const std::wstring& text, const std::wstring& separators);

// Tokenises a copy of `text` at the separators (null counts as none); with
// `removeWhiteSpace` every white-space character (9 to 13 and 32; nothing
// above 255) is removed from the copy first, line feeds included.
void SplitWideString(const std::wstring& text, const wchar_t* separators, std::vector<std::wstring>& tokens,
                     bool removeWhiteSpace);
