// The sign plate on a hand-made font of box glyphs (every letter 10 wide,
// lines 20 high) and a plate picture of 100 x 40 cut at (20, 10, 80, 30):
// the plate and its background fitted to the text, the anchor kept in its
// relative place, the background read from interface nodes, the two kinds
// of copy, and the nine pieces drawn through the render state.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "FontTestKit.h"
#include "engine/render/debug_draw.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/widgets/CNineSliceSprite.h"
#include "gui/widgets/CSignPlate.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"

namespace {

constexpr uint32_t kPlateLeftRgb = 0xFF0000;   // texture columns 0-19
constexpr uint32_t kPlateEdgeRgb = 0x00FF00;   // columns 20-79
constexpr uint32_t kPlateRightRgb = 0x0000FF;  // columns 80-99

class PlateKitPlate : public CSignPlate {
public:
    void UseFont(BitMapFont* font) { m_pFont = font; }
};

class CSignPlateTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        for (uint16_t code = 'A'; code <= 'Z'; ++code)
            font.AddBox(code, 10.0f, 8.0f, 12.0f);
        font.SetLineHeight(20.0f);

        std::vector<uint8_t> px(100 * 40 * 4);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 100; ++x) {
                const uint32_t rgb = x < 20 ? kPlateLeftRgb : x < 80 ? kPlateEdgeRgb : kPlateRightRgb;
                uint8_t* p = &px[(static_cast<size_t>(y) * 100 + x) * 4];
                p[0] = static_cast<uint8_t>(rgb >> 16);
                p[1] = static_cast<uint8_t>(rgb >> 8);
                p[2] = static_cast<uint8_t>(rgb);
                p[3] = 255;
            }
        }
        const std::string dir = test::ScratchDir();
        const std::string picture = rtest::WritePng(dir + "/plate.png", 100, 40, px);
        const std::string script = dir + "/plate.res";
        std::ofstream(script) << "Texture plate_tex { filename = \"" << picture << "\" }\n"
                              << "Sprite plate { texture = plate_tex rect = 0, 0, 100, 40 }\n";
        resources = std::make_unique<hgeResourceManager>(script.c_str());
        ASSERT_NE(resources->GetSprite("plate"), nullptr) << "the test script did not load";
    }

    void TearDown() override
    {
        for (CBaseGui* element : m_made)
            DestroyElement(element);
        resources.reset();
        FontFixture::TearDown();
    }

    // A plate 200 x 30 with the font; with a background read from a node
    // like the interface file's when spacing >= 0.
    PlateKitPlate* Make(int spacing)
    {
        auto* plate = Keep(new PlateKitPlate());
        plate->SetSpriteSource(resources.get());
        plate->SetHitRect({0, 0, 200, 30});
        plate->SetFitRect({0, 0, 200, 30});
        plate->UseFont(&font);
        if (spacing >= 0) {
            Read(plate, "<background sprite='plate'><grid left='20' top='10' right='80' bottom='30'/></background>");
            const std::string s = std::to_string(spacing);
            Read(plate, "<spacing left='" + s + "' top='" + s + "' right='" + s + "' bottom='" + s + "'/>");
        }
        return plate;
    }

    template <typename T>
    T* Keep(T* element)
    {
        m_made.push_back(element);
        return element;
    }

    static void Read(CSignPlate* plate, const std::string& xml)
    {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml.c_str()));
        plate->ReadXmlParam(doc.first_child());
    }

    FontKitFont font;
    std::unique_ptr<hgeResourceManager> resources;

private:
    std::vector<CBaseGui*> m_made;
};

TEST_F(CSignPlateTest, ThePlateAndItsBackgroundFollowTheTextWidth)
{
    const struct {
        int spacing;  // -1: no background
        const wchar_t* text;
        int element;
        float backWidth;
    } cases[] = {
        {10, L"ABCDEFGHIJKL", 120, 140.0f},  // the text is wider than the corners
        {10, L"A", 20, 40.0f},               // never narrower than the corners allow
        {0, L"A", 40, 40.0f},
        {10, L"", 20, 40.0f},
        {-1, L"ABC", 30, 0.0f},  // text only
        {-1, L"", 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.text) + " spacing " + std::to_string(c.spacing));
        PlateKitPlate* plate = Make(c.spacing);
        plate->SetText(c.text);
        EXPECT_EQ(plate->GetHitRect().width, c.element);
        EXPECT_EQ(plate->GetFitRect().right, c.element);
        EXPECT_EQ(plate->GetHitRect().height, 30) << "the height does not follow the text";
        ASSERT_EQ(plate->GetBackground() != nullptr, c.spacing >= 0);
        if (plate->GetBackground()) {
            EXPECT_FLOAT_EQ(plate->GetBackground()->GetSize().x, c.backWidth);
            EXPECT_FLOAT_EQ(plate->GetBackground()->GetSize().y, 20.0f) << "the background keeps its least height";
        }
        // A plate wide enough for its text shows it whole on one line.
        std::wstring shown;
        plate->GetLayoutText(shown);
        EXPECT_EQ(shown, c.text);
    }
}

