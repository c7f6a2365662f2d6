// Popup dialogs on the shared engine: a hovered background's popup growing
// in and going, hold and fade-out, the anchor kept on screen, line counts,
// the parameter form, modal dialogs taking the popup away, a grow-in time
// of 0, and the wait before a missing popup file is read again. The popup
// file, the frame picture and a small font are written by the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GuiEngineKit.h"
#include "engine/RenderTestKit.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeFont.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Localization.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/widgets/CBackGround.h"
#include "gui/widgets/PopupDialogs.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "support/StageDouble.h"
#include "support/EngineFixture.h"
#include "xml/GameParams.h"

namespace {

namespace fs = std::filesystem;

// The frame: 8-pixel corners of a 32 x 32 picture; text 10 and 6 pixels
// in from the frame.
const char* const kPopupFileText = R"(<?xml version="1.0" encoding="utf-8"?>
<PopupDialogs>
  <PopupDialog>
    <name>popup_plain</name>
    <sprite>no_such_sprite</sprite>
  </PopupDialog>
  <whatever_name>
    <name>popup_default</name>
    <sprite>popup_frame</sprite>
    <font>popup_font</font>
    <scale>1</scale>
    <rect_top_left><x1>0</x1><y1>0</y1><x2>8</x2><y2>8</y2></rect_top_left>
    <rect_bottom_right><x1>24</x1><y1>24</y1><x2>8</x2><y2>8</y2></rect_bottom_right>
    <delta_text><x>10</x><y>6</y></delta_text>
    <offset>0</offset>
  </whatever_name>
</PopupDialogs>
)";

uint32_t g_popupTestNow = 0;
uint32_t PopupTestClock()
{
    return g_popupTestNow;
}


class PopupFixture : public GuiEngineFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterEngine());
        m_previousManager = std::move(g_guiManager);
        g_guiManager = std::make_unique<CGuiManager>();
        m_previousPopupPath = g_gameParams.popup_path;
        g_popupTestNow = 0;
        SetPopupRetryClock(&PopupTestClock);
        ReleasePopupDialogs();

        dir = test::ScratchDir();
        const std::string frame = rtest::WritePng((dir / "frame.png").string(), 32, 32, rtest::Solid(32, 32, 0xFFFFFFFFu));
        rtest::WritePng((dir / "sheet.png").string(), 64, 16, rtest::Solid(64, 16, 0xFFFFFFFFu));
        std::ofstream(dir / "popup.fnt") << "[HGEFONT]\nBitmap=sheet.png\n"
                                         << "Char=\"T\",0,0,8,16,0,0\nChar=\"X\",0,0,8,16,0,0\n"
                                         << "Char=\"_\",0,0,8,16,0,0\nChar=\"H\",0,0,8,16,0,0\n"
                                         << "Char=\"E\",0,0,8,16,0,0\nChar=\"L\",0,0,8,16,0,0\n"
                                         << "Char=\"O\",0,0,8,16,0,0\n";
        const std::string script = (dir / "popup.res").string();
        std::ofstream(script) << "Texture frame { filename = \"" << frame << "\" }\n"
                              << "Sprite popup_frame { texture = frame rect = 0, 0, 32, 32 }\n"
                              << "Sprite orig { texture = frame rect = 0, 0, 16, 16 }\n"
                              << "Font popup_font { filename = \"" << (dir / "popup.fnt").string() << "\" }\n";
        resources = std::make_unique<hgeResourceManager>(script.c_str());
        ASSERT_NE(resources->GetSprite("popup_frame"), nullptr) << "the test script did not load";
        m_stage.resources = resources.get();

        popupPath = (dir / "popups.xml").string();
        std::ofstream(popupPath) << kPopupFileText;
        g_gameParams.popup_path = popupPath;
    }

    void TearDown() override
    {
        ReleasePopupDialogs();
        SetPopupRetryClock(nullptr);
        for (CBackGround* background : m_backgrounds) {
            CEventsManager::RemoveSender(background);
            DestroyElement(background);
        }
        g_gameParams.popup_path = m_previousPopupPath;
        m_stage.resources = nullptr;
        g_guiManager = std::move(m_previousManager);
        resources.reset();
        LeaveEngine();
    }

    PopupDialogs* Popups()
    {
        PopupDialogs* popups = GetPopupDialogs();
        EXPECT_NE(popups, nullptr);
        return popups;
    }
    CPopupDialogRuntime* Default() { return Popups()->FindDialog("popup_default"); }
    hgeFont* Font() { return resources->GetFont("popup_font"); }

    // One stage frame of the given length: the request (if any), the
    // timer, then the drawing.
    template <typename Fn>
    void Frame(float dt, Fn request)
    {
        PopupDialogs* popups = Popups();
        ASSERT_TRUE(engine->Gfx_BeginScene());
        request();
        engine->Timer_SetDelta(dt, 0);
        popups->UpdateTimer(dt);
        popups->RenderCurrent(RenderState());
        engine->Gfx_EndScene();
    }
    void Frame(float dt)
    {
        Frame(dt, [] {});
    }

    CBackGround* MakeBackground(float x, float y)
    {
        auto* background = new CBackGround();
        m_backgrounds.push_back(background);
        background->SetName("hint");
        background->SetSpriteSource(resources.get());
        SetSprite(background, resources->GetSprite("orig"));
        background->SetPosition(x, y);
        background->UpdateGlobalTransform();
        background->UpdateInverseGlobalTransform();
        return background;
    }

    // The full-size frame for a text of `lines` lines of that width.
    static float FullWidth(float textWidth) { return 2.0f * 10.0f + textWidth; }
    float FullHeight(int lines) { return 2.0f * 6.0f + Font()->GetHeight() * static_cast<float>(lines); }

    std::unique_ptr<hgeResourceManager> resources;
    fs::path dir;
    std::string popupPath;

