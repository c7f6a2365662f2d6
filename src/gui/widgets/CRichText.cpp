// The rich text: word wrapping, colour spans spread over the lines, the
// layout cache, and drawing line by line (or the image in place of text).
#include "gui/widgets/CRichText.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeFont.h"
#include "gui/fonts/BitMapFont.h"
#include "objects/RenderState.h"
#include "objects/names/GuiTypeNames.h"
#include "scene/CWorldObjectRegistry.h"

namespace {

// Measures text exactly as the bitmap font measures it whole (the same
// sums in the same order), but piecewise: a word is measured once, and its
// glyphs and their kerned advances are then added to the line without
// asking the font again. A growing line costs one step per character, and
// kerning (slow in TrueType faces) is looked up once per pair.
class RichTextMeter {
public:
    RichTextMeter(BitMapFont* font, float scale) : m_font(font), m_scale(scale) {}

    // Measures a word on its own and keeps its glyphs for AddWord.
    float MeasureWord(const wchar_t* word, size_t length)
    {
        m_glyphs.clear();
        m_advances.clear();
        for (size_t i = 0; i < length; ++i)
            m_glyphs.push_back(m_font->GetChar(static_cast<uint16_t>(word[i])));
        float closed = 0.0f;
        for (size_t i = 0; i + 1 < length; ++i) {
            const float advance = Advance(m_glyphs[i], m_glyphs[i + 1]);
            m_advances.push_back(advance);
            closed += advance;
        }
        FontChar* last = m_glyphs.empty() ? nullptr : m_glyphs.back();
        return (last ? closed + last->xadvance : closed) * m_scale;
    }
    // Adds the word last measured to the line.
    void AddWord()
    {
        if (m_glyphs.empty())
            return;
        Add(m_glyphs.front());
        for (size_t i = 0; i < m_advances.size(); ++i)
            m_closed += m_advances[i];
        m_pending = m_glyphs.back();
    }
    void AddUnit(wchar_t unit) { Add(m_font->GetChar(static_cast<uint16_t>(unit))); }
    void Reset()
    {
        m_closed = 0.0f;
        m_pending = nullptr;
    }
    float Width() const { return (m_pending ? m_closed + m_pending->xadvance : m_closed) * m_scale; }

private:
    // A glyph's advance with its kerning against the next character; a
    // character without a glyph neither advances nor kerns.
    float Advance(FontChar* glyph, FontChar* next)
    {
        if (!glyph)
            return 0.0f;
        const float kerning = next ? static_cast<float>(m_font->GetKerning(glyph->code, next->code)) : 0.0f;
        return glyph->xadvance + kerning;
    }
    void Add(FontChar* glyph)
    {
        if (m_pending)
            m_closed += Advance(m_pending, glyph);
        m_pending = glyph;
    }

    BitMapFont* m_font;
    float m_scale;
    float m_closed = 0.0f;           // characters whose follower is known
    FontChar* m_pending = nullptr;   // the last glyph, not yet kerned
    std::vector<FontChar*> m_glyphs;  // of the word last measured
    std::vector<float> m_advances;    // its kerned advances but the last
};

// How many of the lines fit the height; none without a line height.
int RichTextLinesThatFit(int lineCount, int32_t height, float lineHeight)
{
    if (lineHeight <= 0.0f)
        return 0;
    const float fit = static_cast<float>(height) / lineHeight;
    if (fit >= static_cast<float>(lineCount))
        return lineCount;
    return fit > 0.0f ? static_cast<int>(fit) : 0;
}

}  // namespace

// Most recently shown texts first; the index points into the list, whose
// nodes never move, so the keys may view the stored texts.
class CRichText::LayoutCache {
public:
    const std::vector<TextLine>* Find(const std::wstring& text)
    {
        const auto found = m_index.find(std::wstring_view(text));
        if (found == m_index.end())
            return nullptr;
        m_order.splice(m_order.begin(), m_order, found->second);
        return &found->second->lines;
    }

