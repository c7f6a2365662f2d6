#include "engine/resources/hgeFont.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/StringUtils.h"
#include "engine/render/hgeSprite.h"

namespace {

void AppendUtf16(std::u16string& out, uint32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// UTF-8 to UTF-16; a byte that starts no valid sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        size_t len = 0;
        uint32_t cp = 0;
        uint32_t least = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            cp = b & 0x1F;
            least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            cp = b & 0x0F;
            least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            cp = b & 0x07;
            least = 0x10000;
        }
        bool ok = len != 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (ok && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back(u'\xFFFD');
            ++i;
            continue;
        }
        AppendUtf16(out, cp);
        i += len;
    }
    return out;
}

// White space as the C locale's scanf skips it (lines hold no line ends).
bool IsFontBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\n';
}

void SkipBlanks(const std::u16string& line, size_t& p)
{
    while (p < line.size() && IsFontBlank(line[p]))
        ++p;
}

// A hexadecimal number as scanf's %x reads it (sign, optional 0x) into a
// 32-bit int; false when there are no digits. Values past 32 bits come out
// as -1, as the C library saturates them.
bool ParseHex(const std::u16string& line, size_t& p, int32_t* value)
{
    SkipBlanks(line, p);
    bool negative = false;
    if (p < line.size() && (line[p] == u'+' || line[p] == u'-')) {
        negative = line[p] == u'-';
        ++p;
    }
    if (p + 2 < line.size() && line[p] == u'0' && (line[p + 1] == u'x' || line[p + 1] == u'X') &&
        HexDigitValue(line[p + 2]) >= 0)
        p += 2;
    uint64_t v = 0;
    bool any = false;
    bool overflow = false;
    for (; p < line.size() && HexDigitValue(line[p]) >= 0; ++p) {
        any = true;
        v = v * 16 + static_cast<uint64_t>(HexDigitValue(line[p]));
        if (v > 0xFFFFFFFFull) {
            overflow = true;
            v = 0xFFFFFFFFull;
        }
    }
    if (!any)
        return false;
    uint32_t u = overflow ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
    if (negative)
        u = 0u - u;
    *value = static_cast<int32_t>(u);
    return true;
}

// A decimal number as scanf's %d reads it; false when there are no digits.
bool ParseInt(const std::u16string& line, size_t& p, int* value)
{
    SkipBlanks(line, p);
    bool negative = false;
    if (p < line.size() && (line[p] == u'+' || line[p] == u'-')) {
        negative = line[p] == u'-';
        ++p;
    }
    int64_t v = 0;
    bool any = false;
    for (; p < line.size() && line[p] >= u'0' && line[p] <= u'9'; ++p) {
        any = true;
        v = std::min<int64_t>(v * 10 + (line[p] - u'0'), int64_t{1} << 32);
    }
    if (!any)
        return false;
    v = negative ? -v : v;
    *value = static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    return true;
}

// A character written as hexadecimal above 255 is the UTF-8 encoding of
// one character, its bytes most significant first (D0B0 is U+0430).
int CodeFromUtf8Bytes(uint32_t value)
{
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto byte = static_cast<char>((value >> shift) & 0xFF);
        if (!bytes.empty() || byte != 0)
            bytes.push_back(byte);
    }
    const std::u16string units = Utf8ToUtf16(bytes);
    return units.empty() ? 0 : units[0];
}

// The glyph key of a character of wide text: its UTF-16 unit; characters
// that need two units have no glyph.
int KeyOf(wchar_t c)
{
    const auto u = static_cast<uint32_t>(c);
    return u <= 0xFFFF ? static_cast<int>(u) : -1;
}

// The unscaled width of the first line of a text, or of its widest line
// with multiLine; advance gives what one character adds. Line feeds end a
// line; the line ends between two lines are skipped, so a carriage return
// before a line feed only adds what a character without a glyph adds:
// nothing.
template <class Char, class Advance>
float MeasureLines(const Char* text, bool multiLine, Advance advance)
{
    if (!text)
        return 0.0f;
    float widest = 0.0f;
    const Char* p = text;
    for (;;) {
        float line = 0.0f;
        for (; *p && *p != Char('\n'); ++p)
            line += advance(*p);
        if (!multiLine)
            return line;
        widest = std::max(widest, line);
        if (!*p)
            return widest;
        while (*p == Char('\n') || *p == Char('\r'))
            ++p;
    }
}

}  // namespace

