// The FreeType face of one TrueType GUI font: opens the TrueType file that
// the font's description names, at the described pixel size, and measures
// it (maximum advance, line height, ascender).
//
// Owned by its font (TTFBitmapFont) and used on the main thread only. Each
// face keeps a FreeType library of its own, so faces never share FreeType
// state. The TrueType file stays in memory for as long as the face is open,
// because FreeType reads glyphs straight from that buffer.
#pragma once

#include <cstdint>

class TTFBitmapFont;
struct TTFBitmapFontDesc;

// A glyph's measurements at the open size, in whole pixels, placed from the
// pen at the top of the line.
struct TTFGlyphMetrics {
    int32_t width = 0;
    int32_t height = 0;
    int32_t xoffset = 0;   // horizontal bearing
    int32_t yoffset = 0;   // from the line's top (ascender) down to the glyph's top
    int32_t xadvance = 0;
};

// A rasterised glyph as FreeType left it in the face's glyph slot: valid
// until the face loads its next glyph.
struct TTFGlyphBitmap {
    enum class Mode { Other, Mono, Gray };
    Mode mode = Mode::Other;
    int32_t width = 0;
    int32_t rows = 0;
    int32_t pitch = 0;  // bytes from one row to the next
    const uint8_t* buffer = nullptr;
};
struct FT_LibraryRec_;
struct FT_FaceRec_;

class TTFFace {
public:
    // The owner is the font the face belongs to; the description is that
    // font's and must outlive the face. Neither is owned.
    TTFFace(TTFBitmapFont* owner, const TTFBitmapFontDesc* desc);
    ~TTFFace();
    TTFFace(const TTFFace&) = delete;
    TTFFace& operator=(const TTFFace&) = delete;

    // Opens the described TrueType file, selects its Unicode character map
    // and sets the pixel size. False (with everything released and no
    // message) when the file is missing or unreadable, FreeType cannot open
    // it, it has no Unicode map, or FreeType refuses the size.
    bool Open();

    // Ascender of the face at the open size, in whole pixels (0 while not
    // open).
    int32_t GetAscender() const;
    // Line height (the size's height metric) in whole pixels.
    int32_t GetLineHeight() const { return m_lineHeight; }
    // Maximum advance at the open size in whole pixels: the width of one
    // glyph cell.
    int32_t GetCellWidth() const { return m_maxAdvance; }

    // The metrics of a character's glyph without rasterising it (a
    // character the face lacks gives its missing-glyph box); false when
    // FreeType cannot load the glyph.
    bool GetGlyphMetrics(uint16_t code, TTFGlyphMetrics* out) const;
    // Rasterises a character; false when FreeType cannot.
    bool RenderGlyph(uint16_t code, TTFGlyphBitmap* out) const;
    // Kerning between two characters in whole pixels; 0 for a face without
    // a kerning table or on an error.
    int32_t GetKerning(uint16_t first, uint16_t second) const;

    bool IsOpen() const { return m_face != nullptr; }
    TTFBitmapFont* GetOwner() const { return m_owner; }
    // The FreeType face, for the font's glyph loading; null while not open.
    FT_FaceRec_* GetFace() const { return m_face; }

    // A FreeType 26.6 fixed-point value in whole pixels: an arithmetic shift
    // right by 6, which rounds towards minus infinity (1150 gives 17, -1
    // gives -1).
    static int32_t WholePixels(long fixed26dot6);

private:
    // Gives back the face, the library and the file buffer, in that order.
    void Close();

    TTFBitmapFont* m_owner;
    const TTFBitmapFontDesc* m_desc;
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    int32_t m_maxAdvance = 0;
    int32_t m_lineHeight = 0;
    uint32_t m_fileSize = 0;
    void* m_fileBuffer = nullptr;  // from VfsLoadFile, given back with VfsFreeFile
};
