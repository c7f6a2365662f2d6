// Static texts: the display text with the player's name, the text box they
// build for library fonts, the two drawing operations and the layout editor.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/HGE_Impl.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/resources/hgeFont.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/services/Service.h"
#include "gamedata/Localization.h"
#include "gamedata/StaticTextBox.h"
#include "gamedata/services/StaticTextFonts.h"
#include "objects/RenderState.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "xml/StaticText.h"

namespace {

// Records what a static text does with its box; answers a settable
// position, size, scale, rotation and hit.
class RecordingTextBox : public StaticTextBox {
public:
    explicit RecordingTextBox(std::vector<std::string>* log, bool* alive) : m_log(log), m_alive(alive)
    {
        *m_alive = true;
    }
    ~RecordingTextBox() override { *m_alive = false; }

    void SetFontName(const std::string& font) override { Log("font " + font); }
    void SetTextEffect(int effect) override { Log("effect " + std::to_string(effect)); }
    void SetEffectTime(float) override { Log("effect time"); }
    void SetBaseVelocity(float) override { Log("velocity"); }
    void SetStyle(const std::string& words) override { Log("style " + words); }
    void SetBoxSize(int w, int h) override { Log("size " + std::to_string(w) + "x" + std::to_string(h)); }
    void SetWrap(bool) override { Log("wrap"); }
    void SetOriginRotation(float) override { Log("origin rotation"); }
    void Init() override { Log("init"); }
    void SetStrikeout(bool) override { Log("strikeout"); }
    void SetSecondColor(uint32_t argb) override { Log("second colour " + std::to_string(argb)); }
    void SetDrawLimit(float value) override { Log("draw limit " + std::to_string(static_cast<int>(value))); }
    void SetLineHeight(const std::string& h) override { Log("line height " + h); }
    void SetText(const std::wstring& text) override
    {
        shownText = text;
        Log("text");
    }
    void SetSourceText(const std::string& text) override { Log("source " + text); }

    hgeVector GetPosition() const override { return position; }
    void SetPosition(const hgeVector& p) override { position = p; }
    hgeVector GetSize() const override { return size; }
    hgeVector GetScale() const override { return scale; }
    void SetScale(const hgeVector& s) override { scale = s; }
    void SetUniformScale(float s) override { uniformScale = s; }
    float GetRotation() const override { return rotation; }
    void SetRotation(float r) override { rotation = r; }
    void SetOpacity(uint8_t a) override { opacity = a; }
    void SetTextColor(uint32_t argb) override { textColor = argb; }
    bool HitTest(const hgeVector& p) const override
    {
        return p.x >= position.x && p.y >= position.y && p.x <= position.x + size.x && p.y <= position.y + size.y;
    }
    void Render() override { ++draws; }
    void RenderWithState(const RenderState& state) override
    {
        lastState = state;
        ++draws;
    }

    std::wstring shownText;
    hgeVector position;
    hgeVector size = hgeVector(100.0f, 20.0f);
    hgeVector scale = hgeVector(1.0f, 1.0f);
    float uniformScale = -1.0f;
    float rotation = 0.0f;
    uint8_t opacity = 0;
    uint32_t textColor = 0x12345678u;
    int draws = 0;
    RenderState lastState;

private:
    void Log(const std::string& line) { m_log->push_back(line); }
    std::vector<std::string>* m_log;
    bool* m_alive;
};

std::vector<std::string> g_boxLog;
bool g_boxAlive = false;
RecordingTextBox* g_lastBox = nullptr;

struct PrintCall {
    float x, y;
    float scale, rotation;
    uint32_t color;
    std::wstring text;
};
std::vector<PrintCall> g_prints;

// The GUI's fonts: "lib_font" is the library's, its boxes record what they
// are told, and resource-font prints are recorded.
class RecordingFonts : public StaticTextFonts {
public:
    bool HasLibraryFont(const std::string& font) override { return font == "lib_font"; }
    StaticTextBox* CreateTextBox() override
    {
        g_lastBox = new RecordingTextBox(&g_boxLog, &g_boxAlive);
        return g_lastBox;
    }
    void PrintResourceFont(hgeFont* font, float x, float y, const std::wstring& text) override
    {
        g_prints.push_back({x, y, font->GetScale(), font->GetRotation(), font->GetColor(), text});
    }
};

class StaticTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pVfs = CVfs::Create();
        Localization::Reset();
        test::ClearProfiles();
        g_boxLog.clear();
        g_prints.clear();
        g_lastBox = nullptr;
    }
    void TearDown() override
    {
        SetEditedTextBox(nullptr);
        g_appFlags.debug = false;
        Localization::Reset();
        test::ClearProfiles();
        g_pVfs.reset();
    }

    static void LoadTokens(const std::string& xml)
    {
        const std::string path = test::ScratchDir(false) + "/Localization.xml";
        std::ofstream(path, std::ios::binary) << xml;
        Localization::Load(path);
    }

    RecordingFonts m_fonts;
    std::unique_ptr<ScopedBind<StaticTextFonts>> m_fontsBind = std::make_unique<ScopedBind<StaticTextFonts>>(m_fonts);
};