hgeFont::hgeFont(const char* filename, bool mipmap)
    : m_hge(HGE::Create(HGE_VERSION)), m_filename(filename ? filename : ""), m_mipmap(mipmap)
{
    Read();
}

hgeFont::~hgeFont()
{
    m_glyphs.clear();
    if (m_hge) {
        for (HTEXTURE tex : m_textures)
            m_hge->Texture_Free(tex);
        m_hge->Release();
    }
}

// ------------------------------------------------------------- reading --

void hgeFont::Read()
{
    // A font without a file name has nothing to read.
    if (!m_hge || m_filename.empty())
        return;
    uint32_t size = 0;
    void* data = m_hge->Resource_Load(m_filename.c_str(), &size);
    if (!data)
        return;
    std::string bytes(static_cast<const char*>(data), size);
    m_hge->Resource_Free(data);
    // The description is text: it ends at the first NUL.
    bytes.resize(std::strlen(bytes.c_str()));
    const std::u16string text = Utf8ToUtf16(bytes);

    // Lines end at a line feed or a carriage return; runs of line ends are
    // one break, so there are no empty lines.
    size_t pos = 0;
    std::u16string line;
    auto nextLine = [&]() {
        while (pos < text.size() && (text[pos] == u'\n' || text[pos] == u'\r'))
            ++pos;
        if (pos >= text.size())
            return false;
        size_t end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        line.assign(text, pos, end - pos);
        pos = end;
        return true;
    };

    if (!nextLine() || line.find(u"[HGEFONT]") == std::u16string::npos) {
        m_hge->System_Log("Font %s has incorrect format.", m_filename.c_str());
        return;
    }

    // Texture names are relative to the font file's folder.
    size_t slash = m_filename.rfind('\\');
    if (slash == std::string::npos)
        slash = m_filename.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_filename.substr(0, slash + 1);

    while (nextLine()) {
        if (line.compare(0, 5, u"Bitma") == 0) {
            // "Bitmap = name": the name is one word.
            if (line.compare(0, 6, u"Bitmap") != 0)
                continue;
            size_t p = 6;
            SkipBlanks(line, p);
            if (p >= line.size() || line[p] != u'=')
                continue;
            ++p;
            SkipBlanks(line, p);
            const size_t start = p;
            while (p < line.size() && !IsFontBlank(line[p]))
                ++p;
            if (p == start)
                continue;
            std::string path = folder;
            for (size_t k = start; k < p; ++k)
                path.push_back(static_cast<char>(line[k] & 0xFF));
            m_texture = m_hge->Texture_Load(path.c_str(), 0, m_mipmap);
            // Without its picture the rest of the description is useless.
            if (!m_texture)
                return;
            m_textures.push_back(m_texture);
        } else if (line.compare(0, 3, u"Cha") == 0) {
            ReadGlyphLine(line);
        }
    }
}

void hgeFont::ReadGlyphLine(const std::u16string& line)
{
    const size_t eq = line.find(u'=');
    if (eq == std::u16string::npos)
        return;
    size_t p = eq + 1;
    SkipBlanks(line, p);
    if (p >= line.size())
        return;

    int code = 0;
    if (line[p] == u'"') {
        // A quote, the character itself, a closing quote.
        if (p + 1 >= line.size())
            return;
        code = line[p + 1];
        p = std::min(p + 3, line.size());
    } else {
        int32_t value = 0;
        if (!ParseHex(line, p, &value) || value < 0)
            return;
        code = value <= 255 ? value : CodeFromUtf8Bytes(static_cast<uint32_t>(value));
    }

    // " , x , y , w , h , pre , post": numbers missing from the end of the
    // line count as 0.
    int v[6] = {0, 0, 0, 0, 0, 0};
    for (int& number : v) {
        SkipBlanks(line, p);
        if (p >= line.size() || line[p] != u',')
            break;
        ++p;
        if (!ParseInt(line, p, &number))
            break;
    }

    m_glyphs[code] = std::make_unique<hgeSprite>(m_texture, static_cast<float>(v[0]), static_cast<float>(v[1]),
                                                 static_cast<float>(v[2]), static_cast<float>(v[3]));
    m_pre[code] = static_cast<float>(v[4]);
    m_post[code] = static_cast<float>(v[5]);
    m_height = std::max(m_height, static_cast<float>(v[3]));
}

