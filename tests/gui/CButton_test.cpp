// The push button as scripted frames: hover, press, release inside and
// outside, the hover claim between overlapping buttons, the disabled
// dialog, dialogs opened by a click, labels from XML and from parameters,
// a label shared with a clone, links handed on only when they are web
// addresses, and the QA log of a label wider than its button. The pointer
// comes from the object hooks and the left button's edges are set on the
// engine directly, so that a frame can also see a press and a release.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "DialogTestKit.h"
#include "engine/HGE_ImplTestAccess.h"
#include "engine/RenderTestKit.h"
#include "engine/core/CommandLine.h"
#include "engine/render/debug_draw.h"
#include "gui/core/GuiFrameState.h"
#include "gui/core/QATextCheck.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CTextBox.h"
#include "engine/services/Service.h"
#include "objects/CActionHooks.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"
#include "objects/names/GameEventNames.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/ObjectEventWaits.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/resources/ResDesc.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/ScreenServicesKit.h"
#include "engine/services/Service.h"
#include "gui/services/DesktopBrowser.h"
#include "gui/services/GuiDebugView.h"

namespace {

hgeVector g_btnTestMouse;

void BtnTestMousePos(float* x, float* y)
{
    *x = g_btnTestMouse.x;
    *y = g_btnTestMouse.y;
}

// Counts the bound actions that run, by event: each test action is a skin
// change whose skin number names its event.
class BtnCountingHooks : public CActionHooks {
public:
    void SetSkin(CActionHolder&, int skin) override { ++counts[skin]; }
    int counts[4] = {0, 0, 0, 0};
};

TAction BtnCountedAction(const char* event, int code)
{
    TAction action;
    action.event = event;
    action.type = "SetSkin";
    action.params.SetElement("skin_id", std::to_string(code).c_str());
    return action;
}

std::vector<std::string> g_btnOpenedUrls;

// The browser notes the addresses it was handed.
class BtnTestBrowser : public DesktopBrowser {
public:
    bool Open(const std::string& url) override
    {
        g_btnOpenedUrls.push_back(url);
        return true;
    }
};

class BtnTestDebugView : public GuiDebugView {
public:
    bool OverlayOn() override { return overlay; }
    bool overlay = false;
};

class ButtonTest : public DlgEngineFixture {
protected:
    void SetUp() override
    {
        DlgEngineFixture::SetUp();
        g_btnOpenedUrls.clear();
        ResetGuiFrameState();
    }

    void TearDown() override
    {
        SetKeys(false, false, false);
        for (CButton* button : m_buttons) {
            CEventsManager::RemoveSender(button);
            button->RemoveFromParent();
            DestroyElement(button);
        }
        ResetGuiFrameState();
        DlgEngineFixture::TearDown();
    }

    // A 100 x 40 box button at (x, y), hit by its rectangle ("standart":
    // it has no sprite to test pixels of).
    CButton* MakeButton(const std::string& name, float x = 100.0f, float y = 100.0f,
                        const std::vector<std::pair<const char*, const char*>>& params = {})
    {
        auto* button = new CButton();
        m_buttons.push_back(button);
        button->SetName(name);
        button->SetUniqueName("u_" + name);
        button->SetPosition(x, y);
        button->SetSize(100.0f, 40.0f);
        button->SetParamValue("subtype", "box");
        button->SetParamValue("standart", "1");
        for (const auto& [key, value] : params)
            button->SetParamValue(key, value);
        button->actions = {BtnCountedAction("Click", 0), BtnCountedAction("OnMouseIntersect", 2),
                           BtnCountedAction("OnMouseIntersectLost", 3)};
        button->Init();
        for (int id : {0, 1, 6}) {
            const void* context = reinterpret_cast<const void*>(static_cast<intptr_t>(id));
            CEventsManager::AddListener(
                0, id, button, context,
                [](void* sender, void* eventId) {
                    auto* source = static_cast<CButton*>(static_cast<CBaseGui*>(static_cast<CEventObject*>(sender)));
                    DlgJournal().push_back(source->GetName() + ":" +
                                           std::to_string(static_cast<int>(reinterpret_cast<intptr_t>(eventId))));
                },
                false);
        }
        return button;
    }

    void SetKeys(bool down, bool held, bool up)
    {
        HGE_ImplTestAccess::SetKeyEdges(engine, HGEK_LBUTTON, down, up);
        engine->Input_InjectKeyState(HGEK_LBUTTON, held);
    }

