// The image font: a bitmap font whose glyphs are painted in advance on page
// images and described by an XML glyph descriptor (the XML form of the
// AngelCode BMFont descriptor). Every glyph is made when the font is
// constructed; nothing is added later. Kerning pairs of the descriptor are
// kept but, as the base kerning is 0, play no part in measuring or drawing.
//
// Made by the font library for paths that do not end in ".ttfd". Main
// thread only.
#pragma once

#include <string>

#include "gui/fonts/BitMapFont.h"

class ImageBitmapFont : public BitMapFont {
public:
    // Reads the descriptor at once; an unreadable one gives an empty font.
    explicit ImageBitmapFont(const std::string& path);
    ~ImageBitmapFont() override;

private:
    void ReadDescriptor(const std::string& path);
};
