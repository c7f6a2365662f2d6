// The text box: styled-markup parsing, line breaking, the line layouts and
// their placement and the settings read at start. Drawing and the effects
// over time are in CTextBoxEffects.cpp.

#include "gui/widgets/CTextBox.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cwctype>

#include "engine/core/StringUtils.h"
#include "gui/fonts/BitMapFont.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/fonts/TextLayout.h"
#include "media/ParticleSystems.h"
#include "objects/RenderState.h"
#include "objects/names/GuiTypeNames.h"
#include "scene/CWorldObjectRegistry.h"
#include "xml/StaticText.h"

namespace {

constexpr wchar_t kTBoxHeartBreak = 0x2665;
constexpr wchar_t kTBoxLinkMark = 0x00AE;
// "#", eight digits and "*": the shortest head of a styled segment, plus
// the closing asterisk.
constexpr size_t kTBoxSegmentMin = 11;
constexpr uint32_t kTBoxMultiline = 1;  // TS_MULTILINE of the style words
constexpr float kTBoxStrikeDelay = 0.5f;
constexpr int kTBoxAutoSizeLimit = 65535;

// Brackets that must not end a line, and punctuation that must not start
// one, in Latin and CJK forms.
constexpr wchar_t kTBoxOpen[] = L"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
constexpr wchar_t kTBoxClose[] =
    L"!),.:;?]}\u2019\u201D\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u309B\u309C\u30FB"
    L"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";

bool TBoxIsBreak(wchar_t c)
{
    return c == L'\n' || c == kTBoxHeartBreak;
}

bool TBoxIsBlank(wchar_t c)
{
    return !TBoxIsBreak(c) && std::iswspace(static_cast<wint_t>(c));
}

bool TBoxIn(const wchar_t* set, wchar_t c)
{
    for (; *set; ++set) {
        if (*set == c)
            return true;
    }
    return false;
}

uint32_t TBoxHex(const std::string& value)
{
    return static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 16));
}

}  // namespace

// ------------------------------------------------------------ styled text

void StyledText::AppendPlain(const std::wstring& markup, size_t from, size_t to)
{
    text.append(markup, from, to - from);
    styles.resize(text.size(), nullptr);
}

void StyledText::Parse(const std::wstring& markup)
{
    text.clear();
    styles.clear();
    nodes.clear();
    const size_t n = markup.size();
    size_t pos = 0;
    while (pos < n) {
        if (n - pos < kTBoxSegmentMin) {
            AppendPlain(markup, pos, n);
            return;
        }
        const size_t hash = markup.find(L'#', pos);
        if (hash == std::wstring::npos || n - hash < kTBoxSegmentMin || markup[hash + 9] != L'*') {
            AppendPlain(markup, pos, n);
            return;
        }
        const size_t close = markup.find(L'*', hash + 10);
        if (close == std::wstring::npos) {
            AppendPlain(markup, pos, n);
            return;
        }
        AppendPlain(markup, pos, hash);
        ParseSegment(markup, hash, close);
        pos = close + 1;
    }
}

void StyledText::ParseSegment(const std::wstring& markup, size_t hash, size_t close)
{
    // A segment with a bad colour or an unfinished link text shows nothing
    // at all rather than half-formatted markup.
    uint32_t colour = 0;
    for (size_t i = hash + 1; i <= hash + 8; ++i) {
        const int digit = HexDigitValue(markup[i]);
        if (digit < 0)
            return;
        colour = (colour << 4) | static_cast<uint32_t>(digit);
    }
    size_t shown = hash + 10;
    std::wstring link;
    if (shown < close && markup[shown] == kTBoxLinkMark) {
        const size_t linkEnd = markup.find(kTBoxLinkMark, shown + 1);
        if (linkEnd == std::wstring::npos || linkEnd > close)
            return;
        link = markup.substr(shown + 1, linkEnd - shown - 1);
        shown = linkEnd + 1;
    }
    auto style = std::make_unique<TextStyle>();
    style->colour = colour;
    style->link = std::move(link);
    for (size_t i = shown; i < close; ++i) {
        text.push_back(markup[i]);
        styles.push_back(style.get());
    }
    nodes.push_back(std::move(style));
}

// ----------------------------------------------------------- line breaking

bool LineBreaker::Fits(size_t from, size_t to) const
{
    const std::wstring piece = m_text->text.substr(from, to - from);
    return m_font->GetTextWidth(piece, 1.0f) <= m_available;
}

