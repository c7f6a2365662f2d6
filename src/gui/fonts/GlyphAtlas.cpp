// The glyph atlas: cells of glyph pages, painting, aging and freeing.

#include "gui/fonts/GlyphAtlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/render/hgeSprite.h"
#include "gui/fonts/BitMapFont.h"
#include "gui/fonts/TTFBitmapFont.h"
#include "xml/TTFBitmapFontDesc.h"
#include "xml/TTFFace.h"

namespace {

// A cell not drawn for this long may go to another glyph.
constexpr float kGlyphStaleAfter = 10.0f;
// A page without a cell in use for this long gives its texture back.
constexpr float kGlyphPageFreeAfter = 60.0f;
// The aging pass runs at most this often per atlas.
constexpr float kGlyphAgingStep = 1.0f;

// Texel bytes as the GPU layer takes them: red first, alpha last.
void GlyphTexel(uint8_t* at, uint32_t colour, uint8_t alpha)
{
    at[0] = static_cast<uint8_t>(colour >> 16);
    at[1] = static_cast<uint8_t>(colour >> 8);
    at[2] = static_cast<uint8_t>(colour);
    at[3] = alpha;
}

// The glyph has no picture now: its sprite keeps no texture and shrinks to
// nothing, so that it draws nothing until it is painted again.
void GlyphLosesPicture(FontChar* glyph)
{
    if (!glyph) {
        return;
    }
    glyph->texture = nullptr;
    if (glyph->sprite) {
        glyph->sprite->SetTexture(nullptr);
        glyph->sprite->SetTextureRect(0.0f, 0.0f, 0.0f, 0.0f, true);
    }
}

std::vector<std::unique_ptr<GlyphAtlas>>& GlyphAtlasList()
{
    // Never destroyed: an atlas left at exit must not free textures of an
    // engine that is already gone, nor touch glyphs of fonts already freed.
    static auto* list = new std::vector<std::unique_ptr<GlyphAtlas>>;
    return *list;
}

}  // namespace

float GlyphAtlasEngineClock()
{
    return g_pHGE ? g_pHGE->Timer_GetTime(0) : 0.0f;
}

float (*g_glyphAtlasClock)() = GlyphAtlasEngineClock;

namespace {

float GlyphNow()
{
    return g_glyphAtlasClock ? g_glyphAtlasClock() : 0.0f;
}

}  // namespace

// ------------------------------------------------------------------ page --

GlyphPage::GlyphPage(int cellWidth, int cellHeight, uint32_t colour)
    : m_colour(colour),
      m_cellWidth(std::clamp(cellWidth, 1, kSize)),
      m_cellHeight(std::clamp(cellHeight, 1, kSize)),
      m_columns(kSize / m_cellWidth),
      m_rows(kSize / m_cellHeight)
{
    if (g_pHGE) {
        m_texture = g_pHGE->Texture_Create(kSize, kSize, 0, 1);
    }
    m_cells.resize(static_cast<size_t>(m_columns) * m_rows);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            GlyphCell& cell = m_cells[static_cast<size_t>(row) * m_columns + column];
            cell.column = column;
            cell.row = row;
            cell.page = this;
        }
    }
    // The whole page in the glyph colour, fully transparent: filtering at a
    // glyph's edge then blends towards the same colour, never towards black.
    PixelUpload clear;
    clear.width = kSize;
    clear.height = kSize;
    clear.pitch = kSize * 4;
    clear.pixels.resize(static_cast<size_t>(clear.pitch) * kSize);
    for (size_t i = 0; i < clear.pixels.size(); i += 4) {
        GlyphTexel(&clear.pixels[i], m_colour, 0);
    }
    m_uploads.push_back(std::move(clear));
}

GlyphPage::~GlyphPage()
{
    if (m_texture && g_pHGE) {
        g_pHGE->Texture_Free(m_texture);
    }
}

GlyphCell* GlyphPage::FindCell()
{
    for (GlyphCell& cell : m_cells) {
        if (cell.state == GlyphCell::Free) {
            return &cell;
        }
    }
    GlyphCell* best = nullptr;
    for (GlyphCell& cell : m_cells) {
        if (cell.state == GlyphCell::Stale && (!best || cell.lastUse >= best->lastUse)) {
            best = &cell;
        }
    }
    return best;
}

