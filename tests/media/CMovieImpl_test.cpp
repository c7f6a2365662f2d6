// Movies built from templates in code: the game events they send, the
// world-object events through the movie hooks, layer windows and fades,
// affine steps, continue points, looping, the companion sound of a video
// and a layer's picture on screen.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "engine/files/GameFiles.h"
#include "engine/render/hgeSprite.h"
#include "engine/services/Service.h"
#include "media/CLayer.h"
#include "media/CMovieImpl.h"
#include "media/services/MovieStage.h"
#include "objects/CEventsManager.h"
#include "objects/STDMaterial.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "xml/TVeskarMovie.h"
#include "engine/RenderTestKit.h"

namespace {

// Every game event 24, 25, 26 and 45 with its first argument, in order.
struct EventRecorder {
    std::vector<std::pair<int, std::string>> seen;
    EventRecorder() { Each(true); }
    ~EventRecorder()
    {
        Each(false);
        CEventsManager::FlushRemovals();
    }
    void Each(bool add)
    {
        One<24>(add);
        One<25>(add);
        One<26>(add);
        One<45>(add);
    }
    template <int Id>
    void One(bool add)
    {
        auto cb = [](void*, void* context) {
            static_cast<EventRecorder*>(context)->seen.emplace_back(
                Id, CEventsManager::GetArgument(0).value_or("<none>"));
        };
        if (add)
            CEventsManager::AddListener(1, Id, CEventsManager::AnySender, this, cb, false);
        else
            CEventsManager::QueueRemoval(1, Id, CEventsManager::AnySender, this, cb);
    }
};

// The world-object events the movie fires on its stage.
std::vector<std::string> g_objectEvents;

class RecordingStage : public MovieStage {
public:
    void FireObjectEvent(const std::string& e, const std::string& a, const std::string& b) override
    {
        g_objectEvents.push_back(e + ":" + a + ":" + b);
    }
};

class MoviePlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_objectEvents.clear();
        // Events an earlier movie sent to nobody leave their arguments
        // pending on the bus for the next event: spend them first.
        if (CEventsManager::GroupCount() == 0)
            CEventsManager::RemoveAll();
    }
    void TearDown() override
    {
        CMovieImpl::ClearStartedNames();
    }
    static TLayerMovie Layer(float enable, float life)
    {
        TLayerMovie layer;
        layer.enable_time = enable;
        layer.life_time = life;
        return layer;
    }
    // Steps of 0.1 s until the time is reached.
    static void Run(CMovieImpl& movie, float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f)
            movie.Update(0.1f);
    }
    RecordingStage stage;
    ScopedBind<MovieStage> bindStage{stage};
};

TEST_F(MoviePlayer, LayerlessMovieSendsItsEventsOnceWithItsName)
{
    TVeskarMovie t;
    t.life_time = 1.0f;
    t.cut_scene = true;
    t.continue_music = true;
    EventRecorder events;
    std::vector<std::string> ended;
    {
        CMovieImpl movie;
        movie.SetMovieName("intro");
        ASSERT_TRUE(movie.SetTemplate(&t));
        EXPECT_TRUE(CMovieImpl::WasStarted("intro"));
        movie.m_onEnd = [&](const std::string& name) { ended.push_back(name); };
        movie.Update(0.5f);
        EXPECT_EQ(events.seen, (std::vector<std::pair<int, std::string>>{{24, "intro"}}));
        EXPECT_EQ(g_objectEvents, std::vector<std::string>{"BEGIN_MOVIE:intro:"});
        EXPECT_FALSE(movie.IsFinished());
        movie.Update(0.6f);
        EXPECT_TRUE(movie.IsFinished());
        movie.Stop();  // again: nothing more is sent
    }
    EXPECT_EQ(ended, std::vector<std::string>{"intro"});
    EXPECT_EQ(events.seen,
              (std::vector<std::pair<int, std::string>>{{24, "intro"}, {25, "intro"}, {45, "intro"}, {26, "intro"}}));
    EXPECT_EQ(g_objectEvents, (std::vector<std::string>{"BEGIN_MOVIE:intro:", "END_MOVIE:intro:"}));
}

