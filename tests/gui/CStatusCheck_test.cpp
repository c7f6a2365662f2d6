// The slider: where its parameters put the handle, the value it reports,
// the drag of the handle with its events and drag-sound volume, clamping at
// the ends, clicks on the track, and copies. The pointer comes from the
// object hooks' mouse slot and the left button from the engine's injected
// key state; events are caught on the bus as the game's owners catch them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ElemTestKit.h"
#include "engine/RenderTestKit.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "gui/widgets/CStatusCheck.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"
#include "objects/names/GuiTypeNames.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/ScreenServicesKit.h"

namespace {

// A stand-in for the game's button: a state the test sets, and the
// keep-pressed flag the slider sets on it.
class SliderTestButton : public ElemCopyable, public IStatusCheckButton {
public:
    int GetButtonState() override { return state; }
    void SetKeepPressed(bool keep) override { keepPressed = keep; }

    int state = 0;
    bool keepPressed = false;
};

hgeVector g_sliderTestMouse;

void SliderTestMousePos(float* x, float* y)
{
    *x = g_sliderTestMouse.x;
    *y = g_sliderTestMouse.y;
}

constexpr int kSliderHandleId = 7;

class StatusCheckTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        m_previousEngine = g_pHGE;
        g_pHGE = engine;
        g_sliderTestMouse = hgeVector(0.0f, 0.0f);
    }

    void TearDown() override
    {
        engine->Input_InjectKeyState(HGEK_LBUTTON, false);
        for (CBaseGui* element : m_made) {
            CEventsManager::RemoveSender(element);
            DestroyTree(element);
        }
        g_pHGE = m_previousEngine;
        ElemFixture::TearDown();
    }

    // A slider at (100, 50) with a bar of width x height, a handle button
    // and the parameters, initialised.
    CStatusCheck* Make(const std::vector<std::pair<const char*, const char*>>& params, int width = 200, int height = 20,
                       bool withHandle = true)
    {
        auto* slider = new CStatusCheck();
        m_made.push_back(slider);
        slider->SetName("slider");
        slider->SetPosition(100.0f, 50.0f);
        ObjectEdges rect;
        rect.right = width;
        rect.bottom = height;
        slider->SetFitRect(rect);
        slider->SetParamValue("act_but_id", std::to_string(kSliderHandleId).c_str());
        for (const auto& [key, value] : params)
            slider->SetParamValue(key, value);
        std::vector<CBaseGui*> children;
        if (withHandle) {
            handle = new SliderTestButton();
            handle->SetName("handle");
            handle->SetKind(EGT_Button);
            handle->SetControlId(kSliderHandleId);
            handle->SetPosition(0.0f, 3.0f);
            children.push_back(handle);
        }
        GiveChildren(slider, children);
        slider->Init();
        for (int id : {19, 20, 21})
            CEventsManager::AddListener(0, id, slider, &events, EventCallback(id), false);
        return slider;
    }

    static CEventsManager::Callback EventCallback(int id)
    {
        switch (id) {
            case 19: return [](void*, void* log) { static_cast<std::vector<int>*>(log)->push_back(19); };
            case 20: return [](void*, void* log) { static_cast<std::vector<int>*>(log)->push_back(20); };
            default: return [](void*, void* log) { static_cast<std::vector<int>*>(log)->push_back(21); };
        }
    }

    // One frame of the slider with the pointer, the left button and the
    // handle's state as given.
    void Frame(CStatusCheck* slider, float mx, float my, bool held, int handleState, float dt = 0.02f)
    {
        g_sliderTestMouse = hgeVector(mx, my);
        engine->Input_InjectKeyState(HGEK_LBUTTON, held);
        if (handle)
            handle->state = handleState;
        slider->Update(dt);
    }

    HGE_Impl* engine = nullptr;
    SliderTestButton* handle = nullptr;
    std::vector<int> events;

private:
    HGE* m_previousEngine = nullptr;
    test::BoundPointer m_pointer{SliderTestMousePos};
    std::vector<CBaseGui*> m_made;
};