LineBreaker::Range LineBreaker::NextWord(size_t from) const
{
    const std::wstring& text = m_text->text;
    const size_t n = text.size();
    size_t i = from;
    while (i < n && (TBoxIsBlank(text[i]) || TBoxIsBreak(text[i]))) {
        if (TBoxIsBreak(text[i]))
            return {from, i};
        ++i;
    }
    size_t end = i;
    while (end < n && !TBoxIsBlank(text[end]) && !TBoxIsBreak(text[end]))
        ++end;
    return {i, end};
}

LineBreaker::Range LineBreaker::FitWords(size_t from) const
{
    const std::wstring& text = m_text->text;
    const size_t n = text.size();
    size_t p = from;
    while (p < n && TBoxIsBlank(text[p]))
        ++p;
    size_t q = p;
    for (;;) {
        const Range word = NextWord(q);
        if (word.first == word.second || !Fits(p, word.second))
            break;
        q = word.second;
        if (q == n || TBoxIsBreak(text[q]))
            break;
    }
    if (q == p) {
        // Not even the first word fits: it gets a line of its own and
        // overflows the box.
        const Range word = NextWord(p);
        return {p, word.second};
    }
    return {p, q};
}

LineBreaker::Range LineBreaker::FitChars(size_t from) const
{
    const std::wstring& text = m_text->text;
    const size_t n = text.size();
    size_t begin = from;
    while (begin < n && TBoxIsBlank(text[begin]))
        ++begin;
    if (begin == n)
        return {n, n};
    size_t q = begin;
    while (q < n && Fits(begin, q + 1)) {
        if (TBoxIsBreak(text[q]))
            return {begin, q};
        ++q;
    }
    // Every opening bracket before the break point, and a closing mark
    // right after it, pull the break one character back.
    for (size_t r = q; r-- > begin;) {
        if (TBoxIn(kTBoxOpen, text[r])) {
            --q;
            continue;
        }
        size_t next = q;
        while (next < n && TBoxIsBlank(text[next]))
            ++next;
        if (next < n && TBoxIn(kTBoxClose, text[next]))
            --q;
    }
    // A character wider than the box still takes a line, so that the rest
    // of the text is not lost.
    if (q == begin && !TBoxIsBreak(text[begin]))
        q = begin + 1;
    return {begin, q};
}

void LineBreaker::AddLine(size_t from, size_t to)
{
    Line line;
    line.text = m_text->text.substr(from, to - from);
    size_t i = from;
    while (i < to) {
        const TextStyle* style = m_text->styles[i];
        size_t end = i + 1;
        while (end < to && m_text->styles[end] == style)
            ++end;
        if (style)
            line.runs.push_back({static_cast<int32_t>(i - from), static_cast<int32_t>(end - from), style});
        i = end;
    }
    m_lines.push_back(std::move(line));
}

void LineBreaker::Wrap(bool chars)
{
    const std::wstring& text = m_text->text;
    const size_t n = text.size();
    size_t i = 0;
    // Breaks before any text each leave an empty line.
    while (i < n && (TBoxIsBlank(text[i]) || TBoxIsBreak(text[i]))) {
        if (TBoxIsBreak(text[i]))
            m_lines.emplace_back();
        ++i;
    }
    while (i < n) {
        // The break that ended the last line is used up; each further one
        // is an empty line (a paragraph gap).
        bool first = true;
        while (i < n && (TBoxIsBlank(text[i]) || TBoxIsBreak(text[i]))) {
            if (TBoxIsBreak(text[i])) {
                if (!first)
                    m_lines.emplace_back();
                first = false;
            }
            ++i;
        }
        const Range line = chars ? FitChars(i) : FitWords(i);
        if (line.first == line.second)
            return;
        AddLine(line.first, line.second);
        i = line.second;
    }
}

void LineBreaker::BreakLines(const StyledText& text)
{
    m_lines.clear();
    m_text = &text;
    if (text.text.empty() || !m_font)
        return;
    if (!(m_flags & kWrap)) {
        size_t p = 0;
        while (p < text.text.size() && TBoxIsBlank(text.text[p]))
            ++p;
        if (p == text.text.size() || TBoxIsBreak(text.text[p]))
            return;
        const Range line = FitWords(p);
        AddLine(line.first, line.second);
        return;
    }
    Wrap((m_flags & kCharWrap) != 0);
}

// ----------------------------------------------------------------- the box

CTextBox::CTextBox()
{
    SetClassName("CTextBox");
    m_nKind = EGT_TextBox;
}