// ----------------------------------------------------------- measuring --

float hgeFont::GlyphAdvance(int code) const
{
    const auto it = m_glyphs.find(code);
    if (it == m_glyphs.end())
        return 0.0f;
    return it->second->GetWidth() + m_pre.at(code) + m_post.at(code) + m_tracking;
}

float hgeFont::GetStringWidth(const wchar_t* text, bool multiLine) const
{
    return m_scale * MeasureLines(text, multiLine, [this](wchar_t c) { return GlyphAdvance(KeyOf(c)); }) * m_proportion;
}

float hgeFont::GetStringWidth(const char* text, bool multiLine) const
{
    // Bytes are signed codes: from 0x80 on they match no glyph.
    return m_scale * MeasureLines(text, multiLine, [this](char c) { return GlyphAdvance(static_cast<signed char>(c)); }) *
           m_proportion;
}

float hgeFont::PenStart(float x, int align, const wchar_t* text) const
{
    switch (align & HGETEXT_HORZMASK) {
    case HGETEXT_RIGHT:
        return x - GetStringWidth(text, false);
    case HGETEXT_CENTER:
        // Whole pixels only, so centred text stays sharp.
        return x - std::trunc(GetStringWidth(text, false) * 0.5f);
    default:
        return x;
    }
}

// ------------------------------------------------------------- drawing --

void hgeFont::Render(float x, float y, int align, const wchar_t* text, const int* revealIndex, const int* revealAlpha,
                     float* penX, float* penY)
{
    if (!text)
        return;
    const float cosR = std::cos(m_rotation);
    const float sinR = std::sin(m_rotation);
    const float hscale = m_scale * m_proportion;
    float px = PenStart(x, align, text);
    float py = y;

    for (int i = 0; text[i]; ++i) {
        const bool revealHere = revealIndex && *revealIndex == i;
        if (text[i] == L'\n') {
            py += std::trunc(m_height * m_scale * m_spacing);
            px = PenStart(x, align, text + i + 1);
        } else {
            const int code = KeyOf(text[i]);
            const auto it = m_glyphs.find(code);
            if (it != m_glyphs.end()) {
                hgeSprite* glyph = it->second.get();
                px += m_pre.at(code) * hscale;
                uint32_t color = m_color;
                if (revealHere && revealAlpha)
                    color = (static_cast<uint32_t>(*revealAlpha) << 24) | 0xFFFFFF;
                glyph->SetColor(color);
                glyph->RenderEx(x + (px - x) * cosR, py + (px - x) * sinR, m_rotation, hscale, m_scale);
                glyph->SetColor(m_color);
                px += (m_post.at(code) + glyph->GetWidth() + m_tracking) * hscale;
                if (revealHere) {
                    if (penX && penY) {
                        *penX = px;
                        *penY = py;
                    }
                    return;
                }
                continue;
            }
        }
        if (revealHere && penX && penY) {
            *penX = px;
            *penY = py;
        }
    }
}

// ------------------------------------------------------------ settings --

void hgeFont::SetColor(uint32_t color)
{
    m_color = color;
    for (auto& [code, glyph] : m_glyphs)
        glyph->SetColor(color);
}

hgeSprite* hgeFont::GetSprite(wchar_t chr) const
{
    const auto it = m_glyphs.find(KeyOf(chr));
    return it == m_glyphs.end() ? nullptr : it->second.get();
}

float hgeFont::GetPreWidth(wchar_t chr) const
{
    const auto it = m_pre.find(KeyOf(chr));
    return it == m_pre.end() ? 0.0f : it->second;
}

float hgeFont::GetPostWidth(wchar_t chr) const
{
    const auto it = m_post.find(KeyOf(chr));
    return it == m_post.end() ? 0.0f : it->second;
}
