// What a static text needs from the GUI to show itself in a font: whether
// the font library has a font, a text box that draws a text in it, and the
// printing of a resource-script font. The GUI's font library and text box
// answer. With nobody bound no library font is known, so no text box is
// ever made and a static text in such a font draws nothing; a resource font
// prints through the font itself.
//
// Main thread.
#pragma once

#include <string>

class hgeFont;
class StaticTextBox;

class StaticTextFonts {
public:
    virtual ~StaticTextFonts() = default;

    virtual bool HasLibraryFont(const std::string& font)
    {
        (void)font;
        return false;
    }
    // A new text box (deleted with `delete` by its static text); null: none.
    virtual StaticTextBox* CreateTextBox() { return nullptr; }
    // Prints with a resource font at a point, left aligned, with the scale,
    // rotation and colour the font holds now.
    virtual void PrintResourceFont(hgeFont* font, float x, float y, const std::wstring& text);
};