private:
    std::unique_ptr<CGuiManager> m_previousManager;
    test::BoundStage m_stage;
    std::string m_previousPopupPath;
    std::vector<CBackGround*> m_backgrounds;
};

TEST_F(PopupFixture, TheListReadsEveryChildAndBuildsTheFrameOfKnownSprites)
{
    PopupDialogs* popups = Popups();
    ASSERT_NE(popups, nullptr);
    ASSERT_EQ(popups->GetDialogs().size(), 2u);
    EXPECT_EQ(popups->GetDialogs()[1].name, "popup_default") << "the child's element name is not looked at";

    CPopupDialogRuntime* framed = Default();
    EXPECT_EQ(framed->GetHgeFont(), Font());
    // Columns 0, 8, 24, 32 of 32 pixels; corner quads run TL, TR, BR, BL.
    const hgeQuad& topLeft = framed->GetQuad(0);
    EXPECT_FLOAT_EQ(topLeft.v[0].tx, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.v[2].tx, 0.25f);
    EXPECT_FLOAT_EQ(topLeft.v[2].ty, 0.25f);
    const hgeQuad& bottomRight = framed->GetQuad(8);
    EXPECT_FLOAT_EQ(bottomRight.v[0].tx, 0.75f);
    EXPECT_FLOAT_EQ(bottomRight.v[0].ty, 0.75f);
    EXPECT_FLOAT_EQ(bottomRight.v[2].tx, 1.0f);
    EXPECT_EQ(bottomRight.v[1].col, 0xFFFFFFFFu);
    EXPECT_EQ(bottomRight.blend, 2);
    EXPECT_NE(bottomRight.tex, nullptr);

    // A description without its sprite gets no frame and no font.
    CPopupDialogRuntime* plain = popups->FindDialog("popup_plain");
    EXPECT_EQ(plain->GetQuad(4).tex, nullptr);
    EXPECT_EQ(plain->GetHgeFont(), nullptr);
    EXPECT_EQ(plain->GetBitmapFont(), nullptr);
}

