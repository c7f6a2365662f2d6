// Laid-out text lines on a hand-made font of box glyphs: pen positions and
// ink bounds, coloured ranges, detaching from a cleared font, drawing
// through a render state's material (positions, colours, the stretch bar,
// names the player already knows), free drawing with counts and effects,
// and the strike-out line's delay and growth.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FontTestKit.h"
#include "gamedata/Profile.h"
#include "gui/fonts/TextLayout.h"
#include "objects/Material.h"
#include "objects/RenderState.h"
#include "support/ProfileTestKit.h"

namespace {

constexpr uint16_t kLayoutBar = 0xFF;

// A 10 (ink 1..9), B 12 (ink 2..8), space 5; A-B kerns +3.
void LayoutKitFill(FontKitFont& font)
{
    FontChar* a = font.AddBox('A', 10.0f, 8.0f, 12.0f);
    a->inkLeft = 1.0f, a->inkTop = 2.0f, a->inkWidth = 8.0f, a->inkHeight = 10.0f;
    FontChar* b = font.AddBox('B', 12.0f, 6.0f, 12.0f);
    b->inkLeft = 2.0f, b->inkTop = 1.0f, b->inkWidth = 6.0f, b->inkHeight = 14.0f;
    FontChar* space = font.AddBox(' ', 5.0f, 0.0f, 0.0f);
    space->inkWidth = 5.0f, space->inkHeight = 30.0f;  // must not count
    font.AddBox(kLayoutBar, 4.0f, 4.0f, 12.0f);
    font.pairs[{'A', 'B'}] = 3;
    font.SetLineHeight(24.0f);
}

// Records what each glyph drawing asked for: the sprite, its colour at that
// moment and the state's matrix.
class LayoutKitMaterial : public Material {
public:
    struct Call {
        hgeSprite* sprite;
        uint32_t colour;
        float m[6];
    };
    void DrawSprite(hgeSprite* sprite, const RenderState& state) override
    {
        Call call{sprite, sprite->GetColor(), {}};
        std::copy(state.m, state.m + 6, call.m);
        calls.push_back(call);
    }
    std::vector<Call> calls;
};

class TextLayoutTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        LayoutKitFill(font);
    }
    FontKitFont font;
};

TEST_F(TextLayoutTest, LayoutPlacesPensWithKerningSkipsMissingGlyphsAndBoundsTheInkWithoutSpaces)
{
    TextLayout line(&font, L"AxB A");
    const auto& records = line.GetGlyphRecords();
    ASSERT_EQ(records.size(), 4u);  // x has no glyph and takes no place
    const float pens[] = {0.0f, 10.0f, 22.0f, 27.0f};  // x breaks the A-B pair
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(records[i].x, pens[i]) << i;
    const TextLayout::Bounds& bounds = line.GetBounds();
    EXPECT_FLOAT_EQ(bounds.x, 1.0f);
    EXPECT_FLOAT_EQ(bounds.y, 1.0f);
    EXPECT_FLOAT_EQ(bounds.width, 35.0f);  // A at 27 ends its ink at 36
    EXPECT_FLOAT_EQ(bounds.height, 14.0f);
    EXPECT_FLOAT_EQ(line.GetInkRight(), 36.0f);
    EXPECT_FLOAT_EQ(line.GetLineHeight(), 24.0f);

    TextLayout kerned(&font, L"AB");
    EXPECT_FLOAT_EQ(kerned.GetGlyphRecords()[1].x, 13.0f);
}

TEST_F(TextLayoutTest, EmptyLinesHaveZeroBoundsAndLinesOfSpacesKeepTheEmptyExtremes)
{
    TextLayout empty(&font, L"xyz");
    EXPECT_TRUE(empty.GetGlyphRecords().empty());
    const TextLayout::Bounds zero = empty.GetBounds();
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.width, 0.0f);
    EXPECT_EQ(zero.height, 0.0f);

    TextLayout spaces(&font, L"   ");
    ASSERT_EQ(spaces.GetGlyphRecords().size(), 3u);
    const TextLayout::Bounds extremes = spaces.GetBounds();  // recomputed, unchanged
    EXPECT_EQ(extremes.x, FLT_MAX);
    EXPECT_EQ(extremes.y, FLT_MAX);
    EXPECT_EQ(extremes.width, -FLT_MAX);
    EXPECT_EQ(extremes.height, -FLT_MAX);
    EXPECT_EQ(spaces.GetInkRight(), 0.0f);
}