    const std::vector<TextLine>* Store(const std::wstring& text, const std::vector<TextLine>& lines)
    {
        if (const std::vector<TextLine>* kept = Find(text))
            return kept;  // a text keeps the lines it was first given
        m_order.push_front({text, lines});
        m_index.emplace(std::wstring_view(m_order.front().text), m_order.begin());
        while (m_order.size() > kLayoutCacheLimit) {
            m_index.erase(std::wstring_view(m_order.back().text));
            m_order.pop_back();
        }
        return &m_order.front().lines;
    }

    size_t Size() const { return m_order.size(); }

    std::unique_ptr<LayoutCache> Copy() const
    {
        auto copy = std::make_unique<LayoutCache>();
        for (const Entry& entry : m_order) {
            copy->m_order.push_back(entry);
            copy->m_index.emplace(std::wstring_view(copy->m_order.back().text), std::prev(copy->m_order.end()));
        }
        return copy;
    }

private:
    struct Entry {
        std::wstring text;
        std::vector<TextLine> lines;
    };
    std::list<Entry> m_order;
    std::unordered_map<std::wstring_view, std::list<Entry>::iterator> m_index;
};

CRichText::CRichText() : m_pCache(std::make_unique<LayoutCache>())
{
    SetClassName("CRichText");
    m_nKind = EGT_RichText;
}

CRichText::~CRichText() = default;

bool CRichText::Init()
{
    if (!CEditField::Init())
        return false;
    // The display text goes through the markup once more: a text seen
    // before keeps its cached lines, colours included.
    const std::wstring shown = m_srDisplayText;
    SetTextW(shown.c_str());
    SetAnimation(0);
    return true;
}

void CRichText::SetTextW(const wchar_t* text)
{
    CText::SetTextW(text);
    LayoutLines();
    SetRevealLines(m_vLines);
}

void CRichText::SetVisible(bool visible)
{
    CText::SetVisible(visible);
    LayoutLines();
    SetRevealLines(m_vLines);
}

bool CRichText::SetImageByName(const std::string& name)
{
    m_pImage = CWorldObjectRegistry::GetSprite(name);
    return m_pImage != nullptr;
}

void CRichText::SetElementWidth(int32_t width)
{
    ObjectRect rect = GetHitRect();
    rect.width = width;
    SetHitRect(rect);
}

size_t CRichText::GetLayoutCacheSize() const
{
    return m_pCache->Size();
}

void CRichText::LayoutLines()
{
    const std::wstring& text = m_srDisplayText;
    const bool cacheable = text.size() > kShortText;
    if (cacheable) {
        if (const std::vector<TextLine>* cached = m_pCache->Find(text)) {
            // Drawn every frame: the lines already are that entry's unless
            // another text came in between.
            if (cached != m_pLinesFrom) {
                m_vLines = *cached;
                m_pLinesFrom = cached;
            }
            return;
        }
    }
    m_vLines.clear();
    m_pLinesFrom = nullptr;
    if (text.empty())
        return;
    hgeFont* engine = GetActiveEngineFont();
    BitMapFont* bitmap = GetActiveBitmapFont();
    if (!engine && !bitmap)
        return;
    ++m_nFreshLayouts;
    WrapWords(bitmap, engine);
    SpreadSpans();
    if (cacheable)
        m_pLinesFrom = m_pCache->Store(text, m_vLines);
}

