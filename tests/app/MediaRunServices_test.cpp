// The media services a run binds: answered from start-up on, the GUI's movie
// layer and buttons gone once shutdown frees them after the movies, and
// nothing left bound when the run's services go.
#include <gtest/gtest.h>

#include <memory>

#include "app/Application.h"
#include "app/RunServices.h"
#include "engine/services/Service.h"
#include "gamedata/Profile.h"
#include "gui/core/GuiMovieButtons.h"
#include "gui/core/GuiMovieLayer.h"
#include "media/services/AppFocus.h"
#include "media/services/MovieAnswerGui.h"
#include "media/services/MovieContinueButton.h"
#include "media/services/MovieLayerGui.h"
#include "media/services/MovieStage.h"
#include "media/services/ProfileMediaState.h"
#include "support/ProfileTestKit.h"

namespace {

bool AnyMediaServiceBound()
{
    return Service<ProfileMediaState>::IsBound() || Service<AppFocus>::IsBound() ||
           Service<MovieStage>::IsBound() || Service<MovieLayerGui>::IsBound() ||
           Service<MovieContinueButton>::IsBound() || Service<MovieAnswerGui>::IsBound();
}

TEST(MediaRunServices, AnsweredWhileTheRunLivesAndTheMovieGuiGoesFirst)
{
    ASSERT_FALSE(AnyMediaServiceBound()) << "a test left a media service bound";
    test::ClearProfiles();
    const bool savedFocus = g_appHasFocus;
    {
        RunServices run;
        // The player's settings and the window's focus reach the sound system.
        SoundProfileVolumes volumes;
        EXPECT_FALSE(Service<ProfileMediaState>::Get().Volumes(&volumes)) << "no profile yet";
        test::UseProfile(L"Anna").settings.music_volume = 42;
        ASSERT_TRUE(Service<ProfileMediaState>::Get().Volumes(&volumes));
        EXPECT_EQ(volumes.music, 42);
        g_appHasFocus = false;
        EXPECT_FALSE(Service<AppFocus>::Get().HasFocus());
        g_appHasFocus = true;
        EXPECT_TRUE(Service<AppFocus>::Get().HasFocus());

        EXPECT_TRUE(Service<MovieLayerGui>::IsBound());
        EXPECT_TRUE(Service<MovieContinueButton>::IsBound());
        EXPECT_TRUE(Service<MovieAnswerGui>::IsBound());
        // Shutdown frees the movies' GUI after the movies; the rest stays
        // until the run's services go.
        ReleaseGuiMovieLayer();
        ReleaseGuiMovieButtons();
        EXPECT_FALSE(Service<MovieLayerGui>::IsBound());
        EXPECT_FALSE(Service<MovieContinueButton>::IsBound());
        EXPECT_FALSE(Service<MovieAnswerGui>::IsBound());
        EXPECT_TRUE(Service<ProfileMediaState>::IsBound());
        EXPECT_TRUE(Service<MovieStage>::IsBound());
    }
    EXPECT_FALSE(AnyMediaServiceBound());
    g_appHasFocus = savedFocus;
    test::ClearProfiles();
}

TEST(MediaRunServices, ARunEndedWithoutShutdownLetsTheMovieGuiGo)
{
    {
        RunServices run;
        ASSERT_TRUE(Service<MovieLayerGui>::IsBound());
    }
    EXPECT_FALSE(AnyMediaServiceBound());
}

}  // namespace
