// The element's movies (play-state filter, skin movies, movies played and
// stopped by message), its ambient sounds in random order, and the
// decoration parameters read at initialisation.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "engine/resources/ResDesc.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/CMeshImpl.h"
#include "support/EngineFixture.h"
#include "support/TextureMaker.h"
#include "objects/GuiMessage.h"

namespace {

class MediaElement : public CBaseGui {
public:
    using CBaseGui::ReadDecorationParams;
    int IsHighlighted() override { return displayState; }
    void SetVisible(bool visible) override { BaseObject::SetVisible(visible); }
    const hgeVector& AnimDelta() const { return m_vAnimDelta; }
    const std::string& HoverMovieName() const { return m_srHoverMovieName; }
    bool HoverMovieOnly() const { return m_bHoverMovieOnly; }
    bool HoverMovieNeedsEnabled() const { return m_bHoverMovieNeedsEnabled; }
    int displayState = 0;
};

// Movies made without templates for names starting with "known".
class MediaMovieManager : public CMovieManager {
public:
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        if (name.rfind("known", 0) != 0)
            return nullptr;
        return AdoptLive(name, new CMovieImpl());
    }
};

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        g_guiManager = std::make_unique<CGuiManager>();
        previousMovies = CMovieManager::SetInstance(&movies);
    }
    void TearDown() override
    {
        for (MediaElement* element : made)
            DestroyElement(element);
        CMovieManager::SetInstance(previousMovies);
        movies.ReleaseAllPending();
        g_guiManager.reset();
    }

    MediaElement* Make(int skinCount = 0)
    {
        auto* element = new MediaElement();
        element->SetName("decor");
        for (int i = 0; i < skinCount; ++i)
            element->GetSkins()[i].number = i;
        made.push_back(element);
        return element;
    }

    HGE_Impl* engine = nullptr;
    MediaMovieManager movies;
    CMovieManager* previousMovies = nullptr;
    std::vector<MediaElement*> made;
};

// ------------------------------------------------------- play-state filter --

TEST_F(MediaTest, PlayStateFilterFollowsTheDisplayStateAndEnabling)
{
    struct Case {
        int playState;
        int displayState;
        bool enabled;
        bool drawn;
    };
    const Case cases[] = {
        // Enabled, idle element: any-state, idle and always movies.
        {0, 0, true, true}, {1, 0, true, true}, {2, 0, true, false}, {3, 0, true, false}, {4, 0, true, true},
        // Highlighted (display state 1).
        {0, 1, true, true}, {1, 1, true, false}, {2, 1, true, true}, {3, 1, true, false}, {4, 1, true, true},
        // Pressed (display state 2).
        {0, 2, true, true}, {1, 2, true, false}, {2, 2, true, false}, {3, 2, true, true}, {4, 2, true, true},
        // Any other display state shows every movie of an enabled element.
        {1, 5, true, true}, {2, 5, true, true}, {3, 5, true, true},
        // Disabled: only pressed and always movies, whatever the state.
        {0, 0, false, false}, {1, 0, false, false}, {2, 1, false, false}, {3, 0, false, true}, {4, 2, false, true},
    };
    MediaElement* element = Make();
    for (const Case& c : cases) {
        element->displayState = c.displayState;
        element->SetEnable(c.enabled);
        const GuiMovieRef ref{nullptr, c.playState};
        EXPECT_EQ(element->ShouldDrawMovie(&ref), c.drawn)
            << "play state " << c.playState << ", display state " << c.displayState << ", enabled " << c.enabled;
    }
    const GuiMovieRef always{nullptr, 4};
    element->SetEnable(true);
    EXPECT_FALSE(element->ShouldDrawMovie(nullptr));
    element->SetVisible(false);
    EXPECT_FALSE(element->ShouldDrawMovie(&always)) << "a hidden element draws no movie";
}

TEST_F(MediaTest, AnyStateMoviesUpdateOnlyWhileEnabled)
{
    struct Case {
        int playState;
        bool enabled;
        bool visible;
        bool updated;
    };
    const Case cases[] = {
        {0, true, true, true}, {0, false, true, false}, {1, false, true, true},
        {3, false, true, true}, {4, true, false, false},
    };
    MediaElement* element = Make();
    for (const Case& c : cases) {
        element->SetEnable(c.enabled);
        element->SetVisible(c.visible);
        const GuiMovieRef ref{nullptr, c.playState};
        EXPECT_EQ(element->ShouldUpdateMovie(&ref), c.updated) << "play state " << c.playState;
    }
    EXPECT_FALSE(element->ShouldUpdateMovie(nullptr));
}

// ------------------------------------------------------------------ movies --

