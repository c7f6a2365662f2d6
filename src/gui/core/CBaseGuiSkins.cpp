// Skins, style words, alignment, text and font of a GUI element.

#include "gui/core/CBaseGui.h"

#include <type_traits>

void CBaseGui::SetText(const std::wstring& text)
{
    (void)text;
}

void CBaseGui::SetFontName(const std::string& name)
{
    (void)name;
}

void CBaseGui::SetTextAlign(int vertical, int horizontal)
{
    (void)vertical;
    (void)horizontal;
}

void CBaseGui::SetTextAlign(const std::string& style)
{
    (void)style;
}

bool CBaseGui::SetSkin(int number, bool propagate)
{
    (void)number;
    (void)propagate;
    return false;
}

void CBaseGui::SetStyle(const std::string& style)
{
    (void)style;
}

const GuiSkin* CBaseGui::GetCurrentSkinRecord() const
{
    return nullptr;
}

uint64_t CBaseGui::GetStyleWords() const
{
    return {};
}

void CBaseGui::SetStyleWords(uint32_t low, uint32_t high)
{
    (void)low;
    (void)high;
}

void CBaseGui::AddStyleWords(uint32_t low, uint32_t high)
{
    (void)low;
    (void)high;
}

void CBaseGui::RemoveStyleWords(uint32_t low, uint32_t high)
{
    (void)low;
    (void)high;
}

void CBaseGui::SetTextToken(const char* token)
{
    (void)token;
}