TEST_F(PopupFixture, HoveredBackgroundGrowsItsPopupAndLosesItWithoutARequest)
{
    CBackGround* background = MakeBackground(100.0f, 100.0f);
    background->SetTooltip("popup_default|TXT_HELLO");
    test::InjectMouseMove(104, 104);
    test::RunFrames(1);
    CPopupDialogRuntime* dialog = Default();
    const std::wstring text = Localization::GetText("TXT_HELLO");
    const float fullWidth = FullWidth(Font()->GetStringWidth(text.c_str()));
    auto hovered = [&] { background->Update(0.0f); };

    // 0.2 s of grow-in in frames of 0.05 s; the popup hangs at the mouse.
    for (int frame = 1; frame <= 5; ++frame) {
        SCOPED_TRACE(frame);
        Frame(0.05f, hovered);
        const float progress = std::min(1.0f, 0.25f * static_cast<float>(frame));
        EXPECT_NEAR(dialog->GetProgress(), progress, 1e-4f);
        EXPECT_NEAR(dialog->GetLocalRect().x2, progress * fullWidth, 1e-3f);
        EXPECT_NEAR(dialog->GetLocalRect().y2, progress * FullHeight(1), 1e-3f);
        EXPECT_EQ(dialog->GetCurrentText(), text);
        EXPECT_FLOAT_EQ(dialog->GetAnchor().x, 104.0f);
        EXPECT_FLOAT_EQ(dialog->GetAnchor().y, 104.0f);
    }
    // Full size: the anchor sits at the frame's centre.
    EXPECT_NEAR(dialog->GetQuad(0).v[0].x, 104.0f - fullWidth / 2.0f, 1e-3f);
    EXPECT_NEAR(dialog->GetQuad(8).v[2].x, 104.0f + fullWidth / 2.0f, 1e-3f);

    Frame(0.05f);
    EXPECT_TRUE(Popups()->GetDisplayName().empty());
    EXPECT_TRUE(dialog->GetCurrentText().empty()) << "gone in the first frame without a request";

    Frame(0.05f, hovered);
    EXPECT_NEAR(dialog->GetProgress(), 0.25f, 1e-4f) << "a new request grows in again";
}

TEST_F(PopupFixture, HoldAndFadeOutKeepThePopupAndFadeItAtTheEnd)
{
    PopupRequest request;
    request.name = "popup_default";
    request.text = "HELLO";
    request.hold = 2.0f;
    request.fadeOut = 0.5f;
    Popups()->Display(request);
    CPopupDialogRuntime* dialog = Default();

    // Frames of 1/8 s: twenty of them make 2.5 s.
    std::vector<int> alphas;
    int shownFrames = 0;
    for (int frame = 1; frame <= 24 && !Popups()->GetDisplayName().empty(); ++frame) {
        Frame(0.125f);
        ++shownFrames;
        alphas.push_back(static_cast<int>(dialog->GetQuad(4).v[0].col >> 24));
    }
    EXPECT_EQ(shownFrames, 20);
    ASSERT_EQ(alphas.size(), 20u);
    EXPECT_EQ(alphas[15], 255);
    EXPECT_EQ(std::vector<int>(alphas.end() - 4, alphas.end()), (std::vector<int>{255, 191, 127, 63}));
    EXPECT_FLOAT_EQ(Popups()->GetDisplayPos().x, 9999.0f);
}

TEST_F(PopupFixture, AGrowInTimeOfZeroShowsThePopupWholeAtOnce)
{
    PopupRequest request;
    request.name = "popup_default";
    request.text = "HELLO";
    request.fadeTime = 0.0f;
    request.fade = true;
    Popups()->Display(request);
    Frame(0.0f);  // a frame of no time (a paused timer) as well
    CPopupDialogRuntime* dialog = Default();
    EXPECT_EQ(dialog->GetProgress(), 1.0f);
    EXPECT_EQ(dialog->GetAlpha(), 255);
    EXPECT_NEAR(dialog->GetLocalRect().x2, FullWidth(Font()->GetStringWidth(L"HELLO")), 1e-3f);
    EXPECT_FALSE(std::isnan(dialog->GetQuad(0).v[0].x));
}