TEST_F(TextLayoutTest, RangesColourFromFirstUpToLastClampedToTheLine)
{
    constexpr uint32_t kOld = 0xFFFFFFFF, kRed = 0xFFFF0000;
    struct Case {
        const char* name;
        int32_t first, last;
        int32_t storedFirst, storedLast;
        uint32_t colours[4];
    } cases[] = {
        {"inside", 1, 3, 1, 3, {kOld, kRed, kRed, kOld}},
        {"past the end", 2, 5, 2, 4, {kOld, kOld, kRed, kRed}},
        {"before the start", -2, 2, 0, 2, {kRed, kRed, kOld, kOld}},
        {"starts after the line", 6, 9, 6, 4, {kOld, kOld, kOld, kOld}},
    };
    for (const Case& c : cases) {
        TextLayout line(&font, L"ABAB");
        line.AddRange(c.first, c.last, kRed, L"r\u00e9d");
        ASSERT_EQ(line.GetRanges().size(), 1u);
        EXPECT_EQ(line.GetRanges()[0].first, c.storedFirst) << c.name;
        EXPECT_EQ(line.GetRanges()[0].last, c.storedLast) << c.name;
        EXPECT_EQ(line.GetRanges()[0].name, "r\xc3\xa9" "d") << c.name;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(line.GetGlyphColours()[i], c.colours[i]) << c.name << " glyph " << i;
    }
}

TEST_F(TextLayoutTest, RangeColoursByNameAndBaseColourFollowedOnlyByGlyphsOutsideRanges)
{
    TextLayout line(&font, L"ABAB");
    line.AddRange(1, 3, 0xFF00FF00, L"green");
    line.AddRange(3, 4, 0xFFFFFFFF, L"same");  // happens to match the base
    EXPECT_EQ(line.GetRangeColor("green"), 0xFF00FF00u);
    EXPECT_EQ(line.GetRangeColor("Green"), 0xFFFFFFFFu);  // exact bytes

    line.SetColor(0xFF0000FF);
    const std::vector<uint32_t> afterBase = {0xFF0000FF, 0xFF00FF00, 0xFF00FF00, 0xFF0000FF};
    EXPECT_EQ(line.GetGlyphColours(), afterBase);
    EXPECT_EQ(line.GetColor(), 0xFF0000FFu);

    line.SetRangeColor("green", 0xFF123456);
    EXPECT_EQ(line.GetRangeColor("green"), 0xFF123456u);
    EXPECT_EQ(line.GetGlyphColours()[0], 0xFF0000FFu);
    EXPECT_EQ(line.GetGlyphColours()[3], 0xFF0000FFu);
}

TEST_F(TextLayoutTest, ClearingTheFontDetachesEveryLineAndDestroyedLinesUnregister)
{
    auto first = std::make_unique<TextLayout>(&font, L"AB");
    TextLayout second(&font, L"BA");
    first->AddRange(0, 1, 0xFFFF0000, L"r");
    EXPECT_EQ(font.GetLayouts().size(), 2u);
    first.reset();
    EXPECT_EQ(font.GetLayouts().size(), 1u);

    TextLayout third(&font, L"A");
    third.AddRange(0, 1, 0xFFFF0000, L"r");
    font.Clear();
    EXPECT_EQ(second.GetFont(), nullptr);
    EXPECT_EQ(third.GetFont(), nullptr);
    EXPECT_TRUE(third.GetGlyphRecords().empty());
    EXPECT_EQ(third.GetGlyphColours().size(), 1u);  // colours and ranges stay
    EXPECT_EQ(third.GetRanges().size(), 1u);
    EXPECT_TRUE(font.GetLayouts().empty());

    FontKitFont other;
    LayoutKitFill(other);
    third.SetFont(&other);
    EXPECT_EQ(third.GetGlyphRecords().size(), 1u);
    EXPECT_EQ(other.GetLayouts().count(&third), 1u);
}

TEST_F(TextLayoutTest, RenderMapsEachPenThroughTheStateAndColoursKnownNamesInTheBaseColour)
{
    Profile& profile = test::UseProfile();
    profile.GetProgress().m_mapFlags["seen"] = 1;

    TextLayout line(&font, L"AB\u00ff");
    line.SetColor(0xFF0000FF);
    line.AddRange(0, 1, 0xFFFF0000, L"seen");  // known: drawn in the base colour
    line.AddRange(1, 2, 0xFF00FF00, L"new");   // glyph 1 is in "seen" (first <= i <= last)
    LayoutKitMaterial material;
    RenderState state;
    const float matrix[6] = {2.0f, 0.0f, 0.0f, 2.0f, 50.0f, 60.0f};
    std::copy(matrix, matrix + 6, state.m);
    state.material = &material;

    line.Render(state);
    ASSERT_EQ(material.calls.size(), 3u);
    const float tx[] = {50.0f, 76.0f, 100.0f};
    const uint32_t colours[] = {0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(material.calls[i].m[4], tx[i]) << i;
        EXPECT_FLOAT_EQ(material.calls[i].m[5], 60.0f) << i;
        EXPECT_EQ(material.calls[i].colour, colours[i]) << i;
    }
    EXPECT_FLOAT_EQ(material.calls[2].m[3], 4.0f);  // the bar stretches to the line height

    // The partial drawing shows the stored colours and no stretch.
    material.calls.clear();
    line.RenderPartial(state, 2);
    ASSERT_EQ(material.calls.size(), 2u);
    EXPECT_EQ(material.calls[0].colour, 0xFFFF0000u);
    EXPECT_EQ(material.calls[1].colour, 0xFF00FF00u);
    material.calls.clear();
    line.RenderPartial(state, -1);
    ASSERT_EQ(material.calls.size(), 3u);
    EXPECT_FLOAT_EQ(material.calls[2].m[3], 2.0f);

    test::ClearProfiles();
    material.calls.clear();
    line.Render(state);
    EXPECT_EQ(material.calls[0].colour, 0xFFFF0000u);  // no profile: the range's own colour
}

