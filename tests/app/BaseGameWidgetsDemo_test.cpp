// The demo's base-game interface, driven by simulated frames as the game
// runs it: the pointer and the left button set on the engine, the display
// tree drawn and updated from the root, then the scenes. The widgets come up
// with their classes, the hint charges from the scene's start and stops
// charging when the scene goes, the chest opens and shuts by its button,
// the image box lines up the objects the world layout marks, the clicker
// steps through its states and the buttons on the right open their dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CBaseGameScene.h"
#include "app/MenuDemoKit.h"
#include "app/MenuGuiKit.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "engine/HGE_ImplTestAccess.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "engine/render/hgeSprite.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiFrameState.h"
#include "gui/dialogs/CExpandingDialog.h"
#include "gui/dialogs/CPromtDialog.h"
#include "gui/dialogs/CRateGameDialog.h"
#include "gui/dialogs/CResourceObtainDialog.h"
#include "gui/dialogs/Quiz.h"
#include "gui/widgets/CBox.h"
#include "gui/widgets/CClickerGui.h"
#include "gui/widgets/CClipButton.h"
#include "gui/widgets/CImageBox.h"
#include "gui/widgets/CParticleControllerStatusCheck.h"
#include "gui/widgets/CRandomListPanel.h"
#include "gui/widgets/CTextBox.h"
#include "objects/CEventsManager.h"
#include "objects/ObjectChecker.h"
#include "objects/STDMaterial.h"
#include "scene/CWorldObjectRegistry.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"
#include "engine/services/Service.h"
#include "gui/services/HintCharges.h"