    // One frame: the pointer and the left button as given, then every
    // button's Update in order.
    void Frame(float mx, float my, bool down, bool held, bool up, const std::vector<CButton*>& buttons)
    {
        ResetGuiFrameState();
        g_btnTestMouse = hgeVector(mx, my);
        SetKeys(down, held, up);
        for (CButton* button : buttons)
            button->Update(0.02f);
    }

    BtnCountingHooks actionHooks;

private:
    test::BoundPointer m_pointer{BtnTestMousePos};
    ScopedBind<CActionHooks> m_actionHooksBind{actionHooks};
    BtnTestBrowser m_browser;
    ScopedBind<DesktopBrowser> m_browserBind{m_browser};
    std::vector<CButton*> m_buttons;
};

// One scripted frame and what it must leave behind.
struct BtnStep {
    float x, y;
    bool down, held, up;
    int state;
    const char* events;  // the journal of the frame, joined by " "
    bool clicked;        // the unique name in the frame's clicked set
};

std::string BtnJoinJournal()
{
    std::string out;
    for (const std::string& entry : DlgJournal())
        out += (out.empty() ? "" : " ") + entry;
    DlgJournal().clear();
    return out;
}

struct BtnScript {
    const char* title;
    std::vector<BtnStep> steps;
};

TEST_F(ButtonTest, ScriptedFramesWalkTheStates)
{
    const BtnScript scripts[] = {
        {"enter, press, release inside",
         {{150, 120, false, false, false, 1, "b:6", false},
          {150, 120, true, true, false, 2, "b:0", false},
          {150, 120, false, false, true, 1, "b:1", true}}},
        {"press, move out, release outside",
         {{150, 120, false, false, false, 1, "b:6", false},
          {150, 120, true, true, false, 2, "b:0", false},
          {400, 400, false, true, false, 0, "", false},
          {400, 400, false, false, true, 0, "", false}}},
        {"press and release in one frame, click only on a later release",
         {{150, 120, false, false, false, 1, "b:6", false},
          {150, 120, true, false, true, 2, "b:0", false},
          {150, 120, false, false, false, 2, "", false},
          {150, 120, false, false, true, 1, "b:1", true}}},
    };
    for (const BtnScript& script : scripts) {
        SCOPED_TRACE(script.title);
        CButton* button = MakeButton("b");
        int frame = 0;
        for (const BtnStep& step : script.steps) {
            SCOPED_TRACE(frame++);
            Frame(step.x, step.y, step.down, step.held, step.up, {button});
            EXPECT_EQ(button->GetState(), step.state);
            EXPECT_EQ(BtnJoinJournal(), step.events);
            EXPECT_EQ(GuiFrameState::WasClicked("u_b"), step.clicked);
        }
        button->SetVisible(false);
    }
}

TEST_F(ButtonTest, LeavingAHoverRunsTheLostActionsTwiceAndAPressOnce)
{
    CButton* button = MakeButton("b");
    Frame(150, 120, false, false, false, {button});
    EXPECT_EQ(actionHooks.counts[2], 1);
    Frame(400, 400, false, false, false, {button});
    EXPECT_EQ(actionHooks.counts[3], 2);

    Frame(150, 120, false, false, false, {button});
    Frame(150, 120, true, true, false, {button});
    const int beforeLeaving = actionHooks.counts[3];
    Frame(400, 400, false, true, false, {button});
    EXPECT_EQ(actionHooks.counts[3], beforeLeaving + 1) << "a pressed button that loses the mouse runs them once";
    EXPECT_EQ(actionHooks.counts[0], 0);
}

TEST_F(ButtonTest, APressReportsWorldEventFifteenWithTheName)
{
    ObjectEventWaits& waits = CWorldObjectRegistry::GetEventWaits();
    ASSERT_TRUE(waits.IsEmpty());
    // A waiting object that never moves on: two pairs, only one arrives.
    intrusive_ptr<CWorldObject> waiter(new CWorldObject(nullptr));
    waits.Add(std::string(GameEventNames::GetName(15)), "b;never", false, waiter.get());
    CButton* button = MakeButton("b");
    Frame(150, 120, false, false, false, {button});
    ASSERT_EQ(waits.GetGroups(15)->front().condition.pairs.size(), 2u);
    Frame(150, 120, true, true, false, {button});
    EXPECT_EQ(waits.GetGroups(15)->front().condition.pairs.size(), 1u);
    waits.Clear();
}

TEST_F(ButtonTest, OfTwoOverlappingButtonsOnlyTheFirstUpdatedReacts)
{
    CButton* first = MakeButton("first");
    CButton* second = MakeButton("second", 120.0f, 100.0f);
    Frame(150, 120, false, false, false, {first, second});
    Frame(150, 120, true, true, false, {first, second});
    Frame(150, 120, false, false, true, {first, second});
    EXPECT_EQ(BtnJoinJournal(), "first:6 first:0 first:1");
    EXPECT_EQ(second->GetState(), 0);
}

TEST_F(ButtonTest, DisabledDialogOpensInsteadOfTheClickEvent)
{
    auto* blocked = Make<CXDialog>("blocked");
    auto* named = Make<CXDialog>("named");
    g_guiManager->GetInterface(0)->m_vControls = {blocked, named};
    g_guiManager->RegisterElement(blocked);
    CButton* button = MakeButton("b", 100, 100, {{"btn_disabled_dialog", "blocked"}, {"open_dialog_by_click", "named"}});
    button->SetEnable(false);
    EXPECT_TRUE(button->IsEnabled()) << "the base stays enabled, so the click reaches the dialog";
    EXPECT_FALSE(button->IsClickEnabled());
    Frame(150, 120, false, false, false, {button});
    Frame(150, 120, true, true, false, {button});
    Frame(150, 120, false, false, true, {button});
    const std::string journal = BtnJoinJournal();
    EXPECT_NE(journal.find("blocked:9"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("b:1"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("named:9"), std::string::npos) << journal;
    EXPECT_EQ(actionHooks.counts[0], 1) << "the Click actions still run";
    g_guiManager->GetInterface(0)->m_vControls.clear();
}

TEST_F(ButtonTest, OpenDialogByClickOpensEachNameOnAMouseClickAndNoneOnOnClick)
{
    auto* a = Make<CXDialog>("dlg_a");
    auto* b = Make<CXDialog>("dlg_b");
    g_guiManager->GetInterface(0)->m_vControls = {a, b};
    CButton* button = MakeButton("b", 100, 100, {{"open_dialog_by_click", "dlg_a|dlg_b"}});

    button->OnClick();
    std::string journal = BtnJoinJournal();
    EXPECT_EQ(journal.find(":9"), std::string::npos) << journal;
    EXPECT_NE(journal.find("b:1"), std::string::npos) << journal;

    Frame(150, 120, false, false, false, {button});
    Frame(150, 120, true, true, false, {button});
    Frame(150, 120, false, false, true, {button});
    journal = BtnJoinJournal();
    EXPECT_NE(journal.find("dlg_a:9"), std::string::npos) << journal;
    EXPECT_NE(journal.find("dlg_b:9"), std::string::npos) << journal;
    g_guiManager->GetInterface(0)->m_vControls.clear();
}

TEST_F(ButtonTest, LinksReachTheOpenerOnlyAsWebAddresses)
{
    test::ScratchDir(true);
    struct Case {
        const char* link;
        const char* fileText;
        std::vector<std::string> opened;
    } cases[] = {
        {"https://example.com/a", nullptr, {"https://example.com/a"}},
        {"calc.exe", nullptr, {}},
        {"file:///etc/passwd", nullptr, {}},
        {"http://x.org/a b", nullptr, {}},
        {nullptr, "http://shop.example/buy\r\n", {"http://shop.example/buy"}},
        {nullptr, "rm -rf ~\n", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        std::vector<std::pair<const char*, const char*>> params;
        std::string path;
        if (c.link)
            params.push_back({"open_url_link_by_click", c.link});
        if (c.fileText) {
            path = "link" + std::to_string(n) + ".txt";
            std::ofstream(path, std::ios::binary) << c.fileText;
            params.push_back({"url_file", path.c_str()});
        }
        ++n;
        CButton* button = MakeButton("b" + std::to_string(n), 100, 100, params);
        g_btnOpenedUrls.clear();
        Frame(150, 120, false, false, false, {button});
        Frame(150, 120, true, true, false, {button});
        EXPECT_EQ(g_btnOpenedUrls, c.opened);
        button->SetVisible(false);
        Frame(0, 0, false, false, true, {button});
    }
}

TEST_F(ButtonTest, XmlNormalFontServesAllStatesParametersLeavePressedChecked)
{
    CButton* xmlButton = MakeButton("x");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<btn_text token="T"><font type="normal" color="FF112233">arial</font></btn_text>)"));
    xmlButton->ReadXmlParam(doc.first_child());
    ASSERT_NE(xmlButton->GetLabel(), nullptr);
    for (int state = 0; state < 5; ++state) {
        EXPECT_EQ(xmlButton->GetStateTextStyle(state).font, "arial") << state;
        EXPECT_EQ(xmlButton->GetStateTextStyle(state).color, 0xFF112233u) << state;
    }

    CButton* paramButton = MakeButton("p");
    paramButton->ApplyLabelParams({{"text_token", "T"}, {"font_type_normal", "verdana;FF00FF00"}});
    for (int state : {0, 1, 2, 4})
        EXPECT_EQ(paramButton->GetStateTextStyle(state).font, "verdana") << state;
    EXPECT_EQ(paramButton->GetStateTextStyle(3).font, "");
    EXPECT_EQ(paramButton->GetStateTextStyle(3).color, 0xFFFFFFFFu);
    paramButton->SetState(3);
    EXPECT_EQ(paramButton->GetLabel()->GetFontName(), "");
    paramButton->SetState(4);
    EXPECT_EQ(paramButton->GetLabel()->GetFontName(), "verdana");
}

TEST_F(ButtonTest, ACloneSharesItsSourcesLabelAndEachKeepsItAlive)
{
    CButton* source = MakeButton("s");
    source->ApplyLabelParams({{"text_token", "T"}});
    CTextBox* label = source->GetLabel();
    ASSERT_NE(label, nullptr);
    const int before = label->GetRefCount();
    auto* copy = static_cast<CButton*>(source->Clone());
    EXPECT_EQ(copy->GetLabel(), label);
    EXPECT_EQ(label->GetRefCount(), before + 1);
    DestroyElement(copy);
    EXPECT_EQ(label->GetRefCount(), before) << "the copy's death leaves the source's label alive";
    EXPECT_EQ(source->GetLabel(), label);
}

TEST_F(ButtonTest, OverflowingLabelIsLoggedOncePerControl)
{
    const std::string folder = test::ScratchDir();
    const std::string log = folder + "/QA_textOutOfBounds.txt";
    auto saver = std::make_unique<QALogSaver_File>();
    ASSERT_TRUE(saver->Open(log));
    QATextCheck::SetSaver(std::move(saver));
    QATextCheck::ClearEntriesForTest();
    g_appFlags.textOverflowCheck = true;

    auto* menu = Make<CXDialog>("menu");
    CButton* button = MakeButton("ok");
    button->SetParentElement(menu);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<btn_text token="BTN_CONTINUE"><spacing left="0" top="0" right="300" bottom="0"/></btn_text>)"));
    button->ReadXmlParam(doc.first_child());
    for (int i = 0; i < 4; ++i)
        button->Update(0.3f);

    g_appFlags.textOverflowCheck = false;
    QATextCheck::SetSaver(nullptr);
    QATextCheck::ClearEntriesForTest();
    button->SetParentElement(nullptr);

    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    const std::string title = "CTRL_RECT - Text don't fit in control's rect!\nControl name: menu->ok\nControl type: ";
    EXPECT_NE(body.find(title), std::string::npos) << body;
    EXPECT_EQ(body.find(title), body.rfind(title)) << "once per control";
    EXPECT_NE(body.find("Possible localization.xml token: BTN_CONTINUE\n"), std::string::npos) << body;
}

TEST_F(ButtonTest, DebugViewShowsThePaddingStripsOnlyWhenAsked)
{
    test::BoundScreenFill stretched;
    BtnTestDebugView debugView;
    ScopedBind<GuiDebugView> debugBind{debugView};
    STDMaterial material;
    RenderState state;
    state.material = &material;
    state.m[4] = 100.0f;
    state.m[5] = 100.0f;
    CButton* button = MakeButton("padded");
    button->ApplyLabelParams({{"text_token", ""}, {"text_padding", "10;5;10;5"}});
    ASSERT_TRUE(button->IsPaddingSet());

    const struct {
        bool debug;
        bool overlay;
        bool stripsShown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debug << c.overlay);
        g_appFlags.debug = c.debug;
        debugView.overlay = c.overlay;
        ASSERT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_Clear(0xFF000000);
        button->Render(state);
        test::FlushBatch();
        // Top strip (5 high), left strip (10 wide), and the free middle.
        const uint32_t top = test::BackBufferPixel(150, 102);
        const uint32_t left = test::BackBufferPixel(104, 120);
        const uint32_t middle = test::BackBufferPixel(150, 120);
        engine->Gfx_EndScene();
        const auto red = [](uint32_t pixel) { return (pixel >> 16) & 0xFF; };
        EXPECT_EQ(red(top) > 0x40 && red(top) < 0x80, c.stripsShown) << std::hex << top;
        EXPECT_EQ(red(left) > 0x40 && red(left) < 0x80, c.stripsShown) << std::hex << left;
        EXPECT_EQ(middle, 0xFF000000u);
    }
    g_appFlags.debug = false;
}

TEST_F(ButtonTest, PaddingsAreDistancesHeldToASaneRange)
{
    // From the interface file and from movie parameters alike: a sign is
    // dropped, and a mistyped huge value (the smallest int too) is held.
    CButton* fromXml = MakeButton("xml");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<btn_text token="T"><padding left="-2147483648" top="-6" right="2147483647"
                                   bottom="12"/></btn_text>)"));
    fromXml->ReadXmlParam(doc.first_child());
    CButton* fromParams = MakeButton("params");
    fromParams->ApplyLabelParams({{"text_token", ""}, {"text_padding", "7;-2147483648;-9;99999"}});
    const struct {
        CButton* button;
        int left, top, right, bottom;
    } cases[] = {{fromXml, 4096, 6, 4096, 12}, {fromParams, 7, 4096, 9, 4096}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->GetName());
        ASSERT_TRUE(c.button->IsPaddingSet());
        const CButton::Padding& p = c.button->GetPadding();
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
        EXPECT_EQ(p.right, c.right);
        EXPECT_EQ(p.bottom, c.bottom);
    }
}