TEST_F(MediaTest, AddedMoviesKeepTheirPassAndPlayState)
{
    MediaElement* element = Make();
    EXPECT_EQ(element->AddMovie(nullptr, true), nullptr);
    EXPECT_TRUE(element->GetMovies().empty());

    CMovieImpl* movie = movies.CreateMovie("known_glow");
    movie->SetActiveFlag(false);
    GuiMovieRef* ref = element->AddMovie(movie, true, 2);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->GetMovie(), movie);
    EXPECT_TRUE(ref->DrawsBefore());
    EXPECT_EQ(ref->playState, 2);
    EXPECT_TRUE(movie->IsActive()) << "holding a movie shows it";
    EXPECT_EQ(element->FindMovie("known_glow"), movie);
    EXPECT_EQ(element->FindMovie("known_other"), nullptr);

    element->MarkMoviesFinished();
    EXPECT_TRUE(movie->IsFinished());
    element->ReleaseMovies();
    EXPECT_TRUE(element->GetMovies().empty());
    movies.ReleaseAllPending();
    EXPECT_FALSE(movies.IsLive(movie)) << "released movies go back to the manager";
}

TEST_F(MediaTest, PlayedMovieOfTheSameSkinIsNotRepeatedWhileItRuns)
{
    MediaElement* element = Make(3);
    GuiMessage play(GUI_MESSAGE_PLAY_MOVIE);
    EXPECT_FALSE(element->ProcessMessage(play)) << "no movie name";

    play.str1 = "known_lever";
    play.int2 = 1;
    EXPECT_TRUE(element->ProcessMessage(play));
    EXPECT_EQ(element->GetCurrentSkin(), 1) << "the movie's skin goes with it";
    ASSERT_EQ(element->GetPlayedMovies().size(), 1u);
    CMovieImpl* first = element->GetPlayedMovies().front().GetMovie();
    ASSERT_NE(first, nullptr);

    EXPECT_FALSE(element->ProcessMessage(play));
    EXPECT_EQ(element->GetPlayedMovies().size(), 1u);

    // Ended, it leaves the list on the next update, and the same play runs.
    first->SetFinished(true);
    element->UpdateMovies(0.1f);
    EXPECT_TRUE(element->GetPlayedMovies().empty());
    EXPECT_TRUE(element->ProcessMessage(play));
    EXPECT_EQ(element->GetPlayedMovies().size(), 1u);
}

TEST_F(MediaTest, UnknownPlayedMovieEndsOnTheNextUpdateWhileTheElementIsEnabled)
{
    MediaElement* element = Make();
    GuiMessage play(GUI_MESSAGE_PLAY_MOVIE);
    play.str1 = "no_such_template";
    EXPECT_TRUE(element->ProcessMessage(play));
    ASSERT_EQ(element->GetPlayedMovies().size(), 1u);
    EXPECT_EQ(element->GetPlayedMovies().front().GetMovie(), nullptr);

    element->SetEnable(false);
    element->UpdateMovies(0.1f);
    EXPECT_EQ(element->GetPlayedMovies().size(), 1u) << "a disabled element holds its played movies";
    element->SetEnable(true);
    element->UpdateMovies(0.1f);
    EXPECT_TRUE(element->GetPlayedMovies().empty());
}

TEST_F(MediaTest, HidingPlayHidesSkinMoviesUntilItStopsOrEnds)
{
    MediaElement* element = Make();
    CMovieImpl* skinMovie = movies.CreateMovie("known_idle");
    element->AddMovie(skinMovie, false, 1);

    GuiMessage play(GUI_MESSAGE_PLAY_MOVIE);
    play.str1 = "known_burst";
    play.str2 = "hide_all";
    play.int1 = 1;
    play.float1 = 5.0f;
    EXPECT_TRUE(element->ProcessMessage(play));
    EXPECT_FALSE(skinMovie->IsActive());
    const GuiMovieRef& burst = element->GetPlayedMovies().front();
    EXPECT_TRUE(burst.DrawsBefore());
    EXPECT_EQ(burst.ref->x, 5.0f);

    GuiMessage stop(GUI_MESSAGE_STOP_MOVIE);
    stop.str1 = "known_other";
    EXPECT_FALSE(element->ProcessMessage(stop));
    EXPECT_FALSE(skinMovie->IsActive());
    stop.str1 = "known_burst";
    EXPECT_FALSE(element->ProcessMessage(stop));
    EXPECT_TRUE(skinMovie->IsActive());
    element->UpdateMovies(0.1f);
    EXPECT_TRUE(element->GetPlayedMovies().empty());

    // Ending by itself shows them again as well.
    EXPECT_TRUE(element->ProcessMessage(play));
    EXPECT_FALSE(skinMovie->IsActive());
    element->GetPlayedMovies().front().GetMovie()->SetFinished(true);
    element->UpdateMovies(0.1f);
    EXPECT_TRUE(skinMovie->IsActive());
    EXPECT_TRUE(element->GetPlayedMovies().empty());
    EXPECT_FALSE(skinMovie->IsFinished());
}

