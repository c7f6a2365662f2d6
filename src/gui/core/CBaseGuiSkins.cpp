// Skins, style words, alignment, text and font of a GUI element.

#include "gui/core/CBaseGui.h"

#include <string>

#include "gamedata/Localization.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CInterface.h"
#include "media/CMovieManager.h"

namespace {

// Words of a style text and the bits they set in the low style word. The
// edit-field bit doubles as the boxes' "open while the mouse is over".
struct SkinStyleBit {
    const char* word;
    uint32_t bit;
};
constexpr SkinStyleBit kSkinStyleBits[] = {
    {"TS_MULTILINE", 1},
    {"TS_EDIT", 2},
    {"BXS_OPENINTERSECTMOUSE", 2},
};

// Alignment words in the order they are applied: a later word of the same
// axis wins, so right beats centre and bottom beats centre.
struct SkinAlignWord {
    const char* word;
    bool horizontal;
    int32_t value;
};
constexpr SkinAlignWord kSkinAlignWords[] = {
    {"TS_ALIGNHCENTER", true, 1},
    {"TS_ALIGNRIGHT", true, 2},
    {"TS_ALIGNVCENTER", false, 1},
    {"TS_ALIGNBOTTOM", false, 2},
};

// Words are found anywhere in the text, whatever separates them.
bool SkinStyleHas(const std::string& style, const char* word)
{
    return style.find(word) != std::string::npos;
}

void SkinApplyAlignWords(const std::string& style, int32_t& horizontal, int32_t& vertical)
{
    horizontal = 0;
    vertical = 0;
    for (const SkinAlignWord& entry : kSkinAlignWords) {
        if (SkinStyleHas(style, entry.word))
            (entry.horizontal ? horizontal : vertical) = entry.value;
    }
}

}  // namespace

void CBaseGui::SetText(const std::wstring& text)
{
    m_srText = text;
    m_srTextToken.clear();
}

void CBaseGui::SetFontName(const std::string& name)
{
    if (&name != &m_srFontName)
        m_srFontName = name;
}

void CBaseGui::SetTextAlign(int vertical, int horizontal)
{
    m_nVerticalAlign = vertical;
    m_nHorizontalAlign = horizontal;
}

void CBaseGui::SetTextAlign(const std::string& style)
{
    if (style.empty())
        return;
    SkinApplyAlignWords(style, m_nHorizontalAlign, m_nVerticalAlign);
}

bool CBaseGui::SetSkin(int number, bool propagate)
{
    // A number equal to the count passes here and is refused by the lookup
    // below unless the skins are numbered with a gap.
    if (number > GetSkinCount())
        return false;
    // Sub-controls follow only once the child interface has been looked up:
    // before that they have not been asked for anything yet.
    if (propagate && m_pChildInterface) {
        for (CBaseGui* control : m_pChildInterface->m_vControls) {
            if (control)
                control->SetSkin(number, propagate);
        }
    }
    auto found = m_mapSkins.find(number);
    if (found == m_mapSkins.end())
        return false;
    const GuiSkin& skin = found->second;

    if (!skin.sprites.empty()) {
        RemoveAllAnimations();
        for (const std::string& sprite : skin.sprites)
            AddAnimation({sprite});
        SetAnimation(0);
        // The enabled flag is applied again so that classes showing their
        // state by animation pick the right one of the new set. A button
        // (kind 1) must come out of this with its state byte unchanged; the
        // button class saves and restores that byte around the call.
        SetEnable(m_bEnabled);
    }
    if (!skin.maskSprite.empty())
        SetMaskSprite(skin.maskSprite);

    // Two skins are a plain on/off look; only elements with more carry
    // behaviour (actions, parameters, a movie) in their skins.
    if (GetSkinCount() > 2) {
        bool madeMovie = false;
        if (!skin.actions.empty())
            actions = skin.actions;
        for (const auto& [name, value] : skin.parameters) {
            if (!name.empty() && !value.empty())
                m_mapParams[name] = value;
            if (name == "movie") {
                ReleasePlayedMovies();
                ReleaseSkinMovies();
                if (CMovieImpl* movie = CMovieManager::Instance().CreateMovie(value)) {
                    auto beforeDraw = skin.parameters.find("before_draw");
                    const bool drawBefore = beforeDraw != skin.parameters.end() && !beforeDraw->second.empty();
                    madeMovie = AddMovie(movie, drawBefore) != nullptr;
                }
            } else if (name == "movie_on_click") {
                for (TAction& action : actions)
                    action.params.SetMemberString("movie_name", value);
            }
        }
        // A skin without a movie of its own lets the old ones play out.
        if (!madeMovie)
            MarkMoviesFinished();
    }

    m_nCurrentSkin = number;
    AppendProfileLog("CBaseGui::SetSkin -> " + m_srName + " skin number " + std::to_string(number));
    Reset();
    CActionHolder::OnEvent(ACTION_EVENT_ON_SKIN_CHANGED);
    return true;
}

void CBaseGui::SetStyle(const std::string& style)
{
    if (style.empty())
        return;
    m_nStyleWords[0] = 0;
    m_nStyleWords[1] = 0;
    for (const SkinStyleBit& entry : kSkinStyleBits) {
        if (SkinStyleHas(style, entry.word))
            m_nStyleWords[0] |= entry.bit;
    }
    SkinApplyAlignWords(style, m_nHorizontalAlign, m_nVerticalAlign);
}

const GuiSkin* CBaseGui::GetCurrentSkinRecord() const
{
    auto found = m_mapSkins.find(m_nCurrentSkin);
    return found == m_mapSkins.end() ? nullptr : &found->second;
}

uint64_t CBaseGui::GetStyleWords() const
{
    return (static_cast<uint64_t>(m_nStyleWords[1]) << 32) | m_nStyleWords[0];
}

void CBaseGui::SetStyleWords(uint32_t low, uint32_t high)
{
    m_nStyleWords[0] = low;
    m_nStyleWords[1] = high;
}

void CBaseGui::AddStyleWords(uint32_t low, uint32_t high)
{
    m_nStyleWords[0] |= low;
    m_nStyleWords[1] |= high;
}

void CBaseGui::RemoveStyleWords(uint32_t low, uint32_t high)
{
    m_nStyleWords[0] &= ~low;
    m_nStyleWords[1] &= ~high;
}

void CBaseGui::SetTextToken(const char* token)
{
    // Through the virtual, so that classes drawing the text lay it out again.
    SetText(Localization::GetText(token));
    m_srTextToken = token ? token : "";
}
