// The image font's descriptor reader: info padding, common metrics, pages,
// glyphs and kerning pairs.

#include "gui/fonts/ImageBitmapFont.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/files/GameFiles.h"
#include "engine/render/hgeSprite.h"

namespace {

// One "padding" item as a decimal int (leading white space, optional sign,
// digits; anything after the digits is ignored). A font tool that writes
// something else must not take the game down: the item counts 0 and the
// log says why.
int ImageFontPaddingItem(const std::string& item, const std::string& path)
{
    size_t i = 0;
    while (i < item.size() && std::isspace(static_cast<unsigned char>(item[i])))
        ++i;
    if (i < item.size() && item[i] == '+' && i + 1 < item.size() && item[i + 1] != '-')
        ++i;
    int value = 0;
    const char* first = item.data() + i;
    const char* last = item.data() + item.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc()) {
        (void)end;
        return value;
    }
    LogDataLine("ImageBitmapFont: %s: padding item '%s' is not a number; 0 used", path.c_str(), item.c_str());
    return 0;
}

// Page images are named relative to the descriptor's folder, as the font
// tools write them.
std::string ImageFontPagePath(const std::string& descriptor, const std::string& file)
{
    const size_t slash = descriptor.find_last_of("/\\");
    if (slash == std::string::npos)
        return file;
    return descriptor.substr(0, slash + 1) + file;
}

}  // namespace

ImageBitmapFont::ImageBitmapFont(const std::string& path)
{
    ReadDescriptor(path);
}

ImageBitmapFont::~ImageBitmapFont() = default;

void ImageBitmapFont::ReadDescriptor(const std::string& path)
{
    if (path.empty())
        return;
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer)
        return;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(buffer, size);
    VfsFreeFile(buffer);
    if (!parsed)
        return;
    const pugi::xml_node font = doc.child("font");
    if (!font)
        return;
    m_name = path;

    if (const pugi::xml_attribute padding = font.child("info").attribute("padding")) {
        std::istringstream items(padding.value());
        std::string item;
        for (int i = 0; i < 4 && std::getline(items, item, ','); ++i)
            m_padding[i] = static_cast<uint8_t>(ImageFontPaddingItem(item, path) & 0xFF);
    }

    const pugi::xml_node common = font.child("common");
    m_lineHeight = common.attribute("lineHeight").as_float();
    m_base = common.attribute("base").as_float();

    for (const pugi::xml_node page : font.child("pages").children("page")) {
        const pugi::xml_attribute file = page.attribute("file");
        if (!page.attribute("id") || !file)
            continue;
        // A page that fails to load still takes its number, so later pages
        // keep theirs.
        HTEXTURE texture = nullptr;
        if (g_pHGE) {
            texture = g_pHGE->Texture_Load(ImageFontPagePath(path, file.value()).c_str());
            if (!texture)
                texture = g_pHGE->Texture_Load(file.value());
        }
        m_textures.push_back(texture);
    }

    const uint8_t up = m_padding[0], right = m_padding[1], down = m_padding[2], left = m_padding[3];
    for (const pugi::xml_node ch : font.child("chars").children("char")) {
        const pugi::xml_attribute id = ch.attribute("id");
        if (!id)
            continue;
        auto* glyph = new FontChar();
        glyph->code = static_cast<uint16_t>(id.as_int());
        glyph->x = ch.attribute("x").as_float();
        glyph->y = ch.attribute("y").as_float();
        glyph->width = ch.attribute("width").as_float();
        glyph->height = ch.attribute("height").as_float();
        glyph->xoffset = ch.attribute("xoffset").as_float();
        glyph->yoffset = ch.attribute("yoffset").as_float();
        glyph->xadvance = ch.attribute("xadvance").as_float();
        const pugi::xml_attribute page = ch.attribute("page");
        // A glyph on a page whose image is missing draws nothing rather
        // than an untextured box.
        if (page && page.as_uint() < m_textures.size() && m_textures[page.as_uint()]) {
            glyph->texture = m_textures[page.as_uint()];
            glyph->sprite = new hgeSprite(glyph->texture, glyph->x, glyph->y, glyph->width, glyph->height);
            // The sprite takes a zero size as "the whole page"; a blank glyph
            // (the space) must stay blank.
            glyph->sprite->SetTextureRect(glyph->x, glyph->y, glyph->width, glyph->height, true);
            glyph->sprite->SetHotSpot(-glyph->xoffset, -glyph->yoffset);
        }
        glyph->inkLeft = left + glyph->xoffset;
        glyph->inkTop = up + glyph->yoffset;
        glyph->inkWidth = glyph->width - left - right;
        glyph->inkHeight = glyph->height - up - down;
        FontChar*& slot = m_glyphs[glyph->code];
        delete slot;
        slot = glyph;
    }

    for (const pugi::xml_node pair : font.child("kernings").children("kerning")) {
        const auto first = static_cast<uint16_t>(pair.attribute("first").as_int());
        const auto second = static_cast<uint16_t>(pair.attribute("second").as_int());
        m_kerning[first][second] = pair.attribute("amount").as_int();
    }
}
