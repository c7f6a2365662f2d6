#include "xml/TTFFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/files/GameFiles.h"
#include "xml/TTFBitmapFontDesc.h"

TTFFace::TTFFace(TTFBitmapFont* owner, const TTFBitmapFontDesc* desc) : m_owner(owner), m_desc(desc) {}

TTFFace::~TTFFace()
{
    Close();
}

int32_t TTFFace::WholePixels(long fixed26dot6)
{
    // Right shift of a negative value is arithmetic since C++20.
    return static_cast<int32_t>(fixed26dot6 >> 6);
}

void TTFFace::Close()
{
    if (m_face) {
        FT_Done_Face(m_face);
        m_face = nullptr;
    }
    if (m_library) {
        FT_Done_FreeType(m_library);
        m_library = nullptr;
    }
    if (m_fileBuffer) {
        VfsFreeFile(m_fileBuffer);
        m_fileBuffer = nullptr;
    }
    m_fileSize = 0;
}

bool TTFFace::Open()
{
    // A face is opened once; opening again starts from nothing rather than
    // leaking the first face.
    Close();
    m_maxAdvance = 0;
    m_lineHeight = 0;
    // Sizes are whole pixels from 1 up; FreeType would take 0 as one pixel.
    if (!m_desc || m_desc->size <= 0) {
        return false;
    }

    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
        return false;
    }

    uint32_t size = 0;
    m_fileBuffer = VfsLoadFile(m_desc->ttf_file.c_str(), &size);
    if (m_fileBuffer) {
        m_fileSize = size;
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(m_library, static_cast<const FT_Byte*>(m_fileBuffer),
                               static_cast<FT_Long>(m_fileSize), 0, &face) == 0) {
            if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0 &&
                FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(m_desc->size), 0) == 0) {
                m_face = face;
                m_maxAdvance = WholePixels(face->size->metrics.max_advance);
                m_lineHeight = WholePixels(face->size->metrics.height);
                return true;
            }
            FT_Done_Face(face);
        }
    }

    Close();
    return false;
}

int32_t TTFFace::GetAscender() const
{
    if (!m_face) {
        return 0;
    }
    return WholePixels(m_face->size->metrics.ascender);
}

bool TTFFace::GetGlyphMetrics(uint16_t code, TTFGlyphMetrics* out) const
{
    if (!m_face || !out) {
        return false;
    }
    // Index 0 is the missing-glyph picture, which measures like any glyph.
    const FT_UInt index = FT_Get_Char_Index(m_face, code);
    if (FT_Load_Glyph(m_face, index, FT_LOAD_BITMAP_METRICS_ONLY) != 0) {
        return false;
    }
    const FT_Glyph_Metrics& m = m_face->glyph->metrics;
    out->width = WholePixels(m.width);
    out->height = WholePixels(m.height);
    out->xoffset = WholePixels(m.horiBearingX);
    out->yoffset = WholePixels(m_face->size->metrics.ascender - m.horiBearingY);
    out->xadvance = WholePixels(m.horiAdvance);
    return true;
}

bool TTFFace::RenderGlyph(uint16_t code, TTFGlyphBitmap* out) const
{
    if (!m_face || !out) {
        return false;
    }
    if (FT_Load_Char(m_face, code, FT_LOAD_RENDER) != 0) {
        return false;
    }
    const FT_Bitmap& b = m_face->glyph->bitmap;
    switch (b.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
        out->mode = TTFGlyphBitmap::Mode::Mono;
        break;
    case FT_PIXEL_MODE_GRAY:
        out->mode = TTFGlyphBitmap::Mode::Gray;
        break;
    default:
        out->mode = TTFGlyphBitmap::Mode::Other;
        break;
    }
    out->width = static_cast<int32_t>(b.width);
    out->rows = static_cast<int32_t>(b.rows);
    out->pitch = b.pitch;
    out->buffer = b.buffer;
    return true;
}

int32_t TTFFace::GetKerning(uint16_t first, uint16_t second) const
{
    if (!m_face || !FT_HAS_KERNING(m_face)) {
        return 0;
    }
    FT_Vector delta{};
    if (FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, first), FT_Get_Char_Index(m_face, second),
                       FT_KERNING_DEFAULT, &delta) != 0) {
        return 0;
    }
    return WholePixels(delta.x);
}
