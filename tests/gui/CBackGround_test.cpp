// The background element on the shared engine: its picture chosen by the
// player's progress, the click-mask and picture tests behind its events,
// the selection moving between backgrounds, the popup request while
// hovered, clones, and the single-sprite helpers. Pictures are small PNG
// files written by the tests and read through a resource script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GuiEngineKit.h"
#include "engine/RenderTestKit.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CBackGround.h"
#include "gui/widgets/PopupDialogs.h"
#include "engine/services/Service.h"
#include "objects/CActionHooks.h"
#include "objects/CEventsManager.h"
#include "support/StageDouble.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"

namespace {

namespace fs = std::filesystem;

// The events each background sent, as "name:event".
std::vector<std::string>& BgEvents()
{
    static std::vector<std::string> events;
    return events;
}

void BgRecord(void* sender, int eventId)
{
    BgEvents().push_back(static_cast<CBackGround*>(static_cast<CEventObject*>(sender))->GetName() + ":" +
                         std::to_string(eventId));
}

class BgFixture : public GuiEngineFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterEngine());
        g_guiManager = std::make_unique<CGuiManager>();
        BgEvents().clear();

        const fs::path dir = test::ScratchDir();
        // 16 x 16, opaque on the left half only.
        std::vector<uint8_t> half = rtest::Solid(16, 16, 0xFFFFFFFFu);
        for (int y = 0; y < 16; ++y)
            for (int x = 8; x < 16; ++x)
                half[(static_cast<size_t>(y) * 16 + x) * 4 + 3] = 0;
        const std::string halfPath = rtest::WritePng((dir / "half.png").string(), 16, 16, half);
        const std::string fullPath = rtest::WritePng((dir / "full.png").string(), 16, 16, rtest::Solid(16, 16, 0xFFFFFFFFu));
        const std::string script = (dir / "gui.res").string();
        std::ofstream(script) << "Texture half { filename = \"" << halfPath << "\" }\n"
                              << "Texture full { filename = \"" << fullPath << "\" }\n"
                              << "Sprite orig { texture = half rect = 0, 0, 16, 16 }\n"
                              << "Sprite clk { texture = full rect = 0, 0, 16, 16 }\n"
                              << "Sprite sel { texture = full rect = 0, 0, 16, 16 }\n"
                              << "Sprite wide { texture = full rect = 0, 0, 8, 4 }\n"
                              << "Sprite s1 { texture = full rect = 0, 0, 16, 16 }\n"
                              << "Sprite s5 { texture = full rect = 0, 0, 16, 16 }\n"
                              << "Sprite s9 { texture = full rect = 0, 0, 16, 16 }\n"
                              << "Sprite sdup { texture = full rect = 0, 0, 16, 16 }\n"
                              << "Sprite sbad { texture = full rect = 0, 0, 16, 16 }\n";
        resources = std::make_unique<hgeResourceManager>(script.c_str());
        ASSERT_NE(resources->GetSprite("orig"), nullptr) << "the test script did not load";
    }
    void TearDown() override
    {
        for (CBackGround* background : m_backgrounds) {
            CEventsManager::RemoveSender(background);
            DestroyElement(background);
        }
        CBackGround::SetSelected(nullptr);
        test::ClearProfiles();
        stage.resources = nullptr;
        g_guiManager.reset();
        resources.reset();
        LeaveEngine();
    }

    hgeSprite* Sprite(const char* name) { return resources->GetSprite(name); }

    // A background of the test script at a screen position.
    CBackGround* Make(const std::string& name, float x = 0.0f, float y = 0.0f)
    {
        auto* background = new CBackGround();
        m_backgrounds.push_back(background);
        background->SetName(name);
        background->SetSpriteSource(resources.get());
        background->SetPosition(x, y);
        background->UpdateGlobalTransform();
        background->UpdateInverseGlobalTransform();
        return background;
    }
    static void Listen(CBackGround* background, int eventId)
    {
        CEventsManager::Callback callbacks[] = {
            nullptr,
            [](void* sender, void*) { BgRecord(sender, 1); },
            nullptr,
            nullptr,
            [](void* sender, void*) { BgRecord(sender, 4); },
            [](void* sender, void*) { BgRecord(sender, 5); },
        };
        CEventsManager::AddListener(0, eventId, background, nullptr, callbacks[eventId], false);
    }
    // A left click at the point, with every background updated each frame
    // (button messages do not move the pointer: a move goes first).
    void ClickAt(int x, int y)
    {
        test::InjectMouseMove(x, y);
        test::InjectButton(1, true, false, x, y);
        test::InjectButton(1, false, false, x, y);
        test::RunFrames(3, [this](int) {
            for (CBackGround* background : m_backgrounds)
                background->Update(0.0f);
        });
    }

    std::unique_ptr<hgeResourceManager> resources;
    test::BoundStage stage;

private:
    std::vector<CBackGround*> m_backgrounds;
};