TEST_F(CSignPlateTest, ARefittedPlateKeepsItsAnchorInTheSameRelativePlace)
{
    PlateKitPlate* plate = Make(10);
    plate->SetAnchorXY(100.0f, 15.0f);  // the middle of 200 x 30
    plate->SetText(L"ABCDEFGHIJKL");
    EXPECT_FLOAT_EQ(plate->GetAnchor().x, 60.0f);
    EXPECT_FLOAT_EQ(plate->GetAnchor().y, 15.0f);
    plate->SetText(L"AB");
    EXPECT_FLOAT_EQ(plate->GetAnchor().x, 10.0f);

    // A plate of no width yet has no relative place to keep: the anchor
    // goes to its corner rather than to a division by zero.
    PlateKitPlate* fresh = Make(-1);
    fresh->SetHitRect({0, 0, 0, 0});
    fresh->SetAnchorXY(7.0f, 0.0f);
    fresh->SetText(L"ABC");
    EXPECT_FLOAT_EQ(fresh->GetAnchor().x, 0.0f);
}

TEST_F(CSignPlateTest, TheTextExtentIsTheWidestLineByTheLinesStep)
{
    PlateKitPlate* plate = Make(-1);
    plate->AddStyleWords(1, 0);  // TS_MULTILINE
    plate->SetLineHeight("30");
    plate->SetText(L"AB\nABCD\nA");
    hgeVector extent;
    plate->GetTextExtent(extent);
    EXPECT_FLOAT_EQ(extent.x, 40.0f);
    EXPECT_FLOAT_EQ(extent.y, 90.0f);
    EXPECT_EQ(plate->GetHitRect().width, 40);
    EXPECT_EQ(plate->GetLineCount(), 3);
}

