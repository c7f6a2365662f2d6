// The clicker button: clicks step through its states and wrap to the loop
// state or stay past the end, each click's go movie hides the others and
// blocks further clicks until it ends, the idle movie follows the state,
// and the hover movie follows it too without reading past its list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFrameKit.h"
#include "gui/core/GuiEvents.h"
#include "gui/widgets/CClickerGui.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"

namespace {

// Movies for names that start with "known", without templates.
class ClickerTestMovies : public CMovieManager {
public:
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        return name.rfind("known", 0) == 0 ? AdoptLive(name, new CMovieImpl()) : nullptr;
    }
};

class ClickerTest : public BtnKitFixture {
protected:
    void SetUp() override
    {
        BtnKitFixture::SetUp();
        m_previousMovies = CMovieManager::SetInstance(&movies);
    }
    void TearDown() override
    {
        BtnKitFixture::TearDown();
        movies.ReleaseAllMovies();
        CMovieManager::SetInstance(m_previousMovies);
    }

    // Three states with idle and go movies, a first movie reference to
    // hold the idle movie, and the parameters given.
    CClickerGui* Make(const std::vector<std::pair<const char*, const char*>>& params)
    {
        auto* clicker = Track(new CClickerGui(), "clicker");
        clicker->SetParamValue("idle_movies", "known_idle0 | known_idle1 | known_idle2");
        clicker->SetParamValue("go_movies", "known_go0|known_go1|known_go2");
        for (const auto& [key, value] : params)
            clicker->SetParamValue(key, value);
        clicker->AddMovie(movies.CreateMovie("known_idle0"), false);
        clicker->Init();
        return clicker;
    }

    // A mouse click, then the go movie (if any) runs out.
    void ClickThrough(CClickerGui* clicker)
    {
        Click(150.0f, 120.0f, {clicker});
        if (CMovieImpl* go = clicker->GetGoMovie())
            go->SetFinished(true);
        Frame(10.0f, 10.0f, false, false, false, {clicker});
    }

    static std::string IdleName(CClickerGui* clicker)
    {
        CMovieImpl* movie = clicker->GetMovies().front().GetMovie();
        return movie ? movie->GetMovieName() : "none";
    }

    ClickerTestMovies movies;

private:
    CMovieManager* m_previousMovies = nullptr;
};

TEST_F(ClickerTest, ClicksStepThroughTheStatesAndWrapToTheLoopState)
{
    const struct {
        const char* param;
        const char* value;
        std::vector<int> states;  // after each of four clicks
        const char* lastIdle;
    } cases[] = {
        {"", "", {1, 2, 0, 1}, "known_idle1"},
        {"cycle_last_state", "1", {1, 2, 2, 2}, "known_idle2"},  // the last state repeats
        {"cycle_last_state", "true", {1, 2, 0, 1}, "known_idle1"},
        {"state_loop", "5", {1, 2, 3, 3}, "known_idle2"},        // past the end: clicks do nothing
        {"state_loop", "1", {1, 2, 1, 2}, "known_idle2"},
    };
    for (const auto& c : cases) {
        CClickerGui* clicker = Make(*c.param ? std::vector<std::pair<const char*, const char*>>{{c.param, c.value}}
                                             : std::vector<std::pair<const char*, const char*>>{});
        std::vector<int> states;
        for (int i = 0; i < 4; ++i) {
            ClickThrough(clicker);
            states.push_back(clicker->GetCurrentState());
        }
        EXPECT_EQ(states, c.states) << c.param << "=" << c.value;
        EXPECT_EQ(IdleName(clicker), c.lastIdle) << c.param << "=" << c.value;
    }
}

TEST_F(ClickerTest, AGoMovieHidesTheRestAndSwallowsClicksUntilItEnds)
{
    CClickerGui* clicker = Make({});
    Journal(clicker, {GUI_EVENT_PRESSED, GUI_EVENT_CLICKED});
    Click(150.0f, 120.0f, {clicker});
    CMovieImpl* go = clicker->GetGoMovie();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetMovieName(), "known_go0");
    EXPECT_EQ(clicker->GetCurrentState(), 1);
    EXPECT_EQ(TakeJournal(), "clicker:0") << "the click itself reports nothing";

    Frame(10.0f, 10.0f, false, false, false, {clicker});
    Click(150.0f, 120.0f, {clicker});
    EXPECT_EQ(clicker->GetCurrentState(), 1) << "a click during the go movie is ignored";
    EXPECT_EQ(clicker->GetGoMovie(), go);
    EXPECT_EQ(TakeJournal(), "clicker:0") << "but the press still happens";
    EXPECT_EQ(clicker->GetMovies().front().ref->alpha, 0.0f);

    go->SetFinished(true);
    Frame(10.0f, 10.0f, false, false, false, {clicker});
    EXPECT_EQ(clicker->GetGoMovie(), nullptr);
    EXPECT_EQ(clicker->GetMovies().front().ref->alpha, 255.0f);
    EXPECT_EQ(IdleName(clicker), "known_idle1");
}

TEST_F(ClickerTest, TheHoverMovieFollowsTheStateOnlyWithinItsList)
{
    CClickerGui* clicker = Make({{"intersection_movies", "known_over0|known_over1"}});
    Frame(10.0f, 10.0f, false, false, false, {clicker});
    EXPECT_EQ(clicker->GetHoverMovieName(), "known_over0");

    Click(150.0f, 120.0f, {clicker});
    EXPECT_EQ(clicker->GetHoverMovieName(), "known_over0") << "unchanged while the go movie plays";
    clicker->GetGoMovie()->SetFinished(true);
    Frame(10.0f, 10.0f, false, false, false, {clicker});
    EXPECT_EQ(clicker->GetHoverMovieName(), "known_over1");

    // The third state has no hover movie: none, rather than a name read
    // past the end of the list.
    ClickThrough(clicker);
    EXPECT_EQ(clicker->GetCurrentState(), 2);
    EXPECT_EQ(clicker->GetHoverMovieName(), "");
}

}  // namespace