TEST_F(StaticTextTest, PlaceholderBecomesThePlayersName)
{
    struct Case {
        const wchar_t* profile;  // null: no profile
        const char* text;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"Anna", "Hello USERNAME", L"Hello Anna"},
        {nullptr, "Hello USERNAME", L"Hello "},
        {L"USERNAME", "USERNAME", L"USERNAME"},
        {L"Bo", "USERNAME and USERNAME", L"Bo and Bo"},
        {L"xUSERNAMEx", "[USERNAME]", L"[xUSERNAMEx]"},
        {L"Anna", "", L""},
    };
    for (const Case& c : cases) {
        test::ClearProfiles();
        if (c.profile)
            test::UseProfile(c.profile);
        StaticText st;
        st.text = c.text;
        st.Rebuild();
        EXPECT_EQ(*st.GetWideText(), c.shown) << c.text;
    }
}

TEST_F(StaticTextTest, TokensAreLocalisedButOnlyTheTokenIsSearched)
{
    LoadTokens(R"(<L><Element><Token>Greet</Token><Text>Hi USERNAME</Text></Element>)"
               R"(<Element><Token>Greet_Anna</Token><Text>Welcome back</Text></Element></L>)");
    test::UseProfile(L"Anna");
    StaticText plain;
    plain.text = "Greet";
    plain.Rebuild();
    EXPECT_EQ(*plain.GetWideText(), L"Hi USERNAME");

    StaticText named;
    named.text = "Greet_USERNAME";
    named.Rebuild();
    EXPECT_EQ(*named.GetWideText(), L"Welcome back");
    EXPECT_EQ(named.text, "Greet_Anna") << "the stored text keeps the name";
}

TEST_F(StaticTextTest, SetTextRebuildsOnlyForADifferentText)
{
    test::UseProfile(L"Anna");
    StaticText st;
    st.SetText("Hi USERNAME");
    EXPECT_EQ(*st.GetWideText(), L"Hi Anna");
    EXPECT_EQ(st.text, "Hi Anna");

    st.m_wsDisplayText = L"marker";
    st.SetText("Hi Anna");
    EXPECT_EQ(*st.GetWideText(), L"marker") << "an equal text changes nothing";

    test::UseProfile(L"Bo");
    st.SetWideText(L"Hi USERNAME");
    EXPECT_EQ(*st.GetWideText(), L"Hi Bo") << "the first text differs from the stored one again";
}

TEST_F(StaticTextTest, LibraryFontBuildsAConfiguredTextBoxOnce)
{
    StaticText st;
    st.font = "lib_font";
    st.text = "Caption";
    st.size = hgeVector(120.7f, 30.2f);
    st.text_effect = 3;
    st.line_height = "18";
    st.Rebuild();
    ASSERT_NE(st.GetTextBox(), nullptr);
    const std::vector<std::string> expected = {
        "font lib_font", "effect 3", "effect time", "velocity", "style TS_ALIGNLEFT | TS_ALIGNTOP",
        "size 120x30", "wrap", "origin rotation", "init", "strikeout",
        "second colour 4278190080", "draw limit 100", "line height 18", "text", "source Caption"};
    EXPECT_EQ(g_boxLog, expected);
    EXPECT_EQ(g_lastBox->shownText, L"Caption");

    StaticTextBox* first = st.GetTextBox();
    g_boxLog.clear();
    st.SetText("Other");
    EXPECT_EQ(st.GetTextBox(), first) << "the box is reused, not rebuilt";
    EXPECT_EQ(g_boxLog, (std::vector<std::string>{"text", "source Other"}));

    // An emptied text reaches the box without a source text.
    g_boxLog.clear();
    st.SetText("");
    EXPECT_EQ(g_boxLog, (std::vector<std::string>{"text"}));
    EXPECT_TRUE(g_lastBox->shownText.empty());
}

