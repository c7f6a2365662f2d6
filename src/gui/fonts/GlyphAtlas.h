// The glyph atlas of the TrueType fonts: each font paints the pictures of
// the glyphs it is about to draw into cells of shared 512 x 512 glyph
// pages. A cell not drawn for 10 seconds turns stale and may go to another
// glyph; a page none of whose cells has been drawn for a minute is freed,
// so that a long game with much text keeps a bounded set of textures.
//
// Ownership: the registry owns every atlas (one per TrueType font, made and
// removed by the font); an atlas owns its pages, a page its cells and its
// pending pixel blocks. Slots point at the font's glyphs, which the font
// owns. Main thread only; the frame callback calls
// GlyphAtlasRegistry::Update once a frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class FontChar;
class TTFBitmapFont;
class TTFFace;
struct TTFGlyphBitmap;
class TextureContainer;

using HTEXTURE = TextureContainer*;

// The clock the atlas ages cells by, in seconds. Defaults to the engine
// time (timer 0, 0 without an engine); tests put their own clock here and
// give the default back.
extern float (*g_glyphAtlasClock)();
float GlyphAtlasEngineClock();

class GlyphPage;
struct GlyphSlot;

struct GlyphCell {
    enum State { InUse = 0, Stale = 1, Free = 2 };

    int column = 0;
    int row = 0;
    int state = Free;
    GlyphSlot* owner = nullptr;
    GlyphPage* page = nullptr;
    float lastUse = 0.0f;
};

// A glyph and the cell that holds its picture (none: no picture now).
struct GlyphSlot {
    FontChar* glyph = nullptr;
    GlyphCell* cell = nullptr;
};

// A block of texels waiting to be written into a page's texture: 4 bytes a
// texel, red first.
struct PixelUpload {
    int x = 0;
    int y = 0;
    int width = 0;
    int pitch = 0;  // 4 x width
    int height = 0;
    std::vector<uint8_t> pixels;
};

class GlyphPage {
public:
    static constexpr int kSize = 512;

    // Cells of the given size (at least 1; a cell larger than the page is
    // cut to the page). The page starts with one pending block that clears
    // it to the colour at alpha 0.
    GlyphPage(int cellWidth, int cellHeight, uint32_t colour);
    ~GlyphPage();
    GlyphPage(const GlyphPage&) = delete;
    GlyphPage& operator=(const GlyphPage&) = delete;

    // The first free cell, else the stale cell used last; null when every
    // cell is in use.
    GlyphCell* FindCell();
    // Queues the picture of a glyph into the cell, cut to the cell; false
    // (and nothing changed) for a bitmap that cannot be painted.
    // The size painted comes back through the last two.
    bool Paint(GlyphCell* cell, const TTFGlyphBitmap& bitmap, int* paintedWidth, int* paintedHeight);
    // Writes the pending blocks into the texture and drops them; answers
    // how many were written.
    int WriteUploads();
    // Marks the cell in use now.
    void Touch(GlyphCell* cell, float now);
    bool HasCellInUse() const;

    HTEXTURE GetTexture() const { return m_texture; }
    uint32_t GetColour() const { return m_colour; }
    int GetCellWidth() const { return m_cellWidth; }
    int GetCellHeight() const { return m_cellHeight; }
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    std::vector<GlyphCell>& GetCells() { return m_cells; }
    const std::vector<PixelUpload>& GetUploads() const { return m_uploads; }
    float GetLastUse() const { return m_lastUse; }

private:
    HTEXTURE m_texture = nullptr;
    uint32_t m_colour;
    int m_cellWidth;
    int m_cellHeight;
    int m_columns;
    int m_rows;
    std::vector<GlyphCell> m_cells;  // row by row; never resized, cells are pointed at
    std::vector<PixelUpload> m_uploads;
    float m_lastUse = 0.0f;
};

class GlyphAtlas {
public:
    GlyphAtlas(TTFBitmapFont* font, TTFFace* face);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Gives the glyph a painted cell (keeps its own when it has one).
    void EnsureGlyph(FontChar* glyph);
    // Every page writes its pending blocks.
    void Flush();
    // Adds the time step; once a second turns cells unused for 10 s stale
    // and frees pages unused for 60 s with no cell in use.
    void Age(float dt);

    TTFBitmapFont* GetFont() const { return m_font; }
    const std::vector<std::unique_ptr<GlyphPage>>& GetPages() const { return m_pages; }
    const std::map<uint16_t, GlyphSlot>& GetSlots() const { return m_slots; }
    // Pixel blocks written into page textures so far (page clears too).
    uint64_t GetUploadsWritten() const { return m_uploadsWritten; }

private:
    void AddGlyph(FontChar* glyph);
    // Frees the page's texture; its glyphs lose their pictures.
    void DropPage(GlyphPage* page);
    uint32_t PageColour() const;

    TTFBitmapFont* m_font;
    TTFFace* m_face;
    std::map<uint16_t, GlyphSlot> m_slots;
    std::vector<std::unique_ptr<GlyphPage>> m_pages;
    float m_timer = 0.0f;
    uint64_t m_uploadsWritten = 0;
};

// Every font's atlas. Created on first use and never destroyed; the fonts
// remove their atlases when they clear.
class GlyphAtlasRegistry {
public:
    static GlyphAtlas* Create(TTFBitmapFont* font);
    static void Remove(GlyphAtlas* atlas);
    // Called at the start of every frame with the frame's time step.
    static void Update(float dt);
    static const std::vector<std::unique_ptr<GlyphAtlas>>& GetAtlases();
};