TEST_F(MoviePlayer, SetTemplateRefusesNone)
{
    CMovieImpl movie;
    EXPECT_FALSE(movie.SetTemplate(nullptr));
    movie.Update(5.0f);
    EXPECT_FALSE(movie.IsStarted());
}

TEST_F(MoviePlayer, LayersStartEndAndFadeOnTime)
{
    TVeskarMovie t;
    t.life_time = 5.0f;
    t.Layers.push_back(Layer(1.0f, 1.0f));
    t.Layers.back().alpha_enable_coeff = 3.0f;   // 99.9 per second
    t.Layers.back().alpha_disable_coeff = 3.0f;
    CMovieImpl movie;
    movie.SetTemplate(&t);
    ASSERT_EQ(movie.GetLayers().size(), 1u);
    CLayer* layer = movie.GetLayers()[0];
    Run(movie, 0.5f);
    EXPECT_FALSE(layer->m_active);
    EXPECT_EQ(layer->GetOpacity(), 0.0f);
    Run(movie, 1.0f);  // 1.5 s
    EXPECT_TRUE(layer->m_active);
    EXPECT_FALSE(layer->m_ending);
    const float risen = layer->GetOpacity();
    EXPECT_GT(risen, 40.0f);
    EXPECT_LT(risen, 70.0f);
    Run(movie, 0.7f);  // 2.2 s: the window is over
    EXPECT_TRUE(layer->m_ending);
    const float falling = layer->GetOpacity();
    Run(movie, 0.3f);
    EXPECT_LT(layer->GetOpacity(), falling);
}

TEST_F(MoviePlayer, RestartPutsLayersBackWithoutBuildingThemAgain)
{
    TVeskarMovie t;
    t.life_time = 1.0f;
    t.Layers.push_back(Layer(0.0f, 5.0f));
    t.Layers.back().create_position = hgeVector(10.0f, 20.0f);
    t.Layers.back().alpha_enable_coeff = 6000.0f;
    TAffineBehavior move;
    move.type = "move";
    move.coeff = 0.2f;
    move.move_position = hgeVector(110.0f, 20.0f);
    t.Layers.back().affine_behavior.push_back(move);
    CMovieImpl movie;
    movie.AddFlags(1);
    movie.SetTemplate(&t);
    CLayer* layer = movie.GetLayers()[0];
    Run(movie, 0.5f);
    EXPECT_FLOAT_EQ(layer->m_spriteOffset.x, 110.0f);
    movie.Update(0.6f);  // past the end: the loop flag starts it again
    ASSERT_EQ(movie.GetLayers().size(), 1u);
    EXPECT_EQ(movie.GetLayers()[0], layer);
    EXPECT_FALSE(movie.IsFinished());
    EXPECT_LT(movie.GetElapsedTime(), 0.2f);
    EXPECT_FALSE(layer->m_active);
    EXPECT_EQ(layer->GetOpacity(), 255.0f);  // 5000 or more shows it at once
    EXPECT_FLOAT_EQ(layer->m_spriteOffset.x, 10.0f);
}

// Affine steps: where the picture is after the given time.
struct AffineCase {
    const char* what;
    float duration;
    hgeVector target;
    float after;
    hgeVector expected;
    bool done;
};

TEST_F(MoviePlayer, AffineMovesLandWhereTheyShould)
{
    const AffineCase cases[] = {
        {"halfway", 1.0f, {100.0f, 0.0f}, 0.5f, {50.0f, 0.0f}, false},
        {"snaps to its target", 0.3f, {100.0f, 40.0f}, 0.4f, {100.0f, 40.0f}, true},
        // A move to where the layer already is used to turn into NaN.
        {"target equals start", 1.0f, {0.0f, 0.0f}, 0.5f, {0.0f, 0.0f}, false},
        // A zero or negative duration used to divide by it.
        {"zero duration", 0.0f, {30.0f, 60.0f}, 0.1f, {30.0f, 60.0f}, true},
        {"negative duration", -1.0f, {30.0f, 60.0f}, 0.1f, {30.0f, 60.0f}, true},
    };
    for (const AffineCase& c : cases) {
        SCOPED_TRACE(c.what);
        TVeskarMovie t;
        t.life_time = 10.0f;
        t.Layers.push_back(Layer(0.0f, 10.0f));
        TAffineBehavior move;
        move.type = "move";
        move.coeff = c.duration;
        move.move_position = c.target;
        t.Layers.back().affine_behavior.push_back(move);
        CMovieImpl movie;
        movie.SetTemplate(&t);
        CLayer* layer = movie.GetLayers()[0];
        Run(movie, c.after);
        EXPECT_FALSE(std::isnan(layer->m_spriteOffset.x) || std::isnan(layer->m_spriteOffset.y));
        EXPECT_NEAR(layer->m_spriteOffset.x, c.expected.x, 0.5f);
        EXPECT_NEAR(layer->m_spriteOffset.y, c.expected.y, 0.5f);
        EXPECT_EQ(layer->m_affine[0].done, c.done);
    }
}

