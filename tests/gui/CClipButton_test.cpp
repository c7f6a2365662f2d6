// The clip button: the rectangle its charged part is drawn in, fill
// strikes with a partial last one, charge kinds that are always full, the
// charge movie, clicks on a button that is not ready, and copies that are
// plain push buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ButtonFrameKit.h"
#include "engine/render/hgeSprite.h"
#include "gui/core/GuiEvents.h"
#include "gui/widgets/CClipButton.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/Material.h"
#include "objects/RenderState.h"
#include "engine/services/Service.h"
#include "gui/services/HintCharges.h"

namespace {

float& ClipTestSkipPercent()
{
    static float percent = 100.0f;
    return percent;
}

// Writes down each sprite drawn: where and how opaque.
class ClipTestMaterial : public Material {
public:
    struct Draw {
        hgeSprite* sprite;
        float x;
        float y;
        int alpha;
    };
    void DrawSprite(hgeSprite* sprite, const RenderState& state) override
    {
        draws.push_back({sprite, state.m[4], state.m[5], state.alpha});
    }
    std::vector<Draw> draws;
};

// Movies for names that start with "known", without templates.
class ClipTestMovies : public CMovieManager {
public:
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        return name.rfind("known", 0) == 0 ? AdoptLive(name, new CMovieImpl()) : nullptr;
    }
};

// The hint system's skip charge is ClipTestSkipPercent().
class ClipTestCharges : public HintCharges {
public:
    float SkipChargePercent() override { return ClipTestSkipPercent(); }
};

class ClipButtonTest : public BtnKitFixture {
protected:
    void SetUp() override
    {
        BtnKitFixture::SetUp();
        m_previousMovies = CMovieManager::SetInstance(&movies);
        state.material = &material;
    }
    void TearDown() override
    {
        BtnKitFixture::TearDown();
        movies.ReleaseAllMovies();
        CMovieManager::SetInstance(m_previousMovies);
        ClipTestSkipPercent() = 100.0f;
    }

    // A skip-charged clip button at (100, 100), 100 x 40, initialised.
    CClipButton* Make(const std::vector<std::pair<const char*, const char*>>& params, const char* control = "skip")
    {
        auto* button = Track(new CClipButton(), "clip");
        button->SetParamValue("control", control);
        for (const auto& [key, value] : params)
            button->SetParamValue(key, value);
        button->Init();
        return button;
    }
    // A one-frame fill animation of the strike sprite.
    void GiveFill(CClipButton* button) { button->AddSingleFrameAnimation(FrameRecord{&strike}, nullptr); }

    std::vector<ClipTestMaterial::Draw> StrikeDraws() const
    {
        std::vector<ClipTestMaterial::Draw> out;
        for (const auto& d : material.draws)
            if (d.sprite == &strike)
                out.push_back(d);
        return out;
    }

    ClipTestMaterial material;
    ClipTestMovies movies;
    RenderState state;
    hgeSprite strike{nullptr, 0.0f, 0.0f, 10.0f, 10.0f};

private:
    ClipTestCharges m_charges;
    ScopedBind<HintCharges> m_chargesBind{m_charges};
    CMovieManager* m_previousMovies = nullptr;
};

TEST_F(ClipButtonTest, TheChargedPartIsDrawnInAClipThatGrowsWithTheCharge)
{
    struct Case {
        const char* rect;
        const char* horizontal;
        const char* reverse;
        float percent;
        CClipButton::ClipRect expected;
    };
    const Case cases[] = {
        {"10|20|100|30", "", "1", 25.0f, {85, 20, 25, 30}},   // grows from the right
        {"10|20|100|30", "", "", 25.0f, {10, 20, 25, 30}},
        {"10|20|100|30", "", "", 0.0f, {10, 20, 2, 30}},      // never less than a 2-pixel strip
        {"10|20|100|30", "0", "", 50.0f, {10, 20, 50, 30}},   // only "false" turns it upright
        {"10|20|100|30", "true", "", 50.0f, {10, 20, 50, 30}},
        {"10|20|100|30", "false", "", 50.0f, {10, 20, 100, 15}},
        {"10|20|100|30", "false", "true", 50.0f, {10, 35, 100, 15}},  // grows from the bottom
        {"10|20|100|30", "false", "", 1.0f, {10, 20, 100, 2}},
        {"10|20|100", "", "", 50.0f, {100, 100, 50, 40}},     // three numbers: the button's own rectangle
        {"10|20|100|30", "", "", 100.0f, {10, 20, 100, 30}},
    };
    for (const Case& c : cases) {
        ClipTestSkipPercent() = c.percent;
        CClipButton* button = Make({{"ClipRectangle", c.rect}, {"isHorizontal", c.horizontal}, {"isReverse", c.reverse}});
        button->Render(state);
        const CClipButton::ClipRect& r = button->GetFrameClip();
        EXPECT_EQ(r.x, c.expected.x) << c.rect << " " << c.horizontal << " " << c.reverse << " " << c.percent;
        EXPECT_EQ(r.y, c.expected.y) << c.rect << " " << c.horizontal << " " << c.reverse << " " << c.percent;
        EXPECT_EQ(r.width, c.expected.width) << c.rect << " " << c.horizontal << " " << c.reverse << " " << c.percent;
        EXPECT_EQ(r.height, c.expected.height) << c.rect << " " << c.horizontal << " " << c.reverse << " " << c.percent;
    }
}