TEST_F(StatusCheckTest, ParametersPlaceTheHandleAndGiveTheReportedValue)
{
    struct Case {
        const char* type;
        const char* reverse;
        const char* position;
        float handleX;
        float handleY;
        float percent;
    };
    // Bar 200 x 20; the handle starts at (0, 3).
    const Case cases[] = {
        {"0", "0", "30", 60.0f, 3.0f, 30.0f},
        {"0", "1", "30", 140.0f, 3.0f, 30.0f},  // reversed: 70 % of the bar
        {"1", "0", "25", 0.0f, 5.0f, 25.0f},
        {"1", "1", "25", 0.0f, 15.0f, 25.0f},
        {"2", "0", "50", 0.0f, 3.0f, 50.0f},  // an unknown type moves nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + " reverse " + c.reverse);
        CStatusCheck* slider =
            Make({{"status_check_type", c.type}, {"status_check_reverse", c.reverse}, {"cur_pos_per", c.position}});
        EXPECT_FLOAT_EQ(handle->GetPosition().x, c.handleX);
        EXPECT_FLOAT_EQ(handle->GetPosition().y, c.handleY);
        EXPECT_FLOAT_EQ(slider->GetPercent(), c.percent);
        EXPECT_TRUE(handle->keepPressed);
        EXPECT_EQ(handle->GetParent(), slider) << "the handle moves with the bar";
    }
    EXPECT_TRUE(events.empty()) << "Init raises no value change";
}

TEST_F(StatusCheckTest, InitReadsTheOtherParameters)
{
    CStatusCheck* slider = Make({{"width_edge", "-3"},
                                 {"percentage_text", "vol_text"},
                                 {"on_drag_sound", " drag_snd : 2.5 "}});
    EXPECT_EQ(slider->GetWidthEdge(), -3);
    EXPECT_EQ(slider->GetPercentageTextName(), "vol_text");
    EXPECT_EQ(slider->GetDragSound().GetName(), "drag_snd");
    EXPECT_FLOAT_EQ(slider->GetDragSound().GetFullSpeed(), 2.5f);
    EXPECT_EQ(slider->GetBackSprite(), nullptr) << "no resource script, no back sprite";
}