CTextBox::~CTextBox()
{
    ClearLines();
    ParticleSystems::Destroy(m_nParticle);
}

bool CTextBox::Init()
{
    CBaseGui::Init();
    if (const std::string& font = GetParamValue("font"); !font.empty())
        SetFontName(font);
    m_fTextDx = GuiParamFloat(GetParamValue("text_dx"));
    m_fTextDy = GuiParamFloat(GetParamValue("text_dy"));
    if (const std::string& value = GetParamValue("time_effect"); !value.empty())
        m_fEffectTime = GuiParamFloat(value);
    if (const std::string& value = GetParamValue("base_velocity"); !value.empty())
        m_fBaseVelocity = GuiParamFloat(value);
    if (const std::string& value = GetParamValue("skew"); !value.empty()) {
        const hgeVector skew = ParsePointString(value, "x", 0.0f, 0.0f);
        SetSkew(skew.x, skew.y);
    }
    const int effect = static_cast<int>(std::strtol(GetParamValue("text_effect").c_str(), nullptr, 10));
    if (effect >= 0 && effect <= 5)
        m_nTextEffect = effect;
    m_fBaseY = GuiParamFloat(GetParamValue("base_y"));
    m_fTextDy = m_fBaseY;
    m_fBaseX = GuiParamFloat(GetParamValue("base_x"));
    if (const std::string& value = GetParamValue("text_strike_out_color"); !value.empty())
        m_nStrikeColour = TBoxHex(value);
    if (const std::string& value = GetParamValue("text_strike_out_delta_x"); !value.empty())
        m_fStrikeDeltaX = GuiParamFloat(value);
    if (const std::string& value = GetParamValue("text_strike_out_delta_y"); !value.empty())
        m_fStrikeDeltaY = GuiParamFloat(value);
    SetAnimation(0);
    if (const std::string& value = GetParamValue("color"); !value.empty())
        SetTextColorHex(TBoxHex(value));
    if (const std::string& value = GetParamValue("text_scale"); !value.empty()) {
        m_fTextScale = GuiParamFloat(value);
        SetUniformScale(m_fTextScale);
    }
    if (const std::string& value = GetParamValue("line_height"); !value.empty())
        SetLineHeight(value);
    m_srDefaultToken = GetParamValue("default_text");
    SetTextToken(m_srDefaultToken.c_str());
    m_nParticle = -1;
    return true;
}

CBaseGui* CTextBox::Clone()
{
    auto* copy = new CTextBox();
    copy->CBaseGui::CopyFrom(*this);
    copy->CopyFrom(*this);
    copy->Rebuild();
    FinishClone(copy);
    return copy;
}

void CTextBox::CopyFrom(const CTextBox& source)
{
    m_fDisappearAlpha = source.m_fDisappearAlpha;
    m_pFont = source.m_pFont;
    m_pImage = source.m_pImage;
    m_fTextScale = source.m_fTextScale;
    m_fTextDx = source.m_fTextDx;
    m_fTextDy = source.m_fTextDy;
    m_nCurrentEffect = source.m_nCurrentEffect;
    m_nTextEffect = source.m_nTextEffect;
    m_nTypedCount = source.m_nTypedCount;
    m_fBaseVelocity = source.m_fBaseVelocity;
    m_fEffectTime = source.m_fEffectTime;
    m_fEffectElapsed = source.m_fEffectElapsed;
    m_nTextColour = source.m_nTextColour;
    m_fStrikeLength = source.m_fStrikeLength;
    m_fStrikeDeltaX = source.m_fStrikeDeltaX;
    m_fStrikeDeltaY = source.m_fStrikeDeltaY;
    m_nStrikeColour = source.m_nStrikeColour;
    // A particle handle has one owner; the copy starts without one.
    m_fParticleTimer = source.m_fParticleTimer;
    m_fParticleShiftX = source.m_fParticleShiftX;
    m_fParticleShiftY = source.m_fParticleShiftY;
    m_fBaseX = source.m_fBaseX;
    m_fBaseY = source.m_fBaseY;
    m_srDefaultToken = source.m_srDefaultToken;
    m_fDisappearTimer = source.m_fDisappearTimer;
    m_fDisappearSpeed = source.m_fDisappearSpeed;
    m_fSkewX = source.m_fSkewX;
    m_fSkewY = source.m_fSkewY;
    m_nTextListIndex = source.m_nTextListIndex;
    m_bStrikeOut = source.m_bStrikeOut;
    m_bCharWrap = source.m_bCharWrap;
    m_fOverflowTimer = source.m_fOverflowTimer;
    m_fLineHeight = source.m_fLineHeight;
    m_nLineHeightMode = source.m_nLineHeightMode;
    m_nOverflowFrameColour = source.m_nOverflowFrameColour;
    m_bOverflowCheck = source.m_bOverflowCheck;
    m_bOverflowFound = source.m_bOverflowFound;
    m_bAutoSize = source.m_bAutoSize;
    m_bOwnTextScale = source.m_bOwnTextScale;
}

