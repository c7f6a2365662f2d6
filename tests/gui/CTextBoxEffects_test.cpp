// The text box over time on a hand-made font of white box glyphs (every
// printable ASCII character 10 wide, 8 x 12 of ink, lines 20 high): the
// typing effect's timing with and without a base velocity, what the render
// state path draws while typing, fading and skewed (read back as pixels),
// and the counting box: its steps, a click that skips to the end, a missing
// formatter and malformed time parameters that must not end the game.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "FontTestKit.h"
#include "gui/fonts/TextLayout.h"
#include "gui/widgets/CTextBox.h"
#include "gui/widgets/CTextBoxAnimation.h"
#include "media/MouseState.h"
#include "objects/STDMaterial.h"
#include "objects/RenderState.h"
#include "objects/names/GuiTypeNames.h"
#include "support/TextureMaker.h"
#include "xml/StaticText.h"

namespace {

template <typename Box>
class TBoxFxKitBox : public Box {
public:
    void UseFont(BitMapFont* font)
    {
        this->m_pFont = font;
        this->Rebuild();
    }
};

std::string TBoxFxLog()
{
    std::ifstream in(test::EngineLogPath());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

size_t TBoxFxCount(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class TextBoxEffectsTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        white = test::MakeTexture(engine, 16, 16, [](int, int) { return 0xFFFFFFFFu; });
        ASSERT_NE(white, nullptr);
        for (uint16_t code = 33; code < 127; ++code) {
            hgeSprite* sprite = font.AddBox(code, 10.0f, 8.0f, 12.0f)->sprite;
            sprite->SetTexture(white);
            sprite->SetTextureRect(0.0f, 0.0f, 8.0f, 12.0f, true);
        }
        font.AddBox(' ', 5.0f, 0.0f, 0.0f);
        font.SetLineHeight(20.0f);
        box = Make<CTextBox>();
        counter = Make<CTextBoxAnimation>();
        material = std::make_unique<STDMaterial>();
    }
    void TearDown() override
    {
        DestroyElement(box);
        DestroyElement(counter);
        material.reset();
        engine->Texture_Free(white);
        FontFixture::TearDown();
    }

    template <typename Box>
    TBoxFxKitBox<Box>* Make()
    {
        auto* made = new TBoxFxKitBox<Box>();
        made->SetHitRect({0, 0, 90, 200});
        made->AddStyleWords(1, 0);  // TS_MULTILINE
        made->UseFont(&font);
        return made;
    }

    rtest::Picture RenderBox()
    {
        RenderState state;
        state.m[4] = 100.0f;
        state.m[5] = 100.0f;
        state.material = material.get();
        return Draw([&] { box->Render(state); });
    }

    // The red channel of a pixel: the glyphs are white on black.
    static int Red(const rtest::Picture& pic, int x, int y) { return pic.Channel(x, y, 0); }

    FontKitFont font;
    HTEXTURE white = nullptr;
    TBoxFxKitBox<CTextBox>* box = nullptr;
    TBoxFxKitBox<CTextBoxAnimation>* counter = nullptr;
    std::unique_ptr<STDMaterial> material;
};

TEST_F(TextBoxEffectsTest, TypingRunsForItsTimeOrAtItsBaseVelocity)
{
    struct Check {
        float at;  // seconds since SetText
        int typed;
        int effect;
    };
    struct Case {
        const char* name;
        float effectTime, velocity;
        std::vector<Check> checks;
    } cases[] = {
        // The padded effect time keeps the progress just under half at 1 s.
        {"time 2", 2.0f, 0.0f, {{1.0f, 19, 2}, {2.0f, 39, 2}, {2.00002f, 40, 0}}},
        {"velocity 20", 1.0f, 20.0f, {{0.5f, 9, 2}, {1.0f, 19, 2}, {2.0f, 39, 2}, {2.00003f, 40, 0}}},
    };
    const std::wstring text(40, L'a');
    for (const Case& c : cases) {
        box->SetTextEffect(2);
        box->SetEffectTime(c.effectTime);
        box->SetBaseVelocity(c.velocity);
        box->ClearText();
        box->SetText(text);
        ASSERT_EQ(box->GetCharCount(), 40) << c.name;
        float now = 0.0f;
        for (const Check& check : c.checks) {
            box->Animate(check.at - now);
            now = check.at;
            EXPECT_EQ(box->GetTypedCount(), check.typed) << c.name << " at " << check.at;
            EXPECT_EQ(box->GetCurrentEffect(), check.effect) << c.name << " at " << check.at;
        }
    }

    // The same text again does not start the typing over.
    box->SetEffectTime(2.0f);
    box->SetBaseVelocity(0.0f);
    box->ClearText();
    box->SetText(text);
    box->Animate(1.0f);
    box->SetText(text);
    box->Animate(0.5f);
    EXPECT_EQ(box->GetTypedCount(), 29);
}

TEST_F(TextBoxEffectsTest, RenderDrawsTheTypedPrefixFadesAndSkews)
{
    box->SetText(L"AB");  // A at x 100..108, B at 110..118, rows 100..112
    rtest::Picture whole = RenderBox();
    EXPECT_EQ(Red(whole, 104, 106), 255);
    EXPECT_EQ(Red(whole, 114, 106), 255);
    EXPECT_EQ(Red(whole, 109, 106), 0);

    // Typing: three quarters of the time shows one of the two letters.
    box->SetTextEffect(2);
    box->ClearText();
    box->SetText(L"AB");
    box->Animate(0.75f);
    ASSERT_EQ(box->GetTypedCount(), 1);
    rtest::Picture typed = RenderBox();
    EXPECT_EQ(Red(typed, 104, 106), 255);
    EXPECT_EQ(Red(typed, 114, 106), 0) << "the untyped letter stays hidden";
    box->Animate(0.5f);
    ASSERT_EQ(box->GetCurrentEffect(), 0);
    box->SetTextEffect(0);

    // Fading: once its timer has run out the text loses 100 alpha a second.
    TTextBoxParams params;
    params.text_disappear_time_start = 0.0f;
    params.text_disappear_speed = 100.0f;
    box->ApplyParams(params);
    box->SetText(L"AB");
    box->Update(1.0f);
    EXPECT_FLOAT_EQ(box->GetDisappearAlpha(), 155.0f);
    rtest::Picture faded = RenderBox();
    EXPECT_NEAR(Red(faded, 104, 106), 155, 2);

    // A skew of 0.5 along x moves each row right by half its height.
    params.text_disappear_speed = 0.0f;
    box->ApplyParams(params);
    box->SetText(L"AB");
    box->SetSkew(0.0f, 0.5f);
    rtest::Picture skewed = RenderBox();
    EXPECT_EQ(Red(skewed, 101, 110), 0) << "the bottom of A has moved right";
    EXPECT_EQ(Red(skewed, 111, 110), 255);
    EXPECT_EQ(Red(skewed, 101, 100), 255) << "its top row barely moves";
}

TEST_F(TextBoxEffectsTest, CounterCountsUpAndAClickSkipsToTheTarget)
{
    const size_t loggedBefore = TBoxFxCount(TBoxFxLog(), "no number formatter");
    int finished = 0;
    counter->SetStart(0.0f).SetTarget(100.0f).SetDuration(2.0f).SetDelay(0.0f).SetOnFinished([&] { ++finished; });
    counter->Start();
    counter->Update(0.25f);  // start: shows the start value
    EXPECT_EQ(counter->GetText(), L"0");
    counter->Update(0.25f);  // no delay: counting begins
    EXPECT_EQ(counter->GetState(), CTextBoxAnimation::kCounting);
    for (int i = 0; i < 4; ++i)
        counter->Update(0.25f);
    EXPECT_EQ(counter->GetText(), L"50") << "no formatter: whole numbers";
    std::wstring shown;
    counter->GetLayoutText(shown);
    EXPECT_EQ(shown, L"50");

    MouseState& mouse = GetMouseState();
    const MouseState saved = mouse;
    mouse.leftPressed = true;
    counter->Update(0.02f);
    mouse = saved;
    EXPECT_EQ(counter->GetText(), L"100");
    EXPECT_EQ(counter->GetState(), CTextBoxAnimation::kFinish);
    counter->Update(0.02f);
    counter->Update(0.02f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(counter->GetState(), CTextBoxAnimation::kIdle);
    EXPECT_EQ(TBoxFxCount(TBoxFxLog(), "no number formatter"), loggedBefore + 1) << "logged once, not every step";

    // Counting down with a formatter, and a fresh box without a duration
    // that ends on its first counting step.
    counter->SetFormatter([](float v) { return L"$" + std::to_wstring(static_cast<int>(v)); });
    counter->SetStart(10.0f).SetTarget(4.0f).SetDuration(1.0f).Start();
    for (int i = 0; i < 3; ++i)
        counter->Update(0.5f);
    EXPECT_EQ(counter->GetText(), L"$7");
    counter->Update(0.5f);
    EXPECT_EQ(counter->GetText(), L"$4");

    auto* fresh = Make<CTextBoxAnimation>();
    fresh->SetDuration(0.0f).SetTarget(7.0f).Start();
    fresh->Update(0.1f);
    fresh->Update(0.1f);
    fresh->Update(0.1f);
    EXPECT_EQ(fresh->GetText(), L"7");
    EXPECT_EQ(fresh->GetState(), CTextBoxAnimation::kFinish);
    EXPECT_EQ(fresh->GetKind(), EGT_TextBoxAnimation);
    EXPECT_EQ(fresh->GetClassName(), "CTextBoxAnimation");
    DestroyElement(fresh);
}

TEST_F(TextBoxEffectsTest, CounterTimesFromParametersAndBadOnesCountAsAbsent)
{
    struct Case {
        const char* value;
        float seconds;
    } cases[] = {{"", 0.0f}, {"1.5", 1.5f}, {"2s", 2.0f}, {"slow", 0.0f}, {"1e999", 0.0f}};
    for (const Case& c : cases) {
        counter->SetParamValue("animation_duration", c.value);
        counter->SetParamValue("animation_start_delay", c.value);
        EXPECT_FLOAT_EQ(counter->GetDurationParam(), c.seconds) << c.value;
        EXPECT_FLOAT_EQ(counter->GetStartDelayParam(), c.seconds) << c.value;
    }
    const std::string log = TBoxFxLog();
    EXPECT_NE(log.find("animation_duration 'slow' is not a number"), std::string::npos);
    EXPECT_NE(log.find("animation_start_delay '1e999' is not a number"), std::string::npos);
}

}  // namespace
