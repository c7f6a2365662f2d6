#include "xml/TTFBitmapFontDesc.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<TTFBitmapFontDesc>& d)
{
    d.Element("ttf_file", &TTFBitmapFontDesc::ttf_file);
    d.Element("size", &TTFBitmapFontDesc::size);
    d.Element("color", &TTFBitmapFontDesc::color);
}