namespace {

class BaseGameWidgetsDemoTest : public test::MenuDemoFixture {
protected:
    void SetUp() override
    {
        MenuDemoFixture::SetUp();
        if (HasFatalFailure())
            return;
        frameTime = 0.05f;
        stepScenes = true;
        ObjectChecker::Instance()->SetFileTree(g_pVfs.get());
        ASSERT_TRUE(LoadGameParams("Data/game_param.xml"));
        scene = dynamic_cast<CBaseGameScene*>(SceneSwitcher::SwitchTo(2, true));
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override
    {
        if (tree && tree->Engine()) {
            SceneSwitcher::ReleaseCurrentScene();
            CWorldObjectRegistry::ReleaseAllGames();
            CWorldObjectRegistry::Clear();
        }
        MenuDemoFixture::TearDown();
        ObjectChecker::Instance()->SetFileTree(static_cast<TFSFolderObject*>(nullptr));
    }

    void Quiet(int frames, float dt = 0.05f)
    {
        for (int i = 0; i < frames; ++i)
            Frame(1.0f, 1.0f, false, false, false, dt);
    }

    // The base game's interface is the GUI's slot 0.
    static CBaseGui* Deep(const char* name) { return g_guiManager->FindControlDeep(0, name); }

    CBaseGameScene* scene = nullptr;

private:
};

template <class T>
bool BaseDemoIs(CBaseGui* control)
{
    return dynamic_cast<T*>(control) != nullptr;
}

TEST_F(BaseGameWidgetsDemoTest, TheWidgetsComeUpWithTheirClasses)
{
    const struct {
        const char* name;
        bool (*is)(CBaseGui*);
    } cases[] = {
        {"ButtonHint", BaseDemoIs<CClipButton>},
        {"ButtonSkip", BaseDemoIs<CClipButton>},
        {"clicker", BaseDemoIs<CClickerGui>},
        {"collected_items", BaseDemoIs<CImageBox>},
        {"chest", BaseDemoIs<CBox>},
        {"particle_status_check", BaseDemoIs<CParticleControllerStatusCheck>},
        {"expanding_dialog", BaseDemoIs<CExpandingDialog>},
        {"promt_dialog", BaseDemoIs<CPromtDialog>},
        {"quiz_dialog", BaseDemoIs<Quiz>},
        {"rate_dialog", BaseDemoIs<CRateGameDialog>},
        {"ResourceObtainDialog", BaseDemoIs<CResourceObtainDialog>},
        {"random_list", BaseDemoIs<CRandomListPanel>},
    };
    for (const auto& c : cases) {
        CBaseGui* control = Deep(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_TRUE(c.is(control)) << c.name;
    }
    EXPECT_EQ(static_cast<CClipButton*>(Deep("ButtonHint"))->GetChargeKind(), CClipButton::kHintCharge);
    EXPECT_EQ(static_cast<CClipButton*>(Deep("ButtonSkip"))->GetChargeKind(), CClipButton::kSkipCharge);
}

// The hint charges over the game's 60 s from the scene's start, the lit
// part rising from the bottom of the 96-pixel button; it is full past the
// time, and once the scene goes nothing charges it any more.
TEST_F(BaseGameWidgetsDemoTest, HintClipChargesFromTheScenesStartAndStopsWithTheScene)
{
    ASSERT_FLOAT_EQ(g_gameParams.hint_charge_time, 60.0f);
    auto* hint = dynamic_cast<CClipButton*>(Deep("ButtonHint"));
    auto* skip = dynamic_cast<CClipButton*>(Deep("ButtonSkip"));
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(skip, nullptr);
    Quiet(2);
    EXPECT_LT(hint->GetCharge(), 0.01f);
    EXPECT_EQ(hint->GetFrameClip().height, 2) << "an empty button still shows a sliver";
    EXPECT_FALSE(hint->IsFull());

    Quiet(60, 0.25f);  // about 15 s
    const float quarter = hint->GetCharge();
    EXPECT_NEAR(quarter, 0.25f, 0.02f);
    EXPECT_NEAR(skip->GetCharge(), 15.0f / 90.0f, 0.02f) << "the skip line waits 90 s";
    const CClipButton::ClipRect clip = hint->GetFrameClip();
    EXPECT_NEAR(clip.height, 24, 2);
    EXPECT_NEAR(clip.y + clip.height, 644 + 96, 1) << "it fills from the bottom";

    Quiet(100, 0.5f);  // well past the minute
    EXPECT_FLOAT_EQ(hint->GetCharge(), 1.0f);
    EXPECT_TRUE(hint->IsFull());

    SceneSwitcher::ReleaseCurrentScene();
    EXPECT_FALSE(Service<HintCharges>::IsBound()) << "the charges were the scene's";
}

TEST_F(BaseGameWidgetsDemoTest, ChestOpensAndShutsByItsButton)
{
    auto* chest = dynamic_cast<CBox*>(Deep("chest"));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->GetState(), CBox::kClosed);
    Click(Deep("chest_button"));
    Quiet(2);
    EXPECT_EQ(chest->GetState(), CBox::kOpen);
    Click(Deep("chest_button"));
    Quiet(2);
    EXPECT_EQ(chest->GetState(), CBox::kClosed);
}

// The key (64 px), the coin (48 px) and the lamp (64 px) slide into a row
// 24 px apart, centred in the 440-pixel box, in the layout's order.
TEST_F(BaseGameWidgetsDemoTest, ImageBoxLinesUpTheMarkedObjects)
{
    auto* box = dynamic_cast<CImageBox*>(Deep("collected_items"));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetPage().size(), 3u);
    Quiet(40);
    const struct {
        const char* name;
        float width;
        float x;
    } expected[] = {{"01_key", 64.0f, 128.0f}, {"coin", 48.0f, 216.0f}, {"01_lamp", 64.0f, 288.0f}};
    for (size_t i = 0; i < 3; ++i) {
        const ImageBoxItem* item = box->GetPage()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(item->m_srName, expected[i].name);
        ASSERT_NE(item->m_pSprite, nullptr) << "its picture from the base game's script";
        EXPECT_FLOAT_EQ(item->GetSpriteWidth(), expected[i].width);
        EXPECT_EQ(item->m_nState, ImageBoxItem::kIdle);
        EXPECT_FLOAT_EQ(item->m_vPosition.x, expected[i].x);
        EXPECT_FLOAT_EQ(item->m_vPosition.y, 0.0f);
    }
}

TEST_F(BaseGameWidgetsDemoTest, RandomListNamesTheLayoutsObjectsByTheirTexts)
{
    auto* list = dynamic_cast<CRandomListPanel*>(Deep("random_list"));
    ASSERT_NE(list, nullptr);
    Quiet(2);
    const struct {
        const char* name;
        const wchar_t* shown;
    } expected[] = {{"01_key", L"Brass key"}, {"coin", L"Gold coin"}, {"01_lamp", L"Desk lamp"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(list->GetText(i), expected[i].name);
        CBaseGui* line = list->FindControl(("ho_text" + std::to_string(i + 1)).c_str());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetText(), expected[i].shown);
    }
}

TEST_F(BaseGameWidgetsDemoTest, ClickerStepsThroughItsThreeStatesAndWraps)
{
    auto* clicker = dynamic_cast<CClickerGui*>(Deep("clicker"));
    ASSERT_NE(clicker, nullptr);
    std::vector<int> states{clicker->GetCurrentState()};
    for (int i = 0; i < 3; ++i) {
        Click(clicker);
        states.push_back(clicker->GetCurrentState());
    }
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(BaseGameWidgetsDemoTest, ButtonsOpenTheirDialogs)
{
    const struct {
        const char* button;
        const char* dialog;
    } cases[] = {
        {"btn_expanding", "expanding_dialog"},
        {"btn_prompt", "promt_dialog"},
        {"btn_quiz", "quiz_dialog"},
        {"btn_rate", "rate_dialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* dialog = dynamic_cast<CXDialog*>(Deep(c.dialog));
        ASSERT_NE(dialog, nullptr);
        ASSERT_FALSE(dialog->IsVisible());
        Click(Deep(c.button));
        for (int i = 0; i < 60 && !dialog->IsOpen(); ++i)
            Quiet(1);
        EXPECT_TRUE(dialog->IsOpen());
        if (std::string(c.dialog) == "quiz_dialog") {
            ASSERT_NE(dialog->FindControl("answer_0"), nullptr);
            EXPECT_EQ(dialog->FindControl("answer_0")->GetText(), L"The lamp") << "the question's answers";
        }
        dialog->Close(0);
        for (int i = 0; i < 60 && dialog->GetState() != CXDialog::kClosed; ++i)
            Quiet(1);
        ASSERT_EQ(dialog->GetState(), CXDialog::kClosed);
    }

    // The resource button shows a copy of the pop-up's template with the
    // demo's text; the copy goes when its life is over.
    Click(Deep("btn_resource"));
    CResourceObtainDialog* popup = scene->GetResourcePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsTemplate());
    EXPECT_TRUE(popup->IsVisible());
    ASSERT_NE(popup->FindControl("text_desc"), nullptr);
    EXPECT_EQ(popup->FindControl("text_desc")->GetText(), L"A gold coin found");
    EXPECT_FALSE(static_cast<CResourceObtainDialog*>(Deep("ResourceObtainDialog"))->IsVisible())
        << "the template itself stays hidden";
}

// The rectangle a control covers on screen: its hit rectangle placed by
// its parents.
struct BaseDemoRect {
    float left, top, right, bottom;
};

BaseDemoRect BaseDemoScreenRect(CBaseGui* control)
{
    const hgeVector corner = control->GetGlobalTransform().Map(hgeVector(0.0f, 0.0f));
    const ObjectRect& hit = control->GetHitRect();
    return {corner.x, corner.y, corner.x + static_cast<float>(hit.width), corner.y + static_cast<float>(hit.height)};
}

// Each answer of the quiz brings its verdict: a wrong one shows over the
// question, which waits for another try; the right one closes the quiz
// under its own.
TEST_F(BaseGameWidgetsDemoTest, TheQuizAnswersEachTryWithAVerdict)
{
    auto* quiz = dynamic_cast<Quiz*>(Deep("quiz_dialog"));
    auto* right = dynamic_cast<CXDialog*>(Deep("quiz_right_dialog"));
    auto* wrong = dynamic_cast<CXDialog*>(Deep("quiz_wrong_dialog"));
    ASSERT_NE(quiz, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    Click(Deep("btn_quiz"));
    for (int i = 0; i < 60 && !quiz->IsOpen(); ++i)
        Quiet(1);
    ASSERT_TRUE(quiz->IsOpen());
    ASSERT_EQ(quiz->FindControl("answer_1")->GetText(), L"The candle");

    Click(quiz->FindControl("answer_1"));
    for (int i = 0; i < 60 && !wrong->IsOpen(); ++i)
        Quiet(1);
    EXPECT_TRUE(wrong->IsOpen());
    ASSERT_NE(wrong->FindControl("verdict_text"), nullptr);
    EXPECT_EQ(wrong->FindControl("verdict_text")->GetText(), L"Not quite: a candle lights one table. Try again.");
    EXPECT_FALSE(right->IsVisible());
    EXPECT_NE(quiz->GetState(), CXDialog::kClosed) << "the question waits";
    // The verdict goes by itself.
    for (int i = 0; i < 120 && wrong->GetState() != CXDialog::kClosed; ++i)
        Quiet(1);
    ASSERT_EQ(wrong->GetState(), CXDialog::kClosed);
    for (int i = 0; i < 60 && !quiz->IsOpen(); ++i)
        Quiet(1);
    ASSERT_TRUE(quiz->IsOpen());

    Click(quiz->FindControl("answer_0"));
    for (int i = 0; i < 60 && (!right->IsOpen() || quiz->GetState() != CXDialog::kClosed); ++i)
        Quiet(1);
    EXPECT_TRUE(right->IsOpen());
    EXPECT_EQ(right->FindControl("verdict_text")->GetText(), L"Right! The lamp lights the whole tower.");
    EXPECT_EQ(quiz->GetState(), CXDialog::kClosed);
}

// Laid out to be read: the resource pop-up leaves the chest's button free,
// and the expanding dialog's text lies inside the frame it grew to.
TEST_F(BaseGameWidgetsDemoTest, ThePopupAndTheGrownDialogKeepClearAndTheirTextInside)
{
    auto* expanding = dynamic_cast<CExpandingDialog*>(Deep("expanding_dialog"));
    ASSERT_NE(expanding, nullptr);
    Click(Deep("btn_expanding"));
    for (int i = 0; i < 60 && !expanding->IsOpen(); ++i)
        Quiet(1);
    ASSERT_TRUE(expanding->IsOpen());
    auto* text = dynamic_cast<CTextBox*>(expanding->FindControl("expanding_text"));
    ASSERT_NE(text, nullptr) << "a text box, which the dialog measures";
    float width = 0.0f;
    float height = 0.0f;
    text->GetMaxTextWidth(width, height);
    EXPECT_GT(width, 0.0f);
    EXPECT_LE(width, static_cast<float>(text->GetHitRect().width)) << "the text fits its box";
    EXPECT_LE(height, static_cast<float>(text->GetHitRect().height));
    const BaseDemoRect frame = BaseDemoScreenRect(expanding);
    const BaseDemoRect box = BaseDemoScreenRect(text);
    EXPECT_GE(box.left, frame.left);
    EXPECT_GE(box.top, frame.top);
    EXPECT_LE(box.right, frame.right);
    EXPECT_LE(box.bottom, frame.bottom);
    expanding->Close(0);
    for (int i = 0; i < 60 && expanding->GetState() != CXDialog::kClosed; ++i)
        Quiet(1);
    ASSERT_EQ(expanding->GetState(), CXDialog::kClosed);

    Click(Deep("btn_resource"));
    CResourceObtainDialog* popup = scene->GetResourcePopup();
    ASSERT_NE(popup, nullptr);
    const BaseDemoRect tip = BaseDemoScreenRect(popup);
    const BaseDemoRect chest = BaseDemoScreenRect(Deep("chest_button"));
    EXPECT_TRUE(tip.right <= chest.left || chest.right <= tip.left || tip.bottom <= chest.top ||
                chest.bottom <= tip.top)
        << "the pop-up covers the chest's button";
}

}  // namespace
