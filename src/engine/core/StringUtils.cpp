#include "engine/core/StringUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string_view>

#include "engine/core/hge.h"
#include "engine/geometry/hgeVector.h"
#include "engine/core/path_token_utils.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// ------------------------------------------------------------------ log --

// ----------------------------------------------------------- formatting --

constexpr size_t kFormatBufferCount = 16;
constexpr size_t kFormatBufferSize = 4096;

std::array<std::array<char, kFormatBufferSize>, kFormatBufferCount> g_narrowBuffers;
std::array<std::array<wchar_t, kFormatBufferSize>, kFormatBufferCount> g_wideBuffers;
size_t g_narrowIndex = 0;
size_t g_wideIndex = 0;

// ---------------------------------------------------------------- UTF-8 --

bool IsSurrogate(uint32_t u)
{
    return u >= 0xD800 && u <= 0xDFFF;
}

// The UTF-8 length of a code point (replacement characters included).
size_t Utf8Length(uint32_t cp)
{
    if (cp > 0x10FFFF || IsSurrogate(cp))
        cp = kReplacement;
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

// Decodes one UTF-8 character at text[i], advancing i. Invalid, overlong
// and truncated sequences give U+FFFD and skip one byte.
uint32_t DecodeUtf8(std::string_view text, size_t& i)
{
    const uint8_t lead = static_cast<uint8_t>(text[i]);
    uint32_t cp = 0;
    size_t extra = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        extra = 1;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        extra = 3;
        minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + extra >= text.size()) {
        ++i;
        return kReplacement;
    }
    for (size_t k = 1; k <= extra; ++k) {
        const uint8_t c = static_cast<uint8_t>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || IsSurrogate(cp)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

// UTF-8 to UTF-16 units, ending at the first zero, at most `limit` units
// and never half a pair. True when the text was cut.
bool ConvertUtf8ToUtf16(std::string_view text, std::wstring& out, size_t limit)
{
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        const uint32_t cp = DecodeUtf8(text, i);
        if (cp == 0)
            return false;
        const size_t units = cp >= 0x10000 ? 2 : 1;
        if (out.size() + units > limit)
            return true;
        if (units == 2) {
            const uint32_t v = cp - 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<wchar_t>(cp));
        }
    }
    return false;
}

// Wide text (UTF-16 units; a whole code point in one unit is taken as it
// stands) to UTF-8, ending at the first zero, at most `limit` bytes and
// never half a character. True when the text was cut.
bool ConvertWideToUtf8(std::wstring_view text, std::string& out, size_t limit)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t cp = static_cast<uint32_t>(text[i]);
        if (cp == 0)
            return false;
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size()) {
            const uint32_t low = static_cast<uint32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (out.size() + Utf8Length(cp) > limit)
            return true;
        AppendUtf8(out, cp);
    }
    return false;
}

void LogCut(const char* what, size_t sourceLength, const char* sourceUnit, size_t kept, const char* keptUnit)
{
    LogDataLine("%s: text cut to %zu %s (source %zu %s)", what, kept, keptUnit, sourceLength, sourceUnit);
}

}  // namespace

void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp > 0x10FFFF || IsSurrogate(cp))
        cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Writes a line to the engine log while the engine is up. Uses the global
// engine pointer rather than taking a reference: the loading thread
// converts texts too, and the engine's reference count is not locked.
void LogDataLine(const char* format, ...)
{
    HGE* hge = g_pHGE;
    if (!hge)
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    hge->System_Log("%s", line);
}


// ------------------------------------------------------------ formatting --

const char* FormatString(const char* format, ...)
{
    char* buffer = g_narrowBuffers[g_narrowIndex].data();
    g_narrowIndex = (g_narrowIndex + 1) % kFormatBufferCount;
    buffer[0] = '\0';
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, kFormatBufferSize, format, args);
        va_end(args);
    }
    return buffer;
}

const wchar_t* FormatStringW(const wchar_t* format, ...)
{
    wchar_t* buffer = g_wideBuffers[g_wideIndex].data();
    g_wideIndex = (g_wideIndex + 1) % kFormatBufferCount;
    buffer[0] = L'\0';
    if (!format)
        return buffer;
    va_list args;
    va_start(args, format);
    // The C library answers -1 both for a result that does not fit and for
    // an argument it cannot convert; whatever it wrote stays, ended by a
    // zero in the last unit.
    const int written = std::vswprintf(buffer, kFormatBufferSize, format, args);
    va_end(args);
    buffer[kFormatBufferSize - 1] = L'\0';
    if (written < 0)
        LogDataLine("FormatStringW: a text was cut to %zu units", std::wcslen(buffer));
    return buffer;
}

// -------------------------------------------------------- parameter text --

void SplitToInts(const std::string& text, const char* delimiters, std::vector<int>& values)
{
    std::vector<std::string> pieces;
    SplitParamString(text, delimiters, pieces, false);
    for (const std::string& piece : pieces) {
        if (!piece.empty())
            values.push_back(static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)));
    }
}

void SplitString(std::vector<std::string>& out, const std::string& text, const char* delimiters)
{
    TokenizeInto<char>(out, text, delimiters ? std::string_view(delimiters) : std::string_view());
}