TEST_F(StaticTextTest, NoTextBoxWithoutLibraryFontTextOrGuiAndBoxDiesWithRecord)
{
    {
        StaticText unknownFont;
        unknownFont.font = "other";
        unknownFont.text = "x";
        unknownFont.Rebuild();
        EXPECT_EQ(unknownFont.GetTextBox(), nullptr);

        StaticText empty;
        empty.font = "lib_font";
        empty.Rebuild();
        EXPECT_EQ(empty.GetTextBox(), nullptr) << "an empty display text gets no box";

        hgeFont font("no_such_font.fnt");
        StaticText withFont;
        withFont.font = "lib_font";
        withFont.text = "x";
        withFont.m_pResourceFont = &font;
        withFont.Rebuild();
        EXPECT_EQ(withFont.GetTextBox(), nullptr) << "a resource font draws by itself";
    }
    {
        StaticText st;
        st.font = "lib_font";
        st.text = "x";
        st.Rebuild();
        ASSERT_TRUE(g_boxAlive);
        SetEditedTextBox(st.GetTextBox());

        StaticText copy = st;
        EXPECT_EQ(copy.GetTextBox(), nullptr) << "a copy builds its own box";
    }
    EXPECT_FALSE(g_boxAlive) << "the record deletes its box";
    EXPECT_EQ(GetEditedTextBox(), nullptr) << "the editor lets go of a dead box";

    m_fontsBind.reset();
    StaticText noGui;
    noGui.font = "lib_font";
    noGui.text = "x";
    noGui.Rebuild();
    EXPECT_EQ(noGui.GetTextBox(), nullptr);
    noGui.Render(hgeVector(0, 0));  // nothing to draw with, nothing happens
}

TEST_F(StaticTextTest, RebuildWithResourcesStopsOnceTheFontIsKnown)
{
    hgeResourceManager resources;
    hgeFont font("no_such_font.fnt");
    StaticText st;
    st.font = "lib_font";
    st.text = "First";
    st.m_pResourceFont = &font;
    st.Rebuild(&resources);
    EXPECT_EQ(*st.GetWideText(), L"First");
    EXPECT_EQ(st.GetResourceFont(), &font);
    EXPECT_EQ(st.GetTextBox(), nullptr);

    // Without a font in the script the library font is tried.
    StaticText lib;
    lib.font = "lib_font";
    lib.text = "Second";
    lib.Rebuild(&resources);
    EXPECT_EQ(lib.GetResourceFont(), nullptr);
    EXPECT_NE(lib.GetTextBox(), nullptr);
}