TEST_F(TextLayoutTest, PartialRenderOfNoGlyphsStillDrawsTheStrikeOutLine)
{
    TextLayout line(&font, L"AB");  // ink right 21
    line.strikeOut = true;
    line.strikeColour = 0xFFFF0000;
    line.strikePercent = 50.0f;
    LayoutKitMaterial material;
    RenderState state;
    state.m[4] = 100.0f;
    state.m[5] = 100.0f;
    state.material = &material;
    rtest::Picture pic = Draw([&] { line.RenderPartial(state, 0); });
    EXPECT_TRUE(material.calls.empty());
    // Half of the ink right (10.5) at mid line height (y 112).
    const bool onLine = pic.Rgb(104, 112) == 0xFF0000u || pic.Rgb(104, 111) == 0xFF0000u;
    EXPECT_TRUE(onLine) << std::hex << pic.Rgb(104, 111) << " " << pic.Rgb(104, 112);
    EXPECT_EQ(pic.Rgb(115, 112), 0u);
    EXPECT_EQ(pic.Rgb(115, 111), 0u);
    EXPECT_EQ(pic.Rgb(104, 118), 0u);
}

TEST_F(TextLayoutTest, DrawPlacesGlyphsWithScaleCountAndEffect)
{
    constexpr float kStep = 0.0872665f;
    struct Case {
        const char* name;
        int32_t effect;
        float a, b;
        int count;
        float ax, ay;  // where A's quad starts (glyph box at the pen)
        bool drawsB;
    } cases[] = {
        {"fixed offset", 0, 3.0f, 4.0f, -1, 103.0f, 204.0f, true},
        {"count 0 draws one glyph", 0, 0.0f, 0.0f, 0, 100.0f, 200.0f, false},
        {"circling", 3, 10.0f, 0.0f, -1, 100.0f + 10.0f * std::cos(kStep), 200.0f + 10.0f * std::sin(kStep), true},
        {"swinging", 4, 10.0f, 2.0f, -1, 100.0f + 70.0f * std::sin(kStep), 200.0f + 14.0f * std::sin(kStep), true},
    };
    for (const Case& c : cases) {
        FontKitFont fresh;
        LayoutKitFill(fresh);
        TextLayout line(&fresh, L"AB");
        line.effect = c.effect;
        line.effectAmplitudeA = c.a;
        line.effectAmplitudeB = c.b;
        const hgeQuad before = fresh.GetChar('B')->sprite->GetQuad();
        rtest::Picture pic = Draw([&] { line.Draw(100.0f, 200.0f, 0.0f, 2.0f, 2.0f, 0x80, 0.0f, c.count); });
        const hgeQuad& a = fresh.GetChar('A')->sprite->GetQuad();
        EXPECT_NEAR(a.v[0].x, c.ax, 1e-3) << c.name;
        EXPECT_NEAR(a.v[0].y, c.ay, 1e-3) << c.name;
        // The given alpha caps the white: half grey on black inside A's box.
        EXPECT_NEAR(pic.Channel(static_cast<int>(c.ax) + 4, static_cast<int>(c.ay) + 4, 0), 0x80, 2) << c.name;
        const hgeQuad& b = fresh.GetChar('B')->sprite->GetQuad();
        if (c.drawsB)
            EXPECT_NEAR(b.v[0].x - a.v[0].x, 26.0f, 1e-3) << c.name;  // pen 13 at scale 2, same phase
        else
            EXPECT_EQ(b.v[0].x, before.v[0].x) << c.name;
        EXPECT_FLOAT_EQ(line.GetGlyphRecords()[0].phase, kStep) << c.name;
    }
}

TEST_F(TextLayoutTest, StrikeOutLineWaitsItsDelayThenGrowsToFullLength)
{
    const float savedDelta = engine->Timer_GetDelta(0);
    engine->Timer_SetDelta(0.25f, 0);
    TextLayout line(&font, L"AB");
    line.strikePercent = 0.0f;
    line.strikeDelay = 0.5f;
    const float expected[] = {0.0f, 17.5f, 35.0f, 52.5f, 70.0f, 87.5f, 100.0f, 100.0f};
    for (size_t i = 0; i < std::size(expected); ++i) {
        line.Update(0.25f);
        EXPECT_FLOAT_EQ(line.strikePercent, expected[i]) << "after " << (i + 1) * 0.25f << " s";
    }
    engine->Timer_SetDelta(savedDelta, 0);
}

}  // namespace
