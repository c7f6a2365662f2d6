// Element skins (sprites, mask, and for elements of three or more skins
// their actions, parameters and movie), the profile log line of every
// applied skin, the skin-changed actions, style words, alignment and texts.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/ResDesc.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "engine/services/Service.h"
#include "objects/CActionHooks.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/TextureMaker.h"
#include "objects/GuiMessage.h"

namespace {

// An element that counts its resets and the texts classes would lay out.
class SkinsElement : public CBaseGui {
public:
    void Reset() override { ++resets; }
    void SetText(const std::wstring& text) override
    {
        seenTexts.push_back(text);
        CBaseGui::SetText(text);
    }
    int resets = 0;
    std::vector<std::wstring> seenTexts;
};

// Movies made without templates for names starting with "known".
class SkinsMovieManager : public CMovieManager {
public:
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        if (name.rfind("known", 0) != 0)
            return nullptr;
        return AdoptLive(name, new CMovieImpl());
    }
};

// Watches the skin-changed actions: the skin they see and the messages the
// movie actions send.
class SkinsActionHooks : public CActionHooks {
public:
    int GetSkin(const CActionHolder& element) override
    {
        const auto* gui = dynamic_cast<const CBaseGui*>(&element);
        return gui ? gui->GetCurrentSkin() : -1;
    }
    void ProcessMessage(CActionHolder&, const GuiMessage& message) override { messages.push_back(message.str1); }
    std::vector<std::string> messages;
};

TAction SkinsAction(const std::string& event, const std::string& type, int skinId, const std::string& movie)
{
    TAction action;
    action.event = event;
    action.type = type;
    action.params.SetAttribute("skin_id", std::to_string(skinId).c_str());
    action.params.SetElement("movie_name", movie.c_str());
    return action;
}

class SkinsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        g_guiManager = std::make_unique<CGuiManager>();
        previousMovies = CMovieManager::SetInstance(&movies);
        for (const char* name : {"red", "green", "blue", "maskA", "maskB"}) {
            auto texture = std::make_unique<RTexture>();
            texture->name = std::string("tex_") + name;
            texture->tex = test::MakeTexture(engine, 8, 8, [](int, int) { return 0xFFFFFFFFu; });
            sprites.AddRes(RES_TEXTURE, std::move(texture));
            auto sprite = std::make_unique<RSprite>();
            sprite->name = name;
            sprite->texname = std::string("tex_") + name;
            sprites.AddRes(RES_SPRITE, std::move(sprite));
        }
    }
    void TearDown() override
    {
        for (SkinsElement* element : made)
            DestroyElement(element);
        CMovieManager::SetInstance(previousMovies);
        movies.ReleaseAllPending();
        test::ClearProfiles();
        g_guiManager.reset();
    }

    SkinsElement* Make(const std::string& name, int skinCount)
    {
        auto* element = new SkinsElement();
        element->SetName(name);
        element->SetSpriteSource(&sprites);
        for (int i = 0; i < skinCount; ++i)
            element->GetSkins()[i].number = i;
        made.push_back(element);
        return element;
    }

    HGE_Impl* engine = nullptr;
    hgeResourceManager sprites;
    SkinsMovieManager movies;
    CMovieManager* previousMovies = nullptr;
    SkinsActionHooks hooks;
    ScopedBind<CActionHooks> hooksBind{hooks};
    std::vector<SkinsElement*> made;
};

TEST_F(SkinsTest, OnlyNumbersWithARecordWithinTheCountApply)
{
    struct Case {
        std::vector<int> numbers;
        int asked;
        bool applies;
    };
    const Case cases[] = {
        {{0, 1, 2}, 3, false},
        {{0, 1, 2}, 2, true},
        {{0, 1, 2}, -1, false},
        {{0, 2}, 2, true},   // equal to the count: the lookup decides
        {{0, 5}, 5, false},  // above the count although a record exists
        {{}, 0, false},
    };
    for (const Case& c : cases) {
        SkinsElement* element = Make("lever", 0);
        for (int number : c.numbers)
            element->GetSkins()[number].number = number;
        EXPECT_EQ(element->SetSkin(c.asked, false), c.applies) << "skin " << c.asked;
        EXPECT_EQ(element->GetCurrentSkin(), c.applies ? c.asked : 0) << "skin " << c.asked;
        EXPECT_EQ(element->resets, c.applies ? 1 : 0);
        const GuiSkin* record = element->GetCurrentSkinRecord();
        EXPECT_EQ(record != nullptr, c.applies || !c.numbers.empty());
    }
}