void CRichText::WrapWords(BitMapFont* bitmap, hgeFont* engine)
{
    const std::wstring& text = m_srDisplayText;
    // Words end at spaces and line breaks; a line break is a word of its own.
    std::vector<std::pair<size_t, size_t>> words;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == L' ') {
            ++i;
        } else if (text[i] == kLineBreak) {
            words.emplace_back(i++, 1);
        } else {
            const size_t start = i;
            while (i < text.size() && text[i] != L' ' && text[i] != kLineBreak)
                ++i;
            words.emplace_back(start, i - start);
        }
    }
    if (words.empty())
        return;

    // The bitmap font measures at its own x scale; the engine font at 1.
    const float engineScale = engine ? engine->GetScale() : 1.0f;
    if (!bitmap)
        engine->SetScale(1.0f);
    RichTextMeter lineMeter(bitmap, bitmap ? bitmap->GetScale().x : 1.0f);
    auto measureWord = [&](size_t start, size_t length) {
        if (!bitmap)
            return engine->GetStringWidth(text.substr(start, length).c_str());
        return lineMeter.MeasureWord(text.data() + start, length);
    };
    const float available = static_cast<float>(GetTextRect().width);

    std::wstring line;
    float lineWidth = 0.0f;
    for (size_t k = 0; k < words.size();) {
        const auto [start, length] = words[k];
        const bool lineBreak = text[start] == kLineBreak;
        const float width = measureWord(start, length);
        // A word wider than the whole rectangle never breaks: it stays on
        // the line it comes to.
        if ((lineWidth + width > available && width < available) || lineBreak) {
            m_vLines.push_back({line, {}});
            line.clear();
            lineWidth = 0.0f;
            if (bitmap)
                lineMeter.Reset();
            if (words.size() >= 2 && !lineBreak)
                continue;  // the word starts the new line
            ++k;
            continue;
        }
        line.append(text, start, length);
        line.push_back(L' ');
        if (bitmap) {
            lineMeter.AddWord();
            lineMeter.AddUnit(L' ');
            lineWidth = lineMeter.Width();
        } else {
            lineWidth = engine->GetStringWidth(line.c_str());
        }
        ++k;
    }
    if (!line.empty())
        line.pop_back();
    m_vLines.push_back({line, {}});
    if (!bitmap)
        engine->SetScale(engineScale);
}

void CRichText::SpreadSpans()
{
    // Span indices count the display text without line breaks, and so do
    // the lines, one after another.
    std::vector<int32_t> starts;
    starts.reserve(m_vLines.size());
    int32_t offset = 0;
    for (const TextLine& line : m_vLines) {
        starts.push_back(offset);
        offset += static_cast<int32_t>(line.text.size());
    }
    auto lineEnd = [&](size_t j) { return starts[j] + static_cast<int32_t>(m_vLines[j].text.size()); };
    size_t j = 0;
    for (const ColorSpan& span : m_vSpans) {
        while (j < m_vLines.size() && span.first >= lineEnd(j))
            ++j;
        if (j == m_vLines.size())
            break;
        int32_t first = span.first - starts[j];
        for (;;) {
            const int32_t length = static_cast<int32_t>(m_vLines[j].text.size());
            if (span.last < lineEnd(j)) {
                m_vLines[j].spans.push_back({span.colour, first, span.last - starts[j]});
                break;
            }
            if (length > 0)
                m_vLines[j].spans.push_back({span.colour, first, length - 1});
            if (j + 1 == m_vLines.size())
                break;
            ++j;
            first = 0;
        }
    }
}

hgeFont* CRichText::DrawingEngineFont() const
{
    return m_bUseMainFont || !m_pSecondEngineFont ? m_pEngineFont : m_pSecondEngineFont;
}

BitMapFont* CRichText::DrawingBitmapFont() const
{
    return m_bUseMainFont || !m_pSecondBitmapFont ? m_pBitmapFont : m_pSecondBitmapFont;
}

void CRichText::ImageOffset(float& x, float& y) const
{
    const ObjectRect& rect = GetHitRect();
    x = static_cast<float>(rect.width - rect.x) * 0.5f - m_pImage->GetWidth() * 0.5f + m_fTextDx;
    y = m_fTextDy;
}