bool GlyphPage::Paint(GlyphCell* cell, const TTFGlyphBitmap& bitmap, int* paintedWidth, int* paintedHeight)
{
    const bool mono = bitmap.mode == TTFGlyphBitmap::Mode::Mono;
    const bool gray = bitmap.mode == TTFGlyphBitmap::Mode::Gray;
    const int width = bitmap.width;
    const int rows = bitmap.rows;
    const int pitch = bitmap.pitch;
    const uint8_t* buffer = bitmap.buffer;
    if (!cell || (!mono && !gray) || width <= 0 || rows <= 0 || !buffer) {
        return false;
    }
    const int x = m_cellWidth * cell->column;
    const int y = m_cellHeight * cell->row;
    // A picture larger than its cell would paint over its neighbours (and a
    // cell at the page's edge past the texture): keep what the cell holds.
    const int w = std::min({width, m_cellWidth, kSize - x});
    const int h = std::min({rows, m_cellHeight, kSize - y});
    if (w <= 0 || h <= 0) {
        return false;
    }
    const int stride = pitch > 0 ? pitch : (mono ? (width + 7) / 8 : width);

    PixelUpload block;
    block.x = x;
    block.y = y;
    block.width = w;
    block.height = h;
    block.pitch = w * 4;
    block.pixels.resize(static_cast<size_t>(block.pitch) * h);
    for (int r = 0; r < h; ++r) {
        const uint8_t* src = buffer + static_cast<size_t>(r) * stride;
        uint8_t* dst = &block.pixels[static_cast<size_t>(r) * block.pitch];
        for (int c = 0; c < w; ++c) {
            const uint8_t coverage = mono ? (((src[c / 8] >> (7 - c % 8)) & 1) ? 255 : 0) : src[c];
            GlyphTexel(dst + c * 4, m_colour, coverage);
        }
    }
    m_uploads.push_back(std::move(block));
    if (paintedWidth) {
        *paintedWidth = w;
    }
    if (paintedHeight) {
        *paintedHeight = h;
    }
    return true;
}

int GlyphPage::WriteUploads()
{
    int written = 0;
    for (const PixelUpload& block : m_uploads) {
        if (m_texture && g_pHGE) {
            g_pHGE->Texture_SetPixels(m_texture, block.x, block.y, block.pixels.data(), block.width, block.height,
                                      block.pitch);
        }
        ++written;
    }
    m_uploads.clear();
    return written;
}

void GlyphPage::Touch(GlyphCell* cell, float now)
{
    cell->state = GlyphCell::InUse;
    cell->lastUse = now;
    m_lastUse = now;
}

bool GlyphPage::HasCellInUse() const
{
    return std::any_of(m_cells.begin(), m_cells.end(),
                       [](const GlyphCell& cell) { return cell.state == GlyphCell::InUse; });
}

// ----------------------------------------------------------------- atlas --

GlyphAtlas::GlyphAtlas(TTFBitmapFont* font, TTFFace* face) : m_font(font), m_face(face) {}

GlyphAtlas::~GlyphAtlas()
{
    while (!m_pages.empty()) {
        DropPage(m_pages.back().get());
        m_pages.pop_back();
    }
}

uint32_t GlyphAtlas::PageColour() const
{
    const TTFBitmapFontDesc* desc = m_font ? m_font->GetDesc() : nullptr;
    if (!desc) {
        return 0xFFFFFFFF;
    }
    try {
        size_t used = 0;
        const unsigned long value = std::stoul(desc->color, &used, 16);
        return static_cast<uint32_t>(value);
    } catch (const std::logic_error&) {
        // A colour that is no number must not take the game down with it.
        LogDataLine("TrueType font colour \"%s\" is not a hexadecimal number: white", desc->color.c_str());
        return 0xFFFFFFFF;
    }
}

void GlyphAtlas::EnsureGlyph(FontChar* glyph)
{
    if (!glyph || glyph->width <= 0.0f || glyph->height <= 0.0f) {
        return;
    }
    auto found = m_slots.find(glyph->code);
    if (found != m_slots.end() && found->second.cell && found->second.cell->state != GlyphCell::Free) {
        GlyphCell* cell = found->second.cell;
        cell->page->Touch(cell, GlyphNow());
        return;
    }
    AddGlyph(glyph);
}

