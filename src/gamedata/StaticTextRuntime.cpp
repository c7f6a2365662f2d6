// The static text's resolution into a display text and its text box.
#include "xml/StaticText.h"

#include "engine/core/StringUtils.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "engine/services/Service.h"
#include "gamedata/StaticTextBox.h"
#include "gamedata/services/StaticTextFonts.h"

namespace {

constexpr const char kUserNamePlaceholder[] = "USERNAME";

StaticTextBox* g_pEditedTextBox = nullptr;

void DeleteStaticTextBox(StaticTextBox* box)
{
    delete box;
}

// Every placeholder becomes the player's name (nothing without a player).
// The search goes on behind the inserted name, so a name that holds the
// placeholder itself goes in once and unchanged.
void PutPlayerName(std::string& text)
{
    size_t at = text.find(kUserNamePlaceholder);
    if (at == std::string::npos)
        return;
    std::string name;
    if (const Profile* profile = ProfileManager::GetCurrentProfile())
        name = WideToUtf8(profile->name);
    while (at != std::string::npos) {
        text.replace(at, sizeof(kUserNamePlaceholder) - 1, name);
        at = text.find(kUserNamePlaceholder, at + name.size());
    }
}

}  // namespace

StaticTextBox::~StaticTextBox()
{
    if (g_pEditedTextBox == this)
        g_pEditedTextBox = nullptr;
}

StaticTextBox* GetEditedTextBox()
{
    return g_pEditedTextBox;
}

void SetEditedTextBox(StaticTextBox* box)
{
    g_pEditedTextBox = box;
}

void StaticText::Rebuild(hgeResourceManager* resources)
{
    if (text.empty()) {
        m_wsDisplayText.clear();
    } else {
        PutPlayerName(text);
        m_wsDisplayText = Localization::GetText(text.c_str());
    }

    if (resources) {
        if (m_pResourceFont)
            return;
        m_pResourceFont = resources->GetFont(font.c_str());
    }

    StaticTextFonts& fonts = Service<StaticTextFonts>::Get();
    if (!m_pResourceFont && !m_textBox.box && !m_wsDisplayText.empty() && fonts.HasLibraryFont(font)) {
        if (StaticTextBox* box = fonts.CreateTextBox()) {
            m_textBox.Reset(box, DeleteStaticTextBox);
            box->SetFontName(font);
            box->SetTextEffect(text_effect);
            box->SetEffectTime(time_effect);
            box->SetBaseVelocity(base_velocity);
            box->SetStyle(align);
            box->SetBoxSize(static_cast<int>(size.x), static_cast<int>(size.y));
            box->SetWrap(force_wrap);
            box->SetOriginRotation(angle);
            box->Init();
            box->SetStrikeout(strikeout);
            box->SetSecondColor(0xFF000000u);
            box->SetDrawLimit(100.0f);
            box->SetLineHeight(line_height);
        }
    }

    if (StaticTextBox* box = m_textBox.box) {
        box->SetText(m_wsDisplayText);
        if (!m_wsDisplayText.empty())
            box->SetSourceText(text);
    }
}

void StaticText::SetText(const std::string& utf8)
{
    if (utf8 == text)
        return;
    text = utf8;
    Rebuild(nullptr);
}

void StaticText::SetWideText(const std::wstring& wide)
{
    SetText(WideToUtf8(wide));
}