TEST_F(ButtonTest, AButtonOutsideTheTreeIsHitWhereItStands)
{
    // Sized by code only, as a movie's continue button is: the circle is
    // centred on the button, the box lies at its position.
    CButton* round = MakeButton("round", 200.0f, 150.0f, {{"subtype", "circle"}});
    CButton* box = MakeButton("box", 200.0f, 150.0f);
    const struct {
        CButton* button;
        float x, y;
        bool hit;
    } cases[] = {
        {round, 250.0f, 170.0f, true},  {round, 290.0f, 170.0f, true},  {round, 305.0f, 170.0f, false},
        {round, 5.0f, 5.0f, false},     {box, 201.0f, 151.0f, true},    {box, 299.0f, 189.0f, true},
        {box, 301.0f, 170.0f, false},   {box, 50.0f, 20.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button->GetName() << " " << c.x << "," << c.y);
        EXPECT_EQ(c.button->HitTestOpaque(c.x, c.y, true), c.hit);
    }

    // Pictures are tested in the button's own frame: the left half of this
    // one is opaque.
    hgeResourceManager script;
    auto texture = std::make_unique<RTexture>();
    texture->name = "btn_half_tex";
    // Opacity comes from the mask the engine builds when it loads a file.
    std::vector<uint8_t> rgba(20 * 20 * 4, 0xFF);
    for (size_t i = 0; i < 20 * 20; ++i)
        rgba[i * 4 + 3] = (i % 20) < 10 ? 0xFF : 0x00;
    const std::string png = rtest::WritePng(test::ScratchDir() + "/btn_half.png", 20, 20, rgba);
    const rtest::DiskLoader fromDisk(engine);  // the texture reads its file when first asked
    HTEXTURE loaded = engine->Texture_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    texture->tex = loaded;
    script.AddRes(RES_TEXTURE, std::move(texture));
    auto sprite = std::make_unique<RSprite>();
    sprite->name = "btn_half";
    sprite->texname = "btn_half_tex";
    sprite->w = 20.0f;
    sprite->h = 20.0f;
    script.AddRes(RES_SPRITE, std::move(sprite));
    CButton* picture = MakeButton("picture", 200.0f, 150.0f, {{"special", "1"}});
    picture->SetSpriteSource(&script);
    picture->AddAnimation({"btn_half"});
    picture->SetAnimation(0);
    ASSERT_NE(picture->GetCurrentFrame(), nullptr);
    EXPECT_TRUE(picture->HitTestOpaque(205.0f, 160.0f, true));
    EXPECT_FALSE(picture->HitTestOpaque(215.0f, 160.0f, true));
    EXPECT_FALSE(picture->HitTestOpaque(5.0f, 10.0f, true)) << "screen points are not picture points";
    picture->SetSpriteSource(nullptr);
    picture->RemoveAllAnimations();
    engine->Texture_Free(loaded);
}

}  // namespace