void CTextBox::SetText(const std::wstring& text)
{
    if (text == GetText() && !m_vLines.empty())
        return;
    CBaseGui::SetText(text);
    Rebuild();
    m_nCurrentEffect = m_nTextEffect;
    m_fEffectElapsed = 0.0f;
}

void CTextBox::SetTextColor(uint32_t value)
{
    if (value == m_nTextColour)
        return;
    m_nTextColour = value;
    for (TextBoxLine& line : m_vLines)
        line.layout->SetColor(value);
}

void CTextBox::SetFontName(const std::string& name)
{
    if (name == GetFontName())
        return;
    CBaseGui::SetFontName(name);
    m_pFont = GetFont(name);
    Rebuild();
}

bool CTextBox::SetImageByName(const std::string& name)
{
    m_pImage = CWorldObjectRegistry::GetSprite(name);
    return m_pImage != nullptr;
}

void CTextBox::GetLayoutText(std::wstring& out) const
{
    out.clear();
    for (const TextBoxLine& line : m_vLines)
        out += line.layout->GetText();
}

void CTextBox::ClearLines()
{
    m_vLines.clear();
}

void CTextBox::ClearText()
{
    CBaseGui::SetText(std::wstring());
    Rebuild();
}

void CTextBox::SetAutoSize(bool autoSize)
{
    m_bAutoSize = autoSize;
    Rebuild();
}

void CTextBox::SetBothSizes(int width, int height)
{
    // Fit-to-text means the box itself takes the text's size: a button
    // centres its label by the label's width and height.
    SetSize(static_cast<float>(width), static_cast<float>(height));
    ObjectRect hit = GetHitRect();
    hit.width = width;
    hit.height = height;
    SetHitRect(hit);
    ObjectEdges fit = GetFitRect();
    fit.right = fit.left + width;
    fit.bottom = fit.top + height;
    SetFitRect(fit);
}

void CTextBox::SetLineHeight(const std::string& value)
{
    std::string trimmed = value;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    if (trimmed.empty()) {
        m_fLineHeight = 100.0f;
        m_nLineHeightMode = kLineHeightPercent;
        return;
    }
    // A typing slip in one interface file must not end the game: the value
    // counts as absent and the previous setting stays.
    errno = 0;
    char* end = nullptr;
    const float height = std::strtof(trimmed.c_str(), &end);
    if (end == trimmed.c_str() || errno == ERANGE) {
        LogDataLine("CTextBox %s: line_height '%s' is not a number; ignored", GetName().c_str(), value.c_str());
        return;
    }
    m_fLineHeight = height;
    m_nLineHeightMode = trimmed.back() == '%' ? kLineHeightPercent : kLineHeightAbsolute;
}

float CTextBox::GetLineStep() const
{
    if (m_nLineHeightMode == kLineHeightAbsolute)
        return m_fLineHeight;
    const float fontHeight = m_pFont ? m_pFont->GetHeight(1.0f, false) : 0.0f;
    return fontHeight * m_fLineHeight / 100.0f;
}