TEST_F(MoviePlayer, ZeroDurationFadeAndScaleApplyAtOnce)
{
    TVeskarMovie t;
    t.life_time = 10.0f;
    t.Layers.push_back(Layer(0.0f, 10.0f));
    t.Layers.back().alpha_enable_coeff = 0.0f;  // no fade-in of its own
    TAffineBehavior fade;
    fade.type = "alpha";
    fade.alpha = 200.0f;
    TAffineBehavior scale;
    scale.type = "scale";
    scale.scale = 2.0f;
    scale.on_time = 0.2f;
    t.Layers.back().affine_behavior = {fade, scale};
    CMovieImpl movie;
    movie.SetTemplate(&t);
    CLayer* layer = movie.GetLayers()[0];
    movie.Update(0.1f);
    EXPECT_EQ(layer->GetOpacity(), 200.0f);
    Run(movie, 0.3f);
    EXPECT_FLOAT_EQ(layer->m_scaleFactor, 2.0f);
    EXPECT_TRUE(layer->m_affine[1].done);
}

TEST_F(MoviePlayer, ContinuePointsEndTheRunningLayerThenTheMovie)
{
    TVeskarMovie t;
    t.life_time = 100.0f;
    t.Layers.push_back(Layer(0.0f, 50.0f));
    t.Layers.back().parent = 1;
    t.Layers.back().click_to_continue = true;
    t.Layers.push_back(Layer(50.0f, 20.0f));
    t.Layers.back().parent = 1;
    t.Layers.back().click_to_continue = true;
    CMovieImpl movie;
    movie.SetTemplate(&t);
    movie.Update(0.1f);
    EXPECT_EQ(movie.GetContinuePoints(), 1);
    EXPECT_TRUE(movie.ContinueToNextLayer());
    EXPECT_FLOAT_EQ(movie.GetElapsedTime(), 50.0f);
    EXPECT_TRUE(movie.GetLayers()[0]->m_ending);
    EXPECT_TRUE(movie.ContinueToNextLayer());  // nothing runs, but a point lies ahead
    movie.Update(0.1f);                          // the second point starts
    EXPECT_TRUE(movie.GetLayers()[1]->m_active);
    EXPECT_TRUE(movie.ContinueToNextLayer());
    EXPECT_FALSE(movie.ContinueToNextLayer());  // none running, none ahead: the movie ends
    movie.Update(0.1f);
    EXPECT_TRUE(movie.IsFinished());
}

TEST(MovieLayer, CompanionSoundPathOfAVideo)
{
    const std::pair<const char*, const char*> cases[] = {
        {"data/movies/a/b.avi", "data/sounds/movies/a/b.ogg"},
        {"DATA\\MOVIES\\A\\B.AVI", "data/sounds/movies/a/b.ogg"},
        {"Data\\Movies\\intro.avi", "data/sounds/movies/intro.ogg"},
        {"", ""},
    };
    for (const auto& [video, sound] : cases)
        EXPECT_EQ(CLayer::VideoSoundPath(video), sound) << video;
}