bool StringToBool(const char* text)
{
    if (text == nullptr)
        return false;
    const std::string_view value(text);
    return !(value.empty() || value == "0" || value == "false" || value == "False" || value == "FALSE");
}

void AppendHexAddress(uint32_t value, std::string& text)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    text.reserve(text.size() + 10);
    text += "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        text.push_back(kHexDigits[(value >> shift) & 0xFu]);
}

std::string StripExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

std::vector<std::string> SplitNonEmpty(const std::string& text, const char* delimiters)
{
    std::vector<std::string> pieces;
    SplitParamString(text, delimiters, pieces, true);
    pieces.erase(std::remove(pieces.begin(), pieces.end(), std::string()), pieces.end());
    return pieces;
}

void SplitParamString(const std::string& text, const char* delimiters, std::vector<std::string>& pieces,
                      bool removeWhiteSpace)
{
    std::string copy;
    copy.reserve(text.size());
    for (char c : text) {
        if (removeWhiteSpace && std::isspace(static_cast<unsigned char>(c)))
            continue;
        copy.push_back(c);
    }
    TokenizeInto<char>(pieces, copy, delimiters ? std::string_view(delimiters) : std::string_view());
}

hgeVector ParsePointString(const std::string& text, const char* delimiters, float baseX, float baseY)
{
    std::vector<std::string> pieces;
    SplitParamString(text, delimiters, pieces, false);
    if (pieces.size() < 2)
        return hgeVector(baseX, baseY);
    return hgeVector(baseX + static_cast<float>(std::strtod(pieces[0].c_str(), nullptr)),
                     baseY + static_cast<float>(std::strtod(pieces[1].c_str(), nullptr)));
}

void ParsePointList(const std::string& text, const char* outerDelimiters, const char* innerDelimiters,
                    std::vector<hgeVector>& points)
{
    std::vector<std::string> pieces;
    SplitParamString(text, outerDelimiters, pieces, true);
    for (const std::string& piece : pieces)
        points.push_back(ParsePointString(piece, innerDelimiters, 0.0f, 0.0f));
}

std::vector<std::string> SplitParamString(const std::string& text, const std::string& delimiters,
                                          bool removeWhiteSpace)
{
    std::string source;
    source.reserve(text.size());
    for (char c : text) {
        if (removeWhiteSpace && std::isspace(static_cast<unsigned char>(c))) {
            continue;
        }
        source.push_back(c);
    }
    std::vector<std::string> items;
    if (source.empty()) {
        return items;
    }
    std::string item;
    for (char c : source) {
        if (delimiters.find(c) != std::string::npos) {
            items.push_back(item);
            item.clear();
        } else {
            item.push_back(c);
        }
    }
    items.push_back(item);
    return items;
}

hgeVector ParsePointString(const std::string& text, const std::string& delimiter, const hgeVector& base)
{
    const std::vector<std::string> parts = SplitParamString(text, delimiter, false);
    if (parts.size() < 2) {
        return base;
    }
    return hgeVector(base.x + static_cast<float>(std::atof(parts[0].c_str())),
                     base.y + static_cast<float>(std::atof(parts[1].c_str())));
}

// ----------------------------------------------------------- conversions --

bool Utf8ToWide(const std::string& source, std::wstring& destination)
{
    std::wstring result;
    if (ConvertUtf8ToUtf16(source, result, kMaxConvertedLength))
        LogCut("Utf8ToWide", source.size(), "bytes", result.size(), "units");
    destination = std::move(result);
    return true;
}

bool WideToUtf8(const std::wstring& source, std::string& destination)
{
    std::string result;
    if (ConvertWideToUtf8(source, result, kMaxConvertedLength))
        LogCut("WideToUtf8", source.size(), "units", result.size(), "bytes");
    destination = std::move(result);
    return true;
}

std::wstring Utf8ToWide(const std::string& text)
{
    std::wstring out;
    Utf8ToWide(text, out);
    return out;
}

std::string WideToUtf8(const std::wstring& text)
{
    std::string out;
    WideToUtf8(text, out);
    return out;
}

bool Utf8ToAnsi(const char* source, std::string* destination, int maxLength)
{
    if (!source || !destination || maxLength < 1)
        return false;
    const std::string_view text(source);
    std::wstring wide;
    bool cut = ConvertUtf8ToUtf16(text, wide, kMaxConvertedLength);
    // The ANSI code page is UTF-8 here, so the second step is the same
    // conversion back, bounded by the caller's room as well.
    const size_t room = std::min(kMaxConvertedLength, static_cast<size_t>(maxLength) - 1);
    std::string result;
    cut = ConvertWideToUtf8(wide, result, room) || cut;
    if (cut)
        LogCut("Utf8ToAnsi", text.size(), "bytes", result.size(), "bytes");
    *destination = std::move(result);
    return true;
}

bool Utf8StringToAnsi(const std::string& source, std::string& destination)
{
    if (source.empty()) {
        destination.clear();
        return true;
    }
    Utf8ToAnsi(source.c_str(), &destination, 512);
    return true;
}

int HexDigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}