TEST_F(SkinsTest, TwoSkinsSwitchTheLookButKeepActionsParametersAndMovies)
{
    SkinsElement* element = Make("toggle", 2);
    element->actions = {SkinsAction("Click", "PlayMovie", 0, "own")};
    GuiSkin& on = element->GetSkins()[1];
    on.sprites = {"green", "blue"};
    on.maskSprite = "maskB";
    on.actions = {SkinsAction("Click", "StopMovie", 0, "skin")};
    on.parameters = {{"movie", "known_other"}, {"hint", "x"}};
    CMovieImpl* kept = movies.CreateMovie("known_kept");
    ASSERT_NE(element->AddMovie(kept, false), nullptr);

    ASSERT_TRUE(element->SetSkin(1, false));

    ASSERT_EQ(element->GetAnimationCount(), 2) << "one animation per sprite name";
    EXPECT_EQ(element->GetCurrentAnimationIndex(), 0);
    EXPECT_EQ(element->GetCurrentFrame(), sprites.GetSprite("green"));
    EXPECT_EQ(element->CAnimObject::GetMaskSprite(), sprites.GetSprite("maskB"));
    ASSERT_EQ(element->actions.size(), 1u);
    EXPECT_EQ(element->actions[0].type, "PlayMovie");
    EXPECT_EQ(element->GetParamValue("hint"), "");
    ASSERT_EQ(element->GetMovies().size(), 1u);
    EXPECT_EQ(element->GetMovies().front().GetMovie(), kept);
    EXPECT_FALSE(kept->IsFinished());
}

TEST_F(SkinsTest, ThreeSkinsAlsoBringActionsParametersAndTheirMovie)
{
    SkinsElement* element = Make("lever", 3);
    element->actions = {SkinsAction("Click", "PlayMovie", 0, "own")};
    GuiSkin& skin = element->GetSkins()[2];
    skin.actions = {SkinsAction("Click", "StopMovie", 0, "skin"), SkinsAction("Press", "PlayMovie", 0, "skin")};
    skin.parameters = {{"movie", "known_lever"}, {"before_draw", "1"}, {"movie_on_click", "clicked"}, {"empty", ""}};
    CMovieImpl* old = movies.CreateMovie("known_old");
    element->AddMovie(old, false);
    element->SetParamValue("empty", "kept");

    ASSERT_TRUE(element->SetSkin(2, false));

    ASSERT_EQ(element->actions.size(), 2u);
    EXPECT_EQ(element->actions[0].type, "StopMovie");
    for (const TAction& action : element->actions)
        EXPECT_EQ(action.params.getMemberAsSrString("movie_name"), "clicked");
    EXPECT_EQ(element->GetParamValue("before_draw"), "1");
    EXPECT_EQ(element->GetParamValue("movie"), "known_lever");
    EXPECT_EQ(element->GetParamValue("empty"), "kept") << "an empty value is not copied";
    EXPECT_TRUE(old->IsFinished());
    ASSERT_EQ(element->GetMovies().size(), 1u);
    const GuiMovieRef& now = element->GetMovies().front();
    ASSERT_NE(now.GetMovie(), nullptr);
    EXPECT_EQ(now.GetMovie()->GetMovieName(), "known_lever");
    EXPECT_TRUE(now.DrawsBefore());

    // A skin without a movie lets the current one play out.
    ASSERT_TRUE(element->SetSkin(0, false));
    EXPECT_TRUE(now.GetMovie()->IsFinished());
}

TEST_F(SkinsTest, EmptySpriteListAndMaskKeepTheCurrentLook)
{
    SkinsElement* element = Make("door", 3);
    element->GetSkins()[0].sprites = {"red"};
    element->GetSkins()[0].maskSprite = "maskA";
    ASSERT_TRUE(element->SetSkin(0, false));
    ASSERT_TRUE(element->SetSkin(1, false));
    EXPECT_EQ(element->GetCurrentFrame(), sprites.GetSprite("red"));
    EXPECT_EQ(element->CAnimObject::GetMaskSprite(), sprites.GetSprite("maskA"));
    EXPECT_EQ(element->GetAnimationCount(), 1);
}

TEST_F(SkinsTest, EveryAppliedSkinLogsOneLineInTheProfile)
{
    Profile& profile = test::UseProfile();
    SkinsElement* element = Make("door", 2);
    element->SetSkin(1, false);
    element->SetSkin(1, false);
    element->SetSkin(7, false);
    element->SetSkin(0, false);

    const std::string& log = profile.GetProgress().m_srProgressLog;
    auto count = [&](const std::string& line) {
        int n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("CBaseGui::SetSkin -> door skin number 1#"), 2) << log;
    EXPECT_EQ(count("CBaseGui::SetSkin -> door skin number 0#"), 1) << log;
    EXPECT_EQ(count("#"), 3) << "a refused skin logs nothing: " << log;
}