void GlyphAtlas::AddGlyph(FontChar* glyph)
{
    TTFGlyphBitmap bitmap;
    if (!m_face || !m_face->RenderGlyph(glyph->code, &bitmap)) {
        return;
    }
    // Pictures no page can hold take no cell (and make no page).
    if ((bitmap.mode != TTFGlyphBitmap::Mode::Mono && bitmap.mode != TTFGlyphBitmap::Mode::Gray) ||
        bitmap.width <= 0 || bitmap.rows <= 0 || !bitmap.buffer) {
        return;
    }

    GlyphCell* cell = nullptr;
    for (const auto& page : m_pages) {
        cell = page->FindCell();
        if (cell) {
            break;
        }
    }
    if (!cell) {
        m_pages.push_back(std::make_unique<GlyphPage>(m_face->GetCellWidth(), m_face->GetLineHeight(), PageColour()));
        cell = &m_pages.back()->GetCells().front();
    }

    GlyphSlot& slot = m_slots[glyph->code];
    slot.glyph = glyph;
    if (cell->owner && cell->owner != &slot) {
        // The other glyph keeps its old rectangle until it is drawn again,
        // which repaints it elsewhere.
        cell->owner->cell = nullptr;
    }
    if (slot.cell && slot.cell != cell) {
        slot.cell->owner = nullptr;
    }
    cell->owner = &slot;
    slot.cell = cell;

    GlyphPage* page = cell->page;
    int w = 0;
    int h = 0;
    if (!page->Paint(cell, bitmap, &w, &h)) {
        return;
    }
    page->Touch(cell, GlyphNow());

    const float x = static_cast<float>(page->GetCellWidth() * cell->column);
    const float y = static_cast<float>(page->GetCellHeight() * cell->row);
    glyph->texture = page->GetTexture();
    glyph->x = x;
    glyph->y = y;
    if (glyph->sprite) {
        glyph->sprite->SetTexture(page->GetTexture());
        glyph->sprite->SetTextureRect(x, y, static_cast<float>(w), static_cast<float>(h), true);
    }
}

void GlyphAtlas::Flush()
{
    for (const auto& page : m_pages) {
        m_uploadsWritten += static_cast<uint64_t>(page->WriteUploads());
    }
}

void GlyphAtlas::DropPage(GlyphPage* page)
{
    for (GlyphCell& cell : page->GetCells()) {
        if (cell.owner) {
            cell.owner->cell = nullptr;
            GlyphLosesPicture(cell.owner->glyph);
            cell.owner = nullptr;
        }
    }
}

void GlyphAtlas::Age(float dt)
{
    m_timer += dt;
    if (m_timer < kGlyphAgingStep) {
        return;
    }
    m_timer = 0.0f;
    const float now = GlyphNow();
    for (const auto& page : m_pages) {
        for (GlyphCell& cell : page->GetCells()) {
            if (cell.state == GlyphCell::InUse && now - cell.lastUse > kGlyphStaleAfter) {
                cell.state = GlyphCell::Stale;
            }
        }
    }
    for (auto it = m_pages.begin(); it != m_pages.end();) {
        GlyphPage* page = it->get();
        if (now - page->GetLastUse() >= kGlyphPageFreeAfter && !page->HasCellInUse()) {
            DropPage(page);
            it = m_pages.erase(it);
        } else {
            ++it;
        }
    }
}

// -------------------------------------------------------------- registry --

GlyphAtlas* GlyphAtlasRegistry::Create(TTFBitmapFont* font)
{
    auto& list = GlyphAtlasList();
    list.push_back(std::make_unique<GlyphAtlas>(font, font ? font->GetFace() : nullptr));
    return list.back().get();
}

void GlyphAtlasRegistry::Remove(GlyphAtlas* atlas)
{
    auto& list = GlyphAtlasList();
    auto it = std::find_if(list.begin(), list.end(), [atlas](const auto& a) { return a.get() == atlas; });
    if (it != list.end()) {
        list.erase(it);
    }
}

void GlyphAtlasRegistry::Update(float dt)
{
    for (const auto& atlas : GlyphAtlasList()) {
        atlas->Age(dt);
    }
}

const std::vector<std::unique_ptr<GlyphAtlas>>& GlyphAtlasRegistry::GetAtlases()
{
    return GlyphAtlasList();
}
