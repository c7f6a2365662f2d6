// Rasterises a TrueType font into a bitmap font for the game: a glyph
// sheet (PNG, white glyphs whose alpha is the coverage) and its "[HGEFONT]"
// description, for the printable ASCII characters 32-126. With --xml the
// description is instead the XML glyph descriptor of the GUI's image fonts
// (the BMFont XML form: info, common, one page, chars, kernings), written
// as NAME.xml; --latin (with --xml) adds the letters players' names use
// beyond ASCII: those of Latin-1 and Latin Extended-A, and the Romanian
// S and T with comma below. The ASCII cells come first, so they stay where
// they were.
//
// Build and run from the repository root:
//   cmake -S . -B build-tools -G Ninja -DQUORVANE_TOOLS=ON
//   ninja -C build-tools make_bitmap_font
//   build-tools/tools/make_bitmap_font demo/Data/Fonts main
//   build-tools/tools/make_bitmap_font --xml --latin demo/Data/Fonts dejavu_image
//
// Options (before the folder): --font PATH (default DejaVu Sans from
// Debian's fonts-dejavu-core), --size PIXELS (default 24), --width PIXELS
// (sheet width, default 256), --xml (GUI glyph descriptor), --latin (the
// Latin letters beyond ASCII; XML only).
//
// Each glyph gets a cell as tall as the font's line (ascent + descent), so
// glyphs drawn at the same pen y share a baseline; the cell is as wide as
// the glyph's ink, and the room before and after it (the pre and post of
// the description) make up the advance. Cells are one pixel apart so that
// filtering never mixes neighbours. The output depends only on the font
// file, the size and the FreeType version.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;
constexpr int kGap = 1;

struct Kerning {
    int first = 0;
    int second = 0;
    int amount = 0;
};

struct Glyph {
    int code = 0;
    int width = 0;  // cell width
    int pre = 0;
    int post = 0;
    int left = 0;  // FreeType bitmap placement
    int top = 0;
    std::vector<uint8_t> coverage;  // bitmap rows, width x rows
    int bitmapWidth = 0;
    int bitmapRows = 0;
    int x = 0;  // cell position on the sheet
    int y = 0;
};

// The codes of the sheet: printable ASCII, then (with the Latin letters)
// the letters of U+00C0..U+017F (not the signs x and / of Latin-1) and
// U+0218..U+021B.
std::vector<int> SheetCodes(bool latin)
{
    std::vector<int> codes;
    for (int code = kFirstChar; code <= kLastChar; ++code)
        codes.push_back(code);
    if (!latin)
        return codes;
    for (int code = 0xC0; code <= 0x17F; ++code) {
        if (code != 0xD7 && code != 0xF7)
            codes.push_back(code);
    }
    for (int code = 0x218; code <= 0x21B; ++code)
        codes.push_back(code);
    return codes;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: make_bitmap_font [--font PATH] [--size PIXELS] [--width PIXELS] [--xml [--latin]] OUTPUT_FOLDER NAME\n"
                 "writes OUTPUT_FOLDER/NAME.png and OUTPUT_FOLDER/NAME.fnt (NAME.xml with --xml)\n");
    return 2;
}