TEST_F(MoviePlayer, CompanionSoundIsTriedOnceAndOnlyWithTime)
{
    TVeskarMovie t;
    t.life_time = 10.0f;
    t.Layers.push_back(Layer(0.0f, 10.0f));
    t.Layers.back().movie_avi = "data/movies/missing_companion.avi";
    CMovieImpl movie;
    movie.SetTemplate(&t);
    CLayer* layer = movie.GetLayers()[0];
    movie.Update(0.0f);  // a kick without time starts the layer, not the sound
    EXPECT_TRUE(layer->m_active);
    EXPECT_EQ(layer->m_videoSoundPending, 1);
    movie.Update(0.1f);
    EXPECT_EQ(layer->m_videoSoundPending, 0);
    EXPECT_FALSE(layer->m_videoSound);
    movie.Update(0.1f);
    EXPECT_EQ(layer->m_videoSoundPending, 0);
}

TEST_F(MoviePlayer, LayerPictureIsDrawnWhereItMovesAndNotBeforeItStarts)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    const std::string dir = test::ScratchDir();
    const std::string png = rtest::WritePng(dir + "/red.png", 16, 16, rtest::Solid(16, 16, 0xFF0000FFu));
    rtest::DiskLoader loader(engine);
    const bool ownMaterial = !g_defaultMaterial;
    if (ownMaterial)
        g_defaultMaterial = std::make_unique<STDMaterial>();

    TVeskarMovie t;
    t.life_time = 10.0f;
    t.Layers.push_back(Layer(0.5f, 10.0f));
    t.Layers.back().resource = png;
    t.Layers.back().create_position = hgeVector(100.0f, 100.0f);
    t.Layers.back().alpha_enable_coeff = 6000.0f;
    TAffineBehavior move;
    move.type = "move";
    move.coeff = 0.0f;
    move.on_time = 0.5f;
    move.move_position = hgeVector(300.0f, 100.0f);
    t.Layers.back().affine_behavior.push_back(move);
    CMovieImpl movie;
    movie.SetTemplate(&t);
    ASSERT_NE(movie.GetLayers()[0]->m_pSprite, nullptr);

    auto frame = [&](int x, int y) {
        EXPECT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_SetClipping();
        engine->Gfx_SetTransform();
        engine->Gfx_Clear(0xFF000000u);
        movie.RenderAt(nullptr, nullptr, nullptr, nullptr);
        test::FlushBatch();
        const uint32_t px = test::BackBufferPixel(x, y) & 0x00FFFFFFu;
        engine->Gfx_EndScene();
        return px;
    };
    movie.Update(0.1f);
    EXPECT_EQ(frame(108, 108), 0u);  // not started yet
    Run(movie, 0.5f);                // 0.6 s: started at (100, 100)
    ASSERT_TRUE(movie.GetLayers()[0]->m_active);
    EXPECT_EQ(movie.GetLayers()[0]->GetOpacity(), 255.0f);
    EXPECT_EQ(movie.GetLayers()[0]->m_spriteOffset.x, 100.0f);
    EXPECT_EQ(frame(108, 108), 0xFF0000u);
    Run(movie, 0.6f);                // the move lands at once
    EXPECT_EQ(frame(108, 108), 0u);
    EXPECT_EQ(frame(308, 108), 0xFF0000u);
    if (ownMaterial)
        g_defaultMaterial.reset();
}

}  // namespace

namespace {

// A left click (press and release through the platform's queue) ends a
// killer-click movie, but only once it has played for half a second; a
// movie without the switch plays on.
TEST_F(MoviePlayer, KillerClickEndsTheMovieAfterHalfASecond)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    for (const bool killer : {true, false}) {
        SCOPED_TRACE(killer);
        TVeskarMovie t;
        t.life_time = 10.0f;
        t.killer_click = killer;
        CMovieImpl movie;
        movie.SetMovieName("talk");
        ASSERT_TRUE(movie.SetTemplate(&t));
        bool clicked = false;
        int frame = 0;
        test::RunFrames(12, [&](int) {
            ++frame;
            // A click in the first frames is too early for anyone.
            if (frame == 1 || frame == 9) {
                test::InjectButton(1, true);
                test::InjectButton(1, false);
            }
            movie.Update(0.1f);
            if (frame == 3) {
                EXPECT_FALSE(movie.IsFinished()) << "a click before half a second does not count";
            }
            clicked = clicked || movie.IsFinished();
        });
        EXPECT_EQ(clicked, killer);
    }
}

}  // namespace
