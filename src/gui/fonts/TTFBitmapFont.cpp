// The TrueType font: loading, glyph metrics, kerning and drawing through
// the glyph atlas.

#include "gui/fonts/TTFBitmapFont.h"

#include "engine/core/StringUtils.h"
#include "engine/files/GameFiles.h"
#include "engine/render/hgeSprite.h"
#include "gui/fonts/GlyphAtlas.h"
#include "xml/TTFBitmapFontDesc.h"
#include "xml/TTFFace.h"
#include "xml/bound_xml_loader.h"

TTFBitmapFont::TTFBitmapFont() = default;

TTFBitmapFont::~TTFBitmapFont()
{
    // The base destructor would only reach the base Clear: the atlas and
    // the face go here.
    Clear();
}

bool TTFBitmapFont::Load(const std::string& path)
{
    if (path.empty() || m_desc) {
        return false;
    }
    uint32_t size = 0;
    void* probe = VfsLoadFile(path.c_str(), &size);
    if (!probe) {
        return false;
    }
    VfsFreeFile(probe);

    m_desc = std::make_unique<TTFBitmapFontDesc>();
    pugi::xml_document doc;
    bool ok = bound_xml::LoadDocument(doc, path.c_str()) && bound_xml::BindRoot(doc, "font", *m_desc);
    if (ok && m_desc->size <= 0) {
        // FreeType would widen 0 to one pixel and a negative size, taken
        // unsigned, to the largest it knows: neither is what the data meant.
        LogDataLine("TrueType font %s: size %d is no pixel size; font not loaded", path.c_str(),
                    static_cast<int>(m_desc->size));
        ok = false;
    }
    if (ok) {
        m_face = std::make_unique<TTFFace>(this, m_desc.get());
        ok = m_face->Open();
    }
    if (ok && (m_face->GetCellWidth() < 1 || m_face->GetLineHeight() < 1)) {
        // Glyph pages are cut into cells of this size: a face smaller than
        // one pixel would give none.
        LogDataLine("TrueType font %s: size %d gives %d x %d pixel glyph cells; font not loaded", path.c_str(),
                    static_cast<int>(m_desc->size), static_cast<int>(m_face->GetCellWidth()),
                    static_cast<int>(m_face->GetLineHeight()));
        ok = false;
    }
    if (!ok) {
        Clear();
        return false;
    }
    m_lineHeight = static_cast<float>(m_face->GetLineHeight());
    m_base = static_cast<float>(m_face->GetAscender());
    m_atlas = GlyphAtlasRegistry::Create(this);
    return true;
}

FontChar* TTFBitmapFont::GetChar(uint16_t code)
{
    auto found = m_glyphs.find(code);
    if (found != m_glyphs.end() && found->second) {
        return found->second;
    }
    // A code the face cannot load is remembered as none and asked again
    // next time.
    TTFGlyphMetrics metrics;
    if (!m_face || !m_face->GetGlyphMetrics(code, &metrics)) {
        m_glyphs[code] = nullptr;
        return nullptr;
    }
    auto glyph = std::make_unique<FontChar>();
    glyph->code = code;
    glyph->width = static_cast<float>(metrics.width);
    glyph->height = static_cast<float>(metrics.height);
    glyph->xoffset = static_cast<float>(metrics.xoffset);
    glyph->yoffset = static_cast<float>(metrics.yoffset);
    glyph->xadvance = static_cast<float>(metrics.xadvance);
    glyph->sprite = new hgeSprite(nullptr, 0.0f, 0.0f, glyph->width, glyph->height);
    // The constructor widens a 0 size to the (1 x 1) untextured default; a
    // space must stay an empty quad.
    glyph->sprite->SetTextureRect(0.0f, 0.0f, glyph->width, glyph->height, true);
    glyph->sprite->SetHotSpot(-glyph->xoffset, -glyph->yoffset);
    glyph->inkLeft = glyph->xoffset;
    glyph->inkTop = glyph->yoffset;
    glyph->inkWidth = glyph->width;
    glyph->inkHeight = glyph->height;
    FontChar* made = glyph.release();  // the glyph map owns it
    m_glyphs[code] = made;
    return made;
}

void TTFBitmapFont::Render(const std::wstring& text, float x, float y, float rotation, int alpha, float glyphRotation)
{
    PrepareText(text);
    BitMapFont::Render(text, x, y, rotation, alpha, glyphRotation);
}

void TTFBitmapFont::Clear()
{
    if (m_atlas) {
        GlyphAtlasRegistry::Remove(m_atlas);
        m_atlas = nullptr;
    }
    m_face.reset();
    m_desc.reset();
    BitMapFont::Clear();
}

int32_t TTFBitmapFont::GetKerning(uint16_t first, uint16_t second)
{
    return m_face ? m_face->GetKerning(first, second) : 0;
}

void TTFBitmapFont::PrepareText(const std::wstring& text)
{
    if (!m_atlas) {
        return;
    }
    for (wchar_t unit : text) {
        if (FontChar* glyph = GetChar(static_cast<uint16_t>(unit))) {
            m_atlas->EnsureGlyph(glyph);
        }
    }
    m_atlas->Flush();
}