TEST_F(ClipButtonTest, StrikesFillWholeStepsAndFadeThePartialOne)
{
    struct Case {
        const char* count;
        const char* withAlpha;
        float percent;
        size_t strikes;
        float lastX;
        int lastAlpha;
    };
    const Case cases[] = {
        {"10", "1", 37.0f, 4, 30.0f, 178},   // 3 full strikes, the fourth 7/10 opaque
        {"10", "", 37.0f, 4, 30.0f, 255},
        {"10", "1", 0.0f, 1, 0.0f, 0},
        // More strikes than pixels: each is a pixel wide rather than zero.
        {"400", "1", 50.0f, 51, 50.0f, 0},
        {"0", "", 10.0f, 11, 10.0f, 255},
    };
    for (const Case& c : cases) {
        ClipTestSkipPercent() = c.percent;
        CClipButton* button = Make({{"ClipRectangle", "5|0|100|10"},
                                    {"FillStrike", "1"},
                                    {"FillStrikesCount", c.count},
                                    {"with_alpha", c.withAlpha}});
        GiveFill(button);
        material.draws.clear();
        state.m[5] = 60.0f;
        button->Render(state);
        const auto strikes = StrikeDraws();
        ASSERT_EQ(strikes.size(), c.strikes) << c.count << " at " << c.percent;
        EXPECT_EQ(strikes.back().x, 5.0f + c.lastX) << c.count << " at " << c.percent;
        EXPECT_EQ(strikes.back().y, 60.0f) << "strikes stand on the fill's row";
        EXPECT_EQ(strikes.back().alpha, c.lastAlpha) << c.count << " at " << c.percent;
        for (size_t i = 0; i + 1 < strikes.size(); ++i)
            EXPECT_EQ(strikes[i].alpha, 255);
    }
}

TEST_F(ClipButtonTest, ButtonsWithoutHintOrSkipChargeAreAlwaysFull)
{
    ClipTestSkipPercent() = 25.0f;
    for (const char* control : {"", "collectables", "skip"}) {
        CClipButton* button = Make({{"ClipRectangle", "0|0|100|10"}, {"movie_charge", "known_charge"}}, control);
        button->Render(state);
        button->Animate(0.02f);
        const bool charging = std::string(control) == "skip";
        EXPECT_EQ(button->IsFull(), !charging) << '"' << control << '"';
        EXPECT_EQ(button->GetFrameClip().width, charging ? 25 : 100) << '"' << control << '"';
        ASSERT_NE(button->GetChargeMovie(), nullptr);
        EXPECT_EQ(button->GetChargeMovie()->IsPlaying(), charging) << '"' << control << '"';
        BtnKitMouse() = hgeVector(150.0f, 120.0f);
        EXPECT_EQ(button->CanReceiveInput(), !charging) << "under the mouse, " << '"' << control << '"';
    }
}

TEST_F(ClipButtonTest, AClickOnADisabledButtonSaysWhetherItWasReady)
{
    const struct {
        const char* control;
        float percent;
        const char* events;
    } cases[] = {
        {"skip", 25.0f, "clip:3"},
        {"hint", 100.0f, "clip:2"},  // no game reports a recharge: the hint is charged
    };
    for (const auto& c : cases) {
        ClipTestSkipPercent() = c.percent;
        CClipButton* button = Make({}, c.control);
        Journal(button, {GUI_EVENT_CLIP_READY_CLICKED, GUI_EVENT_CLIP_NOT_READY_CLICKED});
        button->Render(state);
        button->SetEnable(false);
        BtnKitMouse() = hgeVector(150.0f, 120.0f);
        SetKeys(false, false, true);
        button->Animate(0.02f);
        EXPECT_EQ(TakeJournal(), c.events) << c.control;
        BtnKitMouse() = hgeVector(10.0f, 10.0f);
        button->Animate(0.02f);
        EXPECT_EQ(TakeJournal(), "") << "a click beside the button";
    }
}

TEST_F(ClipButtonTest, ACloneIsAPlainPushButton)
{
    CClipButton* button = Make({{"ClipRectangle", "0|0|100|10"}});
    CBaseGui* copy = button->Clone();
    Track(copy, "copy");
    EXPECT_EQ(dynamic_cast<CClipButton*>(copy), nullptr);
    EXPECT_NE(dynamic_cast<CButton*>(copy), nullptr);
}

}  // namespace