TEST_F(PopupFixture, LayoutKeepsTheFullSizeBoxOnScreenAndCountsLines)
{
    const float sw = static_cast<float>(GetScreenWidth());
    const float sh = static_cast<float>(GetScreenHeight());
    const float width = FullWidth(Font()->GetStringWidth(L"HELLO"));
    const struct {
        float x, y;
        const char* token;
        int lines;
        float left, top;  // of the full-size frame
    } cases[] = {
        {sw - 2.0f, 300.0f, "HELLO", 1, sw - width, 300.0f - FullHeight(1) / 2.0f},
        {1.0f, sh - 1.0f, "HELLO", 1, 0.0f, sh - FullHeight(1)},
        {300.0f, 2.0f, "HELLO", 1, 300.0f - width / 2.0f, 0.0f},
        {300.0f, 300.0f, "HE\nLL\nO", 3, 300.0f - FullWidth(Font()->GetStringWidth(L"HE\nLL\nO")) / 2.0f,
         300.0f - FullHeight(3) / 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token + std::string(" at ") + std::to_string(c.x) + "," + std::to_string(c.y));
        Popups()->ShowAt("popup_default", c.token, c.x, c.y, false);
        Frame(0.5f);
        CPopupDialogRuntime* dialog = Default();
        ASSERT_EQ(dialog->GetProgress(), 1.0f);
        EXPECT_NEAR(dialog->GetLocalRect().y2, FullHeight(c.lines), 1e-3f);
        EXPECT_NEAR(dialog->GetTopLeft().x, c.left, 1e-3f);
        EXPECT_NEAR(dialog->GetTopLeft().y, c.top, 1e-3f);
        EXPECT_NEAR(dialog->GetTextPos().x, c.left + 10.0f, 1e-3f);
        Frame(0.5f);  // no request: the next case grows anew
    }
}

TEST_F(PopupFixture, OnlyANameAndATokenMakeARequest)
{
    const struct {
        const char* param;
        const char* shown;
    } cases[] = {
        {"popup_default|HELLO", "popup_default"},
        {"popup_default", ""},
        {"popup_default|HELLO|x", ""},
        {"popup_nobody|HELLO", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        Popups()->Show("popup_default", "HELLO");
        PopupDialogs::ShowFromParam(c.param);
        EXPECT_EQ(Popups()->GetDisplayName(), c.shown);
        EXPECT_EQ(PopupDialogs::GetRequestedDialog(), std::string(c.param).substr(0, std::string(c.param).find('|')));
    }
    PopupDialogs::ShowFromParamAt("popup_default|HELLO", 40.0f, 50.0f);
    EXPECT_FLOAT_EQ(Popups()->GetDisplayPos().x, 40.0f);
    EXPECT_FLOAT_EQ(Popups()->GetDisplayPos().y, 50.0f);
}

TEST_F(PopupFixture, AnOpenModalDialogTakesThePopupAwayAtTheEndOfTheFrame)
{
    PopupRequest request;
    request.name = "popup_default";
    request.text = "HELLO";
    request.hold = 5.0f;
    auto* dialog = new CXDialog();
    dialog->SetName("modal");
    dialog->Show();
    ASSERT_EQ(g_guiManager->GetTopDialog(true), dialog);

    Popups()->Display(request);
    Frame(0.1f);
    EXPECT_EQ(Default()->GetCurrentText(), L"HELLO") << "drawn in that frame";
    EXPECT_TRUE(Popups()->GetDisplayName().empty());

    g_guiManager->GetOpenDialogs().clear();
    Popups()->Display(request);
    Frame(0.1f);
    EXPECT_EQ(Popups()->GetDisplayName(), "popup_default") << "the hold lasts without the dialog";
    DestroyElement(dialog);
}

TEST_F(PopupFixture, AMissingPopupFileIsReadAgainOnlyAfterASecond)
{
    fs::remove(popupPath);
    EXPECT_EQ(GetPopupDialogs(), nullptr);
    std::ofstream(popupPath) << kPopupFileText;
    g_popupTestNow = 999;
    EXPECT_EQ(GetPopupDialogs(), nullptr) << "read again within the second";
    g_popupTestNow = 1000;
    EXPECT_NE(GetPopupDialogs(), nullptr);

    // After shutdown the next start reads at once.
    fs::remove(popupPath);
    ReleasePopupDialogs();
    EXPECT_EQ(GetPopupDialogs(), nullptr);
    std::ofstream(popupPath) << kPopupFileText;
    ReleasePopupDialogs();
    EXPECT_NE(GetPopupDialogs(), nullptr);
}

}  // namespace
