// The slide button: its list read from "slide_controls", the start
// positions a new scene gets (and the enabling of controls that work only
// at home), the click and "CSB_CLICK" toggles, the outside press that sends
// controls out, and the release that silences it. Controls are found by
// name in the current slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ButtonFrameKit.h"
#include "GuiTreeKit.h"
#include "gui/widgets/CControlSlideButton.h"
#include "gui/widgets/CStatusCheck.h"
#include "objects/names/GuiTypeNames.h"

namespace {

constexpr float kSlideTestDown = 200.0f;

class SlideButtonTest : public BtnKitFixture {
protected:
    // A slide button at (100, 100) with the list of the XML, initialised,
    // its click event journalled.
    CControlSlideButton* MakeSlide(const char* xml)
    {
        CControlSlideButton* slide = Track(new CControlSlideButton(), "slide");
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(xml));
        for (pugi::xml_node node : doc.children())
            slide->ReadXmlParam(node);
        slide->Init();
        Journal(slide, {1});
        return slide;
    }

    // A 100 x 40 control at (x, 300) whose second position is 200 below,
    // listed in the current slot.
    template <class T = CButton>
    T* MakeControl(const std::string& name, float x)
    {
        T* control = Track(new T(), name, x, 300.0f);
        control->SetSecondDelta(hgeVector(0.0f, kSlideTestDown));
        control->Init();
        g_guiManager->GetInterface(0)->m_vControls.push_back(control);
        Journal(control, {26, 27});
        return control;
    }

    static void Settle(const std::vector<CBaseGui*>& controls)
    {
        for (int i = 0; i < 5; ++i) {
            for (CBaseGui* control : controls)
                control->Animate(0.02f);
        }
    }

    static void SceneCreated()
    {
        CEventsManager::SendEvent(1, CControlSlideButton::kSceneCreatedEvent, CEventsManager::AnySender);
    }
};

constexpr const char* kSlideTwoControls =
    "<slide_controls>"
    "<control><name>a</name><default_pos>second</default_pos>"
    "<enabled_on_first_pos_only>1</enabled_on_first_pos_only></control>"
    "<control><name>b</name></control>"
    "</slide_controls>";

TEST_F(SlideButtonTest, ReadsItsListFromSlideControlsOnly)
{
    CControlSlideButton* slide = MakeSlide(
        "<slide_controls>"
        "<control><name>a</name><default_pos>second</default_pos>"
        "<enabled_on_first_pos_only>yes</enabled_on_first_pos_only></control>"
        "<control><name>b</name><default_pos>Second</default_pos>"
        "<enabled_on_first_pos_only>0</enabled_on_first_pos_only></control>"
        "<other><name>skipped</name></other>"
        "<control/>"
        "</slide_controls>"
        "<btn_text token=\"x\"/>");
    struct Expected {
        const char* name;
        int defaultPosition;
        bool firstOnly;
    } expected[] = {{"a", 1, true}, {"b", 0, false}, {"", 0, false}};
    const auto& list = slide->GetSlideControls();
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].name, expected[i].name);
        EXPECT_EQ(list[i].defaultPosition, expected[i].defaultPosition);
        EXPECT_EQ(list[i].enabledOnFirstPosOnly, expected[i].firstOnly);
    }
    EXPECT_EQ(slide->GetLabel(), nullptr) << "a slide button takes no label from its parameter nodes";
}

TEST_F(SlideButtonTest, ASceneStartPlacesControlsAndHomeOnlyControlsFollowTheirPlace)
{
    CButton* a = MakeControl("a", 300.0f);
    CButton* b = MakeControl("b", 500.0f);
    CControlSlideButton* slide = MakeSlide(kSlideTwoControls);
    SceneCreated();
    Settle({a, b});
    EXPECT_TRUE(a->IsAtSecondPosition());
    EXPECT_FALSE(a->IsEnabled()) << "out, so a home-only control is disabled";
    EXPECT_EQ(b->GetPosition().y, 300.0f);
    EXPECT_TRUE(b->IsEnabled());
    DlgJournal().clear();

    // A click sends a home and b out; a is enabled once it arrives.
    Click(150.0f, 120.0f, {slide});
    EXPECT_EQ(TakeJournal(), "slide:1");
    EXPECT_FALSE(a->IsEnabled()) << "still on its way";
    Settle({a, b});
    EXPECT_EQ(a->GetPosition().y, 300.0f);
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_TRUE(b->IsAtSecondPosition());
}