// ------------------------------------------------------------------ sounds --

TEST_F(MediaTest, AmbientSoundsPlayEachOnceBeforeAnyRepeats)
{
    MediaElement* element = Make();
    std::vector<TSoundDesc>& entries = element->GetSoundEntries().entries;
    entries.resize(3);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].m_srSoundName = "ambient_" + std::to_string(i);
    auto played = [&] {
        std::set<size_t> out;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].m_bStarted)
                out.insert(i);
        }
        return out;
    };

    // Several cycles, so that a pick among all entries would repeat one.
    for (int cycle = 0; cycle < 12; ++cycle) {
        for (size_t pick = 1; pick <= entries.size(); ++pick) {
            element->PlayRandomSound();
            EXPECT_EQ(played().size(), pick) << "cycle " << cycle;
        }
        // The next pick starts a new cycle with one entry.
        element->PlayRandomSound();
        EXPECT_EQ(played().size(), 1u) << "cycle " << cycle;
        for (TSoundDesc& entry : entries)
            entry.m_bStarted = false;
    }
}

TEST_F(MediaTest, WaitingSoundHoldsTheNextPickAndStoppingSilencesAll)
{
    MediaElement* element = Make();
    std::vector<TSoundDesc>& entries = element->GetSoundEntries().entries;
    entries.resize(2);
    for (TSoundDesc& entry : entries) {
        entry.m_srSoundName = "ambient";
        entry.period_min = 5.0f;
        entry.period_max = 5.0f;
    }
    element->PlayRandomSound();
    element->PlayRandomSound();
    EXPECT_EQ(entries[0].m_bStarted + entries[1].m_bStarted, 1) << "one entry waits for its play";

    element->StopSounds();
    for (const TSoundDesc& entry : entries)
        EXPECT_TRUE(entry.m_srSoundName.empty());
}

// --------------------------------------------------- decoration parameters --

TEST_F(MediaTest, DecorationParametersAreReadWithDefaultsForEmptyValues)
{
    MediaElement* element = Make();
    element->SetParamValue("coeff_visible_speed", "250");
    element->SetParamValue("anim_delta_x", "12.5");
    element->SetParamValue("anim_delta_y", "");
    element->SetParamValue("intersect_movie", "hover_glow");
    element->SetParamValue("intersect_movie_enable", "1");
    element->SetParamValue("intersect_movie_render_only", "0");
    element->SetParamValue("TweenTemplate", "no_such_preset");
    element->SetParamValue("gui_anim", "no_such_animation");
    element->SetParamValue("MeshTemplate", "wave");
    element->ReadDecorationParams();

    EXPECT_EQ(element->GetVisibilitySpeed(), 250.0f);
    EXPECT_EQ(element->AnimDelta(), hgeVector(12.5f, 0.0f));
    EXPECT_EQ(element->HoverMovieName(), "hover_glow");
    EXPECT_TRUE(element->HoverMovieNeedsEnabled());
    EXPECT_FALSE(element->HoverMovieOnly());
    EXPECT_EQ(element->GetIdleTemplate(), nullptr);
    EXPECT_EQ(element->GetLibraryAnimation(), -1);
    EXPECT_EQ(element->GetMesh(), nullptr) << "no frame sprite, no mesh";

    element->SetParamValue("coeff_visible_speed", "");
    element->ReadDecorationParams();
    EXPECT_EQ(element->GetVisibilitySpeed(), 250.0f) << "an empty speed keeps the last one";
}

TEST_F(MediaTest, MeshTemplateDrawsTheFrameThroughAMesh)
{
    hgeResourceManager script;
    auto texture = std::make_unique<RTexture>();
    texture->name = "media_tex";
    texture->tex = test::MakeTexture(engine, 16, 8, [](int, int) { return 0xFF336699u; });
    script.AddRes(RES_TEXTURE, std::move(texture));
    auto sprite = std::make_unique<RSprite>();
    sprite->name = "media_frame";
    sprite->texname = "media_tex";
    script.AddRes(RES_SPRITE, std::move(sprite));

    MediaElement* element = Make();
    element->SetSpriteSource(&script);
    element->AddAnimation({"media_frame"});
    element->SetAnimation(0);
    ASSERT_NE(element->GetCurrentFrame(), nullptr);
    element->SetParamValue("MeshTemplate", "plain");
    element->ReadDecorationParams();
    ASSERT_NE(element->GetMesh(), nullptr);
    EXPECT_EQ(element->GetMesh()->GetCurrentGrid().GetColumns(), 2);
    EXPECT_EQ(element->GetMesh()->GetCurrentGrid().GetRows(), 2);
    element->SetMesh(nullptr);
}

}  // namespace