TEST_F(SkinsTest, SkinChangedActionsRunForTheNewSkinOnly)
{
    SkinsElement* element = Make("lever", 3);
    element->actions = {SkinsAction("OnSkinChanged", "StopMovie", 2, "to_two"),
                        SkinsAction("OnSkinChanged", "StopMovie", 1, "to_one"),
                        SkinsAction("Click", "StopMovie", 2, "clicked")};
    element->SetSkin(2, false);
    element->SetSkin(0, false);
    EXPECT_EQ(hooks.messages, std::vector<std::string>{"to_two"});
}

TEST_F(SkinsTest, PropagationReachesSubControlsOnceTheirInterfaceIsKnown)
{
    SkinsElement* panel = Make("panel", 2);
    SkinsElement* child = Make("child", 2);
    CInterface inner;
    inner.m_vControls = {child, nullptr};

    panel->SetChildInterfaceId(CInterface::kNestedId);
    panel->SetSkin(1, true);
    EXPECT_EQ(child->GetCurrentSkin(), 0) << "an interface never looked up is left alone";

    panel->SetChildInterfaceCache(&inner);
    panel->SetSkin(1, true);
    EXPECT_EQ(child->GetCurrentSkin(), 1);
    inner.m_vControls.clear();
}

// ------------------------------------------------------------ style words --

TEST_F(SkinsTest, StyleTextsSetWordsAndAlignment)
{
    struct Case {
        const char* style;
        uint64_t words;
        int horizontal;
        int vertical;
    };
    const Case cases[] = {
        {"TS_EDIT|TS_ALIGNRIGHT|TS_ALIGNHCENTER", 2, 2, 0},
        {"TS_MULTILINE", 1, 0, 0},
        {"TS_ALIGNBOTTOM|TS_ALIGNVCENTER", 0, 0, 2},
        {"TS_ALIGNVCENTER TS_ALIGNHCENTER", 0, 1, 1},
        {"BXS_OPENINTERSECTMOUSE|TS_MULTILINE", 3, 0, 0},
        {"TS_EDIT|BXS_OPENINTERSECTMOUSE", 2, 0, 0},
    };
    for (const Case& c : cases) {
        SkinsElement* element = Make("label", 0);
        element->SetStyleWords(0xF0, 7);
        element->SetTextAlign(2, 2);
        element->SetStyle(c.style);
        EXPECT_EQ(element->GetStyleWords(), c.words) << c.style;
        EXPECT_EQ(element->GetHorizontalAlign(), c.horizontal) << c.style;
        EXPECT_EQ(element->GetVerticalAlign(), c.vertical) << c.style;
    }
}

TEST_F(SkinsTest, EmptyStyleKeepsEverythingAndAlignTextLeavesTheWords)
{
    SkinsElement* element = Make("label", 0);
    element->SetStyleWords(5, 9);
    element->SetTextAlign(1, 2);
    element->SetStyle("");
    element->SetTextAlign(std::string());
    EXPECT_EQ(element->GetStyleWords(), (uint64_t{9} << 32) | 5);
    EXPECT_EQ(element->GetVerticalAlign(), 1);
    EXPECT_EQ(element->GetHorizontalAlign(), 2);

    element->SetTextAlign(std::string("TS_MULTILINE|TS_ALIGNVCENTER"));
    EXPECT_EQ(element->GetStyleWords(), (uint64_t{9} << 32) | 5);
    EXPECT_EQ(element->GetVerticalAlign(), 1);
    EXPECT_EQ(element->GetHorizontalAlign(), 0);

    element->AddStyleWords(0x30, 0x100);
    element->RemoveStyleWords(0x11, 0x1);
    EXPECT_EQ(element->GetStyleWords(), (uint64_t{0x108} << 32) | 0x24);
}

// ------------------------------------------------------------------ texts --

TEST_F(SkinsTest, TokenTextGoesThroughTheClassAndADirectTextForgetsTheToken)
{
    SkinsElement* element = Make("label", 0);
    element->SetTextToken("MENU_NO_SUCH_TOKEN");
    EXPECT_EQ(element->GetText(), L"MENU_NO_SUCH_TOKEN") << "a missing token reads as itself";
    EXPECT_EQ(element->GetTextToken(), "MENU_NO_SUCH_TOKEN");
    EXPECT_EQ(element->seenTexts, std::vector<std::wstring>{L"MENU_NO_SUCH_TOKEN"});

    GuiMessage setText(33);
    setText.str1 = "OTHER_TOKEN";
    EXPECT_TRUE(element->ProcessMessage(setText));
    EXPECT_EQ(element->GetTextToken(), "OTHER_TOKEN");

    element->SetText(L"typed");
    EXPECT_EQ(element->GetText(), L"typed");
    EXPECT_EQ(element->GetTextToken(), "");

    element->SetFontName("serif");
    element->SetFontName(element->GetFontName());
    EXPECT_EQ(element->GetFontName(), "serif");
}

}  // namespace
