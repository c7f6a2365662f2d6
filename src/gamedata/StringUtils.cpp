#include "gamedata/StringUtils.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "engine/hgeVector.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string* out, uint32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacement;
    }
    if (cp < 0x80) {
        out->push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::wstring Utf8ToWide(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const uint8_t lead = static_cast<uint8_t>(text[i]);
        uint32_t cp = 0;
        int extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            extra = 3;
        } else {
            out.push_back(static_cast<wchar_t>(kReplacement));
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(extra) >= n && extra > 0) {
            // Truncated sequence at the end of the text.
            out.push_back(static_cast<wchar_t>(kReplacement));
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const uint8_t c = static_cast<uint8_t>(text[i + k]);
            if ((c & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid) {
            out.push_back(static_cast<wchar_t>(kReplacement));
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string WideToUtf8(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text) {
        AppendUtf8(&out, static_cast<uint32_t>(ch));
    }
    return out;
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