TEST_F(StaticTextTest, ResourceFontPrintsAroundTheOwnerAndRestoresTheFont)
{
    hgeFont font("no_such_font.fnt");
    font.SetScale(0.5f);
    font.SetRotation(0.25f);
    font.SetColor(0xFF102030u);
    StaticText st;
    st.m_pResourceFont = &font;
    st.m_wsDisplayText = L"Hi";
    st.pos = hgeVector(10.0f, 0.0f);
    st.scale = 2.0f;
    st.angle = 90.0f;

    st.Render(hgeVector(100.0f, 100.0f));
    const float quarter = 1.5707963f;
    const uint8_t half = 128;
    st.Render(hgeVector(100.0f, 100.0f), nullptr, &quarter, &half);

    ASSERT_EQ(g_prints.size(), 2u);
    EXPECT_NEAR(g_prints[0].x, 120.0f, 1e-4f);
    EXPECT_NEAR(g_prints[0].y, 100.0f, 1e-4f);
    EXPECT_FLOAT_EQ(g_prints[0].scale, 2.0f);
    EXPECT_NEAR(g_prints[0].rotation, quarter, 1e-5f);
    EXPECT_EQ(g_prints[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(g_prints[0].text, L"Hi");
    EXPECT_NEAR(g_prints[1].x, 100.0f, 1e-4f);
    EXPECT_NEAR(g_prints[1].y, 120.0f, 1e-4f);
    EXPECT_NEAR(g_prints[1].rotation, 2.0f * quarter, 1e-5f);
    EXPECT_EQ(g_prints[1].color, 0x80FFFFFFu);

    EXPECT_FLOAT_EQ(font.GetScale(), 0.5f);
    EXPECT_FLOAT_EQ(font.GetRotation(), 0.25f);
    EXPECT_EQ(font.GetColor(), 0xFF102030u);
}

class StaticTextBoxDrawing : public StaticTextTest {
protected:
    void SetUp() override
    {
        StaticTextTest::SetUp();
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        m_previousEngine = g_pHGE;
        g_pHGE = engine;
        text.font = "lib_font";
        text.text = "Label";
        text.Rebuild();
        ASSERT_NE(g_lastBox, nullptr);
        box = g_lastBox;
    }
    void TearDown() override
    {
        for (int key : {0x02, 0x10, 0x11, 0x12, 0x25, 0x27, 0x47, 0x48, 0x42, 0x54})
            engine->Input_InjectKeyState(key, false);
        g_pHGE = m_previousEngine;
        StaticTextTest::TearDown();
    }

    HGE* m_previousEngine = nullptr;

    HGE_Impl* engine = nullptr;
    StaticText text;
    RecordingTextBox* box = nullptr;
};

TEST_F(StaticTextBoxDrawing, RenderPlacesTheBoxRelativeToTheOwner)
{
    text.pos = hgeVector(10.0f, 0.0f);
    text.angle = 90.0f;
    box->scale = hgeVector(2.0f, 3.0f);
    const float quarter = 1.5707963f;
    const float uniform = 1.5f;
    text.Render(hgeVector(100.0f, 100.0f), &uniform, &quarter);
    EXPECT_NEAR(box->position.x, 100.0f, 1e-4f);
    EXPECT_NEAR(box->position.y, 120.0f, 1e-4f);
    EXPECT_NEAR(box->rotation, 2.0f * quarter, 1e-5f);
    EXPECT_EQ(box->opacity, 255);
    EXPECT_FLOAT_EQ(box->uniformScale, 1.5f);
    EXPECT_EQ(box->textColor, 0xFFFFFFFFu);
    EXPECT_EQ(box->draws, 1);

    text.absolute = true;
    text.current_color.clear();
    box->textColor = 0x11223344u;
    text.Render(hgeVector(100.0f, 100.0f), nullptr, &quarter);
    EXPECT_NEAR(box->position.x, 10.0f, 1e-4f) << "absolute: pos itself";
    EXPECT_NEAR(box->position.y, 0.0f, 1e-4f);
    EXPECT_EQ(box->textColor, 0x11223344u) << "an empty current colour keeps the box's";
}

TEST_F(StaticTextBoxDrawing, RightClickPicksOnlyInDebugModeAndKeysEdit)
{
    box->position = hgeVector(200.0f, 200.0f);
    engine->Input_SetMousePos(210.0f, 210.0f, true);
    engine->Input_InjectKeyState(0x02, true);  // right button

    g_appFlags.debug = false;
    text.pos = hgeVector(200.0f, 200.0f);
    engine->Input_InjectKeyState(0x25, true);  // Left
    text.Render(hgeVector(0, 0));
    EXPECT_EQ(GetEditedTextBox(), nullptr);
    EXPECT_FLOAT_EQ(text.pos.x, 200.0f);

    g_appFlags.debug = true;
    text.Render(hgeVector(0, 0));
    ASSERT_EQ(GetEditedTextBox(), box);
    EXPECT_NEAR(text.pos.x, 199.95f, 1e-4f);
    EXPECT_FLOAT_EQ(box->editedPos.x, 200.0f) << "recorded before the keys";

    engine->Input_InjectKeyState(0x25, false);
    engine->Input_InjectKeyState(0x12, true);  // Alt: steps of 10
    engine->Input_InjectKeyState(0x47, true);  // G: turn
    text.Render(hgeVector(0, 0));
    EXPECT_NEAR(text.m_fExtraRotation, 10.0f * 3.14159265f / 180.0f, 1e-5f);
}

TEST_F(StaticTextBoxDrawing, RenderWithStateAppliesOwnTransformFirstAndWrapsTheAngle)
{
    RenderState owner;
    owner.m[4] = 50.0f;
    owner.m[5] = 60.0f;
    owner.alpha = 99;
    text.pos = hgeVector(10.0f, 5.0f);
    text.scale = 2.0f;
    text.angle = 90.0f;
    text.RenderWithState(owner);
    const RenderState& s = box->lastState;
    // The local point (1, 0) turns to (0, 2) and lands behind the text's own
    // move (20, 10) and the owner's (50, 60).
    EXPECT_NEAR(s.MapX(1.0f, 0.0f), 70.0f, 1e-4f);
    EXPECT_NEAR(s.MapY(1.0f, 0.0f), 72.0f, 1e-4f);
    EXPECT_EQ(s.alpha, 99);
    EXPECT_FLOAT_EQ(box->uniformScale, 2.0f);
    EXPECT_EQ(box->textColor, 0xFFFFFFFFu);

    g_appFlags.debug = true;
    SetEditedTextBox(box);
    text.angle = 359.99f;
    engine->Input_InjectKeyState(0x47, true);  // G
    text.RenderWithState(owner);
    EXPECT_NEAR(text.angle, 0.02f, 1e-3f);
    engine->Input_InjectKeyState(0x47, false);

    engine->Input_InjectKeyState(0x48, true);  // H
    text.RenderWithState(owner);
    EXPECT_FLOAT_EQ(text.angle, 360.0f);
    engine->Input_InjectKeyState(0x48, false);

    engine->Input_InjectKeyState(0x11, true);  // Ctrl: shear back
    engine->Input_InjectKeyState(0x42, true);  // B
    text.RenderWithState(owner);
    EXPECT_NEAR(text.skew.x, -0.003f, 1e-6f);
}

}  // namespace