uint32_t CRichText::ImageColour() const
{
    return (m_nColour & 0x00FFFFFFu) | (static_cast<uint32_t>(GetAlpha()) << 24);
}

void CRichText::Draw()
{
    LayoutLines();
    CAnimObject::Draw();
    hgeFont* engine = DrawingEngineFont();
    BitMapFont* bitmap = DrawingBitmapFont();
    if (!engine && !bitmap)
        return;
    if (m_pImage) {
        float x = 0.0f, y = 0.0f;
        ImageOffset(x, y);
        const hgeVector& position = GetPosition();
        const uint32_t colour = ImageColour();
        RenderSprite(m_pImage, position.x + x, position.y + y, 0.0f, 1.0f, 1.0f, &colour);
        return;
    }
    float lineHeight = 0.0f;
    if (bitmap)
        lineHeight = bitmap->GetHeight(bitmap->GetScale().y, false);
    else if (m_pEngineFont)
        lineHeight = engine->GetScale() * engine->GetHeight();
    // Only the lines that fit the rectangle's height show here.
    const int visible = RichTextLinesThatFit(GetLineCount(), GetTextRect().height, lineHeight);
    for (int i = 0; i < visible; ++i)
        DrawTextLine(m_vLines[static_cast<size_t>(i)].text, i, visible, m_vLines[static_cast<size_t>(i)].spans);
}

void CRichText::Render(const RenderState& state)
{
    LayoutLines();
    // The frame only: this path draws neither movies nor children.
    CAnimObject::Render(state);
    if (!DrawingEngineFont() && !DrawingBitmapFont())
        return;
    if (m_pImage) {
        float x = 0.0f, y = 0.0f;
        ImageOffset(x, y);
        RenderState at = state;
        at.m[4] = state.MapX(x, y);
        at.m[5] = state.MapY(x, y);
        DrawSpriteTinted(at, m_pImage, ImageColour());
        return;
    }
    const int count = GetLineCount();
    for (int i = 0; i < count; ++i)
        RenderTextLine(state, m_vLines[static_cast<size_t>(i)].text, i, count, m_vLines[static_cast<size_t>(i)].spans);
}

int CRichText::GetVisibleLineCount() const
{
    const hgeFont* engine = DrawingEngineFont();
    if (!engine)
        return 0;
    return RichTextLinesThatFit(GetLineCount(), GetTextRect().height, engine->GetScale() * engine->GetHeight());
}

CRichText::TextSize CRichText::GetTextSize()
{
    LayoutLines();
    const hgeFont* engine = DrawingEngineFont();
    if (!engine)
        return {};
    const int visible = GetVisibleLineCount();
    TextSize size;
    for (int i = 0; i < visible; ++i)
        size.width = std::max(size.width, engine->GetStringWidth(m_vLines[static_cast<size_t>(i)].text.c_str()));
    size.height = engine->GetScale() * engine->GetHeight() * static_cast<float>(visible);
    return size;
}

float CRichText::GetBitmapLineHeight() const
{
    BitMapFont* font = m_bUseMainFont || !m_pSecondBitmapFont ? m_pBitmapFont : m_pSecondBitmapFont;
    if (!font)
        return 0.0f;
    const BitMapFont::Scale kept = font->GetScale();
    font->SetScale({1.0f, 1.0f});
    const float height = font->GetHeight(1.0f, false);
    font->SetScale(kept);
    return height;
}

void CRichText::CloneTree(const std::string& name, CBaseGui*& element)
{
    if (!element) {
        auto* copy = new CRichText();
        copy->CBaseGui::CopyFrom(*this);
        copy->CText::CopyFrom(*this);
        copy->CEditField::CopyFrom(*this);
        copy->m_vLines = m_vLines;
        copy->m_pImage = m_pImage;
        copy->m_pCache = m_pCache->Copy();
        copy->SetName(name);
        FinishClone(copy);
        element = copy;
    }
    CEditField::CloneTree(name, element);
}
