#include "gamedata/services/StaticTextFonts.h"

#include "engine/resources/hgeFont.h"

void StaticTextFonts::PrintResourceFont(hgeFont* font, float x, float y, const std::wstring& text)
{
    font->Render(x, y, HGETEXT_LEFT, text.c_str());
}