TEST_F(StatusCheckTest, SetPercentOnAReversedSliderStoresTheMirrorSilently)
{
    CStatusCheck* slider = Make({{"status_check_reverse", "1"}});
    slider->SetPercent(25.0f);
    EXPECT_FLOAT_EQ(slider->GetPositionValue(), 75.0f);
    EXPECT_FLOAT_EQ(handle->GetPosition().x, 150.0f);
    EXPECT_FLOAT_EQ(slider->GetPercent(), 25.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(StatusCheckTest, DraggingTheHandleReportsStartValuesAndEnd)
{
    CStatusCheck* slider = Make({{"cur_pos_per", "10"}});  // handle at x 20
    Frame(slider, 125.0f, 60.0f, true, 2);                 // press on the handle
    EXPECT_TRUE(slider->IsDragging());
    EXPECT_EQ(events, std::vector<int>{19});
    Frame(slider, 145.0f, 60.0f, true, 2);
    Frame(slider, 165.0f, 60.0f, true, 2);
    EXPECT_FLOAT_EQ(handle->GetPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(slider->GetPercent(), 30.0f);
    Frame(slider, 165.0f, 60.0f, false, 2);  // the mouse button goes up
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(events, (std::vector<int>{19, 20, 20, 21}));
    EXPECT_FLOAT_EQ(slider->GetDragSound().GetVolume(), 0.0f) << "the drag sound stops with the drag";
}

TEST_F(StatusCheckTest, DragOnAReversedSliderReportsTheMirroredValue)
{
    CStatusCheck* slider = Make({{"status_check_reverse", "1"}, {"cur_pos_per", "30"}});  // handle at x 140
    Frame(slider, 245.0f, 55.0f, true, 2);
    Frame(slider, 265.0f, 55.0f, true, 2);
    EXPECT_FLOAT_EQ(handle->GetPosition().x, 160.0f);
    EXPECT_FLOAT_EQ(slider->GetPercent(), 20.0f);
}

TEST_F(StatusCheckTest, TheDragSoundFollowsTheDragSpeed)
{
    struct Case {
        float pixelsPerFrame;  // on a 200-wide bar: 2 pixels are 1 %
        float volume;
    };
    const Case cases[] = {{20.0f, 100.0f}, {4.0f, 40.0f}, {-4.0f, 40.0f}, {30.0f, 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelsPerFrame);
        CStatusCheck* slider = Make({{"cur_pos_per", "50"}});
        float x = 200.0f;
        Frame(slider, x, 55.0f, true, 2);
        EXPECT_FLOAT_EQ(slider->GetDragSound().GetVolume(), 100.0f) << "a drag starts at full volume";
        for (int i = 0; i < 2; ++i) {
            x += c.pixelsPerFrame;
            Frame(slider, x, 55.0f, true, 2);
            EXPECT_NEAR(slider->GetDragSound().GetVolume(), c.volume, 0.01f);
        }
    }
}

TEST_F(StatusCheckTest, DraggingPastTheEndsClampsAndThenStaysSilent)
{
    struct Case {
        float step;
        float handleX;
        float percent;
    };
    const Case cases[] = {{+150.0f, 200.0f, 100.0f}, {-150.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        CStatusCheck* slider = Make({{"cur_pos_per", "50"}});
        events.clear();
        Frame(slider, 200.0f, 55.0f, true, 2);
        Frame(slider, 200.0f + c.step, 55.0f, true, 2);
        EXPECT_FLOAT_EQ(handle->GetPosition().x, c.handleX);
        EXPECT_FLOAT_EQ(slider->GetPercent(), c.percent);
        EXPECT_EQ(events, (std::vector<int>{19, 20}));
        // Against the end further movement is no change: no event, and the
        // sound, fed speed 0, fades once the short delay has passed.
        Frame(slider, 200.0f + 2.0f * c.step, 55.0f, true, 2, 0.05f);
        EXPECT_FLOAT_EQ(slider->GetDragSound().GetVolume(), 100.0f);
        Frame(slider, 200.0f + 3.0f * c.step, 55.0f, true, 2, 0.2f);
        EXPECT_EQ(events, (std::vector<int>{19, 20}));
        EXPECT_FLOAT_EQ(handle->GetPosition().x, c.handleX);
        EXPECT_FLOAT_EQ(slider->GetDragSound().GetVolume(), 60.0f);
        EXPECT_TRUE(slider->IsDragging());
        // The handle comes back only once the pointer is back where it hit
        // the end, not as soon as it turns.
        Frame(slider, 200.0f + 2.9f * c.step, 55.0f, true, 2);
        EXPECT_FLOAT_EQ(handle->GetPosition().x, c.handleX);
        EXPECT_EQ(events, (std::vector<int>{19, 20}));
        Frame(slider, 200.0f + 0.9f * c.step, 55.0f, true, 2);
        EXPECT_FLOAT_EQ(handle->GetPosition().x, c.handleX - 0.1f * c.step);
        EXPECT_EQ(events, (std::vector<int>{19, 20, 20}));
    }
}

TEST_F(StatusCheckTest, ReleasingTheHandleEndsTheDragWithoutTheEndEvent)
{
    CStatusCheck* slider = Make({});
    Frame(slider, 105.0f, 55.0f, true, 2);
    Frame(slider, 400.0f, 300.0f, true, 0);  // far outside, the handle let go
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(events, std::vector<int>{19});
    Frame(slider, 400.0f, 300.0f, false, 0);
    EXPECT_EQ(events, std::vector<int>{19}) << "letting the button go later ends nothing more";
}

TEST_F(StatusCheckTest, ClicksOnTheTrack)
{
    struct Case {
        const char* what;
        int type;
        int handleState;
        bool heldBefore;
        bool blocked;
        float mx;
        float my;
        bool moves;
        float percent;
        float handleAt;  // on the bar's axis
    };
    // Bar 200 x 20 at (100, 50); the handle rests at 0.
    const Case cases[] = {
        {"a plain click", 0, 0, false, false, 150.0f, 60.0f, true, 25.0f, 50.0f},
        {"an upright bar", 1, 0, false, false, 110.0f, 55.0f, true, 25.0f, 5.0f},
        {"the handle pressed", 0, 2, false, false, 150.0f, 60.0f, false, 0.0f, 0.0f},
        {"the handle hovered", 0, 1, false, false, 150.0f, 60.0f, false, 0.0f, 0.0f},
        {"the button already held", 0, 0, true, false, 150.0f, 60.0f, false, 0.0f, 0.0f},
        {"track clicks blocked", 0, 0, false, true, 150.0f, 60.0f, false, 0.0f, 0.0f},
        {"outside the bar", 0, 0, false, false, 150.0f, 80.0f, false, 0.0f, 0.0f},
        {"on the far edge", 0, 0, false, false, 300.0f, 70.0f, true, 100.0f, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStatusCheck* slider = Make({{"status_check_type", std::to_string(c.type).c_str()}});
        handle->SetPosition(0.0f, 0.0f);
        slider->SetTrackClicksBlocked(c.blocked);
        events.clear();
        // The frame before, away from the bar; the handle's state is set
        // only for the click, so that it was not pressed before either.
        Frame(slider, 0.0f, 0.0f, c.heldBefore, 0);
        Frame(slider, c.mx, c.my, true, c.handleState);
        EXPECT_FLOAT_EQ(slider->GetPercent(), c.percent);
        const hgeVector at = handle->GetPosition();
        EXPECT_FLOAT_EQ(c.type == 0 ? at.x : at.y, c.handleAt);
        const bool valueEvent = !events.empty() && events.back() == 20;
        EXPECT_EQ(valueEvent, c.moves);
    }
}

TEST_F(StatusCheckTest, WithoutAHandleTheSliderIsInert)
{
    CStatusCheck* slider = Make({{"cur_pos_per", "40"}}, 200, 20, false);
    handle = nullptr;
    Frame(slider, 150.0f, 60.0f, false, 0);
    Frame(slider, 150.0f, 60.0f, true, 0);
    EXPECT_FLOAT_EQ(slider->GetPercent(), 40.0f);
    EXPECT_EQ(slider->GetHandleState(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(StatusCheckTest, HandleStateIsReadOnlyFromAButton)
{
    Make({});
    handle->state = 3;
    CStatusCheck* slider = static_cast<CStatusCheck*>(handle->GetParentElement());
    EXPECT_EQ(slider->GetHandleState(), 3);
    handle->SetKind(EGT_BackGround);
    EXPECT_EQ(slider->GetHandleState(), 0);
}

TEST_F(StatusCheckTest, HitTestCoversTheBarEdgesIncluded)
{
    CStatusCheck* slider = Make({});
    EXPECT_TRUE(slider->HitTest(hgeVector(100.0f, 50.0f)));
    EXPECT_TRUE(slider->HitTest(hgeVector(300.0f, 70.0f)));
    EXPECT_FALSE(slider->HitTest(hgeVector(99.0f, 60.0f)));
    EXPECT_FALSE(slider->HitTest(hgeVector(200.0f, 71.0f)));
    slider->SetScaleVector(hgeVector(2.0f, 1.0f));
    EXPECT_TRUE(slider->HitTest(hgeVector(490.0f, 60.0f))) << "the test maps through the transform";
}

TEST_F(StatusCheckTest, SetEnableReachesTheSubControls)
{
    CStatusCheck* slider = Make({});
    slider->SetEnable(false);
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_FALSE(handle->IsEnabled());
    slider->SetEnable(true);
    EXPECT_TRUE(handle->IsEnabled());
}

TEST_F(StatusCheckTest, CloneTreeCopiesTheSliderAndItsHandle)
{
    CStatusCheck* slider = Make({{"status_check_type", "1"},
                                 {"status_check_reverse", "1"},
                                 {"cur_pos_per", "30"},
                                 {"width_edge", "4"},
                                 {"on_drag_sound", "drag:8"}});
    CBaseGui* made = nullptr;
    slider->CloneTree("slider_copy", made);
    auto* copy = dynamic_cast<CStatusCheck*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "slider_copy");
    EXPECT_EQ(copy->GetType(), 1);
    EXPECT_TRUE(copy->IsReversed());
    EXPECT_FLOAT_EQ(copy->GetPercent(), 30.0f);
    EXPECT_EQ(copy->GetWidthEdge(), 4);
    EXPECT_EQ(copy->GetDragSound().GetName(), "drag");
    EXPECT_FLOAT_EQ(copy->GetDragSound().GetFullSpeed(), 8.0f);
    CBaseGui* copiedHandle = copy->GetHandle();
    ASSERT_NE(copiedHandle, nullptr);
    EXPECT_NE(copiedHandle, handle);
    copy->SetPercent(50.0f);
    EXPECT_FLOAT_EQ(copiedHandle->GetPosition().y, 10.0f) << "the copy drives its own handle";
    EXPECT_FLOAT_EQ(handle->GetPosition().y, 14.0f);
    DestroyTree(copy);
}

// ---------------------------------------------------------- the cut fill

constexpr uint32_t kSliderRed = 0xFFFF0000;
constexpr uint32_t kSliderBlack = 0xFF000000;

class StatusCheckRenderTest : public StatusCheckTest {
protected:
    void SetUp() override
    {
        StatusCheckTest::SetUp();
        loader = std::make_unique<rtest::DiskLoader>(engine);
        const std::string dir = test::ScratchDir();
        const std::string wide = rtest::WritePng(dir + "/wide.png", 40, 8, rtest::Solid(40, 8, 0xFF0000FFu));
        const std::string tall = rtest::WritePng(dir + "/tall.png", 8, 40, rtest::Solid(8, 40, 0xFF0000FFu));
        const std::string script = dir + "/slider.res";
        std::ofstream(script) << "Texture wide { filename = \"" << wide << "\" }\n"
                              << "Texture tall { filename = \"" << tall << "\" }\n"
                              << "Sprite bar_wide { texture = wide rect = 0, 0, 40, 8 }\n"
                              << "Sprite bar_tall { texture = tall rect = 0, 0, 8, 40 }\n";
        resources = std::make_unique<hgeResourceManager>(script.c_str());
        ASSERT_NE(resources->GetSprite("bar_tall"), nullptr) << "the test script did not load";
        state.material = &material;
        state.m[4] = 100.0f;
        state.m[5] = 100.0f;
    }

    void TearDown() override
    {
        StatusCheckTest::TearDown();
        resources.reset();
        loader.reset();
    }

    // Draws the slider on black with its top-left corner at (100, 100).
    void Draw(CStatusCheck* slider, const char* sprite)
    {
        slider->SetSpriteSource(resources.get());
        slider->AddSpriteAnimation(sprite);
        ASSERT_TRUE(engine->Gfx_BeginScene());
        // The clipping viewport outlives a scene: the whole screen, whatever
        // an earlier drawing left.
        engine->Gfx_SetClipping();
        engine->Gfx_Clear(kSliderBlack);
        slider->Render(state);
        test::FlushBatch();
    }

    std::unique_ptr<rtest::DiskLoader> loader;
    std::unique_ptr<hgeResourceManager> resources;
    STDMaterial material;
    RenderState state;
    // Clip rectangles apply only once the screen's fill is known.
    test::BoundScreenFill stretched;
};

TEST_F(StatusCheckRenderTest, AFlatBarFillsUpToTheHandlePlusTheEdge)
{
    struct Case {
        const char* position;
        const char* edge;
        int lastRed;  // column, -1 for none
    };
    const Case cases[] = {{"50", "0", 19}, {"50", "3", 22}, {"25", "0", 9}, {"0", "0", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " % edge " + c.edge);
        CStatusCheck* slider = Make({{"cur_pos_per", c.position}, {"width_edge", c.edge}}, 40, 8);
        Draw(slider, "bar_wide");
        if (c.lastRed >= 0) {
            EXPECT_EQ(test::BackBufferPixel(100, 104), kSliderRed);
            EXPECT_EQ(test::BackBufferPixel(100 + c.lastRed, 104), kSliderRed);
        }
        EXPECT_EQ(test::BackBufferPixel(100 + c.lastRed + 1, 104), kSliderBlack);
        engine->Gfx_EndScene();
    }
}

TEST_F(StatusCheckRenderTest, AReversedUprightBarFillsFromTheBottom)
{
    // Reported 25 %: the handle stands at 75 % of the 40-pixel height.
    CStatusCheck* slider =
        Make({{"status_check_type", "1"}, {"status_check_reverse", "1"}, {"cur_pos_per", "25"}}, 8, 40);
    hgeSprite* sprite = resources->GetSprite("bar_tall");
    float hx = 0.0f;
    float hy = 0.0f;
    sprite->GetHotSpot(&hx, &hy);
    Draw(slider, "bar_tall");
    EXPECT_EQ(test::BackBufferPixel(104, 129), kSliderBlack);
    EXPECT_EQ(test::BackBufferPixel(104, 130), kSliderRed);
    EXPECT_EQ(test::BackBufferPixel(104, 139), kSliderRed);
    EXPECT_EQ(test::BackBufferPixel(104, 140), kSliderBlack);
    engine->Gfx_EndScene();
    float afterX = 0.0f;
    float afterY = 0.0f;
    sprite->GetHotSpot(&afterX, &afterY);
    EXPECT_FLOAT_EQ(afterX, hx);
    EXPECT_FLOAT_EQ(afterY, hy) << "the frame's hot spot is put back after drawing";
}

}  // namespace