TEST_F(CSignPlateTest, OnlyABackgroundWithAKnownSpriteAndAGridIsTaken)
{
    const struct {
        const char* xml;
        bool taken;
    } cases[] = {
        {"<background sprite='plate'><grid left='20' top='10' right='80' bottom='30'/></background>", true},
        {"<background sprite='plate'/>", false},
        {"<background sprite='no_such_sprite'><grid left='20' top='10' right='80' bottom='30'/></background>", false},
        {"<background><grid left='20' top='10' right='80' bottom='30'/></background>", false},
        {"<backdrop sprite='plate'><grid left='20' top='10' right='80' bottom='30'/></backdrop>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        PlateKitPlate* plate = Make(-1);
        Read(plate, c.xml);
        ASSERT_EQ(plate->GetBackground() != nullptr, c.taken);
        if (c.taken) {
            EXPECT_FLOAT_EQ(plate->GetBackground()->GetMinSize().x, 40.0f);
            EXPECT_FLOAT_EQ(plate->GetBackground()->GetMinSize().y, 20.0f);
        }
    }
}

TEST_F(CSignPlateTest, TheBackgroundIsCutAtTheGridAndItsCornersKeepTheirSize)
{
    PlateKitPlate* plate = Make(10);
    plate->SetText(L"ABCDEFGHIJKL");
    const CNineSliceSprite* back = plate->GetBackground();
    ASSERT_NE(back, nullptr);
    // Top-left, top-right and middle pieces: corners top-left to
    // bottom-left. The height is the least one, so the middle row is empty.
    const struct {
        int piece;
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
    } cases[] = {
        {0, 0.0f, 0.0f, 20.0f, 10.0f, 0.0f, 0.0f, 0.2f, 0.25f},
        {2, 120.0f, 0.0f, 140.0f, 10.0f, 0.8f, 0.0f, 1.0f, 0.25f},
        {4, 20.0f, 10.0f, 120.0f, 10.0f, 0.2f, 0.25f, 0.8f, 0.75f},
        {8, 120.0f, 10.0f, 140.0f, 20.0f, 0.8f, 0.75f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        const hgeQuad& q = back->GetQuad(c.piece);
        EXPECT_FLOAT_EQ(q.v[0].x, c.x0);
        EXPECT_FLOAT_EQ(q.v[0].y, c.y0);
        EXPECT_FLOAT_EQ(q.v[2].x, c.x1);
        EXPECT_FLOAT_EQ(q.v[2].y, c.y1);
        EXPECT_FLOAT_EQ(q.v[0].tx, c.u0);
        EXPECT_FLOAT_EQ(q.v[0].ty, c.v0);
        EXPECT_FLOAT_EQ(q.v[2].tx, c.u1);
        EXPECT_FLOAT_EQ(q.v[2].ty, c.v1);
        EXPECT_EQ(q.blend, BLEND_ALPHABLEND);
    }
}

TEST_F(CSignPlateTest, TheBackgroundIsDrawnAroundTheTextWithTheSpacing)
{
    PlateKitPlate* plate = Make(-1);
    Read(plate, "<background sprite='plate'><grid left='20' top='10' right='80' bottom='30'/></background>");
    Read(plate, "<spacing left='10' top='5' right='10' bottom='5'/>");
    plate->SetText(L"ABCDEFGHIJKL");
    STDMaterial material;
    RenderState state;
    state.material = &material;
    state.m[4] = 100.0f;
    state.m[5] = 100.0f;
    const rtest::Picture pic = Draw([&] { plate->Render(state); });
    // The background spans (90, 95) to (230, 115); the text starts at
    // (100, 100), so the top band and the left margin show the picture.
    const struct {
        int x, y;
        uint32_t rgb;
    } cases[] = {
        {92, 97, kPlateLeftRgb},   {105, 97, kPlateLeftRgb}, {160, 97, kPlateEdgeRgb}, {227, 97, kPlateRightRgb},
        {92, 112, kPlateLeftRgb},  {88, 97, 0x000000},       {232, 97, 0x000000},      {160, 93, 0x000000},
        {160, 117, 0x000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pic.Rgb(c.x, c.y), c.rgb) << c.x << ", " << c.y;
}

TEST_F(CSignPlateTest, APlainCopyIsATextBoxAndAPlateCopyHasItsOwnBackground)
{
    PlateKitPlate* plate = Make(10);
    plate->SetName("plate_template");
    plate->SetText(L"ABCDEFGHIJKL");

    CBaseGui* plain = nullptr;
    plate->CloneTree("plain", plain);
    ASSERT_NE(plain, nullptr);
    Keep(plain);
    EXPECT_EQ(dynamic_cast<CSignPlate*>(plain), nullptr);
    ASSERT_NE(dynamic_cast<CTextBox*>(plain), nullptr);
    EXPECT_EQ(plain->GetText(), L"ABCDEFGHIJKL");

    CSignPlate* copy = nullptr;
    plate->CloneSignPlate("plate_template_1", copy);
    ASSERT_NE(copy, nullptr);
    Keep(copy);
    EXPECT_EQ(copy->GetName(), "plate_template_1");
    EXPECT_EQ(copy->GetText(), L"ABCDEFGHIJKL");
    EXPECT_EQ(copy->GetLineCount(), 1) << "the copy lays its text out again";
    EXPECT_EQ(copy->GetSpacing().left, 10);
    ASSERT_NE(copy->GetBackground(), nullptr);
    EXPECT_NE(copy->GetBackground(), plate->GetBackground());
    EXPECT_FLOAT_EQ(copy->GetBackground()->GetSize().x, 140.0f);

    // Refitting the template leaves the copy's background as it was.
    plate->SetText(L"A");
    EXPECT_FLOAT_EQ(plate->GetBackground()->GetSize().x, 40.0f);
    EXPECT_FLOAT_EQ(copy->GetBackground()->GetSize().x, 140.0f);
    copy->SetText(L"ABCDEFGHIJKLMNOPQRST");
    EXPECT_FLOAT_EQ(copy->GetBackground()->GetSize().x, 220.0f);
    EXPECT_EQ(copy->GetHitRect().width, 200);
}

}  // namespace
