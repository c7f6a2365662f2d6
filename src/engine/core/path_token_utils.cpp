#include "engine/core/path_token_utils.h"

#include <algorithm>

namespace {

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// White space of the "C" locale: tab, line feed, vertical tab, form feed,
// carriage return and space.
bool IsCWhiteSpace(wchar_t c)
{
    return c == L' ' || (c >= 9 && c <= 13);
}

}  // namespace

std::string GetObjectFolder(const std::string& objectName)
{
    std::string folder;
    std::string_view rest(objectName);
    for (;;) {
        const auto digit = std::find_if(rest.begin(), rest.end(), IsAsciiDigit);
        const auto letter = std::find_if(rest.begin(), rest.end(), IsAsciiLetter);
        if (digit == rest.end() || letter == rest.end() || letter < digit)
            break;
        const auto runEnd = std::find_if_not(digit, rest.end(), IsAsciiDigit);
        if (!folder.empty())
            folder += '/';
        folder.append(digit, runEnd);
        rest.remove_prefix(static_cast<size_t>(runEnd - rest.begin()));
    }
    return folder;
}

std::string GetParentFolder(const std::string& path)
{
    std::string copy = path;
    std::replace(copy.begin(), copy.end(), '\\', '/');
    const size_t slash = copy.rfind('/');
    return slash == std::string::npos ? std::string() : copy.substr(0, slash);
}

void TokenizeWideString(std::vector<std::wstring>& tokens, const std::wstring& text, const std::wstring& separators)
{
    TokenizeInto<wchar_t>(tokens, text, separators);
}

void SplitWideString(const std::wstring& text, const wchar_t* separators, std::vector<std::wstring>& tokens,
                     bool removeWhiteSpace)
{
    std::wstring copy = text;
    if (removeWhiteSpace)
        copy.erase(std::remove_if(copy.begin(), copy.end(), IsCWhiteSpace), copy.end());
    TokenizeWideString(tokens, copy, separators ? std::wstring(separators) : std::wstring());
}