void CTextBox::Rebuild()
{
    ClearLines();
    const std::wstring& text = GetText();
    if (!m_pFont || text.empty())
        return;
    if (GetHitRect().width - GetHitRect().x == 0 && !m_bAutoSize)
        return;
    if (m_bAutoSize) {
        AddStyleWords(kTBoxMultiline, 0);
        SetBothSizes(kTBoxAutoSizeLimit, kTBoxAutoSizeLimit);
    }
    const int flags = ((GetStyleWords() & kTBoxMultiline) ? LineBreaker::kWrap : 0) |
                      (m_bCharWrap ? LineBreaker::kCharWrap : 0);
    StyledText styled;
    styled.Parse(text);
    LineBreaker breaker(m_pFont, static_cast<float>(GetHitRect().width - GetHitRect().x), flags);
    breaker.BreakLines(styled);

    std::vector<float> widths;
    float widest = 0.0f;
    for (const LineBreaker::Line& source : breaker.GetLines()) {
        TextBoxLine line;
        line.layout = std::make_unique<TextLayout>(m_pFont, source.text);
        line.layout->SetColor(m_nTextColour);
        for (const StyledRun& run : source.runs)
            line.layout->AddRange(run.first, run.end, run.style->colour, run.style->link);
        widths.push_back(m_pFont->GetTextWidth(source.text, 1.0f));
        widest = std::max(widest, widths.back());
        m_vLines.push_back(std::move(line));
    }

    const float step = GetLineStep();
    const float total = static_cast<float>(m_vLines.size()) * step;
    if (m_bAutoSize)
        SetBothSizes(static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(total)));

    const float width = static_cast<float>(GetHitRect().width);
    const float height = static_cast<float>(GetHitRect().height);
    float offset = 0.0f;
    if (total <= height) {
        if (GetVerticalAlign() == 1)
            offset = (height - total) * 0.5f;
        else if (GetVerticalAlign() == 2)
            offset = height - total;
    }
    for (size_t i = 0; i < m_vLines.size(); ++i) {
        TextBoxLine& line = m_vLines[i];
        line.y = static_cast<float>(i) * step + offset;
        if (GetHorizontalAlign() == 1)
            line.x = (width - widths[i]) * 0.5f;
        else if (GetHorizontalAlign() == 2)
            line.x = width - widths[i];
        line.layout->strikePercent = 0.0f;
        line.layout->strikeDelay = kTBoxStrikeDelay;
    }
}

void CTextBox::ApplyParams(const TTextBoxParams& params)
{
    m_fDisappearAlpha = 255.0f;
    SetUniformScale(params.text_scale);
    if (params.vec_text_token.empty() || !params.text_token.empty()) {
        SetTextToken(params.text_token.c_str());
    } else {
        // A token list shows its entries in turn on successive calls.
        if (m_nTextListIndex < 0 || static_cast<size_t>(m_nTextListIndex) >= params.vec_text_token.size())
            m_nTextListIndex = 0;
        SetTextToken(params.vec_text_token[static_cast<size_t>(m_nTextListIndex)].c_str());
        ++m_nTextListIndex;
    }
    m_bStrikeOut = params.text_strikeout;
    m_fStrikeDeltaX = params.text_strike_out_delta.x;
    m_fStrikeDeltaY = params.text_strike_out_delta.y;
    m_fDisappearTimer = params.text_disappear_time_start;
    m_fDisappearSpeed = params.text_disappear_speed;
    SetTextParticle(ParticleSystems::Create(params.text_particle, false), params.text_particle_timer,
                    params.text_particle_shift.x, params.text_particle_shift.y);
    if (!params.text_strike_out_color.empty())
        m_nStrikeColour = TBoxHex(params.text_strike_out_color);
}

void CTextBox::SetTextParticle(int handle, float timer, float dx, float dy)
{
    if (handle != m_nParticle)
        ParticleSystems::Destroy(m_nParticle);
    m_nParticle = handle;
    m_bParticleStarted = false;
    m_fParticleTimer = timer;
    m_fParticleShiftX = dx;
    m_fParticleShiftY = dy;
}

CTextBox::Bounds CTextBox::GetTextBounds() const
{
    float left = FLT_MAX, top = FLT_MAX, right = -FLT_MAX, bottom = -FLT_MAX;
    for (const TextBoxLine& line : m_vLines) {
        const TextLayout::Bounds& b = line.layout->GetBounds();
        if (b.width <= 0.0f || b.height <= 0.0f)
            continue;
        left = std::min(left, b.x + line.x);
        top = std::min(top, b.y + line.y);
        right = std::max(right, b.x + line.x + b.width);
        bottom = std::max(bottom, b.y + line.y + b.height);
    }
    if (left > right)
        return {};
    return {left, top, right - left, bottom - top};
}

int CTextBox::GetCharCount() const
{
    int count = 0;
    for (const TextBoxLine& line : m_vLines)
        count += static_cast<int>(line.layout->GetText().size());
    return count;
}

const CTextBox::TextBoxLine* CTextBox::GetLine(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vLines.size())
        return nullptr;
    return &m_vLines[static_cast<size_t>(index)];
}

void CTextBox::SetLinkColor(const std::wstring& link, uint32_t colour)
{
    const std::string name = WideToUtf8(link);
    for (TextBoxLine& line : m_vLines)
        line.layout->SetRangeColor(name, colour);
}