TEST_F(SlideButtonTest, EachClickOrCsbClickReversesTheGlide)
{
    CButton* a = MakeControl("a", 300.0f);
    CControlSlideButton* slide = MakeSlide(kSlideTwoControls);  // "b" finds nothing and is skipped
    DlgJournal().clear();
    // No Animate in between: each toggle meets the control mid-glide.
    Click(150.0f, 120.0f, {slide});
    EXPECT_EQ(a->GetSecondPositionState(), 1) << "home: goes out";
    Click(150.0f, 120.0f, {slide});
    EXPECT_EQ(a->GetSecondPositionState(), 2) << "going out: comes back";
    EXPECT_TRUE(slide->ProcessMessage(GuiMessage(58)));
    EXPECT_EQ(a->GetSecondPositionState(), 1) << "coming back: goes out again";
    EXPECT_EQ(TakeJournal(), "slide:1 slide:1 slide:1");
    Settle({a});
    EXPECT_TRUE(a->IsAtSecondPosition());
    EXPECT_TRUE(slide->ProcessMessage(GuiMessage(58)));
    EXPECT_EQ(a->GetSecondPositionState(), 2) << "resting out: comes home";
}

TEST_F(SlideButtonTest, APressOutsideSendsControlsOutUnlessOverThemOrTheirHandleIsPressed)
{
    struct Case {
        const char* title;
        float mx, my;
        bool slider;      // the control is a slider with a handle button
        int handleState;  // of the slider's handle, or of the control itself
        bool sentOut;
    } cases[] = {
        {"a press elsewhere", 700, 500, false, 0, true},
        {"a press over the control", 350, 320, false, 0, false},
        {"a press over the slide button leaves it to the click", 150, 120, false, 0, false},
        // A control that is no slider has no handle, even when it is a
        // pressed button itself: it reads 0 and goes out.
        {"a pressed button that is no slider", 700, 500, false, CButton::kPressed, true},
        {"a slider whose handle is held", 700, 500, true, CButton::kPressed, false},
        {"a slider whose handle is idle", 700, 500, true, CButton::kNormal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        g_guiManager->GetInterface(0)->m_vControls.clear();
        CBaseGui* control = nullptr;
        if (c.slider) {
            auto* slider = Track(new CStatusCheck(), "a", 300.0f, 300.0f);
            slider->SetSecondDelta(hgeVector(0.0f, kSlideTestDown));
            slider->SetParamValue("act_but_id", "5");
            auto* handle = new CButton();
            handle->SetName("handle");
            handle->SetControlId(5);
            GiveChildInterface(slider, {handle});
            slider->Init();
            handle->SetState(c.handleState);
            g_guiManager->GetInterface(0)->m_vControls.push_back(slider);
            control = slider;
        } else {
            auto* button = MakeControl("a", 300.0f);
            button->SetState(c.handleState);
            control = button;
        }
        CControlSlideButton* slide = MakeSlide(kSlideTwoControls);
        Frame(c.mx, c.my, true, true, false, {slide});
        EXPECT_EQ(control->GetSecondPositionState(), c.sentOut ? 1 : 0);
        Frame(c.mx, c.my, false, false, true, {slide});
        slide->SetEnable(false);
    }
}

TEST_F(SlideButtonTest, AReleasedSlideButtonHearsNoMoreEvents)
{
    CButton* a = MakeControl("a", 300.0f);
    CControlSlideButton* slide = MakeSlide(kSlideTwoControls);
    SceneCreated();
    Settle({a});
    ASSERT_FALSE(a->IsEnabled());
    slide->Release();
    a->SetSecondPosition(false, false);
    Settle({a});
    EXPECT_FALSE(a->IsEnabled()) << "arriving home no longer enables it";
    a->SetPosition(300.0f, 300.0f);
    SceneCreated();
    EXPECT_EQ(a->GetSecondPositionState(), 0) << "no start position from a released button";
}

}  // namespace
