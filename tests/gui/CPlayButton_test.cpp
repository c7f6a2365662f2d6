// The Play button's first-play presentation: the skin rules of the
// profile's progress, the start on a first click, the timed and movie steps
// of its queue, its own movie and the start of play through the main menu.
// Clicks are handed to AnimatePresentation directly, as Animate would after
// reading the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElemTestKit.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/widgets/CPlayButton.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "support/ProfileTestKit.h"
#include "engine/services/Service.h"
#include "gui/services/MainMenu.h"

namespace {

// Movies without templates for names starting with "known".
class PlayBtnMovieManager : public CMovieManager {
public:
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        if (name.rfind("known", 0) != 0)
            return nullptr;
        return AdoptLive(name, new CMovieImpl());
    }
};

std::vector<std::string> g_playBtnCalls;

// A main menu that is shown, has not begun to start play, and notes
// every start of play.
class PlayBtnTestMenu : public MainMenu {
public:
    bool IsShown() override { return shown; }
    void CastPlay(bool afterMovie) override { g_playBtnCalls.push_back(afterMovie ? "CastPlay(true)" : "CastPlay(false)"); }
    bool shown = true;
};

void PlayBtnGiveSkins(CBaseGui* element, int current)
{
    for (int number : {0, 1})
        element->GetSkins()[number].number = number;
    element->SetSkin(current, false);
}

class PlayButtonTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        m_previousMovies = CMovieManager::SetInstance(&m_movies);
        g_playBtnCalls.clear();
        profile = &test::UseProfile(L"Tester");
    }

    void TearDown() override
    {
        g_guiManager->GetInterface(0)->m_vControls.clear();
        for (CBaseGui* element : m_made)
            DestroyTree(element);
        test::ClearProfiles();
        CMovieManager::SetInstance(m_previousMovies);
        ElemFixture::TearDown();
    }

    // An element of the current interface, with skins 0 and 1.
    CBaseGui* AddControl(const std::string& name, const std::vector<std::pair<const char*, const char*>>& params = {})
    {
        CBaseGui* element = MakeElement(name);
        for (const auto& [key, value] : params)
            element->SetParamValue(key, value);
        PlayBtnGiveSkins(element, 0);
        g_guiManager->GetInterface(0)->m_vControls.push_back(element);
        m_made.push_back(element);
        return element;
    }

    CPlayButton* MakeButton(const std::vector<std::pair<const char*, const char*>>& params)
    {
        auto* button = new CPlayButton();
        button->SetName("Play");
        for (const auto& [key, value] : params)
            button->SetParamValue(key, value);
        PlayBtnGiveSkins(button, 0);
        button->Init();
        m_made.push_back(button);
        return button;
    }

    Profile* profile = nullptr;
    PlayBtnTestMenu menu;

private:
    ScopedBind<MainMenu> m_menuBind{menu};
    PlayBtnMovieManager m_movies;
    CMovieManager* m_previousMovies = nullptr;
    std::vector<CBaseGui*> m_made;
};

TEST_F(PlayButtonTest, SkinsFollowTheProfilesProgressOncePerProfile)
{
    struct Case {
        const char* label;
        bool started;
        bool skinChangerSeen;
        int expectedSkin;
        bool skinChangerAdded;
    };
    const Case cases[] = {
        {"game started: played look", true, false, 1, false},
        {"fresh profile: first look, once", false, false, 0, true},
        {"reset already done: left alone", false, true, 1, false},
    };
    for (const Case& c : cases) {
        profile = &test::UseProfile(L"Tester");
        profile->GetProgress().m_bStarted = c.started ? 1 : 0;
        if (c.skinChangerSeen)
            profile->GetProgress().AddResources("skin_changer", 1);
        CBaseGui* step = AddControl(std::string("step_") + c.label);
        CPlayButton* button = MakeButton({{"first_play_vector", step->GetName().c_str()}});
        step->SetSkin(c.started ? 0 : 1, false);
        button->SetSkin(c.started ? 0 : 1, false);

        button->AnimatePresentation(false);

        EXPECT_EQ(step->GetCurrentSkin(), c.expectedSkin) << c.label;
        EXPECT_EQ(button->GetCurrentSkin(), c.expectedSkin) << c.label;
        EXPECT_EQ(profile->GetProgress().GetResourceCount("skin_changer", true), c.skinChangerSeen || c.skinChangerAdded ? 1 : 0)
            << c.label;
        EXPECT_FALSE(button->IsPresentationRunning()) << c.label;
    }
}

TEST_F(PlayButtonTest, SeenProfileOrNoMovieNeverStartsThePresentation)
{
    CPlayButton* seen = MakeButton({{"play_resource", "intro_seen"}, {"first_play_movie", "known_intro"}});
    CPlayButton* unknownMovie = MakeButton({{"play_resource", "intro_seen2"}, {"first_play_movie", "unknown_intro"}});
    profile->GetProgress().AddResources("intro_seen", 1);

    seen->AnimatePresentation(true);
    unknownMovie->AnimatePresentation(true);
    seen->StepPresentation(0.1f);
    unknownMovie->StepPresentation(0.1f);

    EXPECT_TRUE(seen->IsSeen());
    EXPECT_FALSE(seen->IsPresentationRunning()) << "the scene starts play itself";
    EXPECT_EQ(unknownMovie->GetMovie(), nullptr);
    EXPECT_FALSE(unknownMovie->IsPresentationRunning());
    EXPECT_EQ(profile->GetProgress().GetResourceCount("intro_seen2", true), 0);
    EXPECT_TRUE(g_playBtnCalls.empty());
}