int NextPowerOfTwo(int v)
{
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

// How a character is written in the description: quoted, or as a
// hexadecimal code where quoting would read badly (space, the quote).
std::string CharField(int code)
{
    if (code == ' ' || code == '"') {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", code);
        return hex;
    }
    return std::string("\"") + static_cast<char>(code) + "\"";
}

// The GUI's glyph descriptor: every cell is one line tall, so the glyph's
// top sits at the line top (yoffset 0) and its pre is the x offset.
bool WriteXmlDescriptor(const std::string& path, const std::string& face, const std::string& pngName,
                        const std::vector<Glyph>& glyphs,
                        const std::vector<Kerning>& kernings, int pixelSize, int cellHeight, int ascent,
                        int sheetWidth, int sheetHeight)
{
    std::ofstream xml(path, std::ios::binary);
    xml << "<?xml version=\"1.0\"?>\n<font>\n";
    xml << "  <info face=\"" << face << "\" size=\"" << pixelSize << "\" padding=\"0,0,0,0\" spacing=\"" << kGap << ","
        << kGap << "\"/>\n";
    xml << "  <common lineHeight=\"" << cellHeight << "\" base=\"" << ascent << "\" scaleW=\"" << sheetWidth
        << "\" scaleH=\"" << sheetHeight << "\" pages=\"1\"/>\n";
    xml << "  <pages>\n    <page id=\"0\" file=\"" << pngName << "\"/>\n  </pages>\n";
    xml << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const Glyph& g : glyphs)
        xml << "    <char id=\"" << g.code << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width
            << "\" height=\"" << cellHeight << "\" xoffset=\"" << g.pre << "\" yoffset=\"0\" xadvance=\""
            << g.pre + g.width + g.post << "\" page=\"0\"/>\n";
    xml << "  </chars>\n";
    xml << "  <kernings count=\"" << kernings.size() << "\">\n";
    for (const Kerning& k : kernings)
        xml << "    <kerning first=\"" << k.first << "\" second=\"" << k.second << "\" amount=\"" << k.amount
            << "\"/>\n";
    xml << "  </kernings>\n</font>\n";
    return static_cast<bool>(xml);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string fontPath = kDefaultFont;
    int pixelSize = 24;
    int sheetWidth = 256;
    bool xmlDescriptor = false;
    bool latin = false;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--xml") {
            xmlDescriptor = true;
        } else if (arg == "--latin") {
            latin = true;
        } else if ((arg == "--font" || arg == "--size" || arg == "--width") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--font")
                fontPath = value;
            else if (arg == "--size")
                pixelSize = std::atoi(value.c_str());
            else
                sheetWidth = std::atoi(value.c_str());
        } else if (arg.rfind("--", 0) == 0) {
            return Usage();
        } else {
            positional.push_back(arg);
        }
    }
    // The HGE description holds one byte per character.
    if (positional.size() != 2 || pixelSize < 4 || pixelSize > 256 || sheetWidth < 16 || (latin && !xmlDescriptor))
        return Usage();
    const std::vector<int> codes = SheetCodes(latin);
    const std::string folder = positional[0];
    const std::string name = positional[1];

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "make_bitmap_font: FreeType does not start\n");
        return 1;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "make_bitmap_font: cannot open %s\n", fontPath.c_str());
        FT_Done_FreeType(library);
        return 1;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    const int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    const int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    const int cellHeight = ascent + descent;

    std::vector<Glyph> glyphs;
    for (int code : codes) {
        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(code)) == 0 ||
            FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
            std::fprintf(stderr, "make_bitmap_font: no glyph for %d\n", code);
            FT_Done_Face(face);
            FT_Done_FreeType(library);
            return 1;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        Glyph g;
        g.code = code;
        g.bitmapWidth = static_cast<int>(bitmap.width);
        g.bitmapRows = static_cast<int>(bitmap.rows);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        for (int row = 0; row < g.bitmapRows; ++row) {
            const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            g.coverage.insert(g.coverage.end(), src, src + g.bitmapWidth);
        }
        const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (g.bitmapWidth == 0) {
            // No ink (the space): a blank cell as wide as the advance, since
            // a cell of width 0 would stand for the whole sheet.
            g.width = std::max(advance, 1);
            g.pre = 0;
            g.post = advance - g.width;
        } else {
            g.width = g.bitmapWidth;
            g.pre = g.left;
            g.post = advance - g.left - g.width;
        }
        glyphs.push_back(std::move(g));
    }

    // Rows of cells, left to right.
    int x = kGap;
    int y = kGap;
    for (Glyph& g : glyphs) {
        if (x + g.width + kGap > sheetWidth) {
            x = kGap;
            y += cellHeight + kGap;
        }
        if (g.width + 2 * kGap > sheetWidth) {
            std::fprintf(stderr, "make_bitmap_font: the sheet is too narrow\n");
            return 1;
        }
        g.x = x;
        g.y = y;
        x += g.width + kGap;
    }
    const int sheetHeight = NextPowerOfTwo(y + cellHeight + kGap);

    // White everywhere, so filtering at cell edges never darkens; the
    // coverage goes into alpha.
    std::vector<uint8_t> rgba(static_cast<size_t>(sheetWidth) * sheetHeight * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    for (const Glyph& g : glyphs) {
        const int offsetY = ascent - g.top;
        for (int row = 0; row < g.bitmapRows; ++row) {
            const int cy = offsetY + row;
            if (cy < 0 || cy >= cellHeight)
                continue;  // ink above the ascent or below the descent is cut
            for (int col = 0; col < g.bitmapWidth && col < g.width; ++col) {
                const uint8_t a = g.coverage[static_cast<size_t>(row) * g.bitmapWidth + col];
                rgba[(static_cast<size_t>(g.y + cy) * sheetWidth + g.x + col) * 4 + 3] = a;
            }
        }
    }

    // Pairs the face's kerning table knows (whole pixels; zero pairs left out).
    std::vector<Kerning> kernings;
    if (FT_HAS_KERNING(face)) {
        for (int first : codes) {
            const FT_UInt left = FT_Get_Char_Index(face, static_cast<FT_ULong>(first));
            for (int second : codes) {
                const FT_UInt right = FT_Get_Char_Index(face, static_cast<FT_ULong>(second));
                FT_Vector delta{};
                if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &delta) != 0)
                    continue;
                const int amount = static_cast<int>(delta.x >= 0 ? (delta.x + 32) >> 6 : -((-delta.x + 32) >> 6));
                if (amount != 0)
                    kernings.push_back({first, second, amount});
            }
        }
    }

    const std::string family = face->family_name ? face->family_name : "";
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    const std::string pngPath = folder + "/" + name + ".png";
    const std::string fntPath = folder + "/" + name + ".fnt";
    stbi_write_png_compression_level = 9;
    if (!stbi_write_png(pngPath.c_str(), sheetWidth, sheetHeight, 4, rgba.data(), sheetWidth * 4)) {
        std::fprintf(stderr, "make_bitmap_font: cannot write %s\n", pngPath.c_str());
        return 1;
    }

    if (xmlDescriptor) {
        const std::string xmlPath = folder + "/" + name + ".xml";
        if (!WriteXmlDescriptor(xmlPath, family, name + ".png", glyphs, kernings, pixelSize, cellHeight, ascent, sheetWidth,
                                sheetHeight)) {
            std::fprintf(stderr, "make_bitmap_font: cannot write %s\n", xmlPath.c_str());
            return 1;
        }
        std::printf("%s: %d glyphs, %d kerning pairs, sheet %d x %d, line height %d\n", xmlPath.c_str(),
                    static_cast<int>(glyphs.size()), static_cast<int>(kernings.size()), sheetWidth, sheetHeight,
                    cellHeight);
        return 0;
    }

    std::ofstream fnt(fntPath, std::ios::binary);
    fnt << "[HGEFONT]\n\n";
    fnt << "; " << pixelSize << " px, rasterised from " << fontPath.substr(fontPath.find_last_of('/') + 1)
        << " by make_bitmap_font\n";
    fnt << "Bitmap=" << name << ".png\n\n";
    for (const Glyph& g : glyphs)
        fnt << "Char=" << CharField(g.code) << "," << g.x << "," << g.y << "," << g.width << "," << cellHeight << ","
            << g.pre << "," << g.post << "\n";
    if (!fnt) {
        std::fprintf(stderr, "make_bitmap_font: cannot write %s\n", fntPath.c_str());
        return 1;
    }
    std::printf("%s: %d glyphs, sheet %d x %d, line height %d\n", fntPath.c_str(), static_cast<int>(glyphs.size()),
                sheetWidth, sheetHeight, cellHeight);
    return 0;
}
