// The description of one TrueType font of the GUI, read from its ".ttfd"
// file: which TrueType file to open, at which pixel size, in which colour.
//
// A plain value record; the font that owns it fills it through the XML
// binding on the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "xml/PuXmlBindingFwd.h"

struct TTFBitmapFontDesc {
    // Path of the TrueType file in the data tree, loaded through the
    // virtual file system.
    std::string ttf_file;
    // Pixel width handed to FreeType; the height follows the width.
    int32_t size = 12;
    // Glyph colour as hexadecimal ARGB text ("0x" allowed); the font parses
    // it when it paints its first page.
    std::string color = "0xFFFFFFFF";
};
// The three members are child elements of the description's element
// ("font"); other names are ignored (no store).
void DeclareXml(pugi::XmlDecl<TTFBitmapFontDesc>& d);