TEST_F(PlayButtonTest, OwnMovieHidesControlsThenStartsPlayAfterIt)
{
    CBaseGui* logo = AddControl("logo");
    logo->BaseObject::SetVisible(true);
    CPlayButton* button = MakeButton(
        {{"play_resource", "intro_seen"}, {"first_play_movie", "known_intro"}, {"hide_for_movie", "logo|absent"}});
    ASSERT_NE(button->GetMovie(), nullptr);

    button->AnimatePresentation(false);
    EXPECT_FALSE(button->IsPresentationRunning()) << "no click, no presentation";

    button->AnimatePresentation(true);
    ASSERT_TRUE(button->IsPresentationRunning());
    EXPECT_FALSE(logo->IsVisible());
    EXPECT_EQ(profile->GetProgress().GetResourceCount("intro_seen", true), 1);

    button->StepPresentation(0.1f);
    EXPECT_TRUE(button->IsPresentationRunning());
    EXPECT_TRUE(g_playBtnCalls.empty());

    button->GetMovie()->SetFinished(true);
    button->StepPresentation(0.1f);
    EXPECT_FALSE(button->IsPresentationRunning());
    EXPECT_TRUE(logo->IsVisible());
    EXPECT_EQ(button->GetCurrentSkin(), 1);
    EXPECT_EQ(g_playBtnCalls, std::vector<std::string>{"CastPlay(true)"});

    // The profile has seen it now: a second click starts nothing.
    button->AnimatePresentation(true);
    EXPECT_TRUE(button->IsSeen());
    EXPECT_FALSE(button->IsPresentationRunning());
}

TEST_F(PlayButtonTest, OutsideTheMainMenuTheMovieEndsWithoutStartingPlay)
{
    menu.shown = false;
    CPlayButton* button = MakeButton({{"first_play_movie", "known_intro"}});
    button->AnimatePresentation(true);
    button->GetMovie()->SetFinished(true);
    button->StepPresentation(0.1f);
    EXPECT_FALSE(button->IsPresentationRunning());
    EXPECT_TRUE(g_playBtnCalls.empty());
}

TEST_F(PlayButtonTest, QueueRunsTimedThenMovieStepsBeforeTheButtonsMovie)
{
    CBaseGui* timed = AddControl("step_timed", {{"TimerMode", "1"},
                                                {"wait_time", "2.5"},
                                                {"first_play_movie", "known_a"},
                                                {"SetSkin", "1"}});
    CBaseGui* movie = AddControl("step_movie", {{"first_play_movie", "known_b"}});
    CPlayButton* button =
        MakeButton({{"first_play_vector", "step_timed|missing|step_movie"}, {"first_play_movie", "known_intro"}});
    ASSERT_EQ(button->GetQueue().size(), 2u) << "names the interface lacks are skipped";

    button->AnimatePresentation(true);
    button->StepPresentation(0.1f);
    EXPECT_EQ(button->GetCurrentSkin(), 1) << "the step asks for the button's skin 1";
    EXPECT_EQ(timed->GetPlayedMovies().size(), 1u) << "the step's movie was asked for";
    EXPECT_FLOAT_EQ(button->GetWaitTime(), 2.5f);

    for (float dt : {1.0f, 1.0f, 0.4f})
        button->StepPresentation(dt);
    EXPECT_EQ(button->GetQueue().front(), timed) << "0.1 s of the 2.5 s are left";
    button->StepPresentation(0.1f);
    ASSERT_EQ(button->GetShown().size(), 1u);
    EXPECT_EQ(button->GetShown().front(), timed);
    EXPECT_EQ(timed->GetCurrentSkin(), 1);
    EXPECT_EQ(button->GetWaitTime(), CPlayButton::kNoWait);

    button->StepPresentation(0.1f);
    EXPECT_EQ(movie->GetPlayedMovies().size(), 1u);
    button->StepPresentation(0.1f);
    EXPECT_EQ(button->GetQueue().size(), 1u) << "the step waits while its movie plays";

    movie->ReleasePlayedMovies();
    button->StepPresentation(0.1f);
    EXPECT_TRUE(button->GetQueue().empty());
    EXPECT_EQ(movie->GetCurrentSkin(), 1);
    EXPECT_EQ(button->GetShown().size(), 1u) << "a movie step does not join the shown list";
    EXPECT_TRUE(button->IsPresentationRunning()) << "the button's own movie comes next";

    button->GetMovie()->SetFinished(true);
    button->StepPresentation(0.1f);
    EXPECT_EQ(g_playBtnCalls, std::vector<std::string>{"CastPlay(true)"});
}

}  // namespace