TEST_F(BgFixture, ProgressPictureIsTheLastStageReached)
{
    // "x0" and "2x" are no stage numbers: read leniently they would stand
    // for stages 0 and 2 and show "sbad". Stage 3's sprite is missing, so
    // from 3 to 4 the picture stays.
    const char* const value = "1:s1 | 5:s5 | 9:s9 | 5:sdup | x0:sbad | 2x:sbad | 7 | 3:missing_sprite";
    const struct {
        int stage;
        const char* shown;
    } cases[] = {
        {0, "orig"}, {1, "s1"}, {2, "s1"}, {4, "orig"}, {6, "s5"}, {9, "s9"}, {100, "s9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        test::UseProfile().GetProgress().m_nGame = c.stage;
        CBackGround* background = Make("picture");
        SetSprite(background, Sprite("orig"));
        background->SetParamValue("progress_animation", value);
        background->Init();
        EXPECT_EQ(background->GetCurrentFrame(), Sprite(c.shown));
        EXPECT_EQ(background->GetAnimationCount(), 1);
    }
}

TEST_F(BgFixture, ProgressPictureNeedsAProfileAndAResourceGroup)
{
    test::UseProfile().GetProgress().m_nGame = 3;
    // A stage whose sprite is missing keeps the picture.
    CBackGround* missing = Make("missing");
    SetSprite(missing, Sprite("orig"));
    missing->SetParamValue("progress_animation", "1:s1|3:missing_sprite");
    missing->Init();
    EXPECT_EQ(missing->GetCurrentFrame(), Sprite("orig"));

    CBackGround* sourceless = Make("sourceless");
    SetSprite(sourceless, Sprite("orig"));
    sourceless->SetSpriteSource(nullptr);
    sourceless->SetParamValue("progress_animation", "1:s1");
    sourceless->Init();
    EXPECT_EQ(sourceless->GetCurrentFrame(), Sprite("orig"));

    test::ClearProfiles();
    CBackGround* profileless = Make("profileless");
    SetSprite(profileless, Sprite("orig"));
    profileless->SetParamValue("progress_animation", "1:s1");
    profileless->Init();
    EXPECT_EQ(profileless->GetCurrentFrame(), Sprite("orig"));
}

TEST_F(BgFixture, InitReadsTheSelectionSpriteFromTheMainScriptAndTheMaskFromItsOwn)
{
    stage.resources = resources.get();
    CBackGround* background = Make("panel");
    background->SetParamValue("selected", "1");
    background->SetParamValue("select_spt", "sel");
    background->SetParamValue("click_mask", "clk");
    background->Init();
    EXPECT_TRUE(background->IsSelectable());
    EXPECT_EQ(background->GetSelectionSprite(), Sprite("sel"));
    EXPECT_EQ(background->GetClickMask(), Sprite("clk"));

    CBackGround* plain = Make("plain");
    plain->SetParamValue("selected", "0");
    plain->SetParamValue("select_spt", "no_such_sprite");
    plain->Init();
    EXPECT_FALSE(plain->IsSelectable());
    EXPECT_EQ(plain->GetSelectionSprite(), nullptr);
    EXPECT_EQ(plain->GetClickMask(), nullptr);

    // A copy keeps what Init read.
    CBaseGui* copy = background->Clone();
    auto* copied = dynamic_cast<CBackGround*>(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsSelectable());
    EXPECT_EQ(copied->GetSelectionSprite(), Sprite("sel"));
    EXPECT_EQ(copied->GetClickMask(), Sprite("clk"));
    DestroyElement(copy);
    stage.resources = nullptr;
}

TEST_F(BgFixture, ReleaseOverTheMaskFiresFourAndOverThePictureAlsoFiveAndOne)
{
    // No frames: the click mask is what the release is tested against, the
    // mask sprite (opaque on its left half) is the picture.
    CBackGround* background = Make("switch", 100.0f, 100.0f);
    background->SetParamValue("selected", "1");
    background->SetParamValue("click_mask", "clk");
    background->Init();
    background->SetMaskSprite("orig");
    Listen(background, 4);
    Listen(background, 5);
    Listen(background, 1);

    const struct {
        const char* where;
        int x, y;
        std::vector<std::string> events;
        bool selected;
    } cases[] = {
        {"outside both", 130, 104, {}, false},
        {"mask, transparent picture", 112, 104, {"switch:4"}, false},
        {"mask and picture", 104, 104, {"switch:4", "switch:5", "switch:1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        BgEvents().clear();
        CBackGround::SetSelected(nullptr);
        ClickAt(c.x, c.y);
        EXPECT_EQ(BgEvents(), c.events);
        EXPECT_EQ(CBackGround::GetSelected() == background, c.selected);
    }
}

TEST_F(BgFixture, SelectionMovesToTheLastClickedBackground)
{
    CBackGround* first = Make("first", 100.0f, 100.0f);
    CBackGround* second = Make("second", 300.0f, 100.0f);
    // Listens for its selection only: nothing tests its click, so it is
    // never selected.
    CBackGround* deaf = Make("deaf", 500.0f, 100.0f);
    for (CBackGround* background : {first, second, deaf}) {
        background->SetParamValue("selected", "1");
        background->Init();
        SetSprite(background, Sprite("orig"));
        Listen(background, 1);
    }
    Listen(first, 4);
    Listen(second, 5);

    ClickAt(104, 104);
    EXPECT_EQ(CBackGround::GetSelected(), first);
    ClickAt(304, 104);
    EXPECT_EQ(CBackGround::GetSelected(), second);
    ClickAt(504, 104);
    EXPECT_EQ(CBackGround::GetSelected(), second);
    EXPECT_EQ(BgEvents(), (std::vector<std::string>{"first:4", "first:1", "second:5", "second:1"}));
}

TEST_F(BgFixture, TheHighlightDoesNotOutliveItsBackground)
{
    auto* doomed = new CBackGround();
    CBackGround::SetSelected(doomed);
    DestroyElement(doomed);
    EXPECT_EQ(CBackGround::GetSelected(), nullptr);
}

// Records the objects the background's actions iterate.
class BgActionLog : public CActionHooks {
public:
    void IterateObjects(const std::string& objectName) override { names.push_back(objectName); }
    std::vector<std::string> names;
};

TAction BgAction(const char* event, const char* objectName)
{
    TAction action;
    action.event = event;
    action.type = "IterateState";
    action.params.m_elements["name"] = objectName;
    return action;
}

TEST_F(BgFixture, HoverPressAndClickRunTheirActionsOverThePicture)
{
    BgActionLog log;
    ScopedBind<CActionHooks> logBind(log);
    CBackGround* background = Make("button", 100.0f, 100.0f);
    SetSprite(background, Sprite("orig"));
    background->actions = {BgAction("Click", "clicked"), BgAction("OnMouseIntersect", "hovered"),
                           BgAction("Press", "pressed")};

    ClickAt(104, 104);  // move, down, up
    EXPECT_EQ(log.names, (std::vector<std::string>{"hovered", "hovered", "pressed", "clicked"}));

    log.names.clear();
    ClickAt(112, 104);
    EXPECT_TRUE(log.names.empty()) << "a transparent pixel is not the picture";

    background->SetMoviesFollowState(false);
    ClickAt(104, 104);
    EXPECT_EQ(log.names, (std::vector<std::string>{"hovered", "hovered", "pressed"}));
}

TEST_F(BgFixture, HoveredTooltipIsRequestedEveryFrame)
{
    CBackGround* background = Make("hint", 100.0f, 100.0f);
    SetSprite(background, Sprite("orig"));
    background->SetTooltip("popup_hint|Over the door");

    auto hoverFrames = [&](int x, int y, int frames) {
        test::InjectMouseMove(x, y);
        test::RunFrames(1);
        const int before = PopupDialogs::GetRequestCount();
        test::RunFrames(frames, [&](int) { background->Update(0.0f); });
        return PopupDialogs::GetRequestCount() - before;
    };
    EXPECT_EQ(hoverFrames(104, 104, 3), 3);
    EXPECT_EQ(PopupDialogs::GetRequestedDialog(), "popup_hint");
    EXPECT_EQ(PopupDialogs::GetRequestedText(), "Over the door");
    EXPECT_EQ(hoverFrames(112, 104, 3), 0) << "over a transparent pixel";
}

TEST_F(BgFixture, SpriteHelpersShowOneSprite)
{
    CBackGround* background = Make("fit");
    SetSprite(background, nullptr);
    EXPECT_EQ(background->GetAnimationCount(), 0);

    background->SetFitRect(ObjectEdges{10, 20, 50, 40});
    SetSpriteByName(background, "fit", "wide", true);
    EXPECT_EQ(background->GetCurrentFrame(), Sprite("wide"));
    EXPECT_EQ(background->GetAnimationCount(), 1);
    // The 8 x 4 picture covers the 40 x 20 area of the old one.
    EXPECT_FLOAT_EQ(background->GetScaleX(), 5.0f);
    EXPECT_FLOAT_EQ(background->GetScaleY(), 5.0f);
    EXPECT_FLOAT_EQ(background->GetWidth(), 8.0f);
    EXPECT_FLOAT_EQ(background->GetHeight(), 4.0f);

    SetSpriteByName(background, "fit", "orig", false);
    EXPECT_EQ(background->GetCurrentFrame(), Sprite("orig"));
    EXPECT_FLOAT_EQ(background->GetScaleX(), 5.0f) << "without fit the scale stays";

    SetSpriteByName(background, "fit", "no_such_sprite", true);
    EXPECT_EQ(background->GetAnimationCount(), 0);
    EXPECT_EQ(background->GetCurrentFrame(), nullptr);
}

}  // namespace
